/*
 * Reads and rewrites a JSON cache file of track information, one object per music folder keyed by
 * fileNameKey(folder). Reads go through readText, then through readFolderEntries for text in the
 * writer's own layout, or through the full JSON parse otherwise. Each write takes the process-wide
 * mutex from changing(), reads the current file, replaces one folder or one duration, trims the
 * cache to kMaxFolders folders and writes the whole file back. The plain-entries writer first
 * tries cacheTextWith on the old text. It falls back to the JSON path when the file can't be read
 * or cacheTextWith gives nothing.
 */
#include "library/cache/track_info_cache.h"

#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "core/files/file_io.h"
#include "core/files/json_fast_parse.h"
#include "core/log/logger.h"
#include "core/model/item.h"
#include "library/fs/files.h"

namespace tw {

namespace {
Logger logger("📗 CacheConfig: ");

// Held while the file is read, changed and written back.
std::mutex& changing() {
  // A function-local static made on first use, so every TrackInfoCache in the process shares this
  // one mutex, whatever path it was built with.
  static std::mutex mutex;
  return mutex;
}
}  // namespace

std::optional<std::string> TrackInfoCache::readText() const {
  std::error_code ec;
  // The error-code form of exists returns false instead of throwing, so a missing file and one
  // whose status can't be read both end here without a log.
  if (!std::filesystem::exists(path_, ec)) return std::nullopt;
  try {
    auto read = readWholeFile(path_);
    // ok() is false for an I/O failure, which is logged. Anything thrown is caught below, so
    // callers only ever see text or nullopt.
    if (read.ok()) return std::move(*read.text);
    logger.error("FileSystemException while reading cachedInfo file");
  } catch (const std::exception& e) {
    logger.error(std::string("Unexpected exception while reading cachedInfo file ") + e.what());
  }
  return std::nullopt;
}

TrackInfoCache::Json TrackInfoCache::getCachedInfo() const {
  auto text = readText();
  if (!text) return Json::object();
  auto info = parseOrderedJsonFast(*text);
  // A failed parse or a non-object (an array, say) counts as damage. A later
  // writeFolderEntries(Json, ...) starting from this empty object then keeps only the folder it
  // writes.
  if (!info || !info->is_object()) {
    logger.warn("The track information cache is damaged; starting from an empty one");
    return Json::object();
  }
  return std::move(*info);
}

TrackInfoCache::Folder TrackInfoCache::getCachedFolder(const std::string& folder) const {
  Folder result;
  auto text = readText();
  if (!text) return result;
  const std::string key = fileNameKey(folder);
  // A nullopt from readFolderEntries means the text is not in the layout it reads; only then is
  // the whole document parsed. When it does answer, its found flag decides, and entries stays
  // unset for a missing folder.
  if (auto fast = readFolderEntries(*text, key)) {
    result.found = fast->found;
    if (result.found) result.entries = std::move(fast->entries);
    return result;
  }
  auto info = parseOrderedJsonFast(*text);
  if (!info || !info->is_object()) {
    logger.warn("The track information cache is damaged; starting from an empty one");
    return result;
  }
  auto it = info->find(key);
  if (it == info->end()) return result;
  result.found = true;
  // Here entries stays empty and value holds the folder, so Folder::size() counts the JSON
  // members.
  result.value = std::move(*it);
  return result;
}

bool TrackInfoCache::saveCachedInfo(const Json& info) {
  // Compact output (indent -1) with non-ASCII kept as UTF-8. Invalid UTF-8 in a tag becomes U+FFFD
  // instead of making dump throw.
  return writeToFile(path_, info.dump(-1, ' ', false, Json::error_handler_t::replace));
}

bool TrackInfoCache::writeCachedInfoToFile(const std::vector<std::shared_ptr<MusicItem>>& tracks,
                                           const std::string& folder) {
  auto entries = cacheEntriesOf(tracks);
  // cacheEntriesOf gives nothing when a track has no file path; the file is then left as it was.
  if (!entries) {
    logger.error("logger.error writing cachedInfo (during compute()): a track has no filepath");
    return false;
  }
  return writeFolderEntries(*entries, folder);
}

bool TrackInfoCache::writeFolderEntries(const std::vector<CacheEntry>& entries,
                                        const std::string& folder) {
  {
    // The lock is scoped to this block because the fallback below calls the Json overload, which
    // locks the same non-recursive mutex.
    std::lock_guard lock(changing());
    std::string oldText = "{}";  // no file yet: no folders
    bool readable = true;
    std::error_code ec;
    if (std::filesystem::exists(path_, ec)) {
      auto read = readWholeFile(path_);
      // An unreadable file skips the text path. The fallback then gets an empty cache from
      // getCachedInfo and writes only this folder.
      readable = read.ok();
      if (readable) oldText = std::move(*read.text);
    }
    if (readable) {
      // If cacheTextWith gives nothing, the work goes to the JSON fallback. A failed write does
      // not fall back and returns false at once.
      if (auto text = cacheTextWith(oldText, fileNameKey(folder), entries, kMaxFolders)) {
        if (writeToFile(path_, *text)) return true;
        logger.warn("WARN: Cached info file wasn't written");
        return false;
      }
    }
  }
  // A file this writer did not write goes through the JSON library, which
  // reads what it can of it.
  Json folderObject = Json::object();
  auto& members = folderObject.get_ref<Json::object_t&>();
  std::unordered_map<std::string, std::size_t> position;
  for (const auto& e : entries) {
    auto orNull = [](const std::optional<std::string>& text) {
      return text ? Json(*text) : Json();
    };
    // Absent tags become JSON null; duration, hasPicture and extension are always set.
    Json entry{
        {"title", orNull(e.title)}, {"artist", orNull(e.artist)}, {"album", orNull(e.album)},
        {"year", orNull(e.year)},   {"track", orNull(e.track)},   {"genre", orNull(e.genre)},
        {"duration", e.duration},   {"hasPicture", e.hasPicture}, {"extension", e.extension}};
    // A repeated file name keeps its first position but takes the later value: entries a, b, a
    // give {a: third, b: second}.
    if (auto seen = position.find(e.name); seen != position.end()) {
      (members.begin() + static_cast<std::ptrdiff_t>(seen->second))->second = std::move(entry);
    } else {
      position.emplace(e.name, members.size());
      members.emplace_back(e.name, std::move(entry));
    }
  }
  return writeFolderEntries(std::move(folderObject), folder);
}

TrackInfoCache::Json TrackInfoCache::folderEntries(
    const std::vector<std::shared_ptr<MusicItem>>& tracks) {
  Json folderObject = Json::object();
  try {
    // Appended, not looked up: a folder holds thousands of entries. A later
    // track with the same file name replaces the earlier one.
    auto& members = folderObject.get_ref<Json::object_t&>();
    std::unordered_map<std::string, std::size_t> position;
    for (const auto& track : tracks) {
      Json entry = track->toFilepathKeyMap();
      // One track's map may add several members, each placed by the same first-position rule.
      for (auto& [name, value] : entry.items()) {
        if (auto seen = position.find(name); seen != position.end()) {
          (members.begin() + static_cast<std::ptrdiff_t>(seen->second))->second = std::move(value);
        } else {
          position.emplace(name, members.size());
          members.emplace_back(name, std::move(value));
        }
      }
    }
  } catch (const std::exception& e) {
    logger.error(std::string("logger.error writing cachedInfo (during compute()): ") + e.what());
    // A null result tells writeFolderEntries callers that a track could not be turned into
    // entries.
    return nullptr;
  }
  return folderObject;
}

bool TrackInfoCache::writeFolderEntries(Json folderObject, const std::string& folder) {
  std::lock_guard lock(changing());
  try {
    Json info = getCachedInfo();
    // Assigning to an existing key keeps its place in the ordered object; a new key goes last.
    info[fileNameKey(folder)] = std::move(folderObject);
    // Evicts from the front, skipping the folder just written. With A to E stored, writing F makes
    // six and A is erased. Rewriting C leaves five, so nothing is removed.
    while (info.size() > kMaxFolders) {
      for (auto it = info.begin(); it != info.end(); ++it) {
        if (it.key() == fileNameKey(folder)) continue;
        info.erase(it);
        break;
      }
    }
    if (!saveCachedInfo(info)) {
      logger.warn("WARN: Cached info file wasn't written");
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    logger.error(std::string("logger.error writing cachedInfo: ") + e.what());
    return false;
  }
}

bool TrackInfoCache::updateCachedInfoMiDuration(const MusicItem& track, const std::string& folder) {
  if (!track.filepath()) return false;
  return updateCachedDuration(*track.filepath(), track.durationInSeconds(), folder);
}

bool TrackInfoCache::updateCachedDuration(const std::string& filepath, long long seconds,
                                          const std::string& folder) {
  std::lock_guard lock(changing());
  Json info = getCachedInfo();
  auto folderIt = info.find(fileNameKey(folder));
  // False when the folder or the file's entry is missing or is not an object; nothing is written
  // then.
  if (folderIt == info.end() || !folderIt->is_object()) return false;
  auto entry = folderIt->find(fileNameKey(lastSegment(filepath)));
  if (entry == folderIt->end() || !entry->is_object()) return false;
  (*entry)["duration"] = seconds;
  return saveCachedInfo(info);
}

bool TrackInfoCache::deleteCachedInfoFile() {
  std::error_code ec;
  // remove returns false without an error when there was no file; that case is logged with the
  // path.
  if (std::filesystem::remove(path_, ec) && !ec) return true;
  logger.error("logger.error deleting cached info files config" +
               (ec ? ": " + ec.message() : std::string(": no file at ") + path_));
  return false;
}

}  // namespace tw
