/*
 * Keeps files in one folder, each named by the SHA-256 hex digest of its key plus an extension.
 * Lookups scan the folder for the digest followed by a dot, so callers need not know the
 * extension. getFile judges freshness by last write time against maxAge and removes stale files as
 * it meets them.
 */
#include "core/stores/file_cache.h"

#include <glib.h>

#include <cstdlib>
#include <filesystem>

#include "core/files/file_io.h"
#include "core/log/logger.h"

namespace fs = std::filesystem;

namespace tw {

namespace {
Logger logger("📗 CacheConfig: ");
}

FileCache::FileCache(std::string dir, std::chrono::seconds maxAge)
    : dir_(std::move(dir)), maxAge_(maxAge) {}

FileCache& FileCache::pictures() {
  // Built once, on the first call; later changes to XDG_CACHE_HOME or HOME are not seen.
  static FileCache cache = [] {
    std::string base;
    // An empty XDG_CACHE_HOME counts as unset. With no HOME either, the base is ./.cache under the
    // working folder.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) {
      base = xdg;
    } else {
      const char* home = std::getenv("HOME");
      base = std::string(home && *home ? home : ".") + "/.cache";
    }
    return FileCache(base + "/org.tunewright/files", std::chrono::hours(24 * 30));
  }();
  return cache;
}

// Keys are arbitrary texts (addresses, ids): the file name is their digest.
std::string FileCache::fileStem(std::string_view key) const {
  // Example: every key, of any length and with any slashes, gives 64 hex characters, so the digest
  // is always a valid file name.
  gchar* digest = g_compute_checksum_for_data(
      G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(key.data()), key.size());
  std::string stem = digest;
  g_free(digest);
  return stem;
}

std::optional<std::string> FileCache::findStored(std::string_view key) const {
  std::string stem = fileStem(key) + ".";
  std::error_code ec;
  // With ec set, a missing or unreadable folder ends the loop at once, so nothing is found.
  for (const auto& entry : fs::directory_iterator(dir_, ec)) {
    std::string name = entry.path().filename().string();
    // Another writer's unfinished temporary is neither stored nor ours to remove.
    if (name.starts_with(stem) && name.find(kTemporarySuffix) == std::string::npos)
      return entry.path().string();
  }
  return std::nullopt;
}

std::optional<std::string> FileCache::getFile(std::string_view key) const {
  auto path = findStored(key);
  if (!path) return std::nullopt;
  std::error_code ec;
  auto written = fs::last_write_time(*path, ec);
  if (ec) return std::nullopt;
  // Example: with 30 days, a file written 31 days ago is removed here and reported as absent.
  if (fs::file_time_type::clock::now() - written > maxAge_) {
    fs::remove(*path, ec);
    return std::nullopt;
  }
  return path;
}

std::optional<std::string> FileCache::putFile(std::string_view key, std::string_view bytes,
                                              std::string_view ext) {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) {
    logger.error("Cannot create the cache folder " + dir_ + ": " + ec.message());
    return std::nullopt;
  }
  // Removed first, so that a key stored as png and now as jpeg keeps only one file. With two
  // files, findStored could return either one, since folder order is unspecified.
  if (auto old = findStored(key)) fs::remove(*old, ec);
  // An empty ext gives .bin.
  std::string path = dir_ + "/" + fileStem(key) + "." + std::string(ext.empty() ? "bin" : ext);
  if (!writeToFile(path, bytes)) return std::nullopt;
  return path;
}

bool FileCache::removeFile(std::string_view key) {
  auto path = findStored(key);
  std::error_code ec;
  // False both when nothing is stored and when the removal failed.
  return path && fs::remove(*path, ec);
}

bool FileCache::emptyCache() {
  std::error_code ec;
  // A folder that was never created counts as empty.
  if (!fs::exists(dir_, ec)) return true;
  fs::remove_all(dir_, ec);
  if (ec) logger.error("Cannot empty the cache folder " + dir_ + ": " + ec.message());
  return !ec;
}

}  // namespace tw
