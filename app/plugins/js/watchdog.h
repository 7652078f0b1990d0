#pragma once
// Stops script that runs too long without yielding. A worker marks when it
// enters the engine; one process-wide thread looks every quarter second and
// asks the engine of any worker that has been inside longer than its limit
// to stop. The same entry lets the main side stop a worker's script at once
// when the worker shuts down.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

namespace tw::js {

class JsEngine;

class WatchEntry {
 public:
  explicit WatchEntry(std::chrono::milliseconds limit) : limit_(limit) {}

  // Worker thread: the engine to interrupt, or null before it exists / after it is gone.
  void setEngine(JsEngine* engine);
  // Worker thread: entering and leaving the engine (nesting is counted).
  void enter();
  void leave();
  // Any thread: stop every script of this worker from now on.
  void stopAll();
  // Worker thread (from the engine's interrupt callback).
  bool shouldStop() const;
  bool stopRequested() const { return stopped_; }

  // The watchdog: interrupts when the worker has been inside too long.
  void check(int64_t nowMs);

 private:
  friend class Watchdog;
  const std::chrono::milliseconds limit_;
  std::atomic<int64_t> busySinceMs_{0};
  std::atomic<bool> stopped_{false};
  int depth_ = 0;
  JsEngine* engine_ = nullptr;  // guarded by the watchdog's lock
};

// Registers the entry with the process-wide watchdog; unregistered when the
// returned handle goes.
std::shared_ptr<void> watch(const std::shared_ptr<WatchEntry>& entry);

int64_t steadyNowMs();

}  // namespace tw::js
