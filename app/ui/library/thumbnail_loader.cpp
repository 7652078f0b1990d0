#include "ui/library/thumbnail_loader.h"

#include <glibmm/main.h>

namespace tw::ui {

namespace {
std::string waiterKey(const std::string& key, int size) {
  return key + "#" + std::to_string(size);
}
}  // namespace

ThumbnailLoader::ThumbnailLoader(ThumbnailCache& cache)
    : cache_(cache), shared_(std::make_shared<Shared>()) {
  worker_ = std::thread(work, shared_, this);
}

ThumbnailLoader::~ThumbnailLoader() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stop = true;
    shared_->jobs.clear();
  }
  shared_->alive = false;
  shared_->wake.notify_all();
  worker_.join();
}

Pixbuf ThumbnailLoader::request(const std::string& key, const PictureRef& picture, int size,
                                std::function<void()> onReady) {
  if (auto cached = cache_.peek(key, size)) return *cached;
  auto wkey = waiterKey(key, size);
  auto& waiting = waiters_[wkey];
  const bool queued = !waiting.empty();
  if (onReady) waiting.push_back(std::move(onReady));
  std::lock_guard lock(shared_->mutex);
  auto& jobs = shared_->jobs;
  if (queued) {
    // Asked again while waiting: move it to the front of the line.
    for (auto it = jobs.begin(); it != jobs.end(); ++it)
      if (it->key == key && it->size == size) {
        auto job = std::move(*it);
        jobs.erase(it);
        jobs.push_back(std::move(job));
        break;
      }
  } else {
    jobs.push_back(Job{key, picture, size});
    while (jobs.size() > kMaxQueued) {
      // Rows asked for long ago are off screen by now; they ask again when
      // they come back.
      waiters_.erase(waiterKey(jobs.front().key, jobs.front().size));
      jobs.pop_front();
    }
  }
  shared_->wake.notify_one();
  return {};
}

void ThumbnailLoader::work(std::shared_ptr<Shared> shared, ThumbnailLoader* owner) {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(shared->mutex);
      shared->wake.wait(lock, [&] { return shared->stop || !shared->jobs.empty(); });
      if (shared->stop) return;
      job = std::move(shared->jobs.back());
      shared->jobs.pop_back();
    }
    auto pixbuf = ThumbnailCache::load(job.picture, job.size);
    Glib::MainContext::get_default()->invoke([shared, owner, job = std::move(job), pixbuf] {
      if (shared->alive) owner->onDecoded(job, pixbuf);
      return false;
    });
  }
}

void ThumbnailLoader::onDecoded(const Job& job, Pixbuf pixbuf) {
  cache_.put(job.key, job.size, std::move(pixbuf));
  auto it = waiters_.find(waiterKey(job.key, job.size));
  if (it == waiters_.end()) return;
  auto callbacks = std::move(it->second);
  waiters_.erase(it);
  for (auto& callback : callbacks) callback();
}

}  // namespace tw::ui
