/*
 * Connects a lyrics plugin's JavaScript to LyricsProvider. Each call runs one line of code through
 * the plugin's VeskJsProxy and awaits the result, and lyricsFromAnswer turns the returned JSON
 * into a LyricsObj. PluginManager calls afterPluginLoaded once script.js has loaded, before lyrics
 * are asked for.
 */
#include "plugins/lyrics/lyrics_plugin.h"

#include <stdexcept>

#include "core/model/item.h"

namespace tw {

Task<void> LyricsPlugin::afterPluginLoaded() {
  auto call = proxy_->runCodeInAsyncFunc("await plugin.initAsync();");
  co_await call;
}

std::optional<LyricsObj> lyricsFromAnswer(const nlohmann::json& answer) {
  if (answer.is_null()) return std::nullopt;
  if (!answer.is_object()) throw std::runtime_error("The lyrics must be null or an object");
  auto text = answer.find("text");
  if (text == answer.end() || !text->is_string())
    throw std::runtime_error("The lyrics have no \"text\" text");
  auto synced = answer.find("isSynced");
  if (synced == answer.end() || !synced->is_boolean())
    throw std::runtime_error("The lyrics have no \"isSynced\" bool");
  LyricsObj lyrics{text->get<std::string>(), synced->get<bool>(), std::nullopt};
  // A missing or null "descr" leaves descr empty. Any other value that is not a text refuses the
  // whole answer.
  if (auto descr = answer.find("descr"); descr != answer.end() && !descr->is_null()) {
    if (!descr->is_string()) throw std::runtime_error("The lyrics' \"descr\" must be a text");
    lyrics.descr = descr->get<std::string>();
  }
  return lyrics;
}

Task<std::optional<LyricsObj>> LyricsPlugin::getLyricsAsync(std::shared_ptr<MusicItem> track) {
  // error_handler_t::replace puts U+FFFD in place of invalid UTF-8 in the track's texts instead of
  // throwing. The compact JSON is then spliced into the code as the call's argument.
  const std::string json =
      track->toJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  auto call = proxy_->runCodeInAsyncFunc("return await plugin.getLyricsAsync(" + json + ");");
  auto answer = co_await call;
  co_return lyricsFromAnswer(answer);
}

}  // namespace tw
