/*
 * Lists, writes, appends to, deletes and watches files for the music library, using
 * std::filesystem, POSIX calls and GIO monitors. The folder listings share one helper that reads
 * the folder once and orders the hits by extension. DirWatch owns a set of GIO directory monitors
 * whose "changed" signals feed one rate-limited callback. watchSubDirs builds a DirWatch, and the
 * returned shared_ptr keeps it alive.
 */
#include "library/fs/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <gio/gio.h>

#include "core/log/logger.h"

namespace fs = std::filesystem;

namespace tw {

namespace {
// Files directly inside `dir` (links followed), grouped by extension in the
// order asked for, each group in listing order; one pass over the folder.
std::vector<std::string> filesByExtensions(const std::string& dir,
                                           std::initializer_list<std::string_view> extensions) {
  // One bucket per wanted extension, in the order given. A listing x.m4a, y.mp3, z.mp3 asked for
  // {".mp3", ".m4a"} comes out as y.mp3, z.mp3, x.m4a.
  std::vector<std::vector<std::string>> groups(extensions.size());
  try {
    for (const auto& entry : fs::directory_iterator(dir)) {
      std::error_code ec;
      // With the error-code form, an entry whose status can't be read counts as not a file instead
      // of ending the listing.
      if (!entry.is_regular_file(ec)) continue;
      std::string path = entry.path().string();
      std::string ext = getExtension(path);
      size_t i = 0;
      // The first equal extension wins; files with no wanted extension are dropped.
      for (auto wanted : extensions) {
        if (ext == wanted) {
          groups[i].push_back(std::move(path));
          break;
        }
        ++i;
      }
    }
  } catch (const fs::filesystem_error& e) {
    gLogger.error(std::string("-------\nExeption in fetchFilesFromDir(): ") + e.what());
    // Only iteration failures get here; they are logged and rethrown as
    // FetchDirectoryFilesException, so callers catch a single type.
    throw FetchDirectoryFilesException(e.what());
  }
  std::vector<std::string> out;
  for (auto& group : groups)
    for (auto& path : group) out.push_back(std::move(path));
  return out;
}
}  // namespace

std::vector<std::string> fetchFilesFromDirByExt(const std::string& dir,
                                                std::string_view extension) {
  return filesByExtensions(dir, {extension});
}

std::vector<std::string> fetchMusicFiles(const std::string& dir) {
  return filesByExtensions(dir, {".mp3", ".m4a"});
}

std::vector<std::string> fetchPlaylistBasenames(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& path : fetchFilesFromDirByExt(dir, ".m3u")) {
    std::string name = lastSegment(path);
    // Drops the last four characters, the length of ".m3u". Each listed path ends with it, because
    // the listing matched that extension exactly.
    names.push_back(name.substr(0, name.size() - 4));
  }
  return names;
}

bool existsFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool writeToFileAsBytes(const std::string& path, std::string_view bytes) {
  return writeToFile(path, bytes);
}

bool appendToFile(const std::string& path, std::string_view text) {
  // There is no O_CREAT: a missing or non-regular path returns false before open.
  if (!existsFile(path)) return false;
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  std::string error;
  if (fd < 0) {
    error = std::strerror(errno);
  } else {
    size_t done = 0;
    // write may write fewer bytes than asked. The loop resumes from done until every byte is out,
    // and retries when a signal interrupts (EINTR).
    while (done < text.size()) {
      ssize_t n = ::write(fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = std::strerror(errno);
        break;
      }
      done += static_cast<size_t>(n);
    }
    ::close(fd);
    if (error.empty()) return true;
  }
  gLogger.error("Error while appending to file.\n\tError: " + error + " (" + path + ")");
  return false;
}

bool deleteFile(const std::string& path) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link still counts as present and remove
  // deletes the link itself.
  if (!fs::exists(fs::symlink_status(path, ec))) return false;
  if (!fs::remove(path, ec) || ec) {
    gLogger.exception("deleteFile", ec ? ec.message() : std::string("not removed") + ": " + path);
    return false;
  }
  return true;
}

Task<bool> deleteFilesAsync(std::vector<std::string> paths) {
  bool allOk = true;
  for (const auto& path : paths) {
    // A failure is logged and the loop goes on, so every path is tried; the result is false if any
    // one failed.
    if (!deleteFile(path)) {
      gLogger.warn("Not ok while deleting " + path);
      allOk = false;
    }
  }
  co_return allOk;
}

class DirWatch {
 public:
  DirWatch(std::function<void()> onChange) : onChange_(std::move(onChange)) {
    // The clock that handle() measures from.
    started_ = g_get_monotonic_time();
  }
  ~DirWatch() {
    for (GFileMonitor* m : monitors_) {
      // Handlers are disconnected before the monitor is released, so no signal reaches this object
      // once it is destroyed.
      g_signal_handlers_disconnect_by_data(m, this);
      g_file_monitor_cancel(m);
      g_object_unref(m);
    }
  }
  void watch(const std::string& dir) {
    GFile* file = g_file_new_for_path(dir.c_str());
    GError* error = nullptr;
    GFileMonitor* monitor =
        g_file_monitor_directory(file, G_FILE_MONITOR_WATCH_MOVES, nullptr, &error);
    g_object_unref(file);
    if (!monitor) {
      gLogger.error("Cannot watch " + dir + ": " + (error ? error->message : "unknown error"));
      g_clear_error(&error);
      return;
    }
    // this is passed as user data; the monitor is kept until the destructor.
    g_signal_connect(monitor, "changed", G_CALLBACK(&DirWatch::onChanged), this);
    monitors_.push_back(monitor);
    gLogger.log("Watching directory: " + dir);
  }

 private:
  // The signature follows the GFileMonitor "changed" signal; only the changed file is used.
  static void onChanged(GFileMonitor*, GFile* file, GFile*, GFileMonitorEvent, gpointer self) {
    static_cast<DirWatch*>(self)->handle(file);
  }
  void handle(GFile* file) {
    gint64 nowMs = (g_get_monotonic_time() - started_) / 1000;
    // Times are milliseconds since construction and lastTriggerMs_ starts at 0, so events in the
    // first 2000 ms are dropped. Later events within 2000 ms of the last trigger are dropped too:
    // a .js change at 2500 triggers, one at 4000 is ignored, one at 4600 triggers.
    if (nowMs - lastTriggerMs_ <= 2000) return;
    char* path = g_file_get_path(file);
    bool isScript = path && std::string_view(path).ends_with(".js");
    g_free(path);
    // Only .js paths count, and a rejected event does not move the window.
    if (!isScript) return;
    lastTriggerMs_ = nowMs;
    onChange_();
  }

  std::function<void()> onChange_;
  std::vector<GFileMonitor*> monitors_;
  gint64 started_ = 0;
  gint64 lastTriggerMs_ = 0;
};

std::shared_ptr<DirWatch> watchSubDirs(const std::string& dir, std::function<void()> onChange) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    gLogger.error("Directory does not exist.");
    return nullptr;
  }
  auto watch = std::make_shared<DirWatch>(std::move(onChange));
  // Only the immediate subfolders get monitors, not dir itself. If listing fails, ec is set, the
  // loop sees no entries and the handle watches nothing.
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_directory(ec)) watch->watch(entry.path().string());
  return watch;
}

}  // namespace tw
