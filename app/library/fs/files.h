#pragma once
// Small synchronous file operations of the music library: listing a folder's
// music files and playlists, writing, appending, deleting, watching folders.

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/task.h"
#include "core/files/file_io.h"
#include "core/utils/filenames.h"

namespace tw {

// A folder that could not be listed.
class FetchDirectoryFilesException : public std::runtime_error {
 public:
  explicit FetchDirectoryFilesException(const std::string& message)
      : std::runtime_error("FetchDirectoryFilesException: " + message), message_(message) {}
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

// Files directly inside `dir` (links followed) whose extension is exactly
// `extension` (".mp3"), in listing order. Throws FetchDirectoryFilesException.
std::vector<std::string> fetchFilesFromDirByExt(const std::string& dir, std::string_view extension);
// The ".mp3" files of the folder, then its ".m4a" files.
std::vector<std::string> fetchMusicFiles(const std::string& dir);
// Names without extension of the folder's ".m3u" files.
std::vector<std::string> fetchPlaylistBasenames(const std::string& dir);

bool existsFile(const std::string& path);

bool writeToFileAsBytes(const std::string& path, std::string_view bytes);
// False when the file does not exist; otherwise appends.
bool appendToFile(const std::string& path, std::string_view text);
// False when the file does not exist or cannot be deleted.
bool deleteFile(const std::string& path);
// Deletes every file in order; true when all were deleted.
Task<bool> deleteFilesAsync(std::vector<std::string> paths);

// Watches the immediate subfolders of `dir` and calls `onChange` when a ".js"
// file changes, at most once every 2000 ms (events in the first 2000 ms after
// the watch began are ignored). Dropping the returned handle stops watching.
class DirWatch;
std::shared_ptr<DirWatch> watchSubDirs(const std::string& dir, std::function<void()> onChange);

}  // namespace tw
