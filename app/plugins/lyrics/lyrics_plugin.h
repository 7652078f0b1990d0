#pragma once
// A "js:lyrics" plugin: its plugin object answers getLyricsAsync(track) with
// null or {"text", "isSynced", "descr"}.

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "playback/lyrics/lyrics_provider.h"
#include "plugins/js/vesk_js_proxy.h"

namespace tw {

class LyricsPlugin : public LyricsProvider {
 public:
  explicit LyricsPlugin(std::shared_ptr<js::VeskJsProxy> proxy) : proxy_(std::move(proxy)) {}

  // Calls the plugin's initAsync().
  Task<void> afterPluginLoaded();
  // Nothing for null; throws std::runtime_error on any other malformed answer.
  Task<std::optional<LyricsObj>> getLyricsAsync(std::shared_ptr<MusicItem> track) override;

  js::VeskJsProxy& proxy() { return *proxy_; }

 private:
  std::shared_ptr<js::VeskJsProxy> proxy_;
};

// The answer of getLyricsAsync read into a LyricsObj; nothing for null.
std::optional<LyricsObj> lyricsFromAnswer(const nlohmann::json& answer);

}  // namespace tw
