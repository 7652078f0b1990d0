#pragma once
// Turning music files into tracks. These run inside background workers: they
// take their inputs by value, touch no shared state and hand back finished
// tracks. Pictures are not loaded, only located (see PictureRef).

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/async/task.h"
#include "core/model/item.h"
#include "library/cache/track_info_cache.h"

namespace tw {

using MusicItems = std::vector<std::shared_ptr<MusicItem>>;

// One file (".mp3" or ".m4a") as a track; throws on unreadable or malformed files.
// The duration is filled in when the file's headers tell it cheaply.
std::shared_ptr<MusicItem> readMusicFile(const std::string& path);

// Appends the file's track, or logs why the file is left out.
void addMusicItemToList(const std::string& path, MusicItems& list);

// The tracks of the files, in input order, unreadable files left out.
MusicItems getMusicItems(const std::vector<std::string>& files);
// The same, taking tags and durations from the folder's cache entries (a map
// from file name to entry) where there is one. `readFromFiles` counts the
// tracks read from files that had no entry.
MusicItems getMusicItemsWithCache(const std::vector<std::string>& files,
                                  const nlohmann::ordered_json& folderEntries,
                                  std::size_t* readFromFiles = nullptr);
// The same from entries read straight from the cache file.
MusicItems getMusicItemsWithCache(const std::vector<std::string>& files,
                                  const std::vector<CacheEntry>& entries,
                                  std::size_t* readFromFiles = nullptr);
// The same from a folder of the cache, whichever way it was read.
MusicItems getMusicItemsWithCache(const std::vector<std::string>& files,
                                  const TrackInfoCache::Folder& folder,
                                  std::size_t* readFromFiles = nullptr);

// Each runs the reading in one background worker.
Task<MusicItems> getMusicItemsAsync(std::vector<std::string> files);
Task<MusicItems> getMusicItemsWithCacheAsync(std::vector<std::string> files,
                                             nlohmann::ordered_json folderEntries);

// Sorts by upper-cased title, by character codes.
void sortMusicItems(MusicItems& items);

}  // namespace tw
