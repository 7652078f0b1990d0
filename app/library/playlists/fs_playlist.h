#pragma once
// The playlists of one folder as M3U files: listing, reading, writing,
// appending and removing records, deleting. Names that are not plain file
// names are refused and nothing is touched for them.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/model/item.h"
#include "library/playlists/m3u.h"

namespace tw {

class FsPlaylist {
 public:
  static constexpr const char* kFavourites = "__favourites__";
  // Told what the user must see: a playlist that could not be written, a
  // track that cannot be written into one.
  using Notice = std::function<void(const std::string& text)>;

  explicit FsPlaylist(std::string dir, Notice notice = {})
      : dir_(std::move(dir)), notice_(std::move(notice)) {}
  const std::string& dir() const { return dir_; }

  // Names of the folder's ".m3u" files, in listing order (empty when the
  // folder cannot be listed).
  std::vector<std::string> getPlaylists() const;
  std::vector<std::string> getPlaylistFilepaths(const std::string& name) const;
  // The entries and whether the file was fully understood (see M3uRead).
  M3uRead readPlaylist(const std::string& name) const;
  // Whether entries that match no track may be dropped from the file: only
  // when the file was fully understood, the folder can be listed, and each
  // of them names a file directly in the folder that no longer exists. An
  // entry outside the folder, in a subfolder, or whose file is there but
  // not a track, is never dropped.
  bool mayDropEntries(const M3uRead& read, const std::set<std::string>& unmatched) const;
  // The picture of the first entry that matches one of `tracks`; the first
  // match decides even when its track has no picture.
  std::optional<PictureRef> getPlaylistPicture(
      const std::string& name, const std::vector<std::shared_ptr<MusicItem>>& tracks) const;
  // Entries that match none of the tracks' file paths.
  std::set<std::string> getNotFoundMisFilesInPlaylist(
      const std::vector<std::string>& entries,
      const std::vector<std::shared_ptr<MusicItem>>& tracks) const;

  // Writing: the new content goes to a temporary first, so a failed write
  // leaves the file as it was; every failure is logged and reported.
  bool createPlaylist(const std::string& name);
  // Tracks whose path cannot be an entry (isM3uPath) are left out and
  // reported; the rest are written.
  bool savePlaylist(const std::string& name, const std::vector<std::shared_ptr<MusicItem>>& tracks);
  // Appends to an existing file only.
  bool addToPlaylist(const std::string& name,
                     const std::vector<std::shared_ptr<MusicItem>>& tracks);
  // Removes from the favourites the first record each track would be written as now.
  bool removeFromPlaylist(const std::vector<std::shared_ptr<MusicItem>>& tracks);
  bool deletePlaylist(const std::string& name);
  // Whether the favourites file exists.
  bool existsPlaylist() const;

  // The record `track` is written as in this folder; throws
  // std::invalid_argument when its path cannot be an entry.
  std::string recordOf(const MusicItem& track) const;

 private:
  bool refuse(const std::string& name) const;
  // The records of the tracks that can be written; reports the others.
  std::string recordsOf(const std::vector<std::shared_ptr<MusicItem>>& tracks) const;
  // Reports a failed write of playlist `name`; gives false.
  bool failed(const std::string& name) const;
  void notice(const std::string& text) const;

  std::string dir_;
  Notice notice_;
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
