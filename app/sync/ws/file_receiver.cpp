/*
 * Receives one file's message body as a BodySink. The body starts with a length byte and that many
 * bytes of name, which must equal the expected name and be syncable, and then the content follows.
 * Playlist content is collected as text and, after the body ends, checked as UTF-8, prefixed by
 * prefixM3uPaths and written on a worker. Other content streams to a BackgroundFileWriter and is
 * committed on a worker. onArrived runs once the whole body has been taken, and onDone runs with
 * the result after saving, unless abort ran first.
 */
#include "sync/ws/file_receiver.h"

#include "core/async/main_loop.h"
#include "library/playlists/m3u.h"
#include "sync/files/file_names.h"

namespace tw {

FileReceiver::FileReceiver(Target target, std::function<void()> onArrived,
                           std::function<void(const Result&)> onDone)
    : target_(std::move(target)), onArrived_(std::move(onArrived)), onDone_(std::move(onDone)) {}

FileReceiver::~FileReceiver() {
  if (writer_) writer_->abort();
}

bool FileReceiver::isPlaylist() const {
  return syncExtensionOf(target_.expectedName) == kM3u;
}

// Keeps only the first error. It also drops buffered text and the partial file, so saving finds
// nothing to commit.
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
  playlistText_.clear();
  if (writer_) writer_->abort();
  writer_.reset();
  file_.reset();
}

Task<void> FileReceiver::writeAsync(std::string_view bytes) {
  if (aborted_) co_return;
  if (!nameKnown_) {
    // The first byte is the name's length.
    if (head_.empty() && !bytes.empty()) {
      head_.push_back(bytes.front());
      bytes.remove_prefix(1);
    }
    if (head_.empty()) co_return;
    // Example: a length byte of 9 gives need = 10, the byte plus nine name characters, which may
    // arrive over several writes.
    const std::size_t need = 1 + static_cast<unsigned char>(head_[0]);
    const std::size_t n = std::min(need - head_.size(), bytes.size());
    head_.append(bytes.substr(0, n));
    bytes.remove_prefix(n);
    if (head_.size() < need) co_return;
    nameKnown_ = true;
    result_.name = head_.substr(1);
    // A refused name does not stop the body: the rest is still taken but discarded.
    if (result_.name != target_.expectedName || !isSyncableName(result_.name)) {
      result_.refusedName = true;
      co_return;
    }
    if (!isPlaylist())
      writer_ = std::make_shared<BackgroundFileWriter>(target_.dir, target_.expectedName);
  }
  if (result_.refusedName || result_.error || bytes.empty()) co_return;
  if (!writer_) {
    playlistText_.append(bytes);
    co_return;
  }
  // The local copy keeps the writer alive through the wait even if abort or noteError resets
  // writer_.
  auto writer = writer_;
  try {
    auto writing = writer->writeAsync(bytes);
    co_await writing;
  } catch (...) {
    // After abort a failure is expected and is not recorded.
    if (!aborted_) noteError(std::current_exception());
  }
}

Task<void> FileReceiver::finishAsync() {
  if (aborted_) co_return;
  if (!nameKnown_) result_.refusedName = true;  // the record ended inside the name
  if (!result_.refusedName && !result_.error && writer_) {
    // Everything to the file before the queue goes on: a save in progress
    // holds no buffer.
    auto writer = writer_;
    try {
      auto finishing = writer->finishAsync();
      file_ = co_await finishing;
    } catch (...) {
      if (!aborted_) noteError(std::current_exception());
    }
    // An abort during the wait ends everything here, without onArrived or onDone.
    if (aborted_) co_return;
    writer_.reset();
  }
  if (!result_.refusedName && !result_.error) {
    result_.arrived = true;
    if (onArrived_) onArrived_();
  }
  // Saving runs detached so the channel can go on to the next message; the shared pointer keeps
  // the receiver alive until saving ends.
  auto saving = saveAsync(shared_from_this());
  saving.detach();
  co_return;
}

Task<void> FileReceiver::saveAsync(std::shared_ptr<FileReceiver> keepAlive) {
  (void)keepAlive;
  if (result_.arrived) {
    if (isPlaylist()) {
      auto text = std::move(playlistText_);
      Target target = target_;
      // Validation, prefixing and writing run on a worker with copies of the text and target; a
      // thrown error reaches noteError below.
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
  // The file counts as saved only with an accepted name and no error at any stage.
  result_.saved = !result_.refusedName && !result_.error;
  if (onDone_) onDone_(result_);
}

void FileReceiver::abort() {
  aborted_ = true;
  playlistText_.clear();
  if (writer_) writer_->abort();  // nothing stays on disk
  writer_.reset();
  file_.reset();
}

}  // namespace tw
