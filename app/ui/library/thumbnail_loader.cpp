#include "ui/library/thumbnail_loader.h"

#include "core/async/main_loop.h"
#include "core/async/worker_pool.h"

namespace tw::ui {

namespace {
std::string waiterKey(const std::string& key, int size) {
  return key + "#" + std::to_string(size);
}
}  // namespace

// Decodes the queued pictures one after the other, newest first, on the
// program's workers; one such job at a time keeps the newest-first order.
class ThumbnailLoader::DrainJob final : public WorkerPool::Job {
 public:
  DrainJob(std::shared_ptr<Shared> shared, ThumbnailLoader* owner)
      : shared_(std::move(shared)), owner_(owner) {}

  void run() override {
    for (;;) {
      ThumbnailLoader::Job job;
      {
        std::lock_guard lock(shared_->mutex);
        if (shared_->stop || shared_->jobs.empty() || workersStopping()) {
          shared_->draining = false;
          return;
        }
        job = std::move(shared_->jobs.back());
        shared_->jobs.pop_back();
      }
      auto pixbuf = ThumbnailCache::load(job.picture, job.size);
      postToMain([shared = shared_, owner = owner_, job = std::move(job), pixbuf] {
        if (shared->alive) owner->onDecoded(job, pixbuf);
      });
    }
  }
  void cancel() noexcept override {
    std::lock_guard lock(shared_->mutex);
    shared_->draining = false;
  }

 private:
  std::shared_ptr<Shared> shared_;
  ThumbnailLoader* owner_;
};

ThumbnailLoader::ThumbnailLoader(ThumbnailCache& cache)
    : cache_(cache), shared_(std::make_shared<Shared>()) {}

ThumbnailLoader::~ThumbnailLoader() {
  // A picture being decoded finishes on its worker and is dropped.
  std::lock_guard lock(shared_->mutex);
  shared_->stop = true;
  shared_->jobs.clear();
  shared_->alive = false;
}

Pixbuf ThumbnailLoader::request(const std::string& key, const PictureRef& picture, int size,
                                std::function<void()> onReady) {
  if (auto cached = cache_.peek(key, size)) return *cached;
  auto wkey = waiterKey(key, size);
  auto& waiting = waiters_[wkey];
  const bool queued = !waiting.empty();
  if (onReady) waiting.push_back(std::move(onReady));
  std::unique_lock lock(shared_->mutex);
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
  if (!shared_->draining) {
    shared_->draining = true;
    lock.unlock();  // a job refused at shutdown takes the lock to say so
    workerPool().submit(std::make_unique<DrainJob>(shared_, this));
  }
  return {};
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
