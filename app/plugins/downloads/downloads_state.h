#pragma once
// The registry of downloads in progress: what plugins fetch for playing a
// track ("play") or for saving it ("download"). Screens show it (the
// downloads indicator, the loading layer on rows) and the user or the player
// aborts entries through it. Main loop only.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/async/task.h"
#include "core/log/logger.h"
#include "core/utils/observable.h"
#include "playback/playback.h"

namespace tw {

enum class DownloadType { play, download };

std::string_view toString(DownloadType type);
// Throws std::invalid_argument 'Wrong name "…"' for an unknown name.
DownloadType downloadTypeFromName(std::string_view name);

struct DownloadObj {
  // What the screens show for the download.
  std::string text;
  // Asks the download's owner to stop; its fetch is then expected to end.
  std::function<void()> abort;
};

class DownloadsState : public Observable, public PlayDownloads {
 public:
  using Entry = std::pair<std::string, DownloadObj>;
  // Gives the fetched value, or null for none.
  using Fetch = std::function<Task<nlohmann::json>()>;

  // "[" + type + "](" + sourceId + "):" + id
  static std::string fmt(DownloadType type, std::string_view sourceId, std::string_view id);

  bool has(std::string_view key) const;
  bool hasPlayId(std::string_view sourceId, std::string_view id) const;
  bool empty() const { return entries_.empty(); }
  // In the order they were added.
  const std::vector<Entry>& entries() const { return entries_; }

  // Registers the download, runs `fetch` and unregisters it. The fetched
  // value, or null when the fetch gave nothing, failed or was aborted.
  Task<nlohmann::json> download(std::string key, std::string text, Fetch fetch,
                                std::function<void()> abort);
  // Removes the entry and calls its abort; throws when the key is not registered.
  void removeAndSafeAbort_n(const std::string& key);
  // Removes and aborts every entry of the type, then notifies once.
  void removeAndAbortByType_n(DownloadType type);

  // PlayDownloads
  void abortPlayDownload(const MusicItem& track) override;
  void abortAllPlayDownloads() override { removeAndAbortByType_n(DownloadType::play); }

 private:
  std::vector<Entry>::iterator find(std::string_view key);
  std::vector<Entry>::const_iterator find(std::string_view key) const;
  static void callAbort(const std::string& key, const DownloadObj& obj);
  void remove(const std::string& key);

  std::vector<Entry> entries_;
};

}  // namespace tw
