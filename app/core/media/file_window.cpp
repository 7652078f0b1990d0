/*
 * Reads a regular file through pread into two buffers. The first is a kept start, grown by
 * keepStart and shared per thread when possible. The second is a sliding window of at most
 * chunkSize bytes, refilled by at(). copy() serves ranges from the kept start or from direct
 * reads, and writes zeros for skipped ranges. Any short read shrinks size_ to what the file
 * actually delivered, so later calls treat that point as the end of the file.
 */
#include "core/media/file_window.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/media/music_file_read_error.h"

namespace tw {

namespace {

MusicFileReadError fileSystemError(int err) {
  return MusicFileReadError(std::string("FileSystemException while reading music file: ") +
                            std::strerror(err));
}

// A buffer grown by a huge tag is given back rather than kept.
constexpr std::size_t kKeptBufferLimit = 1 << 20;

// inUse records that a live window on this thread holds the buffer.
struct ThreadBuffer {
  std::vector<unsigned char> bytes;
  bool inUse = false;
};

ThreadBuffer& threadBuffer() {
  thread_local ThreadBuffer buffer;
  return buffer;
}

}  // namespace

FileWindow::FileWindow(const std::string& path, std::size_t chunkSize)
    : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)),
      chunkSize_(chunkSize),
      startBuffer_(&ownBuffer_) {
  // The descriptor is closed here before throwing, because the destructor does not run when a
  // constructor fails.
  if (fd_ < 0) throw fileSystemError(errno);
  struct stat st {};
  int err = ::fstat(fd_, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : EINVAL;
  if (err != 0) {
    ::close(fd_);
    throw fileSystemError(err);
  }
  size_ = st.st_size;
  // Only the first window open on a thread takes the shared buffer. Another window opened while it
  // lives keeps startBuffer_ on ownBuffer_.
  if (auto& shared = threadBuffer(); !shared.inUse) {
    shared.inUse = true;
    startBuffer_ = &shared.bytes;
    usesThreadBuffer_ = true;
  }
}

FileWindow::~FileWindow() {
  ::close(fd_);
  if (!usesThreadBuffer_) return;
  auto& shared = threadBuffer();
  shared.inUse = false;
  // Above 1 MiB the buffer is swapped with an empty one to release its memory; a smaller buffer
  // keeps its capacity for the next file.
  if (shared.bytes.size() > kKeptBufferLimit) std::vector<unsigned char>().swap(shared.bytes);
}

// Reads until n bytes are in, end of file is reached or an error occurs. Interrupted reads are
// retried, and a return of 0 means end of file, so the count returned may be short.
std::size_t FileWindow::readAt(int64_t pos, unsigned char* out, std::size_t n) {
  std::size_t done = 0;
  while (done < n) {
    ssize_t got = ::pread(fd_, out + done, n - done, pos + static_cast<int64_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw fileSystemError(errno);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

void FileWindow::keepStart(std::size_t length) {
  // For a 500-byte file, keepStart(1000) wants 500 bytes, and only the bytes past what is already
  // kept are read.
  std::size_t want = static_cast<std::size_t>(std::min<int64_t>(length, size_));
  std::size_t have = startLength_;
  if (want <= have) return;
  // Grown, never shrunk: its bytes past startLength_ are not looked at.
  if (startBuffer_->size() < want) startBuffer_->resize(want);
  std::size_t done = readAt(static_cast<int64_t>(have), startBuffer_->data() + have, want - have);
  startLength_ = have + done;
  // The file shrank meanwhile.
  if (have + done < want) size_ = static_cast<int64_t>(have + done);
}

const unsigned char* FileWindow::at(int64_t pos, std::size_t n) {
  if (pos < 0 || pos + static_cast<int64_t>(n) > size_) return nullptr;
  // A request lying wholly inside the kept start is served from memory without a read.
  if (pos + static_cast<int64_t>(n) <= static_cast<int64_t>(startLength_))
    return startBuffer_->data() + pos;
  auto inWindow = [&] {
    return pos >= windowPos_ && pos + static_cast<int64_t>(n) <= windowPos_ + windowLength_;
  };
  if (!inWindow()) {
    // fill reads a whole chunk starting at pos, so later requests moving forward usually land in
    // the window.
    fill(pos);
    if (!inWindow()) return nullptr;  // the file shrank meanwhile
  }
  return window_.data() + (pos - windowPos_);
}

std::size_t FileWindow::copy(int64_t pos, unsigned char* out, std::size_t n) {
  if (pos < 0 || pos >= size_) return 0;
  n = static_cast<std::size_t>(std::min<int64_t>(n, size_ - pos));
  const int64_t end = pos + static_cast<int64_t>(n);
  int64_t at = pos;
  // With pos 0, n 100 and skipped [40, 60), bytes 0–40 are read, 40–60 are zeroed and 60–100 are
  // read. A short read returns the count delivered so far.
  for (auto [from, to] : skipped_) {
    if (to <= at || from >= end) continue;
    if (from > at) {
      auto want = static_cast<std::size_t>(from - at);
      std::size_t got = copyRead(at, out + (at - pos), want);
      if (got < want) return static_cast<std::size_t>(at - pos) + got;
      at = from;
    }
    int64_t zeroEnd = std::min(to, end);
    std::memset(out + (at - pos), 0, static_cast<std::size_t>(zeroEnd - at));
    at = zeroEnd;
  }
  if (at < end)
    return static_cast<std::size_t>(at - pos) +
           copyRead(at, out + (at - pos), static_cast<std::size_t>(end - at));
  return n;
}

std::size_t FileWindow::copyRead(int64_t pos, unsigned char* out, std::size_t n) {
  // Only a range wholly inside the kept start is copied from memory; any range reaching past it is
  // read from the file.
  if (pos + static_cast<int64_t>(n) <= static_cast<int64_t>(startLength_)) {
    std::memcpy(out, startBuffer_->data() + pos, n);
    return n;
  }
  return readAt(pos, out, n);
}

void FileWindow::fill(int64_t pos) {
  std::size_t want = static_cast<std::size_t>(std::min<int64_t>(chunkSize_, size_ - pos));
  window_.resize(want);
  std::size_t done = readAt(pos, window_.data(), want);
  window_.resize(done);
  windowPos_ = pos;
  windowLength_ = static_cast<int64_t>(done);
  // A short read marks a new end, so at() afterwards treats positions past it as outside the file.
  if (done < want) size_ = pos + windowLength_;
}

}  // namespace tw
