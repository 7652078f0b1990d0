#include "sync/ws/file_receiver.h"

#include "core/async/main_loop.h"
#include "library/playlists/m3u.h"
#include "sync/files/file_names.h"

namespace tw {

FileReceiver::FileReceiver(Target target, std::function<void()> onArrived,
                           std::function<void(const Result&)> onDone)
    : target_(std::move(target)), onArrived_(std::move(onArrived)), onDone_(std::move(onDone)) {
  pending_.reserve(kWriteBytes + WsChannel::kFragmentBytes);
}

FileReceiver::~FileReceiver() = default;

bool FileReceiver::isPlaylist() const {
  return syncExtensionOf(target_.expectedName) == kM3u;
}

void FileReceiver::noteError(const std::exception_ptr& error) {
  if (result_.error) return;
  try {
    std::rethrow_exception(error);
  } catch (const FileError& e) {
    result_.error = e.kind();
    result_.detail = e.what();
  } catch (const std::exception& e) {
    result_.error = FileErrorKind::fileSystem;
    result_.detail = e.what();
  }
  pending_.clear();
  file_.reset();
}

Task<void> FileReceiver::writeAsync(std::string_view bytes) {
  if (aborted_) co_return;
  if (!nameKnown_) {
    if (head_.empty() && !bytes.empty()) {
      head_.push_back(bytes.front());
      bytes.remove_prefix(1);
    }
    if (head_.empty()) co_return;
    const std::size_t need = 1 + static_cast<unsigned char>(head_[0]);
    const std::size_t n = std::min(need - head_.size(), bytes.size());
    head_.append(bytes.substr(0, n));
    bytes.remove_prefix(n);
    if (head_.size() < need) co_return;
    nameKnown_ = true;
    result_.name = head_.substr(1);
    if (result_.name != target_.expectedName || !isSyncableName(result_.name)) {
      result_.refusedName = true;
      co_return;
    }
  }
  if (result_.refusedName || result_.error || bytes.empty()) co_return;
  pending_.append(bytes);
  if (!isPlaylist() && pending_.size() >= kWriteBytes) {
    auto flushing = flushAsync();
    co_await flushing;
  }
}

Task<void> FileReceiver::awaitInFlightAsync() {
  if (!inFlight_) co_return;
  try {
    spare_ = co_await *inFlight_;
  } catch (...) {
    noteError(std::current_exception());
  }
  inFlight_.reset();
}

// Hands what is pending to a worker; waits for the previous write first, so
// at most one write is in flight.
Task<void> FileReceiver::flushAsync() {
  auto previous = awaitInFlightAsync();
  co_await previous;
  if (result_.error || aborted_ || pending_.empty()) co_return;
  // Two buffers take turns, so no fresh memory is touched per piece.
  std::string chunk = std::move(pending_);
  pending_ = std::move(spare_);
  pending_.clear();
  pending_.reserve(kWriteBytes + WsChannel::kFragmentBytes);
  if (!file_) {
    // The first write makes the file, on the worker.
    auto making = runInBackground(
        [dir = target_.dir, name = target_.expectedName, chunk = std::move(chunk)]() {
          auto file = std::make_shared<IncomingFile>(dir, name);
          file->write(chunk);
          return file;
        });
    try {
      file_ = co_await making;
    } catch (...) {
      noteError(std::current_exception());
    }
    if (aborted_) file_.reset();
    co_return;
  }
  inFlight_.emplace(runInBackground([file = file_, chunk = std::move(chunk)]() mutable {
    file->write(chunk);
    return std::move(chunk);
  }));
}

Task<void> FileReceiver::finishAsync() {
  if (aborted_) co_return;
  if (!nameKnown_) result_.refusedName = true;  // the record ended inside the name
  if (!result_.refusedName && !result_.error && !isPlaylist()) {
    // Everything to the file before the queue goes on: a save in progress
    // holds no buffer.
    auto flushing = flushAsync();
    co_await flushing;
    auto last = awaitInFlightAsync();
    co_await last;
    if (aborted_) co_return;
  }
  if (!result_.refusedName && !result_.error) {
    result_.arrived = true;
    if (onArrived_) onArrived_();
  }
  auto saving = saveAsync(shared_from_this());
  saving.detach();
  co_return;
}

Task<void> FileReceiver::saveAsync(std::shared_ptr<FileReceiver> keepAlive) {
  (void)keepAlive;
  if (result_.arrived) {
    if (isPlaylist()) {
      auto text = std::move(pending_);
      Target target = target_;
      auto saving = runInBackground([text = std::move(text), target]() {
        if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
          throw FileError(FileErrorKind::fileSystem, "the playlist is not UTF-8 text");
        auto converted = prefixM3uPaths(text, target.playlistPrefix);
        if (converted.error) throw FileError(FileErrorKind::fileSystem, "Failed prefixing");
        IncomingFile file(target.dir, target.expectedName);
        file.write(converted.text);
        file.commit(target.replaceAllowed);
      });
      try {
        co_await saving;
      } catch (...) {
        noteError(std::current_exception());
      }
    } else {
      if (!result_.error && !aborted_) {
        auto file = file_;
        if (!file) {  // an empty file: nothing was written yet
          Target target = target_;
          auto making = runInBackground([target]() {
            return std::make_shared<IncomingFile>(target.dir, target.expectedName);
          });
          try {
            file = co_await making;
          } catch (...) {
            noteError(std::current_exception());
          }
        }
        if (file) {
          const bool replace = target_.replaceAllowed;
          auto committing = runInBackground([file, replace]() { file->commit(replace); });
          try {
            co_await committing;
          } catch (...) {
            noteError(std::current_exception());
          }
        }
        file_.reset();
      }
    }
  }
  if (aborted_) co_return;
  result_.saved = !result_.refusedName && !result_.error;
  if (onDone_) onDone_(result_);
}

void FileReceiver::abort() {
  aborted_ = true;
  pending_.clear();
  file_.reset();  // the worker's reference, if any, is the last; nothing stays on disk
}

}  // namespace tw
