#pragma once
// The continuation frames that carry a file's content, read and masked ahead
// on the workers while the main loop writes the earlier ones to the
// connection. One job at a time reads until kMaxAhead frames are ready and
// ends; taking a frame starts it again. A steady transfer so costs no round
// trip to a worker per frame, and at most kMaxAhead frames are held.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/async/main_loop.h"
#include "sync/files/local_files.h"
#include "sync/files/piece_job.h"

namespace tw {

class FileFrameReader : public PieceJobState, public std::enable_shared_from_this<FileFrameReader> {
 public:
  static constexpr std::size_t kMaxAhead = 4;

  // Frames of up to `fragmentBytes` of `file`, the last one final; masked
  // with a fresh mask each when `masked` (the client's side).
  FileFrameReader(OpenedFile file, std::size_t fragmentBytes, bool masked);
  FileFrameReader(const FileFrameReader&) = delete;
  FileFrameReader& operator=(const FileFrameReader&) = delete;

  // Starts reading ahead.
  void start();
  // The next frame; nothing after the last. Throws FileError when the file
  // could not be read or came up short. Give the frame back when written.
  Task<std::optional<std::string>> nextAsync();
  void giveBack(std::string frame);
  // Stops reading ahead.
  void stop();

 private:
  void work() override;  // reads frames ahead

  const OpenedFile file_;
  const std::size_t fragmentBytes_;
  const bool masked_;

  std::deque<std::string> ready_;
  std::uint64_t readOffset_ = 0;  // of the next frame to read
  std::uint64_t takenFrames_ = 0;
  std::uint64_t frameCount_;
  bool stopped_ = false;
};

}  // namespace tw
