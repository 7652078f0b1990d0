/*
 * Wraps a pair of callbacks as a worker-pool job and lets PieceJobState run its work() on a
 * worker. An exception from work(), or a job cancelled before it ran, becomes the first recorded
 * error and completes the main loop's wait.
 */
#include "sync/files/piece_job.h"

#include <memory>

#include "core/async/task.h"
#include "core/async/worker_pool.h"

namespace tw {

namespace {
class PieceJob final : public WorkerPool::Job {
 public:
  PieceJob(std::function<void()> run, std::function<void()> cancelled)
      : run_(std::move(run)), cancelled_(std::move(cancelled)) {}
  void run() override { run_(); }
  // Exceptions are swallowed because cancel() is noexcept, and a throw here would terminate the
  // program.
  void cancel() noexcept override {
    try {
      cancelled_();
    } catch (...) {
    }
  }

 private:
  std::function<void()> run_;
  std::function<void()> cancelled_;
};
}  // namespace

void submitPieceJob(std::function<void()> run, std::function<void()> cancelled) {
  workerPool().submit(std::make_unique<PieceJob>(std::move(run), std::move(cancelled)));
}

void PieceJobState::startJob(std::shared_ptr<PieceJobState> self) {
  jobRunning_ = true;
  submitPieceJob(
      [self] {
        try {
          self->work();
        } catch (...) {
          self->stopJob(std::current_exception());
        }
      },
      [self] {
        // Called inside submit(), where our lock may be held.
        postToMain([self] { self->stopJob(std::make_exception_ptr(CancelledError())); });
      });
}

void PieceJobState::stopJob(std::exception_ptr error) {
  std::lock_guard lock(mutex_);
  // Only the first error is kept, so a later cancellation cannot overwrite the failure that ended
  // the job.
  if (!error_) error_ = std::move(error);
  jobRunning_ = false;
  if (progress_) {
    progress_->complete();
    progress_.reset();
  }
}

}  // namespace tw
