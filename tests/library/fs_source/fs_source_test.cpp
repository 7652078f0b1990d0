// The local-folder source over real music files in a temporary folder.

#include "library/fs_source/fs_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/model/dialog_funcs.h"
#include "core/texts/lang.h"
#include "library/fs/files.h"
#include "playback/gst/gst_audio_player.h"
#include "playback/playback.h"
#include "state/play_commands.h"
#include "support/captured_output.h"
#include "support/music_fixtures.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace tw {
namespace {

// Remembers what the actions asked of the dialogs.
class RecordingDialogs : public DialogFuncs {
 public:
  // Stores both callbacks and the offered tracks, so a test can later act as the user picking an
  // existing or a new playlist.
  void showAddToPlaylist(std::function<void(const std::string&)> add,
                         std::function<void(const std::string&)> addNew,
                         Tracks tracklist) override {
    onAdd = std::move(add);
    onNewPlaylist = std::move(addNew);
    offered = std::move(tracklist);
  }
  // Keeps every heading asked for, along with the latest confirm and cancel callbacks, which the
  // test then calls itself.
  void confirm(std::string heading, std::function<Task<void>()> confirmed,
               std::function<void()> cancelled) override {
    headings.push_back(std::move(heading));
    onConfirm = std::move(confirmed);
    onCancel = std::move(cancelled);
  }
  // Counts the calls, so tests can check how often an action asked for closing.
  void closeActions() override { ++closed; }

  std::function<void(const std::string&)> onAdd, onNewPlaylist;
  Tracks offered;
  std::vector<std::string> headings;
  std::function<Task<void>()> onConfirm;
  std::function<void()> onCancel;
  int closed = 0;
};

// Each test gets a fresh source over an empty music folder in a temporary directory, with a real
// GStreamer player and counters for the source's three callbacks.
class FsSourceTest : public ::testing::Test {
 protected:
  // Playback goes to a fake sink, so no audio device is needed, and sync=true makes it run at
  // clock pace. The variable is set once, before any player is created.
  static void SetUpTestSuite() { setenv("MARROWDECK_AUDIO_SINK", "fakesink sync=true", 1); }

  void SetUp() override {
    // This is set before cfg.init() and the source are created, so whatever they store under
    // XDG_DATA_HOME lands in the temporary folder.
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    test::beginCapture();
    cfg.init();
    fs::create_directories(music);
    // Each object is built after what it refers to: commands hold playback, and the source holds
    // commands.
    playback = std::make_unique<Playback>(std::make_unique<GstAudioPlayer>(), [] {});
    commands = std::make_unique<PlayCommands>(*playback, nullptr);
    // Both folders given are the music folder. The three callbacks only count their calls in
    // reloads, toSources and notified.
    source = std::make_unique<FsSource>(
        "FsSource", FsSource::Folders{music.string(), music.string()}, *commands, cfg,
        [this]() -> Task<void> {
          ++reloads;
          co_return;
        },
        [this]() -> Task<void> {
          ++toSources;
          co_return;
        },
        [this] { ++notified; });
  }
  void TearDown() override {
    // The duration pass of the last load still refers to the source's loader.
    auto& loader = source->loader();
    EXPECT_TRUE(iterateMainLoopUntil(
        [&] { return loader.isDurationPassDone(loader.loadGeneration()); }, 60s));
    // The source is destroyed before playback is disposed, and capture ends last, so messages from
    // both end up in output.
    source.reset();
    playback->dispose();
    output = test::endCapture();
    unsetenv("XDG_DATA_HOME");
  }

  // A real .m4a with these tags as music/<file>.
  void addTrack(const std::string& file, const std::string& title, const std::string& artist,
                const std::string& album) {
    // The fixture's name comes from a hash of the three tags, so distinct tag sets get distinct
    // fixture files and equal ones share a name.
    auto key = std::hash<std::string>{}(title + "|" + artist + "|" + album);
    fs::copy_file(
        test::m4aFixture("fs-" + std::to_string(key) + ".m4a", title, artist, album, false),
        music / file);
  }
  // Runs a task on the main loop for up to 60 s and returns its result.
  template <class T>
  T run(Task<T>& task) {
    return runUntilDone(task, 60s);
  }
  void run(Task<void>& task) { runUntilDone(task, 60s); }
  void choose() {
    auto t = source->chooseSourceAsync();
    run(t);
  }
  void tab(int index) {
    auto t = source->chooseTabAsync(index);
    run(t);
  }
  MusicPageDescr& page() { return static_cast<MusicPageDescr&>(*source->currPage()); }
  // Lists the titles in the current page's first item list, in display order.
  std::vector<std::string> titles() {
    std::vector<std::string> out;
    for (auto& item : page().firstItemlistOrEmpty()) out.push_back(item->title());
    return out;
  }
  // Finds a group on the current page by title; a miss fails the test and returns null.
  std::shared_ptr<GroupItem> group(const std::string& title) {
    for (auto& item : page().firstItemlistOrEmpty())
      if (item->title() == title) return std::dynamic_pointer_cast<GroupItem>(item);
    ADD_FAILURE() << "no group " << title;
    return nullptr;
  }
  void open(const std::string& title) {
    auto t = source->chooseGroupAsync(group(title));
    run(t);
  }
  // Looks a track up among all the source's items, not only the ones on the current page.
  std::shared_ptr<MusicItem> track(const std::string& title) {
    for (auto& item : source->musicItems())
      if (item->title() == title) return item;
    ADD_FAILURE() << "no track " << title;
    return nullptr;
  }
  // sectionIndex 0 is the page's list. The tests pass -1 for queue entries and for a group acted
  // on from its own page.
  std::vector<ItemAction> actions(std::shared_ptr<Item> item, int sectionIndex = 0, int index = 0) {
    auto t = source->buildActionsAsync(IndexedItem{index, std::move(item)}, sectionIndex);
    return run(t);
  }
  // Runs the action with the given text against the recording dialogs, failing the test if no such
  // action is offered.
  void tap(const std::vector<ItemAction>& list, const std::string& text) {
    for (auto& action : list)
      if (action.text == text) {
        auto t = action.onTap(dialogs);
        run(t);
        return;
      }
    ADD_FAILURE() << "no action " << text;
  }
  static bool has(const std::vector<ItemAction>& list, const std::string& text) {
    for (auto& action : list)
      if (action.text == text) return true;
    return false;
  }

  test::TempDir dir;
  fs::path music = dir / "music";
  Config cfg;
  std::unique_ptr<Playback> playback;
  std::unique_ptr<PlayCommands> commands;
  std::unique_ptr<FsSource> source;
  RecordingDialogs dialogs;
  int reloads = 0, toSources = 0, notified = 0;
  std::string output;
};

// Titles sort without regard to case, so beta sits between Alpha and Gamma. A duration of 0 sorts
// first ascending and last descending.
TEST_F(FsSourceTest, AllPageInEverySortOrderAndNoRescanOfAnUnchangedFolder) {
  addTrack("b.m4a", "beta", "Ann", "One");
  addTrack("a.m4a", "Alpha", "Ann", "One");
  addTrack("g.m4a", "Gamma", "Bob", "Two");
  choose();
  EXPECT_EQ(source->errorText(), "");
  EXPECT_EQ(page().title, lang().Tracks);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Alpha", "beta", "Gamma"}));
  // The first scan makes the load generation 1.
  EXPECT_EQ(source->loader().loadGeneration(), 1);
  EXPECT_EQ(source->getSortBy(), SortBy::titleAsc);
  auto sortItems = source->buildSortItems();
  ASSERT_EQ(sortItems.size(), 4u);
  EXPECT_EQ(sortItems[3], (std::pair{SortBy::durationDesc, lang().Duration}));

  track("Alpha")->setDuration(0s);  // not known yet
  track("beta")->setDuration(5s);
  track("Gamma")->setDuration(9s);
  const std::vector<std::pair<SortBy, std::vector<std::string>>> cases = {
      {SortBy::titleDesc, {"Gamma", "beta", "Alpha"}},
      {SortBy::durationAsc, {"Alpha", "beta", "Gamma"}},
      {SortBy::durationDesc, {"Gamma", "beta", "Alpha"}},
      {SortBy::titleAsc, {"Alpha", "beta", "Gamma"}},
  };
  for (const auto& [by, expected] : cases) {
    // Each change of sort order reloads the page exactly once.
    int reloadCount = page().reloadCount;
    source->setSortItem(by);
    EXPECT_EQ(source->getSortBy(), by);
    EXPECT_EQ(titles(), expected) << toString(by);
    EXPECT_EQ(page().reloadCount, reloadCount + 1);
  }

  // Back on the source with nothing changed: no new load.
  choose();
  EXPECT_EQ(source->loader().loadGeneration(), 1);
  // A new file makes choosing the source scan again, and reloadAsync scans even when nothing
  // changed, raising the generation each time.
  addTrack("d.m4a", "Delta", "Bob", "Two");
  choose();
  EXPECT_EQ(source->loader().loadGeneration(), 2);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Alpha", "beta", "Delta", "Gamma"}));
  auto reloading = source->reloadAsync();
  run(reloading);
  EXPECT_EQ(source->loader().loadGeneration(), 3);
}

// Group ids are the tab name, then "__", then the group title. splitGroupId splits at the first
// "__", so an artist called x__y survives the round trip.
TEST_F(FsSourceTest, AlbumsAndArtistsGroupsWithUnderscoresInNames) {
  addTrack("1.m4a", "One", "x__y", "b");
  addTrack("2.m4a", "Two", "x__y", "A");
  addTrack("3.m4a", "Three", "Other", "C");
  choose();
  tab(3);
  EXPECT_EQ(page().title, lang().Albums);
  // Album titles also sort without regard to case.
  EXPECT_EQ(titles(), (std::vector<std::string>{"A", "b", "C"}));
  EXPECT_EQ(group("b")->id(), "Albums__b");

  tab(2);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Other", "x__y"}));
  auto artist = group("x__y");
  EXPECT_EQ(artist->id(), "Artists__x__y");
  EXPECT_EQ(FsSource::splitGroupId(artist->id()),
            (std::pair<std::string, std::string>{"Artists", "x__y"}));
  // getTracklistFromGroup returns both tracks by x__y and none by Other.
  EXPECT_EQ(source->getTracklistFromGroup(*artist), (FsSource::Tracks{track("One"), track("Two")}));

  open("x__y");
  EXPECT_TRUE(source->canBack());
  EXPECT_EQ(titles(), (std::vector<std::string>{"One", "Two"}));
  ASSERT_TRUE(page().wrapper);
  EXPECT_EQ(page().wrapper->title, "x__y");
  EXPECT_EQ(page().wrapper->subtitle, "2 " + lang().songs);
  EXPECT_EQ(page().props["groupId"], "Artists__x__y");
  // A group's page offers no sort order.
  EXPECT_FALSE(source->getSortBy());

  // false here means back moved to the earlier artists list.
  EXPECT_FALSE(source->back());
  EXPECT_EQ(titles(), (std::vector<std::string>{"Other", "x__y"}));
  EXPECT_TRUE(source->back());  // nothing left to go back to here
}

TEST_F(FsSourceTest, PlaylistsFavouritesFirstAndMissingFilesDropped) {
  addTrack("a.m4a", "Song A", "Ann", "One");
  addTrack("b.m4a", "Song B", "Ann", "One");
  choose();
  auto& handler = source->playlistHandler();
  // The Playlists tab lists these next to the hand-written Mix.m3u.
  for (auto name : {"Zed", "abc"}) handler.createPlaylist(name);
  handler.favouritesAddMis_n({track("Song B")});
  test::writeFile(music / "Mix.m3u", "#EXTM3U\na.m4a\ngone.m4a\n");

  tab(1);
  // __favourites__ stays first in both directions; the other names sort without regard to case.
  EXPECT_EQ(titles(), (std::vector<std::string>{"__favourites__", "abc", "Mix", "Zed"}));
  source->setSortItem(SortBy::titleDesc);
  EXPECT_EQ(titles(), (std::vector<std::string>{"__favourites__", "Zed", "Mix", "abc"}));
  source->setSortItem(SortBy::titleAsc);
  EXPECT_EQ(group("__favourites__")->id(), "Playlists____favourites__");

  // Opening the playlist drops the line for the missing gone.m4a and writes the file back without
  // it.
  open("Mix");
  EXPECT_EQ(titles(), (std::vector<std::string>{"Song A"}));
  auto rewritten = test::readFile(music / "Mix.m3u");
  EXPECT_NE(rewritten.find("a.m4a"), std::string::npos);
  EXPECT_EQ(rewritten.find("gone.m4a"), std::string::npos);
  ASSERT_TRUE(handler.openPlaylist());
  EXPECT_EQ(handler.openPlaylist()->title, "Mix");

  EXPECT_FALSE(source->back());
  open("__favourites__");
  EXPECT_EQ(titles(), (std::vector<std::string>{"Song B"}));
}

TEST_F(FsSourceTest, SearchTabsGroupFromResultsAndBackTwice) {
  addTrack("1.m4a", "Hello World", "Singer", "First");
  addTrack("2.m4a", "Quiet", "Hellos", "Second");
  addTrack("3.m4a", "Nothing", "Zed", "Third");
  choose();
  source->playlistHandler().savePlaylistFromTracklist("Greetings", {track("Hello World")});
  source->playlistHandler().savePlaylistFromTracklist("Other", {track("Nothing")});
  tab(1);

  // Search ignores case and replaces the usual tabs with search tabs.
  auto searching = source->searchAsync("hELLo");
  run(searching);
  EXPECT_EQ(source->navType(), NavType::searchTabs);
  EXPECT_TRUE(source->isShowSearch());
  EXPECT_TRUE(source->canBack());
  EXPECT_EQ(page().title, lang().Search);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Hello World"}));

  // Search tabs are visited as playlists, albums, then artists. The artists tab lists both Hellos,
  // whose name matches, and Singer, whose track title matches.
  const std::vector<std::pair<int, std::vector<std::string>>> tabs = {
      {1, {"Greetings"}}, {3, {"First"}}, {2, {"Hellos", "Singer"}}};
  for (const auto& [index, expected] : tabs) {
    auto choosing = source->chooseSearchTabAsync(index);
    run(choosing);
    EXPECT_EQ(source->currSearchTabIdx(), index);
    EXPECT_EQ(titles(), expected) << index;
  }

  // Opening a group from the results leaves search mode. Two steps back return first to the search
  // tabs, then to the Playlists tab the test began on.
  open("Singer");
  EXPECT_EQ(source->navType(), NavType::none);
  EXPECT_FALSE(source->isShowSearch());
  EXPECT_EQ(titles(), (std::vector<std::string>{"Hello World"}));

  EXPECT_FALSE(source->back());
  EXPECT_EQ(source->navType(), NavType::searchTabs);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Hellos", "Singer"}));
  EXPECT_FALSE(source->back());
  EXPECT_EQ(source->navType(), NavType::tabs);
  EXPECT_EQ(source->currTabIdx(), 1);
  EXPECT_EQ(page().title, lang().Playlists);
  EXPECT_FALSE(source->canBack());

  // Suggestions: tracks, then playlists, artists and albums.
  auto one = source->getSuggestionsAsync("h");
  // A single letter gives no suggestion list at all, while a longer query with no match gives an
  // empty list.
  EXPECT_FALSE(run(one));
  auto two = source->getSuggestionsAsync("LO");
  EXPECT_EQ(run(two), (std::vector<std::string>{"Hello World", "Hellos"}));
  auto none = source->getSuggestionsAsync("qq");
  EXPECT_EQ(run(none), std::vector<std::string>{});
}

TEST_F(FsSourceTest, ToArtistFromATabAndFromSearch) {
  addTrack("1.m4a", "Hello World", "Singer", "First");
  addTrack("2.m4a", "Quiet", "Hellos", "Second");
  choose();
  // The TapArtistTitle event moves to the Artists tab, stacks that artist's page and calls the
  // toSources callback once.
  auto tapping =
      source->triggerEventAsync("TapArtistTitle", Json{{"musicItem", track("Quiet")->toJson()}});
  run(tapping);
  EXPECT_EQ(toSources, 1);
  EXPECT_EQ(source->currTabIdx(), 2);
  EXPECT_EQ(source->currPageStack().size(), 2u);
  EXPECT_EQ(page().props["groupId"], "Artists__Hellos");
  EXPECT_EQ(titles(), (std::vector<std::string>{"Quiet"}));
  // Again from another artist's page: that page is replaced, not stacked.
  tap(actions(track("Hello World")), lang().To_artist);
  EXPECT_EQ(source->currPageStack().size(), 2u);
  EXPECT_EQ(page().props["groupId"], "Artists__Singer");

  // From search, To artist leaves search mode, and each later one replaces the artist page. Every
  // route to an artist, four here, calls toSources once.
  auto searching = source->searchAsync("o");
  run(searching);
  tap(actions(track("Quiet")), lang().To_artist);
  EXPECT_EQ(source->navType(), NavType::none);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Quiet"}));
  tap(actions(track("Hello World")), lang().To_artist);
  EXPECT_EQ(source->currPageStack().size(), 2u);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Hello World"}));
  EXPECT_EQ(toSources, 4);
  EXPECT_GE(dialogs.closed, 3);
}

TEST_F(FsSourceTest, TrackActionsLikeDislikeAndDeleteWithConfirmation) {
  addTrack("a.m4a", "Song A", "Ann", "One");
  addTrack("b.m4a", "Song B", "Ann", "One");
  choose();
  auto songA = track("Song A");
  auto list = actions(songA);
  // An item that is not in favourites offers Like but not Dislike, and the other way round once
  // liked.
  EXPECT_FALSE(has(list, lang().Dislike));
  EXPECT_FALSE(has(list, lang().Remove_from_playlist));  // not on a playlist page
  tap(list, lang().Like);
  EXPECT_TRUE(source->playlistHandler().favouritesMiExists(*songA));
  list = actions(songA);
  EXPECT_FALSE(has(list, lang().Like));
  tap(list, lang().Dislike);
  EXPECT_FALSE(source->playlistHandler().favouritesMiExists(*songA));

  tap(actions(songA), lang().Add_to_playlist);
  ASSERT_TRUE(dialogs.onNewPlaylist);
  EXPECT_EQ(dialogs.offered, (FsSource::Tracks{songA}));
  // Naming a new playlist Fresh in the dialog creates it, holding the track's file path.
  dialogs.onNewPlaylist("Fresh");
  EXPECT_EQ(source->playlistHandler().fsPlaylist().getPlaylistFilepaths("Fresh"),
            std::vector<std::string>{*songA->filepath()});

  // Cancelled: the file stays.
  tap(actions(songA), lang().Delete);
  ASSERT_EQ(dialogs.headings, std::vector<std::string>{lang().Delete_this_song__q});
  dialogs.onCancel();
  EXPECT_TRUE(fs::exists(music / "a.m4a"));
  // Confirmed from the queue: the file, its queue entry, then a reload.
  playback->load({track("Song B"), songA});
  tap(actions(songA, -1, 1), lang().Delete);
  int closedBefore = dialogs.closed;
  auto confirming = dialogs.onConfirm();
  run(confirming);
  EXPECT_FALSE(fs::exists(music / "a.m4a"));
  EXPECT_EQ(dialogs.closed, closedBefore + 1);
  EXPECT_EQ(playback->queue.items(), (PlaybackQueue::Items{track("Song B")}));
  EXPECT_EQ(reloads, 1);

  // Several selected, one of them twice (list and queue).
  auto songB = track("Song B");
  int cleared = 0;
  SelectionMap selection = {{"0", {IndexedItem{0, songB}}}, {"-1", {IndexedItem{0, songB}}}};
  auto building = source->buildMultiActionsAsync(selection, [&] { ++cleared; });
  auto multi = run(building);
  tap(multi, lang().Delete);
  // The same song is selected twice, once in the list and once in the queue; the heading shows (1)
  // and [ 2 ] for those counts.
  EXPECT_EQ(dialogs.headings.back(), lang().Delete_these_songs__q + " (1) [ 2 ]");
  auto confirmingMany = dialogs.onConfirm();
  run(confirmingMany);
  // The selection-clearing callback runs once after the deletion, which also empties the queue and
  // triggers a second reload.
  EXPECT_EQ(cleared, 1);
  EXPECT_FALSE(fs::exists(music / "b.m4a"));
  EXPECT_TRUE(playback->queue.items().empty());
  EXPECT_EQ(reloads, 2);
}

TEST_F(FsSourceTest, GroupActionsReachTheQueueAndPlaylistsCanBeRenamedOrDeleted) {
  addTrack("a.m4a", "Song A", "Ann", "One");
  addTrack("b.m4a", "Song B", "Ann", "One");
  addTrack("c.m4a", "Song C", "Cat", "Two");
  choose();
  tab(2);
  auto ann = group("Ann");
  auto list = actions(ann);
  EXPECT_FALSE(has(list, lang().Delete_playlist));
  // Add to queue appends the artist's tracks in order.
  tap(list, lang().Add_to_queue);
  EXPECT_EQ(playback->queue.items(), (PlaybackQueue::Items{track("Song A"), track("Song B")}));
  tap(actions(group("Cat")), lang().Play_next);
  // Nothing is playing: "next" is the start of the queue.
  EXPECT_EQ(playback->queue.items(),
            (PlaybackQueue::Items{track("Song C"), track("Song A"), track("Song B")}));

  source->playlistHandler().savePlaylistFromTracklist("Old", {track("Song A"), track("Song B")});
  tab(1);
  EXPECT_FALSE(has(actions(group("Old")), lang().Modify_playlist));  // only on its page
  open("Old");
  // Built by hand with the playlist's id, so the action is asked for as for the group on its own
  // page, section -1, where Modify playlist appears.
  auto old = std::make_shared<GroupItem>(
      GroupItem::Fields{.id = "Playlists__Old", .title = "Old", .sourceId = "FsSource"});
  tap(actions(old, -1), lang().Modify_playlist);
  EXPECT_TRUE(page().isModifyPlaylist);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Song A", "Song B"}));

  // Ending the edit with a new title and reversed items renames the file and keeps the new order.
  // The page leaves edit mode and points at the renamed playlist.
  Json data = {{"title", "New"},
               {"itemlist", Json::array({track("Song B")->toJson(), track("Song A")->toJson()})}};
  auto ending = source->triggerEventAsync("ModifyPlaylistEnd", data);
  run(ending);
  EXPECT_FALSE(fs::exists(music / "Old.m3u"));
  EXPECT_FALSE(page().isModifyPlaylist);
  EXPECT_EQ(page().props["groupId"], "Playlists__New");
  EXPECT_EQ(page().wrapper->title, "New");
  EXPECT_EQ(titles(), (std::vector<std::string>{"Song B", "Song A"}));

  // Removing the second entry of the open playlist.
  tap(actions(track("Song A"), 0, 1), lang().Remove_from_playlist);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Song B"}));

  // Deleting the playlist on screen goes back to the list first.
  auto renamed = std::make_shared<GroupItem>(
      GroupItem::Fields{.id = "Playlists__New", .title = "New", .sourceId = "FsSource"});
  // Deleting removes the file and pops the playlist page, leaving an empty Playlists list.
  tap(actions(renamed, -1), lang().Delete_playlist);
  EXPECT_FALSE(fs::exists(music / "New.m3u"));
  EXPECT_EQ(source->currPageStack().size(), 1u);
  EXPECT_TRUE(titles().empty());
}

TEST_F(FsSourceTest, AVanishedGroupPageFallsBackAndAnEmptyFolderSaysSo) {
  addTrack("a.m4a", "Song A", "Ann", "One");
  choose();
  source->playlistHandler().savePlaylistFromTracklist("Temp", {track("Song A")});
  tab(1);
  open("Temp");
  ASSERT_EQ(source->currPageStack().size(), 2u);
  fs::remove(music / "Temp.m3u");  // e.g. removed by a sync
  // Reloading a page whose playlist file is gone falls back to the tab's list.
  source->loadCurrPage();
  EXPECT_EQ(source->currPageStack().size(), 1u);
  EXPECT_EQ(page().title, lang().Playlists);
  EXPECT_TRUE(titles().empty());

  fs::remove(music / "a.m4a");
  // With no music left, the scan reports the folder as empty and clears the item list.
  auto reloading = source->reloadAsync();
  run(reloading);
  EXPECT_EQ(source->errorText(),
            fillPlaceholder(lang().phrase__no_music_in_folder, music.string()));
  EXPECT_TRUE(source->musicItems().empty());
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

TEST_F(FsSourceTest, SingleFileTemporarySourceShowsOnlyThatTrack) {
  addTrack("a.m4a", "Song A", "Ann", "One");
  addTrack("b.m4a", "Song B", "Ann", "One");
  // A second source with its own id, no-op callbacks and the same folders.
  FsSource temp(
      "TempFsSource", FsSource::Folders{music.string(), music.string()}, *commands, cfg,
      []() -> Task<void> { co_return; }, []() -> Task<void> { co_return; }, [] {});
  // The given file list takes the place of the folder listing, and only the Tracks tab is kept,
  // among both the normal and the search tabs.
  temp.setFileList({(music / "b.m4a").string()});
  temp.useOnlyTracksTab();
  auto choosing = temp.chooseSourceAsync();
  run(choosing);
  ASSERT_EQ(temp.musicItems().size(), 1u);
  auto only = temp.musicItems()[0];
  EXPECT_EQ(only->title(), "Song B");
  EXPECT_EQ(only->sourceId(), "TempFsSource");  // playback hands it back to this source
  EXPECT_EQ(temp.getTabs().size(), 1u);
  EXPECT_EQ(temp.getSearchTabs(), std::vector<std::string>{lang().Tracks});
  auto building = temp.buildActionsAsync(IndexedItem{0, only}, 0);
  EXPECT_FALSE(has(run(building), lang().To_artist));  // no artists tab to go to
  // temp is destroyed at the end of this test, so its duration pass must finish first, as TearDown
  // ensures for the fixture's source.
  EXPECT_TRUE(iterateMainLoopUntil(
      [&] { return temp.loader().isDurationPassDone(temp.loader().loadGeneration()); }, 60s));
}

TEST_F(FsSourceTest, AVanishedOrUnreadableFolderKeepsWhatWasThereAndDeletingAGoneFileOnlyWarns) {
  addTrack("a.m4a", "Alpha", "Artist", "Album");
  choose();
  ASSERT_EQ(source->musicItems().size(), 1u);

  // The file goes away behind the player's back: deleting it only warns.
  auto alpha = track("Alpha");
  fs::remove(music / "a.m4a");
  tap(actions(alpha), lang().Delete);
  auto confirmed = dialogs.onConfirm();
  run(confirmed);
  // Capture is ended to read the warning, then started again so TearDown still has a capture to
  // end.
  EXPECT_NE(test::endCapture().find("Not ok while deleting"), std::string::npos);
  test::beginCapture();
  EXPECT_EQ(reloads, 0);

  // The whole folder goes away: choosing the source changes nothing.
  fs::remove_all(music);
  // Choosing the source after its folder is gone keeps the items already loaded.
  choose();
  EXPECT_EQ(source->musicItems().size(), 1u);

  // A file where the folder was is not scanned at all.
  test::writeFile(music, "not a folder");
  // With a file in the folder's place, the reload neither throws nor changes the items.
  auto skipped = source->reloadAsync();
  EXPECT_NO_THROW(run(skipped));
  EXPECT_EQ(source->musicItems().size(), 1u);
  fs::remove(music);

  // A listing that fails (a file, which even root cannot list) reaches the
  // caller from the workers as such.
  fs::create_directories(music);
  const auto notAFolder = (dir / "not-a-folder").string();
  test::writeFile(notAFolder, "not a folder");
  // The replacement ignores the folder it is given and always lists the plain file.
  source->setFetchMusicFiles(
      [notAFolder](const std::string&) { return fetchMusicFiles(notAFolder); });
  auto reloading = source->reloadAsync();
  EXPECT_THROW(run(reloading), FetchDirectoryFilesException);
  fs::remove_all(music);
}

TEST_F(FsSourceTest, ReinitStartsOverAndTheCacheCanBeDeleted) {
  addTrack("a.m4a", "Alpha", "Artist", "Album");
  choose();
  tab(3);
  open("Album");
  ASSERT_TRUE(source->canBack());
  auto& loader = source->loader();
  // Waits for the duration pass before reinit, so no pass of the old load is still running when
  // the source starts over.
  ASSERT_TRUE(iterateMainLoopUntil(
      [&] { return loader.isDurationPassDone(loader.loadGeneration()); }, 30s));
  int generation = loader.loadGeneration();

  // reinitAsync returns to the first tab with no stacked pages, and scans again.
  auto reinit = source->reinitAsync();
  run(reinit);
  EXPECT_EQ(source->currTabIdx(), 0);
  EXPECT_FALSE(source->canBack());
  EXPECT_GT(loader.loadGeneration(), generation);  // scanned again
  EXPECT_EQ(titles(), (std::vector<std::string>{"Alpha"}));

  ASSERT_TRUE(iterateMainLoopUntil(
      [&] { return loader.isDurationPassDone(loader.loadGeneration()); }, 30s));
  // deleteCachedFilesInfoConfig reports true only when there was a cache file to remove.
  EXPECT_TRUE(source->deleteCachedFilesInfoConfig());
  EXPECT_FALSE(source->deleteCachedFilesInfoConfig());  // nothing left to delete
}

}  // namespace
}  // namespace tw
