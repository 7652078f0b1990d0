/*
 * Keeps the downloads in progress as a vector of key/entry pairs, searched linearly and kept in
 * the order they were added. The type is the key's "[type]" prefix, which lets
 * removeAndAbortByType_n select entries by string prefix. download registers an entry and
 * notifies, awaits the fetch, then unregisters and notifies again, turning any exception into
 * null. The abort paths erase the entry before calling its abort and log an abort that throws
 * instead of letting it escape.
 */
#include "plugins/downloads/downloads_state.h"

#include <algorithm>
#include <stdexcept>

namespace tw {

namespace {
Logger logger("DownloadsState: ");
}  // namespace

std::string_view toString(DownloadType type) {
  return type == DownloadType::play ? "play" : "download";
}

DownloadType downloadTypeFromName(std::string_view name) {
  if (name == "play") return DownloadType::play;
  if (name == "download") return DownloadType::download;
  throw std::invalid_argument("Wrong name \"" + std::string(name) + "\"");
}

std::string DownloadsState::fmt(DownloadType type, std::string_view sourceId, std::string_view id) {
  std::string key = "[";
  // For example, fmt(play, "src", "42") gives "[play](src):42".
  key.append(toString(type)).append("](").append(sourceId).append("):").append(id);
  return key;
}

std::vector<DownloadsState::Entry>::iterator DownloadsState::find(std::string_view key) {
  return std::find_if(entries_.begin(), entries_.end(),
                      [&](const Entry& e) { return e.first == key; });
}

std::vector<DownloadsState::Entry>::const_iterator DownloadsState::find(
    std::string_view key) const {
  return std::find_if(entries_.begin(), entries_.end(),
                      [&](const Entry& e) { return e.first == key; });
}

bool DownloadsState::has(std::string_view key) const {
  return find(key) != entries_.end();
}

bool DownloadsState::hasPlayId(std::string_view sourceId, std::string_view id) const {
  return has(fmt(DownloadType::play, sourceId, id));
}

void DownloadsState::remove(const std::string& key) {
  auto it = find(key);
  if (it != entries_.end()) entries_.erase(it);
}

void DownloadsState::callAbort(const std::string& key, const DownloadObj& obj) {
  if (!obj.abort) return;
  try {
    obj.abort();
  } catch (const std::exception& e) {
    logger.error("Aborting \"" + key + "\" failed: " + e.what());
  }
}

Task<nlohmann::json> DownloadsState::download(std::string key, std::string text, Fetch fetch,
                                              std::function<void()> abort) {
  // A key already present gets its text and abort replaced in place, keeping its position, so
  // download never adds a second entry with the same key.
  if (auto it = find(key); it != entries_.end())
    it->second = DownloadObj{std::move(text), std::move(abort)};
  else
    entries_.emplace_back(key, DownloadObj{std::move(text), std::move(abort)});
  logger.trace("Adding: \"" + key + "\"");
  notifyListeners();

  nlohmann::json result;
  try {
    auto fetching = fetch();
    result = co_await fetching;
    if (result.is_null()) logger.warn("bad ret: null");
  } catch (const std::exception& e) {
    logger.error(std::string("Aborted or errored: ") + e.what());
    // A failed or aborted fetch reports null, the same as a fetch that gave nothing.
    result = nullptr;
  }

  logger.trace("Calling downloads._remove(): \"" + key + "\"");
  // The entry is looked up again by key, because the vector may have changed during the await; if
  // an abort already erased it, this does nothing.
  remove(key);
  notifyListeners();
  co_return result;
}

void DownloadsState::removeAndSafeAbort_n(const std::string& key) {
  auto it = find(key);
  if (it == entries_.end())
    throw std::out_of_range("The download \"" + key + "\" is not registered");
  // The entry is moved out and erased before its abort runs, so an abort that reaches back into
  // the registry already finds it gone.
  DownloadObj obj = std::move(it->second);
  entries_.erase(it);
  callAbort(key, obj);
  notifyListeners();
}

void DownloadsState::removeAndAbortByType_n(DownloadType type) {
  std::string map;
  // Builds "key: text, key: text" only for the trace line.
  for (const auto& [key, obj] : entries_) map += (map.empty() ? "" : ", ") + key + ": " + obj.text;
  logger.trace("removeAndAbortByType_n: {" + map + "}");
  const std::string prefix = "[" + std::string(toString(type)) + "]";
  std::vector<std::string> keys;
  // Keys are collected first, because aborting an entry can change entries_ while it is being
  // walked.
  for (const auto& [key, obj] : entries_)
    if (key.starts_with(prefix)) keys.push_back(key);
  for (const auto& key : keys) {
    auto it = find(key);
    if (it == entries_.end()) continue;  // an abort may have ended another entry
    DownloadObj obj = std::move(it->second);
    entries_.erase(it);
    callAbort(key, obj);
  }
  notifyListeners();
}

void DownloadsState::abortPlayDownload(const MusicItem& track) {
  std::string key = fmt(DownloadType::play, track.sourceId(), track.id());
  // The has check keeps removeAndSafeAbort_n from throwing when the track has no play download.
  if (has(key)) removeAndSafeAbort_n(key);
}

}  // namespace tw
