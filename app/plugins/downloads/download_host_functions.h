#pragma once
// The host functions of a source plugin that save tracks and register
// downloads: "cachedMiExistsAsync", "saveCachedMiAsync", "saveMiAsync",
// "DownloadsState.download" and "DownloadsState.removeAndAbortByTypeAsync".
// registerHostFunctions adds them beside the others ("PS." + name).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/async/task.h"
#include "core/model/item.h"

namespace tw {

class PluginSource;

class DownloadHostFunctions {
 public:
  using Handler = std::function<Task<nlohmann::json>(PluginSource&, nlohmann::json)>;
  static std::vector<std::pair<std::string, Handler>> all();

 private:
  // The track object with the picture its "thumbnailUrl" names, fetched (or
  // taken from the picture cache) first.
  static Task<MusicItem> trackWithPictureAsync(PluginSource& s, nlohmann::json object);
};

}  // namespace tw
