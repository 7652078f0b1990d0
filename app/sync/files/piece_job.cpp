#include "sync/files/piece_job.h"

#include <memory>

#include "core/async/worker_pool.h"

namespace tw {

namespace {
class PieceJob final : public WorkerPool::Job {
 public:
  PieceJob(std::function<void()> run, std::function<void()> cancelled)
      : run_(std::move(run)), cancelled_(std::move(cancelled)) {}
  void run() override { run_(); }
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

}  // namespace tw
