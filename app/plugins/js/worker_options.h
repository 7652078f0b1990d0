#pragma once
// Limits of one plugin worker. The defaults are the player's; tests shorten them.

#include <chrono>
#include <cstddef>

namespace tw::js {

struct WorkerOptions {
  // A snippet must settle within this time; script that runs this long
  // without yielding is stopped.
  std::chrono::milliseconds callTimeLimit{std::chrono::seconds(120)};
  // While a promise is pending the worker runs the engine's jobs this often.
  std::chrono::milliseconds jobInterval{20};
  // getBytes refuses larger bodies; getChunk streams any size.
  size_t maxWholeBody = size_t(512) << 20;
  // The worker thread's stack; the engine's native stack quota stays well below it.
  size_t threadStackBytes = size_t(4) << 20;
  size_t nativeStackQuota = size_t(1) << 20;
};

}  // namespace tw::js
