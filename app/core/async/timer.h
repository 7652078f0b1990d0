#pragma once
// A main-loop timer owned by the object it calls back: destroying or
// stopping it removes the pending GLib source, so the callback never runs on
// a freed object and needs no guard of its own.

#include <chrono>
#include <functional>
#include <memory>

namespace tw {

class Timer {
 public:
  Timer() : state_(std::make_shared<State>()) {}
  ~Timer() { stop(); }
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Runs `fn` once after `delay`; replaces what was pending.
  void start(std::chrono::milliseconds delay, std::function<void()> fn);
  // Runs `fn` every `interval` until it returns false or the timer stops;
  // replaces what was pending.
  void startRepeating(std::chrono::milliseconds interval, std::function<bool()> fn);
  void stop();
  bool isRunning() const { return state_->sourceId != 0; }

 private:
  // Outlives the timer while its GLib source exists: the callback may stop,
  // restart or destroy the timer.
  struct State {
    unsigned sourceId = 0;
    std::function<bool()> fn;
  };
  std::shared_ptr<State> state_;
};

}  // namespace tw
