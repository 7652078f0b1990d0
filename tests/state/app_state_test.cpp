// The application state over the real local source and the real playback
// stack: start-up with and without a command-line folder or file, navigation.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "library/fs_source/fs_source.h"
#include "playback/gst/gst_audio_player.h"
#include "playback/playback.h"
#include "state/app_state.h"
#include "support/captured_output.h"
#include "support/local_file_source.h"
#include "support/music_fixtures.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace tw {
namespace {

// The installed plugins as the plugin manager will hand them over.
class TestPluginHost : public PluginHost {
 public:
  explicit TestPluginHost(Playback& playback) : playback_(playback) {}
  // Plugin ids in load order; deletePlugin removes from it and loadPluginAsync throws for any id
  // missing from it.
  std::vector<std::string> installed;
  // Counts calls to checkPluginVersions so a test can see that start-up and reloads ask for a
  // version check.
  int versionChecks = 0;
  // A plugin whose loading waits for `gate` (a slow plugin).
  std::string slowId;
  // Stays open until the test calls complete(), which releases the plugin named by `slowId`.
  Completer<void> gate;

  // Walks `installed` in order and hands each new source to `onSourceLoaded` as soon as it exists,
  // so the app can show earlier plugins while later ones load; on reaching `slowId` it suspends on
  // `gate`, and every id after it waits too. Example: {"a-fast", "b-slow"} reports "a-fast" at
  // once, then blocks until the test completes the gate.
  Task<std::vector<std::shared_ptr<Source>>> loadInstalledPluginsAsync(
      SourceLoaded onSourceLoaded) override {
    std::vector<std::shared_ptr<Source>> out;
    for (const auto& id : installed) {
      if (id == slowId) {
        auto waiting = gate.wait();
        co_await waiting;
      }
      // The source is a local-file source whose source id is the plugin id, which is what the
      // tests compare against currentSource().sourceId().
      out.push_back(make(id));
      onSourceLoaded(out.back());
    }
    co_return out;
  }
  std::string lyricsPluginId() const override { return ""; }
  Task<void> checkForUpdatesAsync() override { co_return; }
  void checkPluginVersions() override { ++versionChecks; }
  std::string pluginsText() const override { return toText(installed); }
  // Returns false for an id that is not installed; the second deletion of "gone" relies on this.
  bool deletePlugin(const std::string& id) override {
    auto it = std::find(installed.begin(), installed.end(), id);
    if (it == installed.end()) return false;
    installed.erase(it);
    return true;
  }
  Task<std::shared_ptr<Source>> loadPluginAsync(std::string id) override {
    if (std::find(installed.begin(), installed.end(), id) == installed.end())
      throw std::runtime_error("not installed: " + id);
    co_return make(id);
  }

 private:
  std::shared_ptr<Source> make(const std::string& id) {
    return std::make_shared<test::LocalFileSource>(id);
  }
  Playback& playback_;
};

class AppStateTest : public ::testing::Test {
 protected:
  // The environment is set before Playback and Config exist: the GStreamer "fakesink sync=true"
  // sink lets tracks play at real speed with no audio device, and XDG_DATA_HOME points the config
  // at a temporary folder whose config.json names `music`, holding one song, as the music folder;
  // `other` holds one different file for the temporary source.
  void SetUp() override {
    setenv("MARROWDECK_AUDIO_SINK", "fakesink sync=true", 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    test::beginCapture();
    fs::create_directories(music);
    fs::create_directories(other);
    fs::copy_file(test::mp3Fixture("cbr-v24-cover.mp3"), music / "song.mp3");
    fs::copy_file(test::mp3Fixture("v1-only.mp3"), other / "old.mp3");
    fs::create_directories(dir / "data" / "org.tunewright");
    test::writeFile(dir / "data" / "org.tunewright" / "config.json",
                    Json{{"musicSourceDir", music.string()}}.dump());
    playback = std::make_unique<Playback>(std::make_unique<GstAudioPlayer>(), [] {});
  }
  // `state` is reset before `playback` is disposed because AppState was built on a reference to
  // `*playback`.
  void TearDown() override {
    state.reset();
    playback->dispose();
    test::endCapture();
    unsetenv("XDG_DATA_HOME");
  }
  // config.init() runs after cliArgs is set so it sees them; the main loop is then pumped for up
  // to 30 seconds until AppState reports its start-up finished.
  void start(std::vector<std::string> args, PluginHost* plugins = nullptr) {
    config.cliArgs = std::move(args);
    config.init();
    state = std::make_unique<AppState>(config, *playback, plugins);
    ASSERT_TRUE(iterateMainLoopUntil([&] { return state->isInitDone(); }, 30s));
  }

  test::TempDir dir;
  // These paths are built from `dir`, which is declared before them and so is already set when
  // they are initialised.
  fs::path music = dir / "music";
  fs::path other = dir / "other";
  Config config;
  std::unique_ptr<Playback> playback;
  std::unique_ptr<AppState> state;
};

TEST_F(AppStateTest, NoArgumentsOnlyTheLocalSourceAndNothingPlays) {
  start({});
  EXPECT_EQ(state->sources().size(), 1u);
  EXPECT_EQ(state->currentSource().sourceId(), "FsSource");
  EXPECT_TRUE(state->isSourceReady);
  EXPECT_TRUE(playback->isIdle());
  EXPECT_EQ(state->fsSource().musicItems().size(), 1u);
  EXPECT_FALSE(state->equalizer().eqSettings().empty());
  EXPECT_TRUE(fs::is_directory(config.pluginsInstalledDir()));
}

// A folder other than the music folder becomes a temporary source with all four tabs.
TEST_F(AppStateTest, ADifferentFolderBecomesTheTemporarySource) {
  start({other.string()});
  EXPECT_EQ(state->currentSource().sourceId(), "TempFsSource");
  EXPECT_EQ(state->tempFsSource()->musicItems().size(), 1u);
  EXPECT_EQ(state->tempFsSource()->getTabs().size(), 4u);
  EXPECT_TRUE(playback->isIdle());
}

TEST_F(AppStateTest, TheMusicFolderItselfMakesNoTemporarySource) {
  // The trailing slash still counts as the music folder, so no second source appears.
  start({music.string() + "/"});
  EXPECT_EQ(state->sources().size(), 1u);
}

TEST_F(AppStateTest, AFileIsShownAloneAndPlaysOnceStartedUp) {
  start({(other / "old.mp3").string()});
  EXPECT_EQ(state->currentSource().sourceId(), "TempFsSource");
  // A single file gives a source with only a tracks tab, and it starts playing without a tap.
  EXPECT_EQ(state->tempFsSource()->getTabs().size(), 1u);  // tracks only
  ASSERT_TRUE(
      iterateMainLoopUntil([&] { return playback->playState() == PlayState::playing; }, 10s));
  EXPECT_EQ(playback->getCurrentMusicItem()->filepath(), (other / "old.mp3").string());
}

TEST_F(AppStateTest, TabsWrapAroundAndBackFollowsTheLayers) {
  start({});
  auto& fsSource = state->fsSource();
  // From tab 0, going back wraps to the last of the four tabs (index 3), and going forward from 3
  // wraps to 0.
  state->toPrevTab();
  ASSERT_TRUE(iterateMainLoopUntil([&] { return fsSource.currTabIdx() == 3; }, 5s));
  state->toNextTab();
  ASSERT_TRUE(iterateMainLoopUntil([&] { return fsSource.currTabIdx() == 0; }, 5s));

  bool sheetClosed = false;
  state->closeQueueSheet = [&] { sheetClosed = true; };
  // A size of 1.0 marks the queue sheet open; back() then uses the press to close it through
  // closeQueueSheet and returns false.
  state->onQueueSheetSize(1.0);
  EXPECT_TRUE(state->isQueueSheetOpen);
  EXPECT_TRUE(state->canBack());
  EXPECT_FALSE(state->back());
  EXPECT_TRUE(sheetClosed);
  state->onQueueSheetSize(0.4);

  // Closing the playback page takes an open queue sheet down with it.
  sheetClosed = false;
  state->onQueueSheetSize(1.0);
  // While the controls sheet is fully open the queue sheet stays; shrinking the controls sheet to
  // 0.1 closes the queue sheet as well.
  state->onControlsSheetSize(1.0, 0.1);
  EXPECT_FALSE(sheetClosed);
  state->onControlsSheetSize(0.1, 0.1);
  EXPECT_TRUE(sheetClosed);
  state->onQueueSheetSize(0);

  // On the appearance page back() returns true and leaves the page as it is.
  state->currAppPage = Pages::appearance;
  EXPECT_TRUE(state->back());
  EXPECT_EQ(state->currAppPage, Pages::appearance);
  state->currAppPage = Pages::settings;
  // On a settings sub-page back() returns to "Main" and returns false.
  state->settings.currSubPage = "Log";
  EXPECT_FALSE(state->back());
  EXPECT_EQ(state->settings.currSubPage, "Main");
}

TEST_F(AppStateTest, SidebarListsPagesThenSourcesByIdAndFindsTracks) {
  start({other.string()});
  auto taps = state->getSidebarButtonOnTaps();
  ASSERT_EQ(taps.size(), 6u);  // four pages, FsSource, TempFsSource
  // Index 4 is the first source after the four page buttons; sources sort by id, so "FsSource"
  // comes before "TempFsSource".
  taps[4]();
  ASSERT_TRUE(iterateMainLoopUntil([&] { return state->isSourceReady; }, 10s));
  EXPECT_EQ(state->currentSource().sourceId(), "FsSource");
  EXPECT_EQ(state->currAppPage, Pages::source);

  auto song = (music / "song.mp3").string();
  // Only items on the current source's page are found; old.mp3 belongs to the temporary source.
  EXPECT_TRUE(state->findMusicItem(song));  // on the current page
  EXPECT_FALSE(state->findMusicItem((other / "old.mp3").string()));
}

TEST_F(AppStateTest, PickingAMusicFolderRescansIt) {
  start({});
  bool done = false;
  // The folder is taken by value and the flag by reference, so `done` turns true only after
  // loadFromDirectoryAsync has finished and returned true.
  auto picking = [](AppState& app, std::string folder, bool& loaded) -> Task<void> {
    auto loading = app.loadFromDirectoryAsync(std::move(folder));
    loaded = co_await loading;
  }(*state, other.string(), done);
  runUntilDone(picking, 20s);
  EXPECT_TRUE(done);
  EXPECT_EQ(config.musicDir, other.string());
  EXPECT_EQ(state->fsSource().musicItems().front()->filepath(), (other / "old.mp3").string());
}

TEST_F(AppStateTest, TapsOpenGroupsOrQueueTheSectionAndPlay) {
  fs::copy_file(test::mp3Fixture("untagged.mp3"), music / "b-untagged.mp3");
  fs::copy_file(test::mp3Fixture("vbr-noxing.mp3"), music / "c-vbr.mp3");
  start({});
  auto tap = [&](int index, int section) {
    auto tapping = state->tapItemAsync(index, section);
    runUntilDone(tapping, 10s);
  };
  auto allTracks = state->fsSource().musicItems();
  ASSERT_EQ(allTracks.size(), 3u);

  // Places outside the page change nothing.
  for (auto [index, section] : std::vector<std::pair<int, int>>{{-1, -1}, {3, -1}, {0, 987}})
    tap(index, section);
  EXPECT_TRUE(playback->isIdle());
  EXPECT_EQ(playback->queue.length(), 0);

  // Any offset other than -1 will do; the tap must reset it so the queue list shows the playing
  // track.
  state->queueScrollOffset = 50;
  // Section -1 is the "All" list: the tap queues all three tracks and starts at index 1.
  tap(1, -1);  // the second track of "All"
  ASSERT_TRUE(
      iterateMainLoopUntil([&] { return playback->playState() == PlayState::playing; }, 10s));
  EXPECT_EQ(playback->queue.length(), 3);
  EXPECT_EQ(playback->queue.currentIdx(), 1);
  EXPECT_EQ(playback->getCurrentMusicItem(), allTracks[1]);
  EXPECT_EQ(state->queueScrollOffset, -1);  // the queue list goes back to the playing track

  // On the artists' tab a tap opens the artist's page.
  auto choosing = state->chooseTabAsync(2);
  runUntilDone(choosing);
  const auto depth = state->currentSource().currPageStack().size();
  tap(0, -1);
  EXPECT_EQ(state->currentSource().currPageStack().size(), depth + 1);
  EXPECT_EQ(playback->queue.length(), 3);  // the queue stays
}

TEST_F(AppStateTest, PluginSourcesJoinTheSidebarAndSurviveReloads) {
  TestPluginHost plugins(*playback);
  plugins.installed = {"Alpha-plugin"};
  start({}, &plugins);
  ASSERT_EQ(state->sources().size(), 2u);
  auto taps = state->getSidebarButtonOnTaps();
  // "Alpha-plugin" sorts before "FsSource" because "A" precedes "F", so the plugin is the first
  // button after the four pages.
  taps[4]();  // sorted by id: the plugin comes before "FsSource"
  ASSERT_TRUE(iterateMainLoopUntil([&] { return state->isSourceReady; }, 5s));
  EXPECT_EQ(state->currentSource().sourceId(), "Alpha-plugin");

  auto reloadingOne = state->reloadPlugin({"Alpha-plugin", "js:source"});
  runUntilDone(reloadingOne);
  EXPECT_EQ(state->currentSource().sourceId(), "Alpha-plugin");

  // With nothing installed the reload drops the current plugin source and falls back to the local
  // source.
  plugins.installed.clear();  // the current plugin was removed
  auto reloading = state->reloadPlugins();
  runUntilDone(reloading);
  EXPECT_EQ(state->currentSource().sourceId(), "FsSource");
  EXPECT_EQ(state->sources().size(), 1u);
  EXPECT_GE(plugins.versionChecks, 2);
}

TEST_F(AppStateTest, DeletingAPluginTakesItsTracksOutOfTheQueue) {
  TestPluginHost plugins(*playback);
  plugins.installed = {"gone", "kept"};
  start({}, &plugins);
  // Every track points at the same real song file so it can play; only the source id differs.
  auto track = [&](const std::string& id, const std::string& sourceId) {
    return std::make_shared<MusicItem>(MusicItem::Fields{
        .id = id, .filepath = (music / "song.mp3").string(), .sourceId = sourceId});
  };
  struct Case {
    std::vector<std::string> queueSources;  // the first one plays
    std::vector<std::string> left;
    PlayState after;
  } cases[] = {
      // What remains plays on from where the deleted track was.
      {{"gone", "kept", "gone", "FsSource"}, {"kept", "FsSource"}, PlayState::playing},
      // Nothing remains: playback stops.
      {{"gone", "gone"}, {}, PlayState::idle},
  };
  // Each case reinstalls both plugins and reloads, since the previous case deleted "gone".
  for (const auto& c : cases) {
    plugins.installed = {"gone", "kept"};
    auto reloading = state->reloadPlugins();
    runUntilDone(reloading);
    PlaybackQueue::Items queue;
    for (std::size_t i = 0; i < c.queueSources.size(); ++i)
      queue.push_back(track("t" + std::to_string(i), c.queueSources[i]));
    playback->load(queue);
    auto playing = playback->playByIdx_n(0);
    runUntilDone(playing, 10s);
    ASSERT_EQ(playback->playState(), PlayState::playing);

    auto deleting = state->deletePluginAsync("gone");
    EXPECT_TRUE(runUntilDone(deleting, 10s));
    std::vector<std::string> left;
    for (const auto& item : playback->queue.items()) left.push_back(item->sourceId());
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(playback->playState(), c.after);
    EXPECT_EQ(state->sources().count("gone"), 0u);
    EXPECT_EQ(state->sources().count("kept"), 1u);
  }
  // "gone" is no longer installed, so the host refuses and the deletion reports false.
  auto deletingAgain = state->deletePluginAsync("gone");
  EXPECT_FALSE(runUntilDone(deletingAgain, 10s));
}

TEST_F(AppStateTest, APluginSourceJoinsTheSidebarWithoutWaitingForSlowerPlugins) {
  TestPluginHost plugins(*playback);
  plugins.installed = {"a-fast", "b-slow"};
  plugins.slowId = "b-slow";
  // AppState is built here without start() so the test can look at it before start-up finishes.
  config.init();
  state = std::make_unique<AppState>(config, *playback, &plugins);
  // "a-fast" must appear while "b-slow" is still held by the gate.
  ASSERT_TRUE(iterateMainLoopUntil([&] { return state->sources().count("a-fast") > 0; }, 30s));
  EXPECT_EQ(state->sources().count("b-slow"), 0u);
  EXPECT_TRUE(state->isSourceReady);  // the local source did not wait either
  // Four pages plus the local source and "a-fast".
  EXPECT_EQ(state->getSidebarButtonOnTaps().size(), 4u + 2u);
  plugins.gate.complete();
  ASSERT_TRUE(iterateMainLoopUntil([&] { return state->isInitDone(); }, 30s));
  EXPECT_EQ(state->sources().count("b-slow"), 1u);
}

}  // namespace
}  // namespace tw
