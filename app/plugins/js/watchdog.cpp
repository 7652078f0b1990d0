/*
 * Keeps one background thread that wakes every 250 ms, drops expired entries and asks each live
 * entry to interrupt its engine once it has been busy past its limit. watch() adds an entry and
 * starts the thread for the first watcher. The returned handle's deleter clears the entry's engine
 * and, for the last watcher, stops the thread and joins it outside the lock. The registry mutex
 * also guards each entry's engine pointer, so setEngine and stopAll cannot race a check.
 */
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

// Never destroyed: entries may leave it while the process exits. Its thread
// runs while some worker is watched and is joined when the last one leaves.
struct Registry {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::weak_ptr<WatchEntry>> entries;
  int watchers = 0;
  std::thread thread;
  // The running thread's own flag: a new thread may start before the one
  // told to stop has woken.
  std::shared_ptr<bool> stop;

  // Returns only when its own flag is set. wait_for releases the lock while sleeping, and the
  // checks run with it held, so an engine cannot be cleared in the middle of an interrupt.
  void run(const std::shared_ptr<bool>& stopped) {
    std::unique_lock lock(mutex);
    for (;;) {
      if (changed.wait_for(lock, kPeriod, [&] { return *stopped; })) return;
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
  // Only the outermost enter stamps the time, so enter, enter, leave keeps the first stamp and the
  // limit counts from the outer entry; 0 means idle.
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
    if (r.watchers++ == 0) {
      r.stop = std::make_shared<bool>(false);
      r.thread = std::thread([&r, stop = r.stop] { r.run(stop); });
    }
  }
  std::weak_ptr<WatchEntry> weak = entry;
  // The handle owns no object: its deleter alone does the unregistering. The entry itself leaves
  // the list only once it has expired.
  return std::shared_ptr<void>(nullptr, [weak](void*) {
    if (auto e = weak.lock()) e->setEngine(nullptr);
    Registry& r = registry();
    std::thread finished;
    {
      std::lock_guard lock(r.mutex);
      if (--r.watchers == 0) {
        *r.stop = true;
        finished = std::move(r.thread);
      }
    }
    r.changed.notify_all();
    if (finished.joinable()) finished.join();
  });
}

}  // namespace tw::js
