#pragma once
// The playlists of one folder as M3U files: listing, reading, writing,
// appending and removing records, deleting. Names that are not plain file
// names are refused and nothing is touched for them.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "library/model/item.h"

namespace tw {

class FsPlaylist {
 public:
  static constexpr const char* kFavourites = "__favourites__";

  explicit FsPlaylist(std::string dir) : dir_(std::move(dir)) {}
  const std::string& dir() const { return dir_; }

  // Names of the folder's ".m3u" files, in listing order (empty when the
  // folder cannot be listed).
  std::vector<std::string> getPlaylists() const;
  std::vector<std::string> getPlaylistFilepaths(const std::string& name) const;
  // The picture of the first entry that matches one of `tracks`; the first
  // match decides even when its track has no picture.
  std::optional<PictureRef> getPlaylistPicture(
      const std::string& name, const std::vector<std::shared_ptr<MusicItem>>& tracks) const;
  // Entries that match none of the tracks' file paths.
  std::set<std::string> getNotFoundMisFilesInPlaylist(
      const std::vector<std::string>& entries,
      const std::vector<std::shared_ptr<MusicItem>>& tracks) const;

  bool createPlaylist(const std::string& name);
  bool savePlaylist(const std::string& name, const std::vector<std::shared_ptr<MusicItem>>& tracks);
  // Appends to an existing file only.
  bool addToPlaylist(const std::string& name,
                     const std::vector<std::shared_ptr<MusicItem>>& tracks);
  // Removes from the favourites the first record each track would be written as now.
  bool removeFromPlaylist(const std::vector<std::shared_ptr<MusicItem>>& tracks);
  bool deletePlaylist(const std::string& name);
  // Whether the favourites file exists.
  bool existsPlaylist() const;

  // The record `track` is written as in this folder.
  std::string recordOf(const MusicItem& track) const;

 private:
  bool refuse(const std::string& name) const;
  std::string dir_;
};

// A playlist being shown or edited.
class Playlist {
 public:
  Playlist(std::string title, std::vector<std::shared_ptr<MusicItem>> items)
      : title(std::move(title)), items(std::move(items)) {}

  std::string title;
  std::vector<std::shared_ptr<MusicItem>> items;

  const std::shared_ptr<MusicItem>& operator[](std::size_t i) const { return items.at(i); }
  void addItemList(const std::vector<std::shared_ptr<MusicItem>>& tracks);
  void deleteItem(std::size_t index);
  // Removes at `from`, inserts at `to` (the caller adjusts `to` for moves down).
  void moveItem(std::size_t from, std::size_t to);
};

}  // namespace tw
