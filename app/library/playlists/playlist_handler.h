#pragma once
// The playlist operations of the local source, with their effects on its
// pages: creating, adding to, deleting, renaming and reordering playlists,
// the favourites, and the recently used names offered first.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/stores/priority_storage.h"
#include "library/playlists/fs_playlist.h"

namespace tw {

class Config;

class PlaylistHandler {
 public:
  using Tracks = std::vector<std::shared_ptr<MusicItem>>;

  // `loadCurrPage` rebuilds the source's current page; `updateCurrPage` makes
  // screens redraw it and notifies; `notice` shows the user a short message
  // (a failed write).
  PlaylistHandler(Config& config, std::string playlistsDir, std::function<void()> loadCurrPage,
                  std::function<void()> updateCurrPage, FsPlaylist::Notice notice = {});

  FsPlaylist& fsPlaylist() { return fs_; }
  const std::optional<Playlist>& openPlaylist() const { return open_; }
  PriorityStorage& recentPlaylists() { return recent_; }

  void loadPlaylist(const std::string& name, Tracks tracks);
  // The tracks of the playlist's entries, in file order, from `all`; a file
  // whose entries went missing is rewritten from the tracks found when
  // FsPlaylist::mayDropEntries allows it, else left as it is.
  Tracks playlistTracks(const std::string& name, const Tracks& all);
  // The rewrite of playlistTracks, for entries already matched: `unmatched`
  // are the entries that matched none of `all`. True when it rewrote.
  bool dropMissingEntries(const std::string& name, const M3uRead& read,
                          const std::set<std::string>& unmatched, const Tracks& found);

  bool createPlaylist(const std::string& name);
  void createPlaylist_n(const std::string& name);
  void addItemlistToPlaylist_n(const Tracks& tracks, const std::string& name);
  void deletePlaylist_n(const std::string& name);
  // Removes the entry from the open playlist and rewrites its file.
  bool deleteItemFromPlaylist(std::size_t index);
  // Writes the playlist under its title; with `prevTitle` (renaming,
  // reordering) that playlist's file is removed afterwards when the name
  // changed. A failed write leaves every file as it was, and is reported.
  bool savePlaylist(const Playlist& playlist, const std::optional<std::string>& prevTitle);
  bool savePlaylistFromTracklist(const std::string& name, const Tracks& tracks);

  bool favouritesMiExists(const MusicItem& track);
  void favouritesAddMis_n(const Tracks& tracks);
  void favouritesDeleteMis_n(const Tracks& tracks);

  // Existing playlists as (name, picture): the recently used first, in that
  // order, then the others in listing order; the favourites left out.
  std::vector<std::pair<std::string, std::optional<PictureRef>>>
  getRecentPlaylistsNamesWithPictures(const Tracks& all);

 private:
  void refresh();

  FsPlaylist fs_;
  std::optional<Playlist> open_;
  PriorityStorage recent_;
  std::function<void()> loadCurrPage_;
  std::function<void()> updateCurrPage_;
};

}  // namespace tw
