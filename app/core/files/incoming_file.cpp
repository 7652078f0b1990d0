#include "core/files/incoming_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <glib.h>

namespace tw {

namespace {
FileErrorKind kindOf(int err) {
  switch (err) {
    case EACCES:
    case EPERM:
    case EROFS:
      return FileErrorKind::accessDenied;
    case ENOENT:
    case ENOTDIR:
      return FileErrorKind::notFound;
    case EEXIST:
      return FileErrorKind::exists;
    default:
      return FileErrorKind::fileSystem;
  }
}

[[noreturn]] void fail(const std::string& what, const std::string& path, int err) {
  throwFileError(what, path, err);
}
}  // namespace

void throwFileError(const std::string& what, const std::string& path, int err) {
  throw FileError(kindOf(err), what + " " + path + ": " + std::strerror(err));
}

IncomingFile::IncomingFile(const std::string& dir, const std::string& name)
    : dir_(dir), name_(name) {
  fd_ = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd_ >= 0) return;
  const int err = errno;
  if (err != EOPNOTSUPP && err != EISDIR && err != EINVAL) fail("Cannot write in", dir, err);
  // No unnamed files here: a hidden name that no listing of music takes up.
  std::string pattern = dir + "/.incoming-XXXXXX";
  fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) fail("Cannot write in", dir, errno);
  ::fchmod(fd_, 0644);
  tempPath_ = pattern;
}

IncomingFile::~IncomingFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !tempPath_.empty()) ::unlink(tempPath_.c_str());
}

void IncomingFile::write(std::string_view bytes) {
  // Pieces of at most 1 MiB: larger single writes into the page cache cost
  // several times the CPU here.
  constexpr std::size_t kPiece = 1024 * 1024;
  while (!bytes.empty()) {
    ssize_t n = ::write(fd_, bytes.data(), std::min(bytes.size(), kPiece));
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("Cannot write", dir_ + "/" + name_, errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
    written_ += static_cast<std::uint64_t>(n);
  }
}

void IncomingFile::commit(bool replace) {
  const std::string target = dir_ + "/" + name_;
  if (::fsync(fd_) != 0) fail("Cannot write", target, errno);
  if (tempPath_.empty())
    linkUnnamed(target, replace);
  else
    renameNamed(target, replace);
  committed_ = true;
}

void IncomingFile::linkUnnamed(const std::string& target, bool replace) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd_);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) return;
  if (errno != EEXIST || !replace) fail("Cannot save", target, errno);
  // Replacing: link under a hidden name first, then rename over the old file,
  // so the old file stays whole until the new one takes its place.
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string temp =
        dir_ + "/.incoming-" + std::to_string(g_random_int()) + std::to_string(attempt);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      if (errno == EEXIST) continue;
      fail("Cannot save", target, errno);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
      const int err = errno;
      ::unlink(temp.c_str());
      fail("Cannot save", target, err);
    }
    return;
  }
  fail("Cannot save", target, EEXIST);
}

void IncomingFile::renameNamed(const std::string& target, bool replace) {
  if (replace) {
    if (::rename(tempPath_.c_str(), target.c_str()) != 0) fail("Cannot save", target, errno);
    return;
  }
  if (::renameat2(AT_FDCWD, tempPath_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
    return;
  if (errno != EINVAL && errno != ENOSYS) fail("Cannot save", target, errno);
  // No atomic no-replace rename on this file system: a hard link refuses an
  // existing name just the same.
  if (::link(tempPath_.c_str(), target.c_str()) != 0) fail("Cannot save", target, errno);
  ::unlink(tempPath_.c_str());
}

}  // namespace tw
