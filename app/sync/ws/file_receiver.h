#pragma once
// Takes the body of a FILE message: the name first, checked against the file
// that was asked for, then the content. A music file goes to disk on workers as
// it arrives (a few pieces may wait for the disk while the next are read) and gets its
// name only when complete; a playlist is collected, given back its entries'
// prefix and written the same way.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sync/files/background_file_writer.h"
#include "sync/files/local_files.h"
#include "sync/wire/ws_channel.h"

namespace tw {

class FileReceiver : public BodySink, public std::enable_shared_from_this<FileReceiver> {
 public:
  struct Target {
    std::string expectedName;  // the name the request asked for
    std::string dir;           // the folder of its kind
    bool replaceAllowed = false;
    std::string playlistPrefix;  // for playlists: what their entries get back
  };
  struct Result {
    std::string name;  // as received
    bool saved = false;
    bool refusedName = false;
    bool arrived = false;  // the whole content came in (onArrived ran)
    std::optional<FileErrorKind> error;
    std::string detail;
  };

  // `onArrived` runs once the whole content is in, before it is flushed and
  // named (so the next transfer need not wait for the disk); `onDone` when the
  // file is saved or refused.
  FileReceiver(Target target, std::function<void()> onArrived,
               std::function<void(const Result&)> onDone);
  ~FileReceiver() override;

  Task<void> writeAsync(std::string_view bytes) override;
  // Returns once the content is in; saving goes on by itself.
  Task<void> finishAsync() override;
  void abort() override;

 private:
  bool isPlaylist() const;
  void noteError(const std::exception_ptr& error);
  // Flushes and names the file; `keepAlive` holds this receiver meanwhile.
  Task<void> saveAsync(std::shared_ptr<FileReceiver> keepAlive);

  Target target_;
  std::function<void()> onArrived_;
  std::function<void(const Result&)> onDone_;
  std::string head_;
  bool nameKnown_ = false;
  Result result_;
  std::string playlistText_;
  std::shared_ptr<BackgroundFileWriter> writer_;  // a music file's content
  std::shared_ptr<IncomingFile> file_;            // once all of it is written
  bool aborted_ = false;
};

}  // namespace tw
