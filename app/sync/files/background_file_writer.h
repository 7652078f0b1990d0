#pragma once
// Writes one received file on the workers while the main loop goes on
// reading the connection. The main loop hands over pieces; one job at a time
// writes the waiting pieces in order and ends when none is left, so a steady
// transfer costs no round trip to a worker per piece. At most kMaxWaiting
// pieces wait for the disk: a slow disk holds up the connection instead of
// filling memory.

#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/async/main_loop.h"
#include "core/files/incoming_file.h"
#include "sync/files/piece_job.h"

namespace tw {

class BackgroundFileWriter : public PieceJobState,
                             public std::enable_shared_from_this<BackgroundFileWriter> {
 public:
  static constexpr std::size_t kMaxWaiting = 4;

  // The file is made in `dir` by the first write (see IncomingFile).
  BackgroundFileWriter(std::string dir, std::string name);
  ~BackgroundFileWriter();
  BackgroundFileWriter(const BackgroundFileWriter&) = delete;
  BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

  // Takes a copy of `bytes`; waits only while kMaxWaiting pieces are waiting.
  // Throws the FileError of an earlier write that failed.
  Task<void> writeAsync(std::string_view bytes);
  // Writes what is left and waits for it; the file, made now if nothing was
  // written, unnamed until its commit(). Throws FileError.
  Task<std::shared_ptr<IncomingFile>> finishAsync();
  // Drops the waiting pieces and the file; nothing stays on disk.
  void abort();

 private:
  void handOver();       // the piece being filled joins the waiting ones
  void work() override;  // writes the waiting pieces
  void throwIfFailed();

  const std::string dir_;
  const std::string name_;
  std::string filling_;  // main loop only

  std::deque<std::string> waiting_;
  bool aborted_ = false;
  std::shared_ptr<IncomingFile> file_;
};

}  // namespace tw
