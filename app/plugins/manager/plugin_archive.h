#pragma once
// Installing plugins from a zip archive: every entry lies inside a folder
// named by the plugin id. The archive is unpacked into a hidden staging
// folder first and checked there, so a bad archive changes nothing that is
// installed; only then are its files moved into the plugin folders.

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

struct PluginArchiveLimits {
  // Entries (files and folders) in one archive.
  std::size_t maxEntries = 4000;
  // Bytes unpacked in total, counted as they come out (sizes in the
  // archive's headers are not trusted).
  std::uint64_t maxTotalBytes = 256ull << 20;
  // When set, the archive must hold this plugin's folder and nothing else
  // (an archive downloaded for one plugin never replaces another).
  std::string onlyId = {};
};

// Unpacks `zipPath` into `installedDir`. Refused, with nothing installed
// changed: entries with absolute paths or "..", links, devices and other
// special files, files outside a top-level folder, a folder name that cannot
// be a plugin id, a plugin folder without script.js or with a bad info.json,
// and archives over the limits. Files of an installed plugin that the archive
// does not hold (its settings.json) are kept. Gives the ids installed; throws
// std::runtime_error saying why when the archive is refused.
std::vector<std::string> installPluginArchive(const std::string& zipPath,
                                              const std::string& installedDir,
                                              PluginArchiveLimits limits = {});

}  // namespace tw
