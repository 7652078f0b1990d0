#include "library/tags/m4a/m4a_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "library/tags/m4a/m4a_exception.h"

namespace tw {

namespace {

// Tags, cover and sample tables of even very long files fit well below this;
// more is a corrupt size that would otherwise exhaust memory.
constexpr std::uint64_t kMaxMoovBytes = 256ull * 1024 * 1024;

// A regular file read at offsets.
class InputFile {
 public:
  explicit InputFile(const std::string& path) : path_(path) {
    // Non-blocking: a FIFO put in a file's place must not hang the scan.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) fail("Cannot open");
    struct stat st {};
    if (::fstat(fd_, &st) != 0) fail("Cannot inspect");
    if (!S_ISREG(st.st_mode)) {
      ::close(fd_);
      throw std::runtime_error("Not a regular file: " + path_);
    }
    size_ = static_cast<std::uint64_t>(st.st_size);
  }
  ~InputFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  std::uint64_t size() const { return size_; }

  std::string readAt(std::uint64_t offset, std::uint64_t length) {
    std::string bytes(length, '\0');
    std::uint64_t done = 0;
    while (done < length) {
      ssize_t n =
          ::pread(fd_, bytes.data() + done, length - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) fail("Cannot read");
      // The file shrank since it was measured.
      if (n == 0) throw std::runtime_error("Unexpected end of file: " + path_);
      done += static_cast<std::uint64_t>(n);
    }
    return bytes;
  }

 private:
  [[noreturn]] void fail(const char* what) {
    std::string reason = std::strerror(errno);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    throw std::runtime_error(std::string(what) + " " + path_ + ": " + reason);
  }

  std::string path_;
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

}  // namespace

// The top-level headers follow the rules of parseAtoms, so that the walk stops
// where a whole-file parse would stop splitting and fails where it would fail;
// only the large-file forms of the size field are added.
M4aTagsHandler readM4aMoov(const std::string& path) {
  InputFile file(path);
  const std::uint64_t end = file.size();
  std::uint64_t pos = 0;
  std::optional<AtomData> moov;
  std::size_t count = 0;
  while (end - pos >= 8) {
    // Each header is a read: a file of millions of tiny atoms would take minutes.
    if (++count > kMaxAtomCount) {
      throw M4aException("More than " + std::to_string(kMaxAtomCount) + " top-level atoms");
    }
    AtomData header(file.readAt(pos, std::min<std::uint64_t>(16, end - pos)));
    const std::string name(header.view().substr(4, 4));
    if (!isAtomName(name)) break;
    std::uint64_t size = header.getUint32(0);
    std::uint64_t headerSize = 8;
    if (size == 1) {  // a 64-bit size follows the name
      if (header.size() < 16) throwBadAtomSize(name, size);
      size = header.getUint64(8);
      headerSize = 16;
      if (size < headerSize) {
        throw M4aException("Bad 64-bit length. Tag \"" + atomNameToUtf8(name) + "\" [" +
                           std::to_string(size) + "]");
      }
    } else if (size == 0) {  // the last atom, up to the end of the file
      size = end - pos;
    } else if (size < 8) {
      throwBadAtomSize(name, size);
    }
    if (size > end - pos) break;
    if (name == "moov" && !moov) {
      if (size - headerSize > kMaxMoovBytes) {
        throw M4aException("Atom too large. Tag \"moov\" [" + std::to_string(size) + "]");
      }
      moov = AtomData(file.readAt(pos + headerSize, size - headerSize));
    }
    pos += size;
  }
  return M4aTagsHandler::fromMoovPayload(std::move(moov));
}

M4aFileInfo readM4aFile(const std::string& path, bool loadPicture) {
  M4aTagsHandler handler = readM4aMoov(path);
  M4aFileInfo info;
  info.hasMovie = handler.root().hasChild("moov");  // before lookups add atoms
  info.hasAudioTrack = handler.hasAudioTrack();
  info.tags = handler.getTextTags();
  if (loadPicture) {
    if (auto picture = handler.getPicture()) {
      info.tags.picture = PictureRef(std::move(*picture));
      info.hasPicture = true;
    }
  } else if (handler.getPictureMimeType()) {
    info.tags.picture = PictureRef(PictureSource{PictureSource::Kind::M4aCovr, path});
    info.hasPicture = true;
  }
  info.duration = handler.getDuration();
  return info;
}

std::optional<PictureTag> readM4aPicture(const std::string& path) {
  return readM4aMoov(path).getPicture();
}

}  // namespace tw
