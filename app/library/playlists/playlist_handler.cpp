/*
 * Ties FsPlaylist's file operations to the source's pages, the open playlist and the recently used
 * names. Methods ending in _n refresh the pages afterwards through the two optional callbacks,
 * loadCurrPage_ first. playlistTracks matches a file's canonical entries against the tracks' file
 * paths. It may rewrite the file when the unmatched entries name files that are gone. The recent
 * names are kept in PriorityStorage over the config and loaded once on construction.
 */
#include "library/playlists/playlist_handler.h"

#include <algorithm>
#include <unordered_map>

#include "core/config/config.h"
#include "core/log/logger.h"
#include "library/playlists/m3u.h"

namespace tw {

PlaylistHandler::PlaylistHandler(Config& config, std::string playlistsDir,
                                 std::function<void()> loadCurrPage,
                                 std::function<void()> updateCurrPage, FsPlaylist::Notice notice)
    : fs_(std::move(playlistsDir), std::move(notice)),
      recent_(config, settings::recentPlaylistsNames),
      loadCurrPage_(std::move(loadCurrPage)),
      updateCurrPage_(std::move(updateCurrPage)) {
  recent_.load();
}

void PlaylistHandler::refresh() {
  if (loadCurrPage_) loadCurrPage_();
  if (updateCurrPage_) updateCurrPage_();
}

void PlaylistHandler::loadPlaylist(const std::string& name, Tracks tracks) {
  // Emplacing into the optional replaces any playlist already open.
  open_.emplace(name, std::move(tracks));
}

PlaylistHandler::Tracks PlaylistHandler::playlistTracks(const std::string& name,
                                                        const Tracks& all) {
  std::unordered_map<std::string, std::shared_ptr<MusicItem>> byPath;
  for (const auto& t : all)
    if (t->filepath()) byPath.emplace(*t->filepath(), t);
  Tracks found;
  std::set<std::string> unmatched;
  const M3uRead read = fs_.readPlaylist(name);
  // An entry listed twice yields its track twice, keeping file order.
  for (const auto& entry : read.entries) {
    auto it = byPath.find(entry);
    if (it == byPath.end()) {
      unmatched.insert(entry);
      continue;
    }
    found.push_back(it->second);
  }
  // The tracks found are returned whether or not the file was rewritten.
  dropMissingEntries(name, read, unmatched, found);
  return found;
}

bool PlaylistHandler::dropMissingEntries(const std::string& name, const M3uRead& read,
                                         const std::set<std::string>& unmatched,
                                         const Tracks& found) {
  if (unmatched.empty()) return false;
  // The rewrite writes only found, so every unmatched entry would leave the file. mayDropEntries
  // must vouch for all of them, or none is dropped.
  if (!fs_.mayDropEntries(read, unmatched)) {
    gLogger.warn("Playlist \"" + name + "\" is kept as it is: " + std::to_string(unmatched.size()) +
                 " of its entries match no track, and not all of them are files that are gone");
    return false;
  }
  // Drops the missing entries and brings every record up to date.
  return savePlaylistFromTracklist(name, found);
}

bool PlaylistHandler::createPlaylist(const std::string& name) {
  return fs_.createPlaylist(name);
}

void PlaylistHandler::createPlaylist_n(const std::string& name) {
  createPlaylist(name);
  refresh();
}

void PlaylistHandler::addItemlistToPlaylist_n(const Tracks& tracks, const std::string& name) {
  // An invalid name is passed on only so FsPlaylist logs the refusal; it is not recorded as recent
  // and no page is refreshed.
  if (!isValidPlaylistName(name)) {
    fs_.addToPlaylist(name, tracks);  // refused and logged there
    return;
  }
  // The name is recorded as recent before the write, so it is recorded even when the write fails.
  recent_.addAndSave(name);
  fs_.addToPlaylist(name, tracks);
  // The open playlist is updated in memory rather than re-read when its title is the name written
  // to.
  if (open_ && open_->title == name) {
    open_->addItemList(tracks);
    if (updateCurrPage_) updateCurrPage_();
  }
  refresh();
}

void PlaylistHandler::deletePlaylist_n(const std::string& name) {
  fs_.deletePlaylist(name);
  refresh();
}

bool PlaylistHandler::deleteItemFromPlaylist(std::size_t index) {
  // Bounds are checked here, so Playlist::deleteItem's out_of_range is not thrown from this path.
  if (!open_ || index >= open_->items.size()) return false;
  open_->deleteItem(index);
  return fs_.savePlaylist(open_->title, open_->items);
}

bool PlaylistHandler::savePlaylist(const Playlist& playlist,
                                   const std::optional<std::string>& prevTitle) {
  // The new file is complete before the old name goes: a failed write (a
  // full disk, a name the file system refuses) loses nothing.
  if (!fs_.savePlaylist(playlist.title, playlist.items)) return false;
  // Example: renaming "A" to "B" writes B.m3u, then deletes A.m3u. A failed delete leaves both
  // files and still returns true.
  if (prevTitle && *prevTitle != playlist.title && !fs_.deletePlaylist(*prevTitle))
    gLogger.error("Playlist: " + *prevTitle + " couldn't be deleted");
  return true;
}

bool PlaylistHandler::savePlaylistFromTracklist(const std::string& name, const Tracks& tracks) {
  return fs_.savePlaylist(name, tracks);
}

bool PlaylistHandler::favouritesMiExists(const MusicItem& track) {
  if (!track.filepath()) return false;
  // Reads and parses the whole favourites file on each call.
  auto entries = fs_.getPlaylistFilepaths(FsPlaylist::kFavourites);
  return std::find(entries.begin(), entries.end(), *track.filepath()) != entries.end();
}

void PlaylistHandler::favouritesAddMis_n(const Tracks& tracks) {
  // The file is created first because addToPlaylist only adds to an existing file.
  if (!fs_.existsPlaylist()) fs_.createPlaylist(FsPlaylist::kFavourites);
  addItemlistToPlaylist_n(tracks, FsPlaylist::kFavourites);
}

void PlaylistHandler::favouritesDeleteMis_n(const Tracks& tracks) {
  // A missing favourites file fails to read and gives false without a notice.
  fs_.removeFromPlaylist(tracks);
  refresh();
}

std::vector<std::pair<std::string, std::optional<PictureRef>>>
PlaylistHandler::getRecentPlaylistsNamesWithPictures(const Tracks& all) {
  auto existing = fs_.getPlaylists();
  std::vector<std::string> ordered;
  // Recent names whose file is gone are skipped; the remaining files follow in listing order, each
  // once.
  for (const auto& name : recent_.list())
    if (std::find(existing.begin(), existing.end(), name) != existing.end())
      ordered.push_back(name);
  for (const auto& name : existing)
    if (std::find(ordered.begin(), ordered.end(), name) == ordered.end()) ordered.push_back(name);
  std::vector<std::pair<std::string, std::optional<PictureRef>>> out;
  for (const auto& name : ordered) {
    if (name == FsPlaylist::kFavourites) continue;
    // Each picture lookup reads its playlist file again.
    out.emplace_back(name, fs_.getPlaylistPicture(name, all));
  }
  return out;
}

}  // namespace tw
