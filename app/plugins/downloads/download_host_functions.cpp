/*
 * Defines the download host functions a plugin can call, as named handlers that take the plugin
 * source and a JSON argument and return JSON. Helpers check each argument and throw
 * std::invalid_argument naming the expected key. A missing saver, registry or permission throws
 * std::runtime_error. Saving handlers build a MusicItem from "mi", attach its fetched picture and
 * pass it to the track saver. Download handlers register a pool's "fetch" and "abort" functions
 * with the downloads registry.
 */
#include "plugins/downloads/download_host_functions.h"

#include <stdexcept>

#include "plugins/downloads/downloads_state.h"
#include "plugins/downloads/track_saver.h"
#include "plugins/source/plugin_source.h"

namespace tw {

namespace {

using nlohmann::json;

const json& keyOf(const json& arg, const char* key) {
  if (!arg.is_object() || !arg.contains(key))
    throw std::invalid_argument(std::string("The argument must be a map with \"") + key + "\"");
  return arg[key];
}

std::string textOf(const json& arg, const char* key) {
  const json& value = keyOf(arg, key);
  if (!value.is_string())
    throw std::invalid_argument(std::string("The argument must be a map with \"") + key +
                                "\" (a text)");
  return value.get<std::string>();
}

// E.g. [0, 255, 65] gives the bytes 0x00, 0xFF and 'A'. An entry of 256, -1, 3.5 or a string
// rejects the whole list.
std::string bytesOf(const json& list) {
  if (!list.is_array())
    throw std::invalid_argument("The argument must be a map with \"bytes\" (a list of bytes)");
  std::string bytes;
  bytes.reserve(list.size());
  for (const auto& b : list) {
    if (!b.is_number_integer() || b.get<int>() < 0 || b.get<int>() > 255)
      throw std::invalid_argument("The argument must be a map with \"bytes\" (a list of bytes)");
    bytes.push_back(static_cast<char>(b.get<int>()));
  }
  return bytes;
}

TrackSaver& saverOf(PluginSource& s) {
  if (!s.env().saver) throw std::runtime_error("Tracks cannot be saved here");
  return *s.env().saver;
}

DownloadsState& downloadsOf(PluginSource& s) {
  if (!s.env().downloads) throw std::runtime_error("There is no downloads registry here");
  return *s.env().downloads;
}

void requireWrite(PluginSource& s, const char* name) {
  if (!s.permissions().count(PluginPermissions::write))
    throw std::runtime_error(std::string("The plugin has no \"write\" permission (needed by ") +
                             name + ")");
}

// Calls the function `name` of the plugin's pool `pool` and waits for its
// result (null for undefined).
Task<json> callPoolFunctionAsync(std::weak_ptr<js::VeskJsProxy> weak, std::string pool,
                                 std::string name) {
  auto proxy = weak.lock();
  if (!proxy) throw std::runtime_error("The plugin is gone");
  // Names are written in as JSON string literals, so quotes in them cannot break the generated
  // code.
  const std::string poolName = json(pool).dump();
  const std::string fnName = json(name).dump();
  auto calling =
      proxy->runCodeInAsyncFunc("const pool = marrowdeck._poolManager.getPool(" + poolName +
                                ");\n"
                                "if (!pool) throw new Error('There is no pool ' + " +
                                poolName +
                                ");\n"
                                "const fn = pool.get(" +
                                fnName +
                                ");\n"
                                "if (typeof fn !== 'function') throw new Error('The pool ' + " +
                                poolName + " + ' has no function ' + " + fnName +
                                ");\n"
                                "const result = await fn();\n"
                                "return result === undefined ? null : result;");
  // The strong reference is released before the suspension, so this frame holds only the weak one
  // while it waits.
  proxy.reset();
  co_return co_await calling;
}

}  // namespace

// The track object with the picture its "thumbnailUrl" names, fetched (or
// taken from the picture cache) first.
Task<MusicItem> DownloadHostFunctions::trackWithPictureAsync(PluginSource& s, json object) {
  // The picture is fetched only for a non-empty thumbnailUrl. A fetch that yields nothing leaves
  // the track without a picture; the call does not fail.
  auto track = MusicItem::fromJson(Json(object), s.sourceId());
  if (track->thumbnailUrl() && !track->thumbnailUrl()->empty()) {
    auto fetching = s.fetchPicture(*track->thumbnailUrl());
    auto picture = co_await fetching;
    if (picture) track->setPicture(PictureRef(std::move(*picture)));
  }
  co_return *track;
}

std::vector<std::pair<std::string, DownloadHostFunctions::Handler>> DownloadHostFunctions::all() {
  std::vector<std::pair<std::string, Handler>> fns;

  fns.emplace_back("cachedMiExistsAsync", [](PluginSource& s, json a) -> Task<json> {
    s.logger().blue(a.dump());
    auto track = MusicItem::fromJson(Json(keyOf(a, "mi")), s.sourceId());
    // Only looks at the cache, so no "write" permission is needed.
    co_return json(saverOf(s).cachedWebFileExists(track->id()));
  });

  fns.emplace_back("saveCachedMiAsync", [](PluginSource& s, json a) -> Task<json> {
    // The permission check comes first, so a plugin without "write" causes no fetch and no save.
    requireWrite(s, "saveCachedMiAsync");
    s.logger().blue(a.dump());
    TrackSaver& saver = saverOf(s);
    auto fetching = trackWithPictureAsync(s, keyOf(a, "mi"));
    MusicItem track = co_await fetching;
    auto saving = saver.saveCachedMiAsync(std::move(track));
    auto result = co_await saving;
    // A result that is empty becomes JSON null.
    co_return result ? json(*result) : json();
  });

  fns.emplace_back("saveMiAsync", [](PluginSource& s, json a) -> Task<json> {
    requireWrite(s, "saveMiAsync");
    TrackSaver& saver = saverOf(s);
    std::string bytes = bytesOf(keyOf(a, "bytes"));
    a["bytes"] = nullptr;  // the list is large: free it before waiting
    auto fetching = trackWithPictureAsync(s, keyOf(a, "mi"));
    MusicItem track = co_await fetching;
    auto saving = saver.saveMiAsync(std::move(track), std::move(bytes));
    auto result = co_await saving;
    co_return result ? json(*result) : json();
  });

  fns.emplace_back("DownloadsState.download", [](PluginSource& s, json a) -> Task<json> {
    std::string pool = textOf(a, "poolName");
    DownloadType type = downloadTypeFromName(textOf(a, "downloadType"));
    std::string id = textOf(a, "id");
    std::string text = textOf(a, "text");
    DownloadsState& downloads = downloadsOf(s);
    std::weak_ptr<js::VeskJsProxy> proxy = s.proxy_;
    // Both lambdas capture the weak proxy and the pool name by value, so the registry can call
    // them later without keeping the plugin alive.
    auto fetch = [proxy, pool] { return callPoolFunctionAsync(proxy, pool, "fetch"); };
    // The abort call is detached: its result and errors are never awaited.
    auto abort = [proxy, pool] { callPoolFunctionAsync(proxy, pool, "abort").detach(); };
    auto downloading =
        downloads.download(DownloadsState::fmt(type, s.sourceId(), id), text, fetch, abort);
    co_return co_await downloading;
  });

  fns.emplace_back("DownloadsState.removeAndAbortByTypeAsync",
                   [](PluginSource& s, json a) -> Task<json> {
                     DownloadType type = downloadTypeFromName(textOf(a, "type"));
                     // Returns null right after the call; nothing is awaited.
                     downloadsOf(s).removeAndAbortByType_n(type);
                     co_return json();
                   });
  return fns;
}

}  // namespace tw
