#include "library/playlists/fs_playlist.h"

#include <algorithm>

#include "core/log/logger.h"
#include "library/fs/files.h"
#include "library/playlists/m3u.h"

namespace tw {

bool FsPlaylist::refuse(const std::string& name) const {
  if (isValidPlaylistName(name)) return false;
  gLogger.warn("Refusing the playlist name \"" + name + "\": it is not a file name");
  return true;
}

std::vector<std::string> FsPlaylist::getPlaylists() const {
  try {
    return fetchPlaylistBasenames(dir_);
  } catch (const FetchDirectoryFilesException&) {
    return {};
  }
}

std::vector<std::string> FsPlaylist::getPlaylistFilepaths(const std::string& name) const {
  if (refuse(name)) return {};
  try {
    return getPlaylistFilepathsCanonical(name, dir_);
  } catch (const std::exception& e) {
    gLogger.exception("getPlaylistFilepaths", e.what());
    return {};
  }
}

std::optional<PictureRef> FsPlaylist::getPlaylistPicture(
    const std::string& name, const std::vector<std::shared_ptr<MusicItem>>& tracks) const {
  for (const auto& entry : getPlaylistFilepaths(name)) {
    auto match = std::find_if(tracks.begin(), tracks.end(),
                              [&](const auto& t) { return t->filepath() == entry; });
    if (match != tracks.end()) return (*match)->picture();
  }
  return std::nullopt;
}

std::set<std::string> FsPlaylist::getNotFoundMisFilesInPlaylist(
    const std::vector<std::string>& entries,
    const std::vector<std::shared_ptr<MusicItem>>& tracks) const {
  std::set<std::string> all(entries.begin(), entries.end());
  std::set<std::string> existing;
  for (const auto& t : tracks)
    if (t->filepath() && all.count(*t->filepath())) existing.insert(*t->filepath());
  std::set<std::string> notFound;
  std::set_difference(all.begin(), all.end(), existing.begin(), existing.end(),
                      std::inserter(notFound, notFound.end()));
  gLogger.log("all: " + toText(std::vector<std::string>(all.begin(), all.end())));
  gLogger.log("existing: " + toText(std::vector<std::string>(existing.begin(), existing.end())));
  gLogger.error("notFound: " + toText(std::vector<std::string>(notFound.begin(), notFound.end())));
  return notFound;
}

std::string FsPlaylist::recordOf(const MusicItem& track) const {
  return m3uRecord(track.durationInSeconds(), track.tags().artist, track.tags().title,
                   track.filepath().value_or(track.id()), dir_);
}

bool FsPlaylist::createPlaylist(const std::string& name) {
  if (refuse(name)) return false;
  return writeToFile(fmtPlaylistPath(dir_, name), "#EXTM3U");
}

bool FsPlaylist::savePlaylist(const std::string& name,
                              const std::vector<std::shared_ptr<MusicItem>>& tracks) {
  if (refuse(name)) return false;
  std::string text = "#EXTM3U\n";
  for (const auto& t : tracks) text += recordOf(*t);
  return writeToFile(fmtPlaylistPath(dir_, name), text);
}

bool FsPlaylist::addToPlaylist(const std::string& name,
                               const std::vector<std::shared_ptr<MusicItem>>& tracks) {
  if (refuse(name)) return false;
  std::string text;
  for (const auto& t : tracks) text += recordOf(*t);
  return appendToFile(fmtPlaylistPath(dir_, name), text);
}

bool FsPlaylist::removeFromPlaylist(const std::vector<std::shared_ptr<MusicItem>>& tracks) {
  std::string path = fmtPlaylistPath(dir_, kFavourites);
  try {
    auto read = readWholeFile(path);
    if (!read.ok()) throw std::runtime_error(read.error);
    std::string text = std::move(*read.text);
    for (const auto& t : tracks) {
      std::string record = recordOf(*t);
      if (auto at = text.find(record); at != std::string::npos) text.erase(at, record.size());
    }
    return writeToFile(path, text);
  } catch (const std::exception& e) {
    gLogger.error(std::string("removeFromM3uFile(): ") + e.what());
    return false;
  }
}

bool FsPlaylist::deletePlaylist(const std::string& name) {
  if (refuse(name)) return false;
  return deleteFile(fmtPlaylistPath(dir_, name));
}

bool FsPlaylist::existsPlaylist() const {
  return existsFile(fmtPlaylistPath(dir_, kFavourites));
}

void Playlist::addItemList(const std::vector<std::shared_ptr<MusicItem>>& tracks) {
  items.insert(items.end(), tracks.begin(), tracks.end());
}

void Playlist::deleteItem(std::size_t index) {
  if (index >= items.size())
    throw std::out_of_range("Playlist::deleteItem: no item " + std::to_string(index));
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
}

void Playlist::moveItem(std::size_t from, std::size_t to) {
  if (from >= items.size() || to >= items.size())
    throw std::out_of_range("Playlist::moveItem: " + std::to_string(from) + " -> " +
                            std::to_string(to));
  auto item = items[from];
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(from));
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(to), std::move(item));
}

}  // namespace tw
