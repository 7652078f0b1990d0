// Plugin sources end to end: the example plugins installed into a fresh
// application folder, loaded by the plugin manager into real workers, talking
// to the demo service on 127.0.0.1 and playing through the real player with a
// silent real-time sink.

#include <glib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/async/main_loop.h"
#include "core/model/dialog_funcs.h"
#include "core/stores/file_cache.h"
#include "core/utils/event_registrar.h"
#include "playback/autoplay_sources.h"
#include "playback/gst/gst_audio_player.h"
#include "playback/playback.h"
#include "plugins/lyrics/lyrics_plugin.h"
#include "plugins/manager/plugin_manager.h"
#include "support/captured_output.h"
#include "support/demo_service.h"
#include "support/no_dialogs.h"
#include "support/temp_dir.h"

using namespace std::chrono_literals;
using nlohmann::json;

namespace tw {
namespace {

namespace fs = std::filesystem;

using test::NoDialogs;

class PluginSourceTest : public ::testing::Test {
 protected:
  // The audio sink is chosen through the environment before any player is built. One demo service
  // serves every test in the suite and is freed after the last one.
  static void SetUpTestSuite() {
    setenv("MARROWDECK_AUDIO_SINK", "fakesink sync=true", 1);
    service = new test::DemoService();
  }
  static void TearDownTestSuite() {
    delete service;
    service = nullptr;
  }

  // Builds the environment the manager hands to plugin sources. Its callbacks record into fixture
  // fields: app-state refreshes are counted, snack-bar texts and source switches are stored, every
  // source counts as the current one, and a switch completes at once.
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
    env.isCurrentSource = [](const std::string&) { return true; };
    env.toSource = [this](std::string id) {
      switches.push_back(std::move(id));
      return doneAsync();
    };
    // Looks up the plugin source named by the track; before load() or after the manager is reset
    // there is none, so nullptr is returned.
    playback->getSourceByMi = [this](const MusicItem& track) -> Source* {
      return manager ? manager->source(track.sourceId()).get() : nullptr;
    };
  }
  void TearDown() override {
    // The manager and its workers go before the player is disposed, and the capture ends last so
    // both shutdowns are captured.
    manager.reset();
    playback->dispose();
    output = test::endCapture();
  }

  fs::path installed() const { return dir / "plugins" / "installed"; }

  // Installs the example plugins (and any extra plugin folders) and loads them all.
  void load(js::WorkerOptions options = {}) {
    // Loads every folder under installed(), including plugins that BadPluginTest tests write
    // before calling load(). loadedSources receives only the sources; the lyrics plugin is not
    // among them.
    test::installExamplePlugin(installed(), "demo-source", service->url());
    test::installExamplePlugin(installed(), "demo-lyrics", service->url());
    manager = std::make_unique<PluginManager>((dir / "plugins").string(), env, options);
    auto loading = manager->loadInstalledPluginsAsync();
    loadedSources = runUntilDone(loading, 60s);
  }
  // Dereferenced without a check: call only after load() has loaded demo-source.
  PluginSource& demo() { return *manager->source("demo-source"); }

  template <class T>
  auto run(Task<T>& task) {
    return runUntilDone(task, 30s);
  }
  json snippet(PluginSource& source, const std::string& code) {
    // Runs the code in the plugin's own worker as the body of an async function; the returned
    // value comes back as JSON and a thrown error as an exception.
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
    // Null when there is no current page or it is not a music page.
    return std::dynamic_pointer_cast<MusicPageDescr>(demo().currPage());
  }
  static bool allHavePictures(const SectionDescr& section) {
    // An empty section counts as having all its pictures.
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
  std::vector<std::string> switches;
  std::string output;
};

test::DemoService* PluginSourceTest::service = nullptr;

TEST_F(PluginSourceTest, TheExampleSourceBrowsesSearchesAndGoesBack) {
  load();
  // Two plugins loaded, one source: the lyrics plugin is reported separately through
  // lyricsPluginId().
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
  // Pictures arrive asynchronously, so the main loop is turned until every item of both sections
  // has one, for at most 20 seconds.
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
  // The search page shows no tab navigation, unlike the home page.
  EXPECT_EQ(demo().navType(), NavType::none);

  auto tab = demo().chooseTabAsync(1);
  run(tab);
  EXPECT_EQ(page()->title, "Albums");
  EXPECT_EQ(demo().currTabIdx(), 1);
  auto album = std::dynamic_pointer_cast<GroupItem>(page()->sectionlist[0].itemlist[2]);
  // Opens the third album of the "Albums" tab, whose page lists 4 tracks; the wrapper's picture
  // also loads asynchronously.
  auto opening = demo().chooseGroupAsync(album);
  run(opening);
  EXPECT_EQ(page()->title, album->title());
  EXPECT_EQ(page()->sectionlist[0].itemlist.size(), 4u);
  ASSERT_TRUE(page()->wrapper);
  EXPECT_TRUE(iterateMainLoopUntil([&] { return page()->wrapper->hasPicture(); }, 20s));
  EXPECT_EQ(snippet(demo(), "return await marrowdeck.pages.id()"), "albums.1");
  EXPECT_TRUE(demo().canBack());
  // back() returns false when it went back a page and true when the stack already holds a single
  // page, as the next assertions show.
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
  // The header's "Play all" button queues all 12 tracks of the section and starts the first, "t0",
  // from the service's address.
  header->actionBtnDescr->onTap();
  ASSERT_TRUE(
      iterateMainLoopUntil([&] { return playback->playState() == PlayState::playing; }, 20s));
  EXPECT_EQ(playback->queue.length(), 12);
  auto current = playback->getCurrentMusicItem();
  ASSERT_TRUE(current);
  EXPECT_EQ(current->id(), "t0");
  EXPECT_EQ(current->url(), service->url() + "/audio/t0.wav");
  // More than 300 ms of progress shows the sink is consuming audio in real time.
  EXPECT_TRUE(
      iterateMainLoopUntil([&] { return playback->progressCounter().currMillisecs() > 300; }, 10s));

  // Item actions: built by the plugin, run in the plugin.
  auto building = demo().buildActionsAsync({1, page()->sectionlist[1].itemlist[1]}, 1);
  // The plugin builds three actions for "River 2"; "Like" shows a snack bar and stores the id "t1"
  // in the plugin's settings.json, and "Show the album" opens the album page through a source
  // switch.
  auto actions = run(building);
  ASSERT_EQ(actions.size(), 3u);
  EXPECT_EQ(actions[0].text, "Show the album");
  EXPECT_EQ(actions[1].icon, IconName::download);
  EXPECT_EQ(actions[2].icon, IconName::heart);
  auto liking = actions[2].onTap(dialogs);
  run(liking);
  EXPECT_EQ(snackBars, (std::vector<std::string>{"Liked \"River 2\""}));
  EXPECT_EQ(json::parse(test::readFile(installed() / "demo-source" / "settings.json"))["liked"],
            json::parse(R"(["t1"])"));
  auto showing = actions[0].onTap(dialogs);
  run(showing);
  EXPECT_EQ(page()->title, "River Sessions");
  EXPECT_EQ(switches, (std::vector<std::string>{"demo-source"}));

  // A multiple selection reaches the plugin as the list of the items' own objects.
  const auto& tracks = page()->sectionlist[0].itemlist;
  // Keyed by the section's index as text, with two selected items at indices 0 and 2; adding them
  // grows the queue from 12 to 14, with tracks[2] last, and runs the callback that clears the
  // selection.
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

// Whatever screen shows a menu, its callbacks leave "actionsPool" once the
// menu's actions are gone: menus opened again and again do not pile up.
TEST_F(PluginSourceTest, TheActionsPoolIsFreedWhenEveryMenuIsGone) {
  load();
  auto choosing = demo().chooseSourceAsync();
  run(choosing);
  NoDialogs dialogs;
  const IndexedItem item{1, page()->sectionlist[1].itemlist[1]};
  // -1 means the pool does not exist at all, not merely that it is empty.
  auto poolSize = [&] {
    return snippet(demo(),
                   "const p = marrowdeck._poolManager.getPool('actionsPool');\n"
                   "return p ? p.functions.size : -1;")
        .get<int>();
  };
  auto buildMenu = [&] {
    auto building = demo().buildActionsAsync(item, 1);
    return run(building);
  };

  // 25 menus whose actions are dropped at once leave no pool behind.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(buildMenu().size(), 3u);
  EXPECT_EQ(poolSize(), -1);

  // A menu opened while another is still up: the older one going first
  // leaves the newer one's actions working.
  auto older = buildMenu();
  auto newer = buildMenu();
  // Two live menus of 3 actions give 6 functions; clearing the older one keeps all 6, and the pool
  // goes only when the newer one is cleared too, after its "Like" still works.
  EXPECT_EQ(poolSize(), 6);
  older.clear();
  EXPECT_EQ(poolSize(), 6);
  auto liking = newer[2].onTap(dialogs);  // "Like"
  run(liking);
  EXPECT_EQ(snackBars.size(), 1u);
  newer.clear();
  EXPECT_EQ(poolSize(), -1);

  // The menu of a multiple selection, and one that fails to build.
  const auto& tracks = page()->sectionlist[0].itemlist;
  for (int i = 0; i < 5; ++i) {
    auto multi = demo().buildMultiActionsAsync({{"0", {{0, tracks[0]}}}}, nullptr);
    EXPECT_EQ(run(multi).size(), 1u);
  }
  // The second action is an empty object, so the whole menu is refused and comes back empty, and
  // no pool is left either.
  snippet(demo(), "plugin.buildActionsAsync = async () => [{text: 'x', callback: () => 1}, {}];");
  EXPECT_TRUE(buildMenu().empty());
  EXPECT_EQ(poolSize(), -1);
}

TEST_F(PluginSourceTest, TheExampleLyricsPluginAnswersSyncedLyrics) {
  load();
  LyricsProvider* provider = manager->lyricsProvider();
  ASSERT_TRUE(provider);
  // Track "t1" is known to the demo service; a local file path is not and gets no lyrics instead
  // of an error.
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
  // The view keeps its provider across a reload of the plugin.
  auto reloading = manager->loadPluginAsync("demo-lyrics");
  run(reloading);
  // Reloading the plugin keeps the same provider object, which answers with equal lyrics
  // afterwards.
  EXPECT_EQ(manager->lyricsProvider(), provider);
  auto again = provider->getLyricsAsync(known);
  EXPECT_EQ(run(again), lyrics);
}

TEST(LyricsAnswer, MalformedAnswersFailAndNullIsNoLyrics) {
  // A null answer means no lyrics; "text" and "isSynced" are required with exact types, and
  // "descr" is optional but must be a string.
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

namespace tw {
namespace {

constexpr const char* kManifest = R"({"type": "%TYPE%", "title": "T", "version": "1.0.0",
  "minimum_app_version": "1.0.0", "permissions": ["net"]})";

class BadPluginTest : public PluginSourceTest {
 protected:
  void install(const std::string& id, const std::string& script,
               const std::string& type = "js:source") {
    std::string manifest = kManifest;
    // Replaces the 6 characters of "%TYPE%" with the plugin's type.
    manifest.replace(manifest.find("%TYPE%"), 6, type);
    fs::create_directories(installed() / id);
    test::writeFile(installed() / id / "info.json", manifest);
    test::writeFile(installed() / id / "script.js", script);
  }
  const PluginInfo& info(const std::string& id) {
    for (const auto& p : manager->plugins())
      if (p.id == id) return p;
    throw std::runtime_error("no plugin " + id);
  }
  // Ends the capture and starts a new one at once, so a later call sees only newer output and
  // TearDown still finds a capture to end.
  std::string capturedSoFar() {
    std::string out = test::endCapture();
    test::beginCapture();
    return out;
  }
};

TEST_F(BadPluginTest, PluginsThatFailToLoadAreErroredAndTheOthersKeepWorking) {
  install("a-throws-at-load", "throw new Error('boom at load');");
  install("b-no-init", "globalThis.plugin = {};");
  install("c-init-throws",
          "globalThis.plugin = { async initAsync() { throw new Error('init failed'); } };");
  install("d-other-type", "globalThis.plugin = { async initAsync() {} };", "js:theme");
  load();
  struct Case {
    const char* id;
    const char* error;
  } cases[] = {{"a-throws-at-load", "Plugin errored loading"},
               {"b-no-init", "initAsync"},
               {"c-init-throws", "init failed"},
               {"d-other-type", "Unknown plugin type \"js:theme\""}};
  // Each of the four broken plugins is errored with its reason, has no source and logs its own
  // line, while demo-source still loads and works.
  std::string out = capturedSoFar();
  for (const auto& c : cases) {
    EXPECT_EQ(info(c.id).status, PluginInfoStatus::errored) << c.id;
    EXPECT_NE(info(c.id).errorText.find(c.error), std::string::npos) << info(c.id).errorText;
    EXPECT_FALSE(manager->source(c.id));
    EXPECT_NE(out.find(std::string("Exception while creating Plugin source \"") + c.id + "\": "),
              std::string::npos)
        << c.id;
  }
  EXPECT_NE(out.find("boom at load"), std::string::npos);
  EXPECT_EQ(info("demo-source").status, PluginInfoStatus::loaded);
  auto choosing = demo().chooseSourceAsync();
  run(choosing);
  EXPECT_EQ(page()->title, "Demo Music");

  // Reloading one plugin gives a fresh source; a plugin that is gone fails.
  auto old = manager->source("demo-source");
  auto reloading = manager->loadPluginAsync("demo-source");
  auto fresh = run(reloading);
  EXPECT_TRUE(fresh);
  EXPECT_NE(fresh, old);
  // "../demo-source" does not name a plugin folder, so the reload fails; reloading a plugin whose
  // init throws fails as well.
  auto missing = manager->loadPluginAsync("../demo-source");
  EXPECT_THROW(run(missing), std::runtime_error);
  auto errored = manager->loadPluginAsync("c-init-throws");
  EXPECT_THROW(run(errored), std::runtime_error);
}

TEST_F(BadPluginTest, APluginHandsThePlayerAByteStreamOrFailsTheTrackWhenItChoosesNothing) {
  install("e-bytes",
          "globalThis.plugin = { async initAsync() {},\n"
          "  async setPlaybackSourceAsync(track) {\n"
          "    await marrowdeck._PS('playback.setByteStreamSourceAsync', track);\n"
          "    await marrowdeck._PS('playback.pushBufferAsync', [1, 2, 3]);\n"
          "  } };");
  install("f-nothing",
          "globalThis.plugin = { async initAsync() {}, async setPlaybackSourceAsync() {} };");
  load();

  auto track = MusicItem::fromJson(Json::parse(R"({"id":"b1","title":"Bytes"})"), "e-bytes");
  auto asking = manager->source("e-bytes")->playbackInputAsync(track);
  PlaybackInput input = run(asking);
  EXPECT_EQ(input.kind, PlaybackInput::Kind::byteStream);
  ASSERT_TRUE(input.stream);
  // Pushed before the player opened the stream: the bytes wait for it.
  EXPECT_EQ(input.stream->waitingBytes(), 3u);

  auto none = MusicItem::fromJson(Json::parse(R"({"id":"n1"})"), "f-nothing");
  // f-nothing's setPlaybackSourceAsync returns without choosing a URL or a stream, so the track
  // fails instead of playing.
  auto failing = manager->source("f-nothing")->playbackInputAsync(none);
  try {
    run(failing);
    ADD_FAILURE() << "a plugin that chose nothing played";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("chose no URL or byte stream"), std::string::npos)
        << e.what();
  }
  // Bytes pushed with no stream open fail the host call.
  EXPECT_NE(snippetError(*manager->source("f-nothing"),
                         "await marrowdeck._PS('playback.pushBufferAsync', [1]);")
                .find("No byte stream is open"),
            std::string::npos);
}

TEST_F(BadPluginTest, MalformedObjectsAndArgumentsFailTheHostCallWithTheReason) {
  load();
  auto choosing = demo().chooseSourceAsync();
  run(choosing);
  const std::string push = "await marrowdeck._PS('currPageStack.pushAsync', ";
  const std::string music = "{type: 'music', title: 'x', sectionlist: ";
  // 2 ** 31 is 2147483648, one past the largest 32-bit int; -(2 ** 31) - 1 is one below the
  // smallest; 2 ** 32 + 1 would wrap to 1.
  struct Case {
    std::string code;
    const char* error;
  } cases[] = {
      {push + "{type: 'foo', sectionlist: []})", "Wrong branch: foo"},
      {push + "{title: 'x', sectionlist: []})", "has no \"type\""},
      {push + music + "[{listType: 'x', itemlist: [], rowsCount: -1}]})", "Wrong type name \"x\""},
      {push + music + "[{listType: 'tracklist', itemlist: []}]})", "has no \"rowsCount\""},
      {push + music + "[{listType: 'tracklist', itemlist: [{title: 'no id'}], rowsCount: -1}]})",
       "\"id\""},
      {push + music + "[], actionBtn: {text: 'x', icon: 'rocket', _callbackName: 'c'}})",
       "Wrong icon name \"rocket\""},
      {push + music + "[], actionBtn: {text: 'x'}})", "has no \"_callbackName\""},
      {push + music + "[], attrs: {isShowSearch: 'yes'}})", "must be a bool"},
      // Integers past an int would wrap to another index or count.
      {push + music + "[{listType: 'tracklist', itemlist: [], rowsCount: 2 ** 31}]})",
       "\"rowsCount\" of the section must be an int"},
      {push + music + "[], attrs: {tabsNav: {type: 'tabs', tabs: [], index: -(2 ** 31) - 1}}})",
       "\"index\" of the \"tabsNav\" attribute must be an int"},
      {"await marrowdeck._PS('currTabIdx_setAsync', 2 ** 32 + 1)", "must be an int"},
      {push + "{type: 'webView', url: 'https://example.org/'})", "Web pages cannot be shown"},
      {push + "{type: 'controls'})", "has no \"controls\""},
      {"await marrowdeck._PS('tabs_setAsync', 5)", "The tabs must be a list"},
      {"await marrowdeck._PS('currTabIdx_setAsync', 'a')", "must be an int"},
      {"await marrowdeck._PS('playback.stopWithAsync', 'stopped')", "Wrong name \"stopped\""},
      {"await marrowdeck._PS('queue.getTrackAsync', 99)", "No queue entry 99"},
      {"await marrowdeck._PS('queue.removeRange', {start: 0})", "\"end\""},
      {"await marrowdeck._PS('WebView.runJavaScriptReturningResultAsync', '1')", "no web view"},
      {"await marrowdeck._PS('readAssetAsync', {path: 'tunewright_js_libs/URL.js'})",
       "\"read\" permission"},
      {"await marrowdeck.runtime.fs.readFile('info.json')", "\"read\" permission"},
  };
  for (const auto& c : cases) {
    std::string error = snippetError(demo(), c.code);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.code << "\n -> " << error;
  }
  // Nothing changed, and the source still works.
  EXPECT_EQ(demo().currPageStack().size(), 1u);
  EXPECT_EQ(page()->title, "Demo Music");
  EXPECT_EQ(snippet(demo(), "return await marrowdeck._PS('WebView.isSupportedAsync')"), false);
  auto suggesting = demo().getSuggestionsAsync("Mor");
  EXPECT_EQ(run(suggesting), (std::vector<std::string>{"Morning 1"}));
}

// A plugin method that is missing or throws fails the operation the user
// started with the plugin's reason; the menu and group builders only log.
TEST_F(BadPluginTest, MissingOrThrowingPluginMethodsFailWithTheReason) {
  load();
  auto choosing = demo().chooseSourceAsync();
  run(choosing);
  // Patches the live plugin object: one method is removed, two throw, and two answer with values
  // of the wrong shape.
  snippet(demo(),
          "delete plugin.searchAsync;\n"
          "plugin.chooseTabAsync = async () => { throw new Error('tab broke'); };\n"
          "plugin.chooseGroupAsync = async () => { throw new Error('group broke'); };\n"
          "plugin.buildActionsAsync = async () => 'not a list';\n"
          "plugin.getSuggestionsAsync = async () => ({not: 'a list'});");
  auto failure = [&](Task<void>& task) -> std::string {
    try {
      run(task);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "no failure";
  };
  auto searching = demo().searchAsync("x");
  EXPECT_NE(failure(searching).find("searchAsync"), std::string::npos);
  auto tab = demo().chooseTabAsync(1);
  EXPECT_NE(failure(tab).find("tab broke"), std::string::npos);

  // A throwing group builder does not fail the task; the error is only logged, as the checks on
  // the captured output show.
  auto group = demo().chooseGroupAsync(std::make_shared<GroupItem>(GroupItem::Fields{.id = "g"}));
  run(group);
  auto building = demo().buildActionsAsync({0, page()->sectionlist[1].itemlist[0]}, 1);
  EXPECT_TRUE(run(building).empty());
  auto suggesting = demo().getSuggestionsAsync("x");
  // An answer that is not a list gives no suggestions instead of an error.
  EXPECT_FALSE(run(suggesting).has_value());
  const std::string out = capturedSoFar();
  EXPECT_NE(out.find("chooseGroupAsync: "), std::string::npos);
  EXPECT_NE(out.find("group broke"), std::string::npos);
  EXPECT_NE(out.find("buildActionsAsync: "), std::string::npos);

  // The page is as it was and the plugin answers the next call.
  EXPECT_EQ(page()->title, "Demo Music");
  EXPECT_EQ(snippet(demo(), "return 1 + 1"), 2);
}

TEST_F(BadPluginTest, FileReadsStayInsideThePluginFolder) {
  load();
  auto& lyrics = manager->lyricsPlugin("demo-lyrics")->proxy();
  // A link inside the plugin's folder that points outside it; reads through it must be refused.
  fs::create_symlink("/etc", installed() / "demo-lyrics" / "etc");
  auto read = [&](const std::string& path) {
    auto call = lyrics.runCodeInAsyncFunc("return await marrowdeck.runtime.fs.readFile(" +
                                          json(path).dump() + ")");
    return run(call);
  };
  EXPECT_EQ(read("server.txt"), service->url());
  for (auto [path, error] : {std::pair{"/etc/passwd", "is absolute"},
                             {"../demo-source/settings.json", "(\"..\")"},
                             {"etc/passwd", "through a link"}}) {
    try {
      read(path);
      ADD_FAILURE() << path << " was read";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << path << ": " << e.what();
    }
  }
}

TEST_F(BadPluginTest, CallsPendingWhileTheirPluginReloadsEndWithAnError) {
  // Each call waits on something that does not come soon: a promise nothing
  // settles, a timer ten minutes away.
  install("waits", R"(globalThis.plugin = {
    async initAsync() {},
    async searchAsync(text) { await new Promise(() => {}); },
    async getSuggestionsAsync(text) {
      await new Promise((resolve) => setTimeout(resolve, 600000));
      return ['late'];
    },
  };)");
  install("waits-lyrics",
          "globalThis.plugin = { async initAsync() {},"
          "async getLyricsAsync(track) { await new Promise(() => {}); } };",
          "js:lyrics");
  load();
  auto searching = manager->source("waits")->searchAsync("x");
  auto suggesting = manager->source("waits")->getSuggestionsAsync("y");
  auto lyrics = manager->lyricsPlugin("waits-lyrics")
                    ->getLyricsAsync(std::make_shared<MusicItem>(
                        MusicItem::Fields{.id = "t", .sourceId = "waits"}));
  // Ten non-blocking turns of the main loop put the three calls under way before the reloads
  // begin.
  for (int i = 0; i < 10; ++i) g_main_context_iteration(nullptr, FALSE);

  auto reloading = manager->loadPluginAsync("waits");
  auto reloadingLyrics = manager->loadPluginAsync("waits-lyrics");
  EXPECT_TRUE(run(reloading));
  run(reloadingLyrics);
  EXPECT_TRUE(manager->lyricsPlugin("waits-lyrics"));
  auto failure = [&](auto& task) -> std::string {
    try {
      run(task);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "no failure";
  };
  // The pending calls end with a "shut down" error once their worker is replaced, instead of
  // waiting forever.
  EXPECT_NE(failure(searching).find("shut down"), std::string::npos);
  EXPECT_NE(failure(suggesting).find("shut down"), std::string::npos);
  EXPECT_NE(failure(lyrics).find("shut down"), std::string::npos);

  // The reloaded plugin answers.
  snippet(*manager->source("waits"), "plugin.getSuggestionsAsync = async (t) => [t + '!'];");
  auto again = manager->source("waits")->getSuggestionsAsync("z");
  EXPECT_EQ(run(again), (std::vector<std::string>{"z!"}));
}

TEST_F(BadPluginTest, ARunawaySnippetFailsAtTheTimeLimitAndThePlayerGoesOn) {
  install("spin", R"(globalThis.plugin = {
    async initAsync() {},
    async searchAsync(text) { for (;;) {} },
    async getSuggestionsAsync(text) { return [text + '!']; },
  };)");
  js::WorkerOptions options;
  // With a 1.5 s call limit the endless loop in searchAsync is cut off.
  options.callTimeLimit = std::chrono::milliseconds(1500);
  load(options);
  auto spin = manager->source("spin");
  ASSERT_TRUE(spin);
  auto searching = spin->searchAsync("x");
  bool mainLoopRan = false;
  g_timeout_add(
      100, [](gpointer flag) { return *static_cast<bool*>(flag) = true, G_SOURCE_REMOVE; },
      &mainLoopRan);
  EXPECT_THROW(run(searching), std::exception);
  EXPECT_TRUE(mainLoopRan);
  // The same source answers its next call after the runaway one failed.
  auto suggesting = spin->getSuggestionsAsync("y");
  EXPECT_EQ(run(suggesting), (std::vector<std::string>{"y!"}));
  auto choosing = demo().chooseSourceAsync();
  run(choosing);
  EXPECT_EQ(page()->title, "Demo Music");
}

TEST_F(PluginSourceTest, PageStacksFollowTheirRules) {
  load();
  EXPECT_EQ(demo().currPage(), nullptr);
  // Until the plugin picks a stack that exists, reads log the wrong name.
  snippet(demo(), "await marrowdeck._PS('currPageStackName_setAsync', 'nowhere')");
  // A stack name that does not exist reads as length 0 and logs the wrong name instead of failing.
  EXPECT_EQ(snippet(demo(), "return await marrowdeck._PS('currPageStack.length_getAsync')"), 0);
  snippet(demo(), "await marrowdeck.pages.use('home')");
  auto choosing = demo().chooseSourceAsync();
  run(choosing);
  // pop() on a single-page stack returns false and keeps the page.
  EXPECT_EQ(snippet(demo(), "return await marrowdeck.pages.pop()"), false);
  EXPECT_EQ(demo().currPageStack().size(), 1u);
  // A page's destructor runs when it leaves by back(), not when its stack is replaced.
  snippet(demo(), "await marrowdeck.pages.push({type: 'music', title: 'second', sectionlist: []})");
  int destructed = 0;
  demo().currPage()->destructor = [&] { ++destructed; };
  EXPECT_EQ(snippet(demo(), "return await marrowdeck.pages.pop()"), true);
  EXPECT_EQ(destructed, 1);
  snippet(demo(), "await marrowdeck.pages.push({type: 'music', title: 'third', sectionlist: []})");
  demo().currPage()->destructor = [&] { ++destructed; };
  // Replacing the stacks empties them without running the destructor of the page they held: the
  // count stays at 1.
  snippet(demo(), "await marrowdeck._PS('initPageStacksAsync', ['home'])");
  EXPECT_EQ(demo().currPageStack().size(), 0u);
  EXPECT_EQ(destructed, 1);

  snippet(demo(), "await marrowdeck._PS('navType_setAsync', 'Tabs')");
  // "Tabs" sets nothing; only the tabsNav attribute below switches the source to tab navigation.
  EXPECT_EQ(demo().navType(), NavType::none);
  snippet(demo(),
          "await marrowdeck._PS('helpers.setAttrsAsync', {tabsNav: {type: 'tabs', tabs: [{text: "
          "'A'}], index: 0}})");
  ASSERT_EQ(demo().getTabs().size(), 1u);
  EXPECT_EQ(demo().getTabs()[0].title, "A");
  // A tab given only text has no icon.
  EXPECT_FALSE(demo().getTabs()[0].icon);
  EXPECT_EQ(demo().navType(), NavType::tabs);

  auto seeking = demo().seekAsync(1000);  // the example has no seekAsync: the player seeks
  // false because the example plugin has no seekAsync.
  EXPECT_FALSE(run(seeking));
  auto event = demo().triggerEventAsync("NoSuchEvent", Json::object());
  run(event);
  auto back = demo().triggerEventAsync("AfterBack", Json::object());
  run(back);
  std::string out = test::endCapture();
  test::beginCapture();
  EXPECT_NE(out.find("Wrong page stack name \"nowhere\""), std::string::npos);
  EXPECT_NE(out.find("onNoSuchEvent doesn't exist."), std::string::npos);
  EXPECT_NE(out.find("seekAsync function not implemented"), std::string::npos);
  // Each line checked here comes from one of the calls above: the wrong stack name, the missing
  // event handler, the missing seekAsync and the value returned by the "AfterBack" event.
  EXPECT_NE(out.find("[plugin] event returned: back"), std::string::npos);
}

TEST_F(PluginSourceTest, PicturesRefreshTheScreensInBatches) {
  load();
  auto choosing = demo().chooseSourceAsync();
  run(choosing);
  ASSERT_TRUE(iterateMainLoopUntil([&] { return allHavePictures(page()->sectionlist[1]); }, 20s));
  struct Case {
    int tracks;
    int refreshes;
  } cases[] = {{40, 3}, {10, 10}};
  for (const auto& c : cases) {
    const std::string code =
        "const tracks = [];\n"
        "for (let i = 0; i < " +
        std::to_string(c.tracks) +
        "; ++i) tracks.push({id: 'p' + i, title: 'P' + i, thumbnailUrl: " +
        json(service->url()).dump() + " + '/covers/n" + std::to_string(c.tracks) +
        "-' + i + '.png'});\n"
        "tracks.push({id: 'dup', title: 'Same picture', thumbnailUrl: tracks[0].thumbnailUrl});\n"
        "await marrowdeck.pages.push({type: 'music', title: 'pictures', sectionlist: "
        "[{listType: 'tracklist', rowsCount: -1, itemlist: tracks}]});";
    snippet(demo(), code);
    auto current = page();
    ASSERT_EQ(current->sectionlist[0].itemlist.size(), static_cast<size_t>(c.tracks + 1));
    EXPECT_TRUE(
        iterateMainLoopUntil([&] { return allHavePictures(current->sectionlist[0]); }, 30s));
    // Turns the loop 200 ms more so any late refresh is counted before reloadCount is read.
    iterateMainLoopUntil([] { return false; }, 200ms);
    EXPECT_EQ(current->reloadCount, c.refreshes) << c.tracks << " tracks";
    // The last item reuses the first one's picture address and must end up with the same bytes.
    EXPECT_EQ(current->sectionlist[0].itemlist.back()->picture()->get()->bytes,
              current->sectionlist[0].itemlist.front()->picture()->get()->bytes);
  }
}

}  // namespace
}  // namespace tw
