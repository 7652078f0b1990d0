/*
 * Reads the last 128 bytes of a file, either through a descriptor of its own or through a
 * FileWindow the caller holds open. Both paths hand the bytes to one shared step, which checks for
 * "TAG" and decodes the remaining 125 bytes with ID3TagsV1. ID3TagsV1 walks its own copy of those
 * bytes with a forward-only cursor, and id3v1Text turns each text field from Latin-1 into UTF-8.
 */
#include "library/tags/id3/id3_tags_v1.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/log/logger.h"
#include "core/media/file_window.h"
#include "library/fs/files.h"
#include "library/tags/id3/genres.h"

namespace tw {

namespace {

constexpr std::size_t kBlockSize = 128;

MusicFileReadError fileSystemError(int err) {
  return MusicFileReadError(std::string("FileSystemException while reading music file: ") +
                            std::strerror(err));
}

// Owns a descriptor and closes it on every way out of readId3v1Tags, thrown errors included;
// copying is deleted so it is closed only once.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

Tags id3v1TagsOfBlock(const char* block, const std::string& path) {
  if (std::string_view(block, 3) != "TAG") {
    gLogger.warn("No ID3v1 metadata for: " + path);
    Tags tags;
    tags.title = displayFileName(path);
    return tags;
  }
  // Adding 3 skips the "TAG" marker; with the 125 field bytes that covers the whole 128-byte
  // block.
  return ID3TagsV1(std::string_view(block + 3, ID3TagsV1::kSize)).tags();
}

}  // namespace

ID3TagsV1::ID3TagsV1(std::string_view bytes) : bytes_(bytes) {
  if (bytes_.size() != kSize)
    throw std::invalid_argument("An ID3v1 block has 125 bytes after \"TAG\", not " +
                                std::to_string(bytes_.size()));
  // The reads must stay in block order because next only moves forward: 30+30+30+4+28+1+1+1 bytes
  // add up to exactly kSize, 125.
  tags_.title = id3v1Text(next(30));
  tags_.artist = id3v1Text(next(30));
  tags_.album = id3v1Text(next(30));
  tags_.year = id3v1Text(next(4));
  next(28);  // comment
  next(1);   // zero when the next byte is a track number
  auto track = static_cast<unsigned char>(next(1)[0]);
  if (track != 0) tags_.track = std::to_string(track);
  // The genre byte is read unsigned so that values 0-255 reach id3v1GenreName; any value from 192
  // up, such as 255, gives no genre.
  tags_.genre = id3v1GenreName(static_cast<unsigned char>(next(1)[0]));
}

std::string_view ID3TagsV1::next(std::size_t count) {
  // cursor_ never passes the size, so this subtraction cannot wrap around.
  if (count > bytes_.size() - cursor_)
    throw std::out_of_range("ID3v1 read past the end of the block");
  std::string_view out(bytes_.data() + cursor_, count);
  cursor_ += count;
  return out;
}

std::optional<std::string> id3v1Text(std::string_view field) {
  std::string text;
  for (char c : field) {
    auto byte = static_cast<unsigned char>(c);
    if (byte == 0x00 || byte == 0xFF) continue;
    if (byte < 0x80) {
      text += c;
    } else {
      // Turns one Latin-1 byte into a two-byte UTF-8 sequence: 0xE9 gives 0xC0|3 = 0xC3, then
      // 0x80|0x29 = 0xA9.
      text += static_cast<char>(0xC0 | (byte >> 6));
      text += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  if (text.empty()) return std::nullopt;
  return text;
}

Tags readId3v1Tags(const std::string& path) {
  char block[kBlockSize];
  try {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) throw fileSystemError(errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) throw fileSystemError(errno);
    if (st.st_size < static_cast<off_t>(kBlockSize))
      throw MusicFileReadError("Unexpected exception while reading music file (" +
                               std::to_string(st.st_size) + " bytes, shorter than an ID3v1 block)");
    std::size_t done = 0;
    while (done < kBlockSize) {
      ssize_t n = ::pread(fd.get(), block + done, kBlockSize - done,
                          st.st_size - static_cast<off_t>(kBlockSize - done));
      // An interrupted read is retried instead of reported.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw fileSystemError(errno);
      // The file shrank while we read it.
      if (n == 0) throw fileSystemError(EIO);
      done += static_cast<std::size_t>(n);
    }
  } catch (const MusicFileReadError&) {
    // Errors already of the right type pass through unchanged; any other std::exception is
    // wrapped, so callers need to catch only one type.
    throw;
  } catch (const std::exception& e) {
    throw MusicFileReadError(std::string("Unexpected exception while reading music file ") +
                             e.what());
  }

  // Parsing happens outside the try, after the descriptor has been closed.
  return id3v1TagsOfBlock(block, path);
}

Tags readId3v1Tags(FileWindow& file, const std::string& path) {
  if (file.size() < static_cast<int64_t>(kBlockSize))
    throw MusicFileReadError("Unexpected exception while reading music file (" +
                             std::to_string(file.size()) + " bytes, shorter than an ID3v1 block)");
  char block[kBlockSize];
  // copy returns how many bytes it placed; fewer than 128 means the end of the file was not
  // reached.
  if (file.copy(file.size() - static_cast<int64_t>(kBlockSize),
                reinterpret_cast<unsigned char*>(block), kBlockSize) != kBlockSize)
    throw fileSystemError(EIO);  // the file shrank while we read it
  return id3v1TagsOfBlock(block, path);
}

}  // namespace tw
