#pragma once
// The source over the local music folder (or the folder or single file given
// on the command line): all its tracks, the tabs of tracks, playlists,
// artists and albums, their group pages, search, sorting and the item
// actions. Pages are rebuilt from the loaded tracks on demand.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/async/lifetime.h"
#include "core/log/logger.h"
#include "core/model/page_stack.h"
#include "library/playlists/playlist_handler.h"
#include "library/queue_commands.h"
#include "library/scan/music_folder_loader.h"
#include "library/source.h"

namespace tw {

class Config;

class FsSource : public Source {
 public:
  using Tracks = std::vector<std::shared_ptr<MusicItem>>;
  using FetchFiles = std::function<std::vector<std::string>(const std::string& dir)>;
  using SortItems = std::vector<std::pair<SortBy, std::string>>;

  static constexpr const char* kAll = "All";
  static constexpr const char* kPlaylists = "Playlists";
  static constexpr const char* kArtists = "Artists";
  static constexpr const char* kAlbums = "Albums";
  static constexpr const char* kSearch = "Search";

  // The folder to scan and the playlists folder; nothing to scan without a
  // music folder (or while it is not a directory).
  struct Folders {
    std::optional<std::string> music;
    std::optional<std::string> playlists;
  };

  // `reloadFsSource` asks the application state to reload the main local
  // source, `toSource` to make this source current, `notify` tells the
  // state's observers.
  FsSource(std::string sourceId, Folders folders, QueueCommands& queue, Config& config,
           std::function<Task<void>()> reloadFsSource, std::function<Task<void>()> toSource,
           std::function<void()> notify);
  ~FsSource() override;

  // Source.
  std::string sourceId() const override { return sourceId_; }
  Task<void> chooseSourceAsync() override;
  Task<void> reloadAsync() override;
  std::shared_ptr<PageDescr> currPage() const override;
  const std::vector<std::shared_ptr<PageDescr>>& currPageStack() const override;
  std::vector<SourceTab> getTabs() const override;
  int currTabIdx() const override { return currTabIdx_; }
  Task<void> chooseTabAsync(int index) override;
  std::vector<std::string> getSearchTabs() const override;
  int currSearchTabIdx() const override { return currSearchTabIdx_; }
  Task<void> chooseSearchTabAsync(int index) override;
  NavType navType() const override;
  bool isShowSearch() const override { return navType() != NavType::none; }
  bool isShowPreloader() const override { return isShowPreloader_; }
  std::string errorText() const override { return errorText_; }
  Task<void> searchAsync(std::string text) override;
  Task<std::optional<std::vector<std::string>>> getSuggestionsAsync(std::string text) override;
  Task<void> chooseGroupAsync(std::shared_ptr<GroupItem> group) override;
  bool back() override;
  bool canBack() const override;
  Task<std::vector<ItemAction>> buildActionsAsync(IndexedItem item, int sectionIndex) override;
  Task<std::vector<ItemAction>> buildMultiActionsAsync(
      SelectionMap selection, std::function<void()> clearSelection) override;
  Task<PlaybackInput> playbackInputAsync(std::shared_ptr<MusicItem> track) override;
  // Keeps the duration in the track-information cache of this folder.
  void onDurationLearnt(std::shared_ptr<MusicItem> track) override;
  Task<bool> seekAsync(std::int64_t positionMs) override;
  Task<void> triggerEventAsync(std::string name, Json data) override;

  // Another music folder: the next choose or reload scans it.
  void setFolders(Folders folders) { folders_ = std::move(folders); }
  const Folders& folders() const { return folders_; }

  // The single-file temporary source: every scan gives exactly these files.
  void setFileList(std::vector<std::string> files);
  // Replaces the folder listing (fetchMusicFiles by default); it runs on the
  // workers.
  void setFetchMusicFiles(FetchFiles fetch) { fetchFiles_ = std::move(fetch); }
  // Tabs and search tabs become just the tracks tab.
  void useOnlyTracksTab();
  // After the music folder itself changed: first tab, fresh pages, reload.
  Task<void> reinitAsync();

  // Rebuilds the current page's items from the loaded tracks.
  void loadCurrPage();
  // Makes screens showing the current page redraw it; notifies.
  void updateCurrPage();

  // All tracks of the folder, sorted by title.
  const Tracks& musicItems() const { return loader_.items(); }
  Tracks& musicItems() { return loader_.items(); }
  const MusicFolderLoader& loader() const { return loader_; }

  // The current page's sort order; nothing on pages that keep their order.
  std::optional<SortBy> getSortBy() const;
  // The orders the current page offers, with their texts.
  SortItems buildSortItems() const;
  void setSortItem(SortBy value);

  // The tracks of one of this source's groups (category from its id, name
  // from its title). Throws std::invalid_argument for another category.
  Tracks getTracklistFromGroup(const GroupItem& group) const;
  // The groups of "Playlists", "Artists" or "Albums", sorted by name (the
  // favourites first).
  std::vector<std::shared_ptr<GroupItem>> getGroupList(const std::string& category) const;

  // Deletes the track-information cache file; false (logged) when it could not.
  bool deleteCachedFilesInfoConfig();
  // Made anew at every choose and reload.
  PlaylistHandler& playlistHandler();
  void setDurationProbe(MusicFolderLoader::DurationProbe probe);

  // The header buttons this source asks for.
  std::vector<std::string> buttons() const override { return {"search", "queue"}; }
  void onLangSwitched() override;

  // Dialogs owned by the screens: the action menu of an item (index, item,
  // section index) and the create-playlist dialog. Nothing happens without them.
  void setOpenItemDialog(std::function<void(IndexedItem, int)> open) {
    openItemDialog_ = std::move(open);
  }
  void setOpenCreatePlaylistDialog(std::function<void()> open) {
    openCreatePlaylistDialog_ = std::move(open);
  }
  // The screens' short notification at the bottom of the window, for what
  // the user must know (a playlist that could not be saved).
  void setShowNotice(std::function<void(const std::string&)> show) {
    showNotice_ = std::move(show);
  }

  // "Artists__x__y" -> ("Artists", "x__y"). Throws std::invalid_argument
  // without "__".
  static std::pair<std::string, std::string> splitGroupId(const std::string& id);

 private:
  // Case-folded track titles for matching, in musicItems() order.
  struct SearchIndex {
    int generation = -1;
    const void* items = nullptr;
    std::vector<std::string> foldedTitles;
    // Artist and album group titles in list order, and folded.
    std::vector<std::string> artistTitles, artistFolded, albumTitles, albumFolded;
  };
  const SearchIndex& searchIndex() const;
  mutable SearchIndex index_;

 public:
 private:
  using PageStacks = std::map<std::string, PageStack>;

  PageStacks makeEmptyPageStacks() const;
  ActionBtnDescr shuffleButton() const;
  void resetPageStacks();
  PageStack& currStack();
  const PageStack& currStack() const;
  std::shared_ptr<MusicPageDescr> currMusicPage() const;
  std::shared_ptr<MusicPageDescr> newMusicPage(std::string title) const;
  void setShowPreloader_n(bool value);
  void makePlaylistHandler();
  // The music folder when it is a directory to scan.
  std::optional<std::string> scannableDir() const;
  Task<std::vector<std::string>> fetchFileListAsync(std::string dir) const;
  Task<void> loadMusicItemsAsync(std::string dir, std::vector<std::string> files);
  void checkEmpty(const std::string& dir);

  void chooseTab(int index);
  void chooseGroupItem(const std::string& id);
  bool loadGroupPage(MusicPageDescr& page);
  std::vector<std::shared_ptr<Item>> sortedItemList(const MusicPageDescr& page,
                                                    std::vector<std::shared_ptr<Item>> items) const;
  Tracks tracklistFromGroup(const std::string& name, const std::string& category) const;
  std::shared_ptr<MusicPageDescr> search(const std::string& text,
                                         const std::string& category) const;
  bool hasTab(const std::string& key) const;
  void toArtist(const MusicItem& track);
  std::shared_ptr<MusicItem> trackFromJson(const Json& json) const;

  // Action bodies; they take everything by value since menus are dropped
  // while they run.
  Task<void> toArtistAfterToSourceAsync(std::shared_ptr<MusicItem> track);
  Task<void> deleteTrackConfirmedAsync(DialogFuncs* dialogs, std::shared_ptr<MusicItem> track,
                                       int index, int sectionIndex);
  Task<void> deleteTracksConfirmedAsync(DialogFuncs* dialogs, std::vector<std::string> paths,
                                        std::vector<int> queueIndexes,
                                        std::function<void()> clearSelection);
  void showAddToPlaylist(DialogFuncs& dialogs, Tracks tracks);
  void modifyPlaylistEnd(const Json& data);

  std::string sourceId_;
  Folders folders_;
  QueueCommands& queue_;
  Config& config_;
  std::function<Task<void>()> reloadFsSource_;
  std::function<Task<void>()> toSource_;
  std::function<void()> notify_;
  FetchFiles fetchFiles_;
  std::function<void(IndexedItem, int)> openItemDialog_;
  std::function<void()> openCreatePlaylistDialog_;
  std::function<void(const std::string&)> showNotice_;

  MusicFolderLoader loader_;
  std::unique_ptr<PlaylistHandler> playlistHandler_;
  std::vector<std::string> fileList_;
  std::string errorText_;
  bool isShowPreloader_ = false;
  int currTabIdx_ = 0;
  std::string currKey_ = kAll;
  PageStacks pageStacks_;
  std::vector<std::string> tabKeys_;
  std::vector<std::string> searchTabKeys_;
  int currSearchTabIdx_ = 0;
  std::string lastSearched_;
  mutable Logger logger_;
  // Loads and listings still on their way when the source goes see it end.
  Lifetime lifetime_;
};

}  // namespace tw
