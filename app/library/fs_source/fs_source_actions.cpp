// The item actions, multi-selection actions and screen events of FsSource.

#include <algorithm>
#include <set>

#include "core/texts/lang.h"
#include "core/model/dialog_funcs.h"
#include "library/fs/files.h"
#include "library/fs_source/fs_source.h"

namespace tw {

namespace {

// Key in a group page's props that holds its group id, such as "Playlists__name". Delete playlist
// compares it with the group's id, Modify playlist is offered only on pages that carry it, and
// modifyPlaylistEnd rewrites it after a save.
constexpr const char* kGroupIdProp = "groupId";

// Deletion and de-duplication go by this path: the track's file path when it has one, otherwise
// its id.
std::string pathOf(const MusicItem& track) {
  return track.filepath().value_or(track.id());
}

}  // namespace

// The first callback appends the tracks to an existing playlist by name; the second creates the
// named playlist and then appends. Both hold the tracks by value, so they outlive the menu that
// built them.
void FsSource::showAddToPlaylist(DialogFuncs& dialogs, Tracks tracks) {
  dialogs.showAddToPlaylist(
      [this, tracks](const std::string& name) {
        playlistHandler().addItemlistToPlaylist_n(tracks, name);
      },
      [this, tracks](const std::string& name) {
        playlistHandler().createPlaylist(name);
        playlistHandler().addItemlistToPlaylist_n(tracks, name);
      },
      tracks);
}

// A track gets To artist (only with an artists tab), Add to playlist, Like or Dislike, Delete, and
// Remove from playlist on the playlists tab. A group gets Add to queue, Play next and Add to
// playlist, plus Delete and Modify playlist on the playlists tab. Any other item gets an empty
// list.
Task<std::vector<ItemAction>> FsSource::buildActionsAsync(IndexedItem indexed, int sectionIndex) {
  std::vector<ItemAction> actions;
  if (auto track = std::dynamic_pointer_cast<MusicItem>(indexed.item)) {
    // A source showing only its tracks has no artists page to go to.
    if (hasTab(kArtists))
      actions.push_back({lang().To_artist,
                         [this, track](DialogFuncs& d) {
                           d.closeActions();
                           return toArtistAfterToSourceAsync(track);
                         },
                         IconName::artist});
    actions.push_back({lang().Add_to_playlist,
                       [this, track](DialogFuncs& d) {
                         showAddToPlaylist(d, {track});
                         return doneAsync();
                       },
                       IconName::playlist});
    // Dislike is offered only when the favourites playlist exists and already holds this track; in
    // every other case Like is offered, which adds it.
    if (playlistHandler().fsPlaylist().existsPlaylist() &&
        playlistHandler().favouritesMiExists(*track))
      actions.push_back({lang().Dislike,
                         [this, track](DialogFuncs& d) {
                           d.closeActions();
                           playlistHandler().favouritesDeleteMis_n({track});
                           return doneAsync();
                         },
                         IconName::thumbs_down});
    else
      actions.push_back({lang().Like,
                         [this, track](DialogFuncs& d) {
                           d.closeActions();
                           playlistHandler().favouritesAddMis_n({track});
                           return doneAsync();
                         },
                         IconName::thumbs_up});
    const int index = indexed.index;
    actions.push_back({lang().Delete,
                       [this, track, index, sectionIndex](DialogFuncs& d) {
                         // The confirm callback runs after this lambda has returned, so it
                         // captures a pointer to the dialogs rather than the parameter.
                         DialogFuncs* dialogs = &d;
                         d.confirm(
                             lang().Delete_this_song__q,
                             [this, dialogs, track, index, sectionIndex] {
                               return deleteTrackConfirmedAsync(dialogs, track, index,
                                                                sectionIndex);
                             },
                             [this] { logger_.log("Cancel track deletion"); });
                         return doneAsync();
                       },
                       IconName::trash_can});
    // A section index of -1 marks the queue, as deleteTrackConfirmedAsync and the "-1" key in
    // buildMultiActionsAsync show, so this action appears only for tracks outside the queue while
    // the playlists tab is current.
    if (currKey_ == kPlaylists && sectionIndex != -1)
      actions.push_back({lang().Remove_from_playlist,
                         [this, index](DialogFuncs& d) {
                           d.closeActions();
                           // A negative index removes nothing, but the page is still rebuilt and
                           // redrawn.
                           if (index >= 0) playlistHandler().deleteItemFromPlaylist(index);
                           loadCurrPage();
                           updateCurrPage();
                           return doneAsync();
                         },
                         IconName::remove});
    co_return actions;
  }

  auto group = std::dynamic_pointer_cast<GroupItem>(indexed.item);
  if (!group) co_return actions;
  actions.push_back({lang().Add_to_queue,
                     [this, group](DialogFuncs& d) {
                       d.closeActions();
                       queue_.addToQueue(getTracklistFromGroup(*group));
                       return doneAsync();
                     },
                     IconName::plus});
  actions.push_back({lang().Play_next,
                     [this, group](DialogFuncs& d) {
                       d.closeActions();
                       queue_.playNext(getTracklistFromGroup(*group));
                       return doneAsync();
                     },
                     IconName::chevron_right});
  actions.push_back({lang().Add_to_playlist,
                     [this, group](DialogFuncs& d) {
                       showAddToPlaylist(d, getTracklistFromGroup(*group));
                       return doneAsync();
                     },
                     IconName::playlist});
  if (currKey_ == kPlaylists) {
    actions.push_back({lang().Delete_playlist,
                       [this, group](DialogFuncs& d) {
                         d.closeActions();
                         // When the current page shows the playlist being deleted, it is left
                         // first so the stack does not stay on a deleted playlist.
                         if (currPage()->props.value(kGroupIdProp, std::string()) == group->id())
                           back();
                         playlistHandler().deletePlaylist_n(group->title());
                         return doneAsync();
                       },
                       IconName::trash_can});
    // Only a playlist's own page carries a group id, so the playlists list itself offers no
    // Modify.
    if (currPage()->props.contains(kGroupIdProp))
      actions.push_back({lang().Modify_playlist,
                         [this](DialogFuncs& d) {
                           d.closeActions();
                           // Pushes an editor page above the playlist page, holding a copy of the
                           // open playlist's items and a clone of that page's wrapper.
                           // modifyPlaylistEnd then finds the playlist page second from the top.
                           auto below = currMusicPage();
                           const auto& open = playlistHandler().openPlaylist();
                           auto editor = newMusicPage(lang().Modify_playlist);
                           std::vector<std::shared_ptr<Item>> items;
                           if (open) items.assign(open->items.begin(), open->items.end());
                           editor->setFirstItemlist(std::move(items));
                           if (below->wrapper) editor->wrapper = below->wrapper->clone();
                           editor->isModifyPlaylist = true;
                           currStack().push(editor);
                           loadCurrPage();
                           if (notify_) notify_();
                           return doneAsync();
                         },
                         IconName::pencil});
  }
  co_return actions;
}

// The file is deleted first. On failure the method stops after the warning, leaving the queue and
// pages as they were. On success a track from the queue section (-1) is also removed from the
// queue at its index, then the source is reloaded so pages drop the track.
Task<void> FsSource::deleteTrackConfirmedAsync(DialogFuncs* dialogs,
                                               std::shared_ptr<MusicItem> track, int index,
                                               int sectionIndex) {
  dialogs->closeActions();
  const std::string path = pathOf(*track);
  logger_.log("Deleting item: " + path);
  auto deleting = deleteFilesAsync({path});
  const bool ok = co_await deleting;
  if (!ok) {
    logger_.warn("Not ok while deleting");
    co_return;
  }
  if (sectionIndex == -1) {
    auto removing = queue_.removeFromQueue({index});
    co_await removing;
  }
  if (reloadFsSource_) {
    auto reloading = reloadFsSource_();
    co_await reloading;
  }
}

// Selection entries that are not tracks are skipped. Only the "-1" section, the queue, contributes
// queue indexes.
Task<std::vector<ItemAction>> FsSource::buildMultiActionsAsync(
    SelectionMap selection, std::function<void()> clearSelection) {
  Tracks gathered;
  std::vector<int> queueIndexes;
  for (const auto& [key, items] : selection)
    for (const auto& indexed : items) {
      auto track = std::dynamic_pointer_cast<MusicItem>(indexed.item);
      if (!track) continue;
      gathered.push_back(track);
      if (key == "-1") queueIndexes.push_back(indexed.index);
    }
  // Indexes are sorted descending and duplicates dropped, e.g. {2, 5, 2} becomes {5, 2}.
  std::sort(queueIndexes.rbegin(), queueIndexes.rend());
  queueIndexes.erase(std::unique(queueIndexes.begin(), queueIndexes.end()), queueIndexes.end());
  std::vector<std::string> paths;
  // Paths keep their first-seen order and appear once each, so a track selected both in the queue
  // and in a list is deleted only once.
  std::set<std::string> seen;
  for (const auto& track : gathered)
    if (seen.insert(pathOf(*track)).second) paths.push_back(pathOf(*track));

  std::vector<ItemAction> actions;
  actions.push_back({lang().Add_to_playlist,
                     [this, gathered, clearSelection](DialogFuncs& d) {
                       if (clearSelection) clearSelection();
                       d.closeActions();
                       showAddToPlaylist(d, gathered);
                       return doneAsync();
                     },
                     IconName::playlist});
  // The parentheses give the number of distinct files and the brackets the number of selected
  // tracks; the same track selected twice gives "(1) [ 2 ]".
  const std::string heading = lang().Delete_these_songs__q + " (" + std::to_string(paths.size()) +
                              ") [ " + std::to_string(gathered.size()) + " ]";
  actions.push_back({lang().Delete,
                     [this, heading, paths, queueIndexes, clearSelection](DialogFuncs& d) {
                       DialogFuncs* dialogs = &d;
                       d.confirm(
                           heading,
                           [this, dialogs, paths, queueIndexes, clearSelection] {
                             return deleteTracksConfirmedAsync(dialogs, paths, queueIndexes,
                                                               clearSelection);
                           },
                           [this] { logger_.log("Cancel track deletion"); });
                       return doneAsync();
                     },
                     IconName::trash_can});
  co_return actions;
}

// Unlike the single delete, this goes on removing queue entries and reloading even when deletion
// failed.
Task<void> FsSource::deleteTracksConfirmedAsync(DialogFuncs* dialogs,
                                                std::vector<std::string> paths,
                                                std::vector<int> queueIndexes,
                                                std::function<void()> clearSelection) {
  if (clearSelection) clearSelection();
  dialogs->closeActions();
  std::string joined;
  for (const auto& path : paths) joined += (joined.empty() ? "" : ", ") + path;
  logger_.log("Deleting items: " + joined);
  auto deleting = deleteFilesAsync(paths);
  const bool ok = co_await deleting;
  if (!ok) logger_.warn("Not ok while deleting " + joined);
  if (!queueIndexes.empty()) {
    auto removing = queue_.removeFromQueue(queueIndexes);
    co_await removing;
  }
  if (reloadFsSource_) {
    auto reloading = reloadFsSource_();
    co_await reloading;
  }
}

// A track is matched by id against the loaded tracks, so actions act on the shared objects.
// Without a string id or a match, a new item is built from the JSON.
std::shared_ptr<MusicItem> FsSource::trackFromJson(const Json& json) const {
  // The screens send tracks back as JSON: give them the loaded objects again.
  if (json.is_object() && json.contains("id") && json["id"].is_string()) {
    const auto id = json["id"].get<std::string>();
    for (const auto& track : musicItems())
      if (track->id() == id) return track;
  }
  return MusicItem::fromJson(json, sourceId_);
}

// Ends the playlist editor pushed by Modify playlist, so fewer than two pages means there is no
// playlist page beneath it.
void FsSource::modifyPlaylistEnd(const Json& data) {
  auto& stack = currStack();
  if (stack.size() < 2) {
    logger_.error("ModifyPlaylistEnd without a playlist page");
    return;
  }
  auto page = std::static_pointer_cast<MusicPageDescr>(stack.pages()[stack.size() - 2]);
  // The old name comes from the wrapper's title, or else from the name part of the group id.
  std::string prevTitle = page->wrapper
                              ? page->wrapper->title
                              : splitGroupId(page->props.value(kGroupIdProp, std::string())).second;
  // A missing title keeps the old name. A missing or non-array itemlist saves an empty playlist.
  std::string title = data.value("title", prevTitle);
  Tracks tracks;
  if (auto list = data.find("itemlist"); list != data.end() && list->is_array())
    for (const auto& json : *list) tracks.push_back(trackFromJson(json));
  // A failed save (reported) leaves the page on the playlist as it was.
  if (playlistHandler().savePlaylist(Playlist(title, tracks), prevTitle))
    page->props[kGroupIdProp] = std::string(kPlaylists) + "__" + title;
  // back() pops the editor whether or not the save succeeded.
  back();
  if (notify_) notify_();
}

// Only the two event names below are handled; any other name does nothing.
Task<void> FsSource::triggerEventAsync(std::string name, Json data) {
  if (name == "ModifyPlaylistEnd") {
    modifyPlaylistEnd(data);
  } else if (name == "TapArtistTitle") {
    auto found = data.find("musicItem");
    if (found == data.end()) {
      logger_.error("TapArtistTitle without musicItem");
      co_return;
    }
    // The track sent by the screen is resolved to the loaded object before going to its artist.
    auto toArtist = toArtistAfterToSourceAsync(trackFromJson(*found));
    co_await toArtist;
  }
}

}  // namespace tw
