/*
 * Produces a file's continuation frames through a worker job that reads ahead into a bounded queue
 * while nextAsync hands the frames out. All state is guarded by mutex_. work() drops the lock
 * while it reads and masks a frame. A waiter parks on progress_, which work() completes after each
 * frame and again when it ends.
 */
#include "sync/wire/file_frame_reader.h"

#include <algorithm>

#include "sync/files/piece_buffers.h"
#include "sync/files/piece_job.h"
#include "sync/wire/ws_frame.h"

namespace tw {

FileFrameReader::FileFrameReader(OpenedFile file, std::size_t fragmentBytes, bool masked)
    : file_(std::move(file)),
      fragmentBytes_(fragmentBytes),
      masked_(masked),
      frameCount_((file_.size + fragmentBytes - 1) / fragmentBytes) {}

void FileFrameReader::start() {
  std::lock_guard lock(mutex_);
  if (!jobRunning_ && readOffset_ < file_.size) startJob(shared_from_this());
}

void FileFrameReader::work() {
  std::unique_lock lock(mutex_);
  while (!stopped_ && !error_ && ready_.size() < kMaxAhead && readOffset_ < file_.size) {
    const std::uint64_t offset = readOffset_;
    const auto size =
        static_cast<std::size_t>(std::min<std::uint64_t>(fragmentBytes_, file_.size - offset));
    // The lock is released for the read so that frames can be taken meanwhile. The offset is
    // captured first, and readOffset_ advances only after the read succeeds.
    lock.unlock();
    std::string frame = takePieceBuffer();
    try {
      const std::optional<WsMask> mask =
          masked_ ? std::optional<WsMask>(randomWsMask()) : std::nullopt;
      frame.append(
          encodeWsFrameHeader(offset + size == file_.size, WsOpcode::continuation, size, mask));
      const std::size_t at = frame.size();
      frame.resize(at + size);
      if (readInto(*file_.handle, offset, frame.data() + at, size) != size)
        throw FileError(FileErrorKind::fileSystem, "the file became shorter while it was sent");
      if (mask) applyWsMask(frame.data() + at, size, *mask, 0);
    } catch (...) {
      lock.lock();
      // Stored here and rethrown by nextAsync once the ready frames are taken.
      error_ = std::current_exception();
      break;
    }
    lock.lock();
    readOffset_ = offset + size;
    ready_.push_back(std::move(frame));
    if (progress_) {
      progress_->complete();
      progress_.reset();
    }
  }
  // Completing progress_ here wakes a waiter even when no frame was added, so it rechecks error_
  // and stopped_.
  jobRunning_ = false;
  if (progress_) {
    progress_->complete();
    progress_.reset();
  }
}

Task<std::optional<std::string>> FileFrameReader::nextAsync() {
  auto self = shared_from_this();
  for (;;) {
    std::optional<Task<void>> wait;
    {
      std::lock_guard lock(mutex_);
      if (!ready_.empty()) {
        std::string frame = std::move(ready_.front());
        ready_.pop_front();
        ++takenFrames_;
        if (!jobRunning_ && !stopped_ && !error_ && readOffset_ < file_.size)
          startJob(shared_from_this());
        co_return std::optional<std::string>(std::move(frame));
      }
      if (error_) std::rethrow_exception(error_);
      // For an empty file, takenFrames_ already equals frameCount_ at 0, so the end comes at once
      // and no job starts.
      if (stopped_ || takenFrames_ == frameCount_) co_return std::nullopt;
      if (!jobRunning_) startJob(shared_from_this());
      // The completer is made under the lock, so a frame finished after the lock drops still wakes
      // this wait.
      progress_.emplace();
      wait.emplace(progress_->wait());
    }
    co_await *wait;
  }
}

void FileFrameReader::giveBack(std::string frame) {
  givePieceBuffer(std::move(frame));
}

void FileFrameReader::stop() {
  std::lock_guard lock(mutex_);
  stopped_ = true;
  for (auto& frame : ready_) givePieceBuffer(std::move(frame));
  ready_.clear();
}

}  // namespace tw
