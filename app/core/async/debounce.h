#pragma once
// Two ways to wait out a burst of calls: Debouncer runs an action once, a
// fixed time after the last call; DebounceTimer is a single cancellable wait
// that a caller replaces on every new request.

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

#include "core/async/task.h"
#include "core/async/timer.h"

namespace tw {

class Debouncer {
 public:
  explicit Debouncer(std::chrono::milliseconds duration) : duration_(duration) {}

  // Cancels the pending run, if any, and schedules `action` after `duration`.
  void run(std::function<void()> action) { timer_.start(duration_, std::move(action)); }
  void cancel() { timer_.stop(); }
  std::chrono::milliseconds duration() const { return duration_; }

 private:
  std::chrono::milliseconds duration_;
  Timer timer_;
};

class DebounceTimer {
 public:
  // Starts at once.
  explicit DebounceTimer(std::chrono::milliseconds duration);
  ~DebounceTimer();
  DebounceTimer(const DebounceTimer&) = delete;
  DebounceTimer& operator=(const DebounceTimer&) = delete;

  // Completes when the timer fires; throws CancelledError after cancel().
  Task<void> wait();
  void cancel();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace tw
