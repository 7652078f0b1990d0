#include "sync/files/local_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <glib.h>

#include "core/log/logger.h"
#include "library/fs/files.h"
#include "library/playlists/m3u.h"
#include "sync/files/file_names.h"
#include "sync/wire/limits.h"

namespace fs = std::filesystem;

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
  throw FileError(kindOf(err), what + " " + path + ": " + std::strerror(err));
}

// The whole file, refused above `limit` bytes.
std::string readBounded(const std::string& path, std::uint64_t limit) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) fail("Cannot open", path, errno);
  FileHandle handle(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) fail("Cannot read", path, errno);
  if (!S_ISREG(st.st_mode)) throw FileError(FileErrorKind::notFound, path + " is not a file");
  if (static_cast<std::uint64_t>(st.st_size) > limit)
    throw FileError(FileErrorKind::fileSystem, path + " is too large");
  return readChunk(handle, 0, static_cast<std::size_t>(st.st_size));
}
}  // namespace

std::string_view errorName(FileErrorKind kind) {
  switch (kind) {
    case FileErrorKind::accessDenied:
      return "PathAccessException";
    case FileErrorKind::notFound:
      return "PathNotFoundException";
    case FileErrorKind::exists:
    case FileErrorKind::fileSystem:
      break;
  }
  return "FileSystemException";
}

std::string playlistPrefix(const std::string& musicDir, const std::string& playlistsDir) {
  std::string rel = fs::path(musicDir).lexically_relative(playlistsDir).string();
  if (rel.empty()) rel = ".";
  return rel + "/";
}

std::string readNormalisedPlaylist(const std::string& path, const std::string& prefix,
                                   bool rawOnFailure) {
  std::string raw = readBounded(path, kMaxPlaylistBytes);
  const bool utf8 = g_utf8_validate(raw.data(), static_cast<gssize>(raw.size()), nullptr);
  if (utf8) {
    auto converted = unPrefixM3uPaths(raw, prefix);
    if (!converted.error) return std::move(converted.text);
    if (!rawOnFailure) return "";  // no header: an empty playlist
  }
  if (!rawOnFailure) throw FileError(FileErrorKind::fileSystem, path + " is not UTF-8 text");
  gLogger.warn("Failed prefixing");
  return raw;
}

std::vector<std::uint8_t> sha256(std::string_view bytes) {
  GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
  g_checksum_update(sum, reinterpret_cast<const guchar*>(bytes.data()),
                    static_cast<gssize>(bytes.size()));
  std::vector<std::uint8_t> digest(32);
  gsize length = digest.size();
  g_checksum_get_digest(sum, digest.data(), &length);
  g_checksum_free(sum);
  digest.resize(length);
  return digest;
}

FileInfoList listOwnFiles(const std::string& dir, std::string_view extension,
                          const std::string& prefix) {
  FileInfoList list;
  for (const auto& path : fetchFilesFromDirByExt(dir, extension)) {
    std::string name = lastSegment(path);
    if (extension != kM3u) {
      list.files.push_back(FileInfo{std::move(name), -1, {}});
      continue;
    }
    try {
      std::string text = readNormalisedPlaylist(path, prefix, false);
      list.files.push_back(
          FileInfo{std::move(name), static_cast<std::int64_t>(text.size()), sha256(text)});
    } catch (const FileError& e) {
      gLogger.warn(std::string("Playlist left out of the file list: ") + e.what());
    }
  }
  return list;
}

FileHandle::~FileHandle() {
  if (fd_ >= 0) ::close(fd_);
}

OpenedFile openForSending(const std::string& path) {
  // Non-blocking open: a FIFO named like a music file must not hang the worker.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) fail("Cannot open", path, errno);
  auto handle = std::make_shared<FileHandle>(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) fail("Cannot read", path, errno);
  if (!S_ISREG(st.st_mode)) throw FileError(FileErrorKind::notFound, path + " is not a file");
  if (static_cast<std::uint64_t>(st.st_size) > kMaxSyncFileBytes)
    throw FileError(FileErrorKind::fileSystem, path + " is larger than the sync limit");
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return OpenedFile{std::move(handle), static_cast<std::uint64_t>(st.st_size)};
}

std::size_t readInto(const FileHandle& file, std::uint64_t offset, char* dst, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    ssize_t n = ::pread(file.fd(), dst + got, size - got, static_cast<off_t>(offset + got));
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("Cannot read", "file", errno);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

std::string readChunk(const FileHandle& file, std::uint64_t offset, std::size_t size) {
  std::string out(size, '\0');
  out.resize(readInto(file, offset, out.data(), size));
  return out;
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

std::vector<FailedDeletion> deleteFiles(const std::vector<std::string>& paths) {
  std::vector<FailedDeletion> failed;
  for (const auto& path : paths) {
    if (::unlink(path.c_str()) != 0) failed.push_back({path, std::strerror(errno)});
  }
  return failed;
}

}  // namespace tw
