/*
 * Builds each line from the logger's prefix, a colour escape and the message, and prints it to
 * standard output. When file logging is on and a path is set, it also appends the line with a time
 * stamp to the log file. One process-wide mutex both orders the output and guards the path. Each
 * logger counts its own writes to decide when to check the file's size and move an oversized file
 * aside.
 */
#include "core/log/logger.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>

namespace tw {

Logger gLogger{""};

namespace {

// Lines from different threads (the tag-reading workers log too) must never
// interleave, and the file path may change while others write.
std::mutex& writeMutex() {
  // Function-local statics are built on first use, so a logger used during other static
  // initialisation still finds them.
  static std::mutex m;
  return m;
}
std::optional<std::string>& pathSlot() {
  static std::optional<std::string> path;
  return path;
}

// Appends with one write(2) call on an O_APPEND descriptor, so a line is never
// split; opening per line keeps working after the file is moved aside.
std::optional<std::string> appendLine(const std::string& path, const std::string& line) {
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return std::string("Cannot open ") + path + ": " + std::strerror(errno);
  std::optional<std::string> err;
  size_t done = 0;
  while (done < line.size()) {
    // Partial writes are continued and interrupted ones retried; any other failure stops the loop
    // and is returned as text.
    ssize_t n = ::write(fd, line.data() + done, line.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = std::string("Cannot write ") + path + ": " + std::strerror(errno);
      break;
    }
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  return err;
}

}  // namespace

void Logger::setLogLevels(std::optional<bool> build, std::optional<bool> debug,
                          std::optional<bool> toFile, std::optional<bool> trace,
                          std::optional<bool> view) {
  // Only switches given a value change; they are atomics, so no lock is taken.
  if (build) isLogBuild = *build;
  if (debug) isLogDebug = *debug;
  if (toFile) isLogToFile = *toFile;
  if (trace) isLogTrace = *trace;
  if (view) isLogView = *view;
}

void Logger::setLogFilePath(std::optional<std::string> path) {
  std::lock_guard lock(writeMutex());
  pathSlot() = std::move(path);
}

std::optional<std::string> Logger::logFilePath() {
  std::lock_guard lock(writeMutex());
  return pathSlot();
}

std::string_view Logger::colourCode(std::string_view colour) {
  if (colour == "black") return "\x1b[30m";
  if (colour == "red") return "\x1b[31m";
  if (colour == "green") return "\x1b[32m";
  if (colour == "yellow") return "\x1b[33m";
  if (colour == "blue") return "\x1b[34m";
  if (colour == "magenta") return "\x1b[35m";
  if (colour == "cyan") return "\x1b[36m";
  if (colour == "white") return "\x1b[37m";
  if (colour == "reset") return "\x1b[0m";
  return "";
}

std::string Logger::timeStamp(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, format, &local);
  return buf;
}

void Logger::write(const std::string& message, std::string_view colour) {
  std::string line = prefix_;
  line += colourCode(colour);
  line += message;
  line += "\x1b[0m";

  // Console and file output happen under one lock, so lines from different threads neither
  // interleave nor appear in a different order in the two places.
  std::lock_guard lock(writeMutex());
  std::string out = line + "\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);

  const auto& path = pathSlot();
  if (!isLogToFile || !path) return;
  // The file line keeps the colour escapes. A failed append is reported on standard output
  // directly, not through write again.
  if (auto err = appendLine(*path, "[" + timeStamp() + "] " + line + "\n")) {
    std::string msg = "Error writing to log file.\n\tError: " + *err + "\n";
    std::fwrite(msg.data(), 1, msg.size(), stdout);
    std::fflush(stdout);
  }
  checkFileSize(*path);
}

void Logger::checkFileSize(const std::string& path) {
  // The countdown starts at zero, so the first write checks. It is then reset to 50 and
  // decremented, giving checks on writes 1, 51, 101 and so on.
  if (checkCountdown_ == 0) {
    // A file that cannot be inspected (never created, no access) is skipped.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && st.st_size > kMaxLogFileBytes) {
      auto previous = std::filesystem::path(path).parent_path() / "log_previous.txt";
      std::error_code ec;
      // The rename replaces any earlier log_previous.txt, and a failure is ignored. The next
      // append creates a fresh file through O_CREAT.
      std::filesystem::rename(path, previous, ec);
    }
    checkCountdown_ = kSizeCheckInterval;
  }
  --checkCountdown_;
}

std::string toText(std::exception_ptr e) {
  // Rethrows the exception to reach its message; exceptions not derived from std::exception give
  // "unknown error".
  if (!e) return "null";
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace tw
