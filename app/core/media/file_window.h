#pragma once
// Random access to a music file through a few large reads: an optional start
// of the file kept whole (read once, for everything that looks at the
// headers), and a sliding window for the rest, so that walking thousands of
// frames costs a few system calls.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tw {

class FileWindow {
 public:
  // Opens the file without blocking (a FIFO put in a file's place must not
  // hang a scan). Throws MusicFileReadError when it cannot be opened or is
  // not a regular file.
  FileWindow(const std::string& path, std::size_t chunkSize);
  ~FileWindow();
  FileWindow(const FileWindow&) = delete;
  FileWindow& operator=(const FileWindow&) = delete;

  int64_t size() const { return size_; }

  // Keeps the first `length` bytes of the file (fewer when it is shorter) in
  // memory; a later call may grow them. One read.
  void keepStart(std::size_t length);
  const unsigned char* start() const { return startBuffer_->data(); }
  std::size_t startLength() const { return startLength_; }

  // `n` bytes (at most the chunk size, or within the kept start) at `pos`;
  // nullptr when they pass the end of the file. Valid until the next call.
  const unsigned char* at(int64_t pos, std::size_t n);

  // Copies up to `n` bytes at `pos` into `out`; fewer only at the end of the
  // file. Bytes of skipped ranges come out as zeros, unread. Throws
  // MusicFileReadError when reading fails.
  std::size_t copy(int64_t pos, unsigned char* out, std::size_t n);

  // Ranges [from, to), in order and apart, whose bytes nobody needs (a
  // picture inside a tag): copy() does not read them.
  void skip(std::vector<std::pair<int64_t, int64_t>> ranges) { skipped_ = std::move(ranges); }
  bool skipsAny() const { return !skipped_.empty(); }

 private:
  std::size_t copyRead(int64_t pos, unsigned char* out, std::size_t n);
  std::size_t readAt(int64_t pos, unsigned char* out, std::size_t n);
  void fill(int64_t pos);

  int fd_;
  std::size_t chunkSize_;
  int64_t size_ = 0;
  // The kept start lives in a buffer of the thread's own, reused from file
  // to file: a scan reads thousands of files one after another. A second
  // window open at once on the same thread has a buffer of its own.
  std::vector<unsigned char> ownBuffer_;
  std::vector<unsigned char>* startBuffer_;
  bool usesThreadBuffer_ = false;
  std::size_t startLength_ = 0;
  std::vector<unsigned char> window_;
  int64_t windowPos_ = 0;
  int64_t windowLength_ = 0;
  std::vector<std::pair<int64_t, int64_t>> skipped_;
};

}  // namespace tw
