#include "core/files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/log/logger.h"

namespace tw {

namespace {

std::string errnoText(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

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
  std::string tmp = path + ".tmp-XXXXXX";
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) {
    error = errnoText("Cannot create a temporary file beside " + path);
    return false;
  }
  bool ok = writeAll(fd, content, error);
  if (ok && ::fsync(fd) != 0) {
    error = errnoText("fsync");
    ok = false;
  }
  // Keep the permissions an existing file had; new files get the usual 0644.
  mode_t mode = 0644;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) mode = st.st_mode & 07777;
  if (ok && ::fchmod(fd, mode) != 0) {
    error = errnoText("fchmod");
    ok = false;
  }
  ::close(fd);
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    error = errnoText("rename to " + path);
    ok = false;
  }
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

}  // namespace

bool writeToFile(const std::string& path, std::string_view content) {
  std::string error;
  if (writeAtomically(path, content, error)) return true;
  gLogger.error("Error while writing to file.\n\tError: " + error);
  return false;
}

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
