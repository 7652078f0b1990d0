/*
 * Implements the whole-file helpers with POSIX calls. A write goes to a locked mkostemp temporary
 * beside the target, which is fsynced, given the target's mode and renamed over the target.
 * removeStaleTemporaries deletes such a temporary only when it can take the temporary's lock, so a
 * write still in progress is skipped. Reads loop until end of file.
 */
#include "core/files/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/log/logger.h"

namespace tw {

namespace {

// Reads errno when called, so it must run before any other call can change errno.
std::string errnoText(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

// Loops because write may accept fewer bytes than asked. EINTR is retried, and any other error
// sets the message and stops.
bool writeAll(int fd, std::string_view content, std::string& error) {
  size_t done = 0;
  while (done < content.size()) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errnoText("write");
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool writeAtomically(const std::string& path, std::string_view content, std::string& error) {
  // For "config.json" the pattern is "config.json.tmp-XXXXXX", with mkostemp filling the six X's.
  // Keeping it in the same directory makes the later rename atomic.
  std::string tmp = path + std::string(kTemporarySuffix) + "XXXXXX";
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    error = errnoText("Cannot create a temporary file beside " + path);
    return false;
  }
  // Held until the temporary is renamed: removeStaleTemporaries leaves
  // locked temporaries alone.
  ::flock(fd, LOCK_EX);
  bool ok = writeAll(fd, content, error);
  if (ok && ::fsync(fd) != 0) {
    error = errnoText("fsync");
    ok = false;
  }
  // Keep the permissions an existing file had; new files get the usual 0644.
  mode_t mode = 0644;
  struct stat st {};
  // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
  // file-type bits.
  if (::stat(path.c_str(), &st) == 0) mode = st.st_mode & 07777;
  if (ok && ::fchmod(fd, mode) != 0) {
    error = errnoText("fchmod");
    ok = false;
  }
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    error = errnoText("rename to " + path);
    ok = false;
  }
  // The temporary is unlinked before close, while the lock is still held, so a concurrent cleanup
  // never sees it unlocked.
  if (!ok) ::unlink(tmp.c_str());
  ::close(fd);
  return ok;
}

// mkstemp's six characters.
bool isTemporarySuffix(std::string_view tail) {
  // True only for exactly six ASCII letters or digits.
  return tail.size() == 6 && std::all_of(tail.begin(), tail.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
         });
}

// Removes `path` when it is a regular file no writer holds; true when removed.
bool removeIfUnlocked(const std::string& path) {
  // O_NOFOLLOW refuses links, and O_NONBLOCK keeps a FIFO from blocking the open. fstat then
  // requires a regular file.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  bool removed = false;
  // LOCK_NB fails at once while a writer holds the lock, so that file is left alone.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
    removed = ::unlink(path.c_str()) == 0;
  ::close(fd);
  return removed;
}

}  // namespace

bool writeToFile(const std::string& path, std::string_view content) {
  std::string error;
  if (writeAtomically(path, content, error)) return true;
  gLogger.error("Error while writing to file.\n\tError: " + error);
  return false;
}

std::vector<std::string> removeStaleTemporaries(
    const std::string& dir, const std::function<bool(std::string_view target)>& isOurs) {
  std::vector<std::string> removed;
  DIR* listing = ::opendir(dir.c_str());
  if (listing == nullptr) return removed;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    // "config.json.tmp-a1B2c3" gives at 11, tail "a1B2c3" and target "config.json". A name that
    // starts with the suffix has an empty target and is skipped.
    const std::size_t at = name.rfind(kTemporarySuffix);
    if (at == std::string_view::npos || at == 0) continue;
    if (!isTemporarySuffix(name.substr(at + kTemporarySuffix.size()))) continue;
    if (!isOurs(name.substr(0, at))) continue;
    const std::string path = dir + "/" + std::string(name);
    if (!removeIfUnlocked(path)) continue;
    gLogger.log("Removed a temporary file left by an interrupted write: " + path);
    removed.push_back(path);
  }
  ::closedir(listing);
  return removed;
}

// Reads in 64 KiB chunks. An empty file gives ok() with empty text, and on an error text stays
// empty so ok() is false.
ReadResult readWholeFile(const std::string& path) {
  ReadResult r;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    r.error = errnoText("Cannot open file \"" + path + "\"");
    return r;
  }
  std::string text;
  char buf[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      r.error = errnoText("Cannot read file \"" + path + "\"");
      ::close(fd);
      return r;
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  r.text = std::move(text);
  return r;
}

}  // namespace tw
