#pragma once
// Saving a plugin's track into the music folder: the file name from the
// title, a free alternative when that name is taken (and the question what
// to do), the tags written into the bytes, and a write that names the file
// only when it is complete. Also the cached copies of plugin tracks, kept
// under "cached_web_file_" + the track's id.

#include <functional>
#include <optional>
#include <string>

#include "core/async/task.h"
#include "core/model/item.h"
#include "core/stores/file_cache.h"

namespace tw {

// The answers of a failed save, as plugins receive them.
inline constexpr const char* kInvalidSourceDir = "INVALID_SOURCE_DIR";
inline constexpr const char* kFileWriteFailed = "FILE_WRITE_FAILED";

// The file name a track is saved under: the title made safe for file names
// (unsafe characters as readable markers, control characters as spaces, no
// leading dot, short enough for any file system) plus the track's extension.
std::string savedFileName(const MusicItem& track);

// `path` with " (n)" before its extension for the first n = 1..65535 that
// names no file. Throws std::runtime_error "So lucky to have this many files".
std::string freeAlternativePath(const std::string& path);

// Adds the track's tags to `bytes` and writes them as `path`, which appears
// only when complete; an existing file there is replaced only with
// `replace`. A cover that is neither JPEG nor PNG is converted to JPEG; one
// that cannot be read is left out (logged). Throws when the bytes cannot be
// tagged; false (logged) when the file cannot be written. Blocking.
bool writeBytesWithTagsToFile(std::string bytes, const std::string& path, const MusicItem& track,
                              bool replace = false);

class TrackSaver {
 public:
  struct Env {
    // The music folder while it is valid.
    std::function<std::optional<std::string>()> musicDir;
    // Asked when the file exists: "overwrite", "rename" (to
    // `alternativePath`), "cancel", or "" when dismissed.
    std::function<Task<std::string>(std::string alternativePath)> askFileExists;
    // A track was saved as `path` (the local source reads it).
    std::function<void(const std::string& path)> onSaved;
  };

  // `webFiles` keeps the cached copies of plugin tracks.
  TrackSaver(Env env, FileCache& webFiles);

  // Nothing on success, else "INVALID_SOURCE_DIR", "FILE_WRITE_FAILED" or
  // "EXCEPTION: " + the error.
  Task<std::optional<std::string>> saveMiAsync(MusicItem track, std::string bytes);
  // Saves the cached copy of the track (under a free name when its name is
  // taken; nothing happens without a cached copy). Nothing on success, else
  // "INVALID_SOURCE_DIR" or "EXCEPTION: " + the error.
  Task<std::optional<std::string>> saveCachedMiAsync(MusicItem track);

  static std::string webFileKey(const std::string& id) { return "cached_web_file_" + id; }
  std::optional<std::string> getCachedWebFile(const std::string& id) const;
  bool cachedWebFileExists(const std::string& id) const { return getCachedWebFile(id).has_value(); }
  // Copies the track's cached file to `path` (never over an existing file);
  // the path, or nothing when there is no cached copy. Throws when the copy fails.
  std::optional<std::string> saveWebFileCached(const std::string& path,
                                               const MusicItem& track) const;

  FileCache& webFiles() { return webFiles_; }

 private:
  Env env_;
  FileCache& webFiles_;
};

}  // namespace tw
