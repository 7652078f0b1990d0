#pragma once
// The program's background workers: a fixed set of threads, started at the
// first job and joined at shutdown. Jobs own their inputs and hand results
// back to the main loop (postToMain, or a Completer, which resumes its
// awaiter there); they never touch main-loop state.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tw {

class WorkerPool {
 public:
  // A unit of work. `cancel` is called instead of `run` for a job that was
  // still queued at shutdown, so whoever waits for it is told.
  class Job {
   public:
    virtual ~Job() = default;
    virtual void run() = 0;
    virtual void cancel() noexcept {}
  };

  explicit WorkerPool(unsigned size);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Queues a job; the threads start with the first one (again after a
  // shutdown). Jobs start in the order they were submitted.
  void submit(std::unique_ptr<Job> job);
  // The same for a plain function, which nobody waits for.
  void submit(std::function<void()> fn);

  // Cancels the queued jobs, lets the running ones finish and joins the
  // threads. Long jobs see `isStopping()` meanwhile and may end early.
  void shutdown();
  bool isStopping() const;

  unsigned size() const { return size_; }

 private:
  void work();

  const unsigned size_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::unique_ptr<Job>> queue_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
};

// The pool every background job of the program runs on.
WorkerPool& workerPool();
// Joins the program's workers (at exit, or in a test); a later job starts them again.
void shutdownWorkers();
// True while the workers are being shut down: a long job polls it and stops
// early (throwing CancelledError when someone waits for its result).
bool workersStopping();

}  // namespace tw
