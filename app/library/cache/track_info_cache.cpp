#include "library/cache/track_info_cache.h"

#include <filesystem>

#include "core/files/file_io.h"
#include "core/log/logger.h"
#include "library/fs/files.h"
#include "library/model/item.h"

namespace tw {

namespace {
Logger logger("📗 CacheConfig: ");
}

TrackInfoCache::Json TrackInfoCache::getCachedInfo() const {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return Json::object();
  std::string text;
  try {
    auto read = readWholeFile(path_);
    if (!read.ok()) {
      logger.error("FileSystemException while reading cachedInfo file");
      return Json::object();
    }
    text = std::move(*read.text);
  } catch (const std::exception& e) {
    logger.error(std::string("Unexpected exception while reading cachedInfo file ") + e.what());
    return Json::object();
  }
  Json info = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (info.is_discarded() || !info.is_object()) {
    logger.warn("The track information cache is damaged; starting from an empty one");
    return Json::object();
  }
  return info;
}

bool TrackInfoCache::saveCachedInfo(const Json& info) {
  return writeToFile(path_, info.dump(-1, ' ', false, Json::error_handler_t::replace));
}

bool TrackInfoCache::writeCachedInfoToFile(const std::vector<std::shared_ptr<MusicItem>>& tracks,
                                           const std::string& folder) {
  Json folderObject = Json::object();
  try {
    for (const auto& track : tracks) {
      Json entry = track->toFilepathKeyMap();
      for (auto& [name, value] : entry.items()) folderObject[name] = std::move(value);
    }
  } catch (const std::exception& e) {
    logger.error(std::string("logger.error writing cachedInfo (during compute()): ") + e.what());
    return false;
  }
  try {
    Json info = getCachedInfo();
    info[folder] = std::move(folderObject);
    while (info.size() > kMaxFolders) {
      for (auto it = info.begin(); it != info.end(); ++it) {
        if (it.key() == folder) continue;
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
  Json info = getCachedInfo();
  auto folderIt = info.find(folder);
  if (folderIt == info.end() || !folderIt->is_object()) return false;
  auto entry = folderIt->find(lastSegment(*track.filepath()));
  if (entry == folderIt->end() || !entry->is_object()) return false;
  (*entry)["duration"] = track.durationInSeconds();
  return saveCachedInfo(info);
}

bool TrackInfoCache::deleteCachedInfoFile() {
  std::error_code ec;
  if (std::filesystem::remove(path_, ec) && !ec) return true;
  logger.error("logger.error deleting cached info files config" +
               (ec ? ": " + ec.message() : std::string(": no file at ") + path_));
  return false;
}

}  // namespace tw
