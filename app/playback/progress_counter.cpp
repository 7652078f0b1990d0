/*
 * Advances the position with a GLib timeout every kTickMs, which the main loop must run.
 * tickTillMs stores a start time moved back by the start position. Each tick then sets the
 * position to the wall-clock time elapsed since that start. The tick that reaches the end clamps
 * the position and stops the timer. It then calls the end callbacks, followed by the update
 * callbacks.
 */
#include "playback/progress_counter.h"

#include <glib.h>

#include <algorithm>

namespace tw {

ProgressCounter::~ProgressCounter() {
  // The timeout holds a raw pointer to this object, so the source is removed before the object
  // goes away.
  cancel();
}

std::int64_t ProgressCounter::nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::size_t ProgressCounter::addUpdateCallback(Callback cb) {
  updateCallbacks_.emplace_back(nextId_, std::move(cb));
  return nextId_++;
}

void ProgressCounter::removeUpdateCallback(std::size_t id) {
  std::erase_if(updateCallbacks_, [id](const auto& e) { return e.first == id; });
}

std::size_t ProgressCounter::addEndCallback(Callback cb) {
  endCallbacks_.emplace_back(nextId_, std::move(cb));
  return nextId_++;
}

void ProgressCounter::tickTillMs(std::int64_t end, std::int64_t start) {
  logger_.trace("tickTillMs(end: " + std::to_string(end) + ", start: " + std::to_string(start) +
                ")");
  if (end <= 0) return;
  cancel();
  currMillisecs_ = start;
  end_ = end;
  // E.g. resuming at 30000 ms sets the start 30 s back, so the first tick already reads about
  // 30000.
  startTime_ = nowMs() - start;
  timerId_ = g_timeout_add_full(
      G_PRIORITY_DEFAULT, kTickMs,
      [](gpointer self) -> gboolean {
        static_cast<ProgressCounter*>(self)->tick();
        return G_SOURCE_CONTINUE;  // tick() removes the source itself at the end
      },
      this, nullptr);
}

void ProgressCounter::tick() {
  std::int64_t elapsed = nowMs() - startTime_;
  if (elapsed < end_) {
    currMillisecs_ = elapsed;
  } else {
    currMillisecs_ = end_;
    cancel();
    std::int64_t position = currMillisecs_;
    // Each callback list is copied before the loop, so a callback that adds or removes callbacks
    // does not disturb the iteration.
    auto ends = endCallbacks_;  // a callback may start the next track
    for (auto& [_, cb] : ends) cb(position);
    auto updates = updateCallbacks_;
    for (auto& [_, cb] : updates) cb(position);
    return;
  }
  callUpdates();
}

void ProgressCounter::cancel() {
  if (timerId_) g_source_remove(timerId_);
  timerId_ = 0;
}

void ProgressCounter::setCurrMillisecs(std::int64_t value) {
  currMillisecs_ = value;
  callUpdates();
}

void ProgressCounter::callUpdates() {
  auto updates = updateCallbacks_;
  for (auto& [_, cb] : updates) cb(currMillisecs_);
}

}  // namespace tw
