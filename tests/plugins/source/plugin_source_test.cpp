// Plugin sources end to end: the example plugins installed into a fresh
// application folder, loaded by the plugin manager into real workers, talking
// to the demo service on 127.0.0.1 and playing through the real player with a
// silent real-time sink.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/async/main_loop.h"
#include "core/utils/event_registrar.h"
#include "library/cache/file_cache.h"
#include "library/dialog_funcs.h"
#include "playback/autoplay_sources.h"
#include "playback/gst/gst_audio_player.h"
#include "playback/playback.h"
#include "plugins/lyrics/lyrics_plugin.h"
#include "plugins/manager/plugin_manager.h"
#include "support/captured_output.h"
#include "support/demo_service.h"
#include "support/temp_dir.h"

using namespace std::chrono_literals;
using nlohmann::json;

namespace tw {
namespace {

namespace fs = std::filesystem;

class NoDialogs : public DialogFuncs {
 public:
  void showAddToPlaylist(std::function<void(const std::string&)>,
                         std::function<void(const std::string&)>, Tracks) override {}
  void confirm(std::string, std::function<Task<void>()>, std::function<void()>) override {}
  void closeActions() override {}
};

class PluginSourceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("MARROWDECK_AUDIO_SINK", "fakesink sync=true", 1);
    service = new test::DemoService();
  }
  static void TearDownTestSuite() {
    delete service;
    service = nullptr;
  }

  void SetUp() override {
    test::beginCapture();
    playback = std::make_unique<Playback>(std::make_unique<GstAudioPlayer>(), [] {});
    autoplay = std::make_unique<AutoplaySources>([] {});
    pictures = std::make_unique<FileCache>((dir / "cache").string(), std::chrono::seconds(600));
    env.playback = playback.get();
    env.autoplay = autoplay.get();
    env.events = &events;
    env.pictureCache = pictures.get();
    env.updateAppState = [this] { ++appUpdates; };
    env.findMusicItem = [this](const std::string& id) { return playback->findMusicItem(id); };
    env.showSnackBar = [this](std::string message) { snackBars.push_back(std::move(message)); };
    env.isCurrentSource = [] { return true; };
    env.toThisSource = [this] {
      ++switches;
      return doneAsync();
    };
    playback->getSourceByMi = [this](const MusicItem& track) -> Source* {
      return manager ? manager->source(track.sourceId()).get() : nullptr;
    };
  }
  void TearDown() override {
    manager.reset();
    playback->dispose();
    output = test::endCapture();
  }

  fs::path installed() const { return dir / "plugins" / "installed"; }

  // Installs the example plugins (and any extra plugin folders) and loads them all.
  void load(js::WorkerOptions options = {}) {
    test::installExamplePlugin(installed(), "demo-source", service->url());
    test::installExamplePlugin(installed(), "demo-lyrics", service->url());
    manager = std::make_unique<PluginManager>((dir / "plugins").string(), env, options);
    auto loading = manager->loadInstalledPluginsAsync();
    loadedSources = runUntilDone(loading, 60s);
  }
  PluginSource& demo() { return *manager->source("demo-source"); }

  template <class T>
  auto run(Task<T>& task) {
    return runUntilDone(task, 30s);
  }
  json snippet(PluginSource& source, const std::string& code) {
    auto call = source.proxy().runCodeInAsyncFunc(code);
    return run(call);
  }
  std::string snippetError(PluginSource& source, const std::string& code) {
    try {
      json r = snippet(source, code);
      ADD_FAILURE() << "expected a failure, got " << r.dump();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }
  std::shared_ptr<MusicPageDescr> page() {
    return std::dynamic_pointer_cast<MusicPageDescr>(demo().currPage());
  }
  static bool allHavePictures(const SectionDescr& section) {
    for (const auto& item : section.itemlist)
      if (!item->picture()) return false;
    return true;
  }

  static test::DemoService* service;
  test::TempDir dir;
  EventRegistrar events;
  std::unique_ptr<Playback> playback;
  std::unique_ptr<AutoplaySources> autoplay;
  std::unique_ptr<FileCache> pictures;
  PluginSourceEnv env;
  std::unique_ptr<PluginManager> manager;
  std::vector<std::shared_ptr<Source>> loadedSources;
  std::vector<std::string> snackBars;
  int appUpdates = 0;
  int switches = 0;
  std::string output;
};

test::DemoService* PluginSourceTest::service = nullptr;

TEST_F(PluginSourceTest, TheExampleSourceBrowsesSearchesAndGoesBack) {
  load();
  ASSERT_EQ(manager->plugins().size(), 2u);
  for (const auto& info : manager->plugins())
    EXPECT_EQ(info.status, PluginInfoStatus::loaded) << info.id << ": " << info.errorText;
  ASSERT_EQ(loadedSources.size(), 1u);
  EXPECT_EQ(loadedSources[0]->sourceId(), "demo-source");
  EXPECT_EQ(manager->lyricsPluginId(), "demo-lyrics");

  auto choosing = demo().chooseSourceAsync();
  run(choosing);
  ASSERT_TRUE(page());
  EXPECT_EQ(page()->title, "Demo Music");
  ASSERT_EQ(page()->sectionlist.size(), 2u);
  EXPECT_EQ(page()->sectionlist[0].itemlist.size(), 3u);  // albums
  EXPECT_TRUE(page()->sectionlist[0].isBigTile);
  EXPECT_EQ(page()->sectionlist[1].itemlist.size(), 12u);  // tracks
  EXPECT_EQ(page()->sectionlist[1].header->title, "All tracks");
  EXPECT_EQ(page()->sectionlist[1].index, 1);
  auto track = std::dynamic_pointer_cast<MusicItem>(page()->sectionlist[1].itemlist[1]);
  ASSERT_TRUE(track);
  EXPECT_EQ(track->sourceId(), "demo-source");
  EXPECT_EQ(track->title(), "River 2");
  EXPECT_EQ(track->artistName(), "Copper Hill");
  EXPECT_EQ(demo().navType(), NavType::tabs);
  ASSERT_EQ(demo().getTabs().size(), 2u);
  EXPECT_EQ(demo().getTabs()[1].title, "Albums");
  EXPECT_EQ(demo().getTabs()[1].icon, IconName::vinyl_record);
  EXPECT_TRUE(demo().isShowSearch());
  EXPECT_TRUE(iterateMainLoopUntil(
      [&] {
        return allHavePictures(page()->sectionlist[0]) && allHavePictures(page()->sectionlist[1]);
      },
      20s));

  auto suggesting = demo().getSuggestionsAsync("Riv");
  EXPECT_EQ(run(suggesting), (std::vector<std::string>{"River 2"}));
  // Quotes, backslashes and line breaks reach the plugin unchanged.
  auto odd = demo().searchAsync("it's a \\ \"test\"\n");
  run(odd);
  EXPECT_EQ(page()->title, "Search: it's a \\ \"test\"\n");
  auto searching = demo().searchAsync("copper");
  run(searching);
  EXPECT_EQ(page()->title, "Search: copper");
  EXPECT_EQ(page()->sectionlist[0].itemlist.size(), 4u);
  EXPECT_EQ(demo().navType(), NavType::none);

  auto tab = demo().chooseTabAsync(1);
  run(tab);
  EXPECT_EQ(page()->title, "Albums");
  EXPECT_EQ(demo().currTabIdx(), 1);
  auto album = std::dynamic_pointer_cast<GroupItem>(page()->sectionlist[0].itemlist[2]);
  auto opening = demo().chooseGroupAsync(album);
  run(opening);
  EXPECT_EQ(page()->title, album->title());
  EXPECT_EQ(page()->sectionlist[0].itemlist.size(), 4u);
  ASSERT_TRUE(page()->wrapper);
  EXPECT_TRUE(iterateMainLoopUntil([&] { return page()->wrapper->hasPicture(); }, 20s));
  EXPECT_EQ(snippet(demo(), "return await marrowdeck.pages.id()"), "albums.1");
  EXPECT_TRUE(demo().canBack());
  EXPECT_FALSE(demo().back());
  EXPECT_EQ(page()->title, "Albums");
  EXPECT_FALSE(demo().canBack());
  EXPECT_TRUE(demo().back());  // one page: nothing to go back to
  EXPECT_EQ(page()->title, "Albums");
}

TEST_F(PluginSourceTest, TracksPlayAndActionsRunInThePlugin) {
  load();
  auto choosing = demo().chooseSourceAsync();
  run(choosing);
  NoDialogs dialogs;

  // The "Play all" button of the tracks' section header.
  auto& header = page()->sectionlist[1].header;
  ASSERT_TRUE(header && header->actionBtnDescr && header->actionBtnDescr->onTap);
  header->actionBtnDescr->onTap();
  ASSERT_TRUE(
      iterateMainLoopUntil([&] { return playback->playState() == PlayState::playing; }, 20s));
  EXPECT_EQ(playback->queue.length(), 12);
  auto current = playback->getCurrentMusicItem();
  ASSERT_TRUE(current);
  EXPECT_EQ(current->id(), "t0");
  EXPECT_EQ(current->url(), service->url() + "/audio/t0.wav");
  EXPECT_TRUE(
      iterateMainLoopUntil([&] { return playback->progressCounter().currMillisecs() > 300; }, 10s));

  // Item actions: built by the plugin, run in the plugin.
  auto building = demo().buildActionsAsync({1, page()->sectionlist[1].itemlist[1]}, 1);
  auto actions = run(building);
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0].text, "Show the album");
  EXPECT_EQ(actions[1].icon, IconName::heart);
  auto liking = actions[1].onTap(dialogs);
  run(liking);
  EXPECT_EQ(snackBars, (std::vector<std::string>{"Liked \"River 2\""}));
  EXPECT_EQ(json::parse(test::readFile(installed() / "demo-source" / "settings.json"))["liked"],
            json::parse(R"(["t1"])"));
  auto showing = actions[0].onTap(dialogs);
  run(showing);
  EXPECT_EQ(page()->title, "River Sessions");
  EXPECT_EQ(switches, 1);

  // A multiple selection reaches the plugin as the list of the items' own objects.
  const auto& tracks = page()->sectionlist[0].itemlist;
  SelectionMap selection{{"0", {{0, tracks[0]}, {2, tracks[2]}}}};
  bool cleared = false;
  auto multi = demo().buildMultiActionsAsync(selection, [&] { cleared = true; });
  auto multiActions = run(multi);
  ASSERT_EQ(multiActions.size(), 1u);
  EXPECT_EQ(multiActions[0].text, "Add 2 to the queue");
  auto adding = multiActions[0].onTap(dialogs);
  run(adding);
  EXPECT_TRUE(cleared);
  EXPECT_EQ(playback->queue.length(), 14);
  EXPECT_EQ(playback->queue.items()[13]->id(), tracks[2]->id());
}

TEST_F(PluginSourceTest, TheExampleLyricsPluginAnswersSyncedLyrics) {
  load();
  LyricsProvider* provider = manager->lyricsProvider();
  ASSERT_TRUE(provider);
  auto known = std::make_shared<MusicItem>(MusicItem::Fields{.id = "t1"});
  auto asking = provider->getLyricsAsync(known);
  auto lyrics = run(asking);
  ASSERT_TRUE(lyrics);
  EXPECT_TRUE(lyrics->isSynced);
  EXPECT_NE(lyrics->text.find("[00:02.00]Line 2 of River 2"), std::string::npos);
  EXPECT_EQ(lyrics->descr, "Demo service");
  auto unknown = std::make_shared<MusicItem>(MusicItem::Fields{.id = "/music/local.mp3"});
  auto none = provider->getLyricsAsync(unknown);
  EXPECT_FALSE(run(none));
}

TEST(LyricsAnswer, MalformedAnswersFailAndNullIsNoLyrics) {
  EXPECT_FALSE(lyricsFromAnswer(json()));
  auto plain = lyricsFromAnswer(json::parse(R"({"text": "la", "isSynced": false})"));
  ASSERT_TRUE(plain);
  EXPECT_EQ(*plain, (LyricsObj{"la", false, std::nullopt}));
  for (const char* bad : {R"("text")", R"({"isSynced": true})", R"({"text": "x"})",
                          R"({"text": 1, "isSynced": true})", R"({"text": "x", "isSynced": 1})",
                          R"({"text": "x", "isSynced": true, "descr": 5})"})
    EXPECT_THROW(lyricsFromAnswer(json::parse(bad)), std::runtime_error) << bad;
}

}  // namespace
}  // namespace tw
