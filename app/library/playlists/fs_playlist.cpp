/*
 * Keeps the M3U playlist files of the folder dir_, and holds Playlist, the in-memory list being
 * shown or edited by index. Each public method given a playlist name first passes it through
 * refuse, then builds the file path with fmtPlaylistPath. Writers report failures to the user
 * through notice_ by way of failed. Records come from recordOf, which uses m3uRecord. recordsOf
 * and removeFromPlaylist skip tracks whose path isM3uPath rejects, so recordOf's throw is not
 * reached from them. Reading goes through readPlaylistCanonical, and mayDropEntries checks its
 * completeness flag before any entry is dropped.
 */
#include "library/playlists/fs_playlist.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "core/files/file_io.h"
#include "core/log/logger.h"
#include "core/texts/lang.h"
#include "library/fs/files.h"
#include "library/playlists/m3u.h"

namespace tw {

// Gives true, after a warning, for a name isValidPlaylistName rejects, so callers return before a
// path is ever built from that name.
bool FsPlaylist::refuse(const std::string& name) const {
  if (isValidPlaylistName(name)) return false;
  gLogger.warn("Refusing the playlist name \"" + name + "\": it is not a file name");
  return true;
}

void FsPlaylist::notice(const std::string& text) const {
  // An empty Notice is allowed (it is the constructor's default), so the call is guarded.
  if (notice_) notice_(text);
}

bool FsPlaylist::failed(const std::string& name) const {
  // The favourites are stored under the internal name kFavourites, and the user is shown the
  // translated title instead.
  const std::string shown = name == kFavourites ? lang().Favourites : name;
  notice(fillPlaceholder(lang().phrase__playlist_not_saved, shown));
  return false;
}

std::string FsPlaylist::recordsOf(const std::vector<std::shared_ptr<MusicItem>>& tracks) const {
  std::string text;
  for (const auto& t : tracks) {
    // A track without a file path is written under its id, the same fallback recordOf uses, so
    // this check matches the case recordOf would throw on.
    const std::string path = t->filepath().value_or(t->id());
    if (!isM3uPath(path)) {
      gLogger.warn("Left out of a playlist: \"" + path + "\" cannot be written as an entry");
      notice(fillPlaceholder(lang().phrase__file_name_not_in_playlist, displayFileName(path)));
      continue;
    }
    text += recordOf(*t);
  }
  return text;
}

std::vector<std::string> FsPlaylist::getPlaylists() const {
  try {
    // A folder that cannot be listed reads as having no playlists rather than as an error.
    return fetchPlaylistBasenames(dir_);
  } catch (const FetchDirectoryFilesException&) {
    return {};
  }
}

std::vector<std::string> FsPlaylist::getPlaylistFilepaths(const std::string& name) const {
  return readPlaylist(name).entries;
}

M3uRead FsPlaylist::readPlaylist(const std::string& name) const {
  // A refused or unreadable playlist gives an empty M3uRead whose complete is false, so it can
  // never allow entries to be dropped.
  if (refuse(name)) return {};
  try {
    return readPlaylistCanonical(name, dir_);
  } catch (const std::exception& e) {
    gLogger.exception("getPlaylistFilepaths", e.what());
    return {};
  }
}

bool FsPlaylist::mayDropEntries(const M3uRead& read, const std::set<std::string>& unmatched) const {
  // With nothing unmatched, nothing would be dropped, so the rewrite is allowed.
  if (unmatched.empty()) return true;
  if (!read.complete) return false;
  // A folder that is gone or cannot be listed says nothing about its files.
  DIR* listing = ::opendir(dir_.c_str());
  if (listing == nullptr) return false;
  ::closedir(listing);
  const std::string folder = canonicalPath(dir_);
  for (const auto& entry : unmatched) {
    // The parent must equal the canonical folder exactly, so an entry in a subfolder has a longer
    // parent and is kept; entries are already canonical, so comparing strings is enough.
    if (std::filesystem::path(entry).parent_path() != folder) return false;
    struct stat st {};
    // Only a definite ENOENT counts as gone. Anything that exists keeps the entry, including a
    // dangling symlink, because lstat does not follow it. Any other error, such as EACCES, keeps
    // it too.
    if (::lstat(entry.c_str(), &st) == 0 || errno != ENOENT) return false;
  }
  return true;
}

std::optional<PictureRef> FsPlaylist::getPlaylistPicture(
    const std::string& name, const std::vector<std::shared_ptr<MusicItem>>& tracks) const {
  // Entries are tried in file order, each searched linearly through tracks.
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
  // Duplicate entries collapse in the set, and std::set keeps both inputs sorted as set_difference
  // needs. Example: entries {a, b, a} with a track at a give {b}.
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
  if (refuse(name)) return failed(name);
  // The file holds only the header, which readers require as its exact first line; records
  // appended later begin with their own line break.
  if (!writeToFile(fmtPlaylistPath(dir_, name), "#EXTM3U")) return failed(name);
  return true;
}

bool FsPlaylist::savePlaylist(const std::string& name,
                              const std::vector<std::shared_ptr<MusicItem>>& tracks) {
  if (refuse(name)) return failed(name);
  // Records begin with a line break, so an empty line follows the header; readers skip it after
  // trimming.
  if (!writeToFile(fmtPlaylistPath(dir_, name), "#EXTM3U\n" + recordsOf(tracks)))
    return failed(name);
  return true;
}

bool FsPlaylist::addToPlaylist(const std::string& name,
                               const std::vector<std::shared_ptr<MusicItem>>& tracks) {
  if (refuse(name)) return failed(name);
  const std::string path = fmtPlaylistPath(dir_, name);
  // It also skips failed(), so no notice is shown.
  if (!existsFile(path)) return false;  // vanished: nothing to add to
  // Rewritten whole rather than appended to: an append cut short by a full
  // disk or a kill leaves half a record at the end of the user's playlist.
  auto read = readWholeFile(path);
  if (!read.ok()) {
    gLogger.error("Cannot add to the playlist: " + read.error);
    return failed(name);
  }
  // The old text is kept byte for byte, and the new records follow it.
  if (!writeToFile(path, *read.text + recordsOf(tracks))) return failed(name);
  return true;
}

bool FsPlaylist::removeFromPlaylist(const std::vector<std::shared_ptr<MusicItem>>& tracks) {
  // Works only on the favourites file.
  std::string path = fmtPlaylistPath(dir_, kFavourites);
  try {
    auto read = readWholeFile(path);
    // A read failure goes to the catch below: it is logged and gives false without a notice,
    // unlike a failed write.
    if (!read.ok()) throw std::runtime_error(read.error);
    std::string text = std::move(*read.text);
    for (const auto& t : tracks) {
      if (!isM3uPath(t->filepath().value_or(t->id()))) continue;  // never written
      std::string record = recordOf(*t);
      // Only the first exact match of the record as it would be written now is erased. A record
      // written with other tags, duration or folder stays, and a track listed twice loses one copy
      // per call.
      if (auto at = text.find(record); at != std::string::npos) text.erase(at, record.size());
    }
    if (!writeToFile(path, text)) return failed(kFavourites);
    return true;
  } catch (const std::exception& e) {
    gLogger.error(std::string("removeFromM3uFile(): ") + e.what());
    return false;
  }
}

bool FsPlaylist::deletePlaylist(const std::string& name) {
  if (refuse(name)) return false;
  // A failed delete returns false without a notice.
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
  // The item is copied out before erase destroys it. Example: [A,B,C,D] with moveItem(0,2) erases
  // A to give [B,C,D], then inserts at 2 to give [B,C,A,D]. So `to` indexes the shortened list.
  auto item = items[from];
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(from));
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(to), std::move(item));
}

}  // namespace tw
