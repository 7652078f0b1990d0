#include "plugins/js/watchdog.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "plugins/js/engine/js_engine.h"

namespace tw::js {

namespace {

constexpr std::chrono::milliseconds kPeriod{250};

// Never destroyed: its thread may still look at it while the process exits.
struct Registry {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::weak_ptr<WatchEntry>> entries;
  bool threadStarted = false;

  void run() {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait_for(lock, kPeriod, [&] { return false; });
      int64_t now = steadyNowMs();
      entries.erase(
          std::remove_if(entries.begin(), entries.end(), [](auto& w) { return w.expired(); }),
          entries.end());
      for (auto& w : entries)
        if (auto e = w.lock()) e->check(now);
    }
  }
};

Registry& registry() {
  static auto* r = new Registry();
  return *r;
}

}  // namespace

int64_t steadyNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void WatchEntry::setEngine(JsEngine* engine) {
  std::lock_guard lock(registry().mutex);
  engine_ = engine;
}

void WatchEntry::enter() {
  if (depth_++ == 0) busySinceMs_ = steadyNowMs();
}

void WatchEntry::leave() {
  if (--depth_ == 0) busySinceMs_ = 0;
}

void WatchEntry::stopAll() {
  stopped_ = true;
  std::lock_guard lock(registry().mutex);
  if (engine_) engine_->requestInterrupt();
}

bool WatchEntry::shouldStop() const {
  if (stopped_) return true;
  int64_t since = busySinceMs_;
  return since != 0 && steadyNowMs() - since >= limit_.count();
}

void WatchEntry::check(int64_t nowMs) {
  int64_t since = busySinceMs_;
  if (engine_ && since != 0 && nowMs - since >= limit_.count()) engine_->requestInterrupt();
}

std::shared_ptr<void> watch(const std::shared_ptr<WatchEntry>& entry) {
  Registry& r = registry();
  {
    std::lock_guard lock(r.mutex);
    r.entries.push_back(entry);
    if (!r.threadStarted) {
      r.threadStarted = true;
      std::thread([&r] { r.run(); }).detach();
    }
  }
  std::weak_ptr<WatchEntry> weak = entry;
  return std::shared_ptr<void>(nullptr, [weak](void*) {
    if (auto e = weak.lock()) e->setEngine(nullptr);
  });
}

}  // namespace tw::js
