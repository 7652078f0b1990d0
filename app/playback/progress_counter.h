#pragma once
// The playback position, counted from the wall clock every 10 ms rather than
// polled from the audio engine; it reaches the track's end and says so.

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/log/logger.h"

namespace tw {

class ProgressCounter {
 public:
  using Callback = std::function<void(std::int64_t positionMs)>;
  static constexpr unsigned kTickMs = 10;

  ProgressCounter() = default;
  ~ProgressCounter();
  ProgressCounter(const ProgressCounter&) = delete;
  ProgressCounter& operator=(const ProgressCounter&) = delete;

  // Called on every tick and every position change; returns an id for removal.
  std::size_t addUpdateCallback(Callback cb);
  void removeUpdateCallback(std::size_t id);
  // Called once when the end is reached.
  std::size_t addEndCallback(Callback cb);

  // Counts from `start` to `end`; nothing happens when end ≤ 0 (a running
  // count goes on).
  void tickTillMs(std::int64_t end, std::int64_t start = 0);
  void tickFrom(std::int64_t position) { tickTillMs(end_, position); }
  void resume() { tickTillMs(end_, currMillisecs_); }
  void cancel();

  std::int64_t currMillisecs() const { return currMillisecs_; }
  void setCurrMillisecs(std::int64_t value);
  std::int64_t end() const { return end_; }
  bool isActive() const { return timerId_ != 0; }
  double getProgressRatio() const { return end_ == 0 ? 0.0 : double(currMillisecs_) / end_; }

 private:
  static std::int64_t nowMs();
  void tick();
  void callUpdates();

  std::vector<std::pair<std::size_t, Callback>> updateCallbacks_;
  std::vector<std::pair<std::size_t, Callback>> endCallbacks_;
  std::size_t nextId_ = 1;
  unsigned timerId_ = 0;
  std::int64_t startTime_ = 0;
  std::int64_t currMillisecs_ = 0;
  std::int64_t end_ = 0;
  Logger logger_{"📙 Playback: "};
};

}  // namespace tw
