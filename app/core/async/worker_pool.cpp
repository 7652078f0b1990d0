#include "core/async/worker_pool.h"

#include <algorithm>

namespace tw {

namespace {
class FunctionJob final : public WorkerPool::Job {
 public:
  explicit FunctionJob(std::function<void()> fn) : fn_(std::move(fn)) {}
  void run() override { fn_(); }

 private:
  std::function<void()> fn_;
};

// Blocking jobs (a picture download, a duration probe of up to 10 s) share
// the pool with the scan, so it has more threads than a small machine has
// processors; idle threads cost next to nothing.
unsigned programPoolSize() {
  return std::clamp(2 * std::thread::hardware_concurrency(), 4u, 8u);
}
}  // namespace

WorkerPool::WorkerPool(unsigned size) : size_(std::max(1u, size)) {}

WorkerPool::~WorkerPool() {
  shutdown();
}

void WorkerPool::submit(std::unique_ptr<Job> job) {
  {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
      if (threads_.empty())
        for (unsigned i = 0; i < size_; ++i) threads_.emplace_back([this] { work(); });
      queue_.push_back(std::move(job));
    }
  }
  // Submitted while shutting down (from a finishing job): never runs.
  if (job) job->cancel();
  wake_.notify_one();
}

void WorkerPool::submit(std::function<void()> fn) {
  submit(std::make_unique<FunctionJob>(std::move(fn)));
}

void WorkerPool::shutdown() {
  std::deque<std::unique_ptr<Job>> dropped;
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    dropped.swap(queue_);
    threads.swap(threads_);
  }
  wake_.notify_all();
  for (auto& job : dropped) job->cancel();
  for (auto& thread : threads) thread.join();
  std::lock_guard lock(mutex_);
  stopping_ = false;
}

bool WorkerPool::isStopping() const {
  std::lock_guard lock(mutex_);
  return stopping_;
}

void WorkerPool::work() {
  for (;;) {
    std::unique_ptr<Job> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    job->run();
  }
}

WorkerPool& workerPool() {
  static WorkerPool pool(programPoolSize());
  return pool;
}

void shutdownWorkers() {
  workerPool().shutdown();
}

bool workersStopping() {
  return workerPool().isStopping();
}

}  // namespace tw
