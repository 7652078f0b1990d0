#pragma once
// cached_file_info.json: per music folder and file name, the tags, the
// duration in whole seconds and whether the file has a picture, so that an
// unchanged folder loads without parsing tags. Read whole; a folder's
// entries are written straight from the tracks.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "library/cache/cache_text.h"

namespace tw {

class MusicItem;

class TrackInfoCache {
 public:
  using Json = nlohmann::ordered_json;
  static constexpr std::size_t kMaxFolders = 5;

  explicit TrackInfoCache(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }

  // The whole cache; an empty object when the file is missing, unreadable or damaged.
  Json getCachedInfo() const;

  // One folder of the cache, as the start-up reads it.
  struct Folder {
    bool found = false;
    // The entries, read straight from a file this writer wrote...
    std::optional<std::vector<CacheEntry>> entries;
    // ...or else the folder's value as the JSON library reads it.
    Json value;
    // How many entries the folder holds.
    std::size_t size() const { return entries ? entries->size() : value.size(); }
  };
  // The folder's entries: what getCachedInfo()[fileNameKey(folder)] holds,
  // without building the document when the file is in this writer's form.
  Folder getCachedFolder(const std::string& folder) const;
  bool saveCachedInfo(const Json& info);
  // Replaces the folder's object with the tracks' entries, keeping at most
  // five folders (the earliest written go first).
  bool writeCachedInfoToFile(const std::vector<std::shared_ptr<MusicItem>>& tracks,
                             const std::string& folder);
  // The same in two steps: the folder's object, made where the tracks live
  // (null when a track could not be written), then merged into the file,
  // which may run on a worker.
  static Json folderEntries(const std::vector<std::shared_ptr<MusicItem>>& tracks);
  bool writeFolderEntries(Json folderObject, const std::string& folder);
  // The same from plain entries (cacheEntriesOf): written without building a
  // document, the other folders copied from the file as they stand.
  bool writeFolderEntries(const std::vector<CacheEntry>& entries, const std::string& folder);
  // Sets the cached duration of one track; false when it has no entry.
  // Changes of the file (this, writeFolderEntries) are serialised within the
  // process, so one worker's write never loses another's.
  bool updateCachedInfoMiDuration(const MusicItem& track, const std::string& folder);
  // The same for the file at `filepath` (for a worker, which holds no track).
  bool updateCachedDuration(const std::string& filepath, long long seconds,
                            const std::string& folder);
  // False when there was no file or it could not be deleted.
  bool deleteCachedInfoFile();

 private:
  // The file's text; nothing when it is missing or unreadable (logged).
  std::optional<std::string> readText() const;

  std::string path_;
};

}  // namespace tw
