/*
 * Carries out a sync's blocking file work with POSIX calls and GLib. Opening and stat failures go
 * through throwFileError with errno, while type and size checks throw FileError themselves.
 * Playlists are read with a size bound, stripped of the music-folder prefix and hashed on that
 * normalised text, so both sides compare the same bytes. Music files are opened once and read by
 * offset through a shared FileHandle.
 */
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
[[noreturn]] void fail(const std::string& what, const std::string& path, int err) {
  throwFileError(what, path, err);
}

// The whole file, refused above `limit` bytes.
std::string readBounded(const std::string& path, std::uint64_t limit) {
  // O_NONBLOCK keeps a FIFO from blocking the open; fstat then refuses anything but a regular
  // file.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) fail("Cannot open", path, errno);
  FileHandle handle(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) fail("Cannot read", path, errno);
  if (!S_ISREG(st.st_mode)) throw FileError(FileErrorKind::notFound, path + " is not a file");
  if (static_cast<std::uint64_t>(st.st_size) > limit)
    throw FileError(FileErrorKind::fileSystem, path + " is too large");
  // Reads the size fstat saw; a file that shrank since gives fewer bytes.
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
    // Both share the generic name.
    case FileErrorKind::fileSystem:
      break;
  }
  return "FileSystemException";
}

std::string playlistPrefix(const std::string& musicDir, const std::string& playlistsDir) {
  // E.g. music "/m/Music" and playlists "/m/Music/Lists" give "..", so the prefix is "../"; an
  // empty result, given when no relative path exists, becomes ".".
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
  // Strict mode throws only for non-UTF-8 text; lenient mode returns the raw bytes after either
  // failure.
  if (!rawOnFailure) throw FileError(FileErrorKind::fileSystem, path + " is not UTF-8 text");
  gLogger.warn("Failed prefixing");
  return raw;
}

std::vector<std::uint8_t> sha256(std::string_view bytes) {
  GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
  g_checksum_update(sum, reinterpret_cast<const guchar*>(bytes.data()),
                    static_cast<gssize>(bytes.size()));
  // Sized for the 32-byte SHA-256 digest, then cut to the length GLib reports.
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
    // Audio files are listed by name only, without being opened.
    if (extension != kM3u) {
      list.files.push_back(FileInfo{std::move(name), -1, {}});
      continue;
    }
    try {
      std::string text = readNormalisedPlaylist(path, prefix, false);
      list.files.push_back(
          FileInfo{std::move(name), static_cast<std::int64_t>(text.size()), sha256(text)});
    } catch (const FileError& e) {
      // An unreadable or non-UTF-8 playlist is left out instead of failing the whole list.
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
  // Only a regular file within the limit passes; blocking mode is restored after these checks,
  // once a FIFO is ruled out.
  if (!S_ISREG(st.st_mode)) throw FileError(FileErrorKind::notFound, path + " is not a file");
  if (static_cast<std::uint64_t>(st.st_size) > kMaxSyncFileBytes)
    throw FileError(FileErrorKind::fileSystem, path + " is larger than the sync limit");
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return OpenedFile{std::move(handle), static_cast<std::uint64_t>(st.st_size)};
}

std::size_t readInto(const FileHandle& file, std::uint64_t offset, char* dst, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    // pread reads at an absolute offset and leaves the descriptor's position alone, so readers
    // sharing one handle do not disturb each other.
    ssize_t n = ::pread(file.fd(), dst + got, size - got, static_cast<off_t>(offset + got));
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("Cannot read", "file", errno);
    }
    // End of file: a short count is returned, not an error.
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

std::vector<FailedDeletion> deleteFiles(const std::vector<std::string>& paths) {
  std::vector<FailedDeletion> failed;
  for (const auto& path : paths) {
    // Failures are collected, not thrown, so the remaining paths are still tried.
    if (::unlink(path.c_str()) != 0) failed.push_back({path, std::strerror(errno)});
  }
  return failed;
}

}  // namespace tw
