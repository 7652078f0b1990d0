#pragma once
// Zip archives of the offered plugins, built once per content and kept in
// the server's cache folder. An archive holds the plugin's folder (named by
// its id) with its regular files and folders; links and special files are
// left out, so nothing outside the plugins folder is ever served.

#include <filesystem>
#include <string>

namespace pserver {

struct PluginEntry;

class ArchiveCache {
 public:
  explicit ArchiveCache(std::filesystem::path cacheDir);

  // The archive of the plugin's current files: the cached one when the files
  // are unchanged, else a new one (older archives of the plugin are removed).
  // Throws std::runtime_error when it cannot be built.
  std::filesystem::path archiveOf(const PluginEntry& plugin);

  // Number of archives built since start (the rest came from the cache).
  int built() const { return built_; }

 private:
  std::filesystem::path dir_;
  int built_ = 0;
};

}  // namespace pserver
