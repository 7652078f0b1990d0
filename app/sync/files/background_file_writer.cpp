/*
 * Packs incoming bytes into pieces of kPieceBytes on the main loop and hands full ones to one
 * background job that writes them in order. The job's work() shares waiting_, aborted_, file_,
 * error_, jobRunning_ and progress_ with the main loop under mutex_, while filling_ stays on the
 * main loop. A waiting caller parks on progress_, which work() completes after each written piece
 * and when it stops.
 */
#include "sync/files/background_file_writer.h"

#include <algorithm>

#include "sync/files/piece_buffers.h"
#include "sync/files/piece_job.h"

namespace tw {

BackgroundFileWriter::BackgroundFileWriter(std::string dir, std::string name)
    : dir_(std::move(dir)), name_(std::move(name)), filling_(takePieceBuffer()) {}

BackgroundFileWriter::~BackgroundFileWriter() {
  givePieceBuffer(std::move(filling_));
  for (auto& piece : waiting_) givePieceBuffer(std::move(piece));
}

void BackgroundFileWriter::throwIfFailed() {
  std::lock_guard lock(mutex_);
  if (error_) std::rethrow_exception(error_);
}

Task<void> BackgroundFileWriter::writeAsync(std::string_view bytes) {
  auto self = shared_from_this();
  while (!bytes.empty()) {
    // A partial piece stays in filling_ for the next call or for finishAsync.
    const std::size_t n = std::min(bytes.size(), kPieceBytes - filling_.size());
    filling_.append(bytes.substr(0, n));
    bytes.remove_prefix(n);
    if (filling_.size() < kPieceBytes) break;
    // A full piece: wait while the disk is behind, then hand it over.
    for (;;) {
      std::optional<Task<void>> wait;
      {
        std::lock_guard lock(mutex_);
        if (error_) std::rethrow_exception(error_);
        if (aborted_) co_return;
        // Rechecked after each wake-up; an abort or an error also ends the wait.
        if (waiting_.size() < kMaxWaiting) break;
        progress_.emplace();
        wait.emplace(progress_->wait());
      }
      co_await *wait;
    }
    handOver();
  }
  // Raises an error from an earlier piece even when this call handed nothing over.
  throwIfFailed();
}

void BackgroundFileWriter::handOver() {
  std::string piece = std::exchange(filling_, takePieceBuffer());
  std::lock_guard lock(mutex_);
  if (aborted_) {
    givePieceBuffer(std::move(piece));
    return;
  }
  waiting_.push_back(std::move(piece));
  // A running job takes the new piece in its own loop, so only one job runs.
  if (!jobRunning_) startJob(shared_from_this());
}

void BackgroundFileWriter::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (waiting_.empty() || aborted_ || error_) break;
    std::string piece = std::move(waiting_.front());
    waiting_.pop_front();
    // Copied so the lazy creation and the write run without the lock held.
    auto file = file_;
    lock.unlock();
    try {
      if (!file) file = std::make_shared<IncomingFile>(dir_, name_);
      file->write(piece);
    } catch (...) {
      lock.lock();
      error_ = std::current_exception();
      break;
    }
    givePieceBuffer(std::move(piece));
    lock.lock();
    file_ = std::move(file);
    if (progress_) {
      progress_->complete();
      progress_.reset();
    }
  }
  jobRunning_ = false;
  // When an abort came during a write, the file stored again after that write is dropped here.
  if (aborted_) file_.reset();
  if (progress_) {
    progress_->complete();
    progress_.reset();
  }
}

Task<std::shared_ptr<IncomingFile>> BackgroundFileWriter::finishAsync() {
  auto self = shared_from_this();
  if (!filling_.empty()) handOver();
  for (;;) {
    std::optional<Task<void>> wait;
    {
      std::lock_guard lock(mutex_);
      if (error_) std::rethrow_exception(error_);
      if (!jobRunning_ && waiting_.empty()) break;
      progress_.emplace();
      wait.emplace(progress_->wait());
    }
    co_await *wait;
  }
  std::shared_ptr<IncomingFile> file;
  {
    std::lock_guard lock(mutex_);
    file = file_;
  }
  // Nothing was ever written: the empty file is made on a worker.
  if (!file) {
    auto making = runInBackground(
        [dir = dir_, name = name_] { return std::make_shared<IncomingFile>(dir, name); });
    file = co_await making;
  }
  co_return file;
}

void BackgroundFileWriter::abort() {
  std::lock_guard lock(mutex_);
  aborted_ = true;
  for (auto& piece : waiting_) givePieceBuffer(std::move(piece));
  waiting_.clear();
  // A running job drops its reference when it ends: nothing stays on disk.
  file_.reset();
  if (progress_) {
    progress_->complete();
    progress_.reset();
  }
}

}  // namespace tw
