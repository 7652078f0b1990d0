#pragma once
// The job that moves a transfer's pieces between the main loop and the disk.

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "core/async/main_loop.h"

namespace tw {

// Runs `run` on the program's workers, or `cancelled` instead when they shut
// down before it started, so that nobody waits for it for ever.
void submitPieceJob(std::function<void()> run, std::function<void()> cancelled);

// What both directions of a transfer share: at most one piece job at a time
// on the workers, the first error it met, and the main loop's wait for it.
class PieceJobState {
 public:
  virtual ~PieceJobState() = default;

 protected:
  // Starts the job that runs work() (with mutex_ held); `self` keeps this
  // alive until the job ends.
  void startJob(std::shared_ptr<PieceJobState> self);
  // Ends the job with `error` (or none) and wakes the waiting main loop.
  void stopJob(std::exception_ptr error);
  // On a worker; may throw, which ends the job with that error.
  virtual void work() = 0;

  std::mutex mutex_;
  bool jobRunning_ = false;
  std::exception_ptr error_;
  // Resumes the main loop when the job made progress or ended.
  std::optional<Completer<void>> progress_;
};

}  // namespace tw
