// Saving tracks from the example source plugin end to end: its "Download"
// action fetches the sound from the demo service on 127.0.0.1 in the
// plugin's worker, under the downloads registry, and the host writes it into
// a real music folder with its tags; aborting a slow download leaves nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/async/main_loop.h"
#include "core/model/dialog_funcs.h"
#include "core/stores/file_cache.h"
#include "core/utils/event_registrar.h"
#include "library/tags/id3/mp3_reader.h"
#include "library/tags/m4a/m4a_file.h"
#include "plugins/downloads/downloads_state.h"
#include "plugins/downloads/track_saver.h"
#include "plugins/manager/plugin_manager.h"
#include "plugins/source/plugin_source.h"
#include "support/captured_output.h"
#include "support/demo_service.h"
#include "support/no_dialogs.h"
#include "support/gst_decode.h"
#include "support/music_fixtures.h"
#include "support/temp_dir.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace tw {
namespace {

using test::NoDialogs;

// Common ffmpeg prefix: it never reads stdin, prints only errors, and uses -y so a rerun
// overwrites a fixture instead of stopping at a prompt.
const std::string kFf = "ffmpeg -nostdin -hide_banner -loglevel error -y ";

class PluginSaveTest : public ::testing::Test {
 protected:
  // Builds the two source sounds once for the whole suite: a 3-second stereo 440 Hz tone as 128
  // kbit/s MP3 (t0.mp3) and as 96 kbit/s AAC in M4A with the movie box moved to the front
  // (t1.m4a). Each test's demo service serves its sounds from this folder.
  static void SetUpTestSuite() {
    audio_ = new test::TempDir;
    const std::string tone = "-f lavfi -i sine=frequency=440:duration=3 -ac 2 ";
    test::runOrThrow(
        kFf + tone + "-c:a libmp3lame -b:a 128k '" + (*audio_ / "t0.mp3").string() + "'", "t0.mp3");
    test::runOrThrow(kFf + tone + "-c:a aac -b:a 96k -movflags +faststart '" +
                         (*audio_ / "t1.m4a").string() + "'",
                     "t1.m4a");
  }
  static void TearDownTestSuite() {
    delete audio_;
    audio_ = nullptr;
  }

  // Each test gets a fresh music folder and fresh caches under its own temporary folder. The saver
  // learns the music folder through a callback and records every saved path in `saved`. The plugin
  // environment sends snack bars into `snackBars`, so the tests can check the exact messages the
  // user would see.
  void SetUp() override {
    music = dir / "music";
    fs::create_directories(music);
    pictures = std::make_unique<FileCache>((dir / "pictures").string(), std::chrono::seconds(600));
    webFiles = std::make_unique<FileCache>((dir / "web").string(), std::chrono::hours(1));
    TrackSaver::Env saving;
    saving.musicDir = [this]() -> std::optional<std::string> { return music.string(); };
    saving.onSaved = [this](const std::string& path) { saved.push_back(path); };
    saver = std::make_unique<TrackSaver>(saving, *webFiles);
    env.events = &events;
    env.pictureCache = pictures.get();
    env.downloads = &downloads;
    env.saver = saver.get();
    env.showSnackBar = [this](std::string message) { snackBars.push_back(std::move(message)); };
  }
  // Releases the plugin manager at the end of each test, before the fixture's other members are
  // destroyed.
  void TearDown() override { manager.reset(); }

  // Installs the example plugin under plugins/installed with the service's URL, loads every
  // installed plugin, and then makes demo-source the chosen source. An ASSERT inside a void helper
  // returns only from the helper, so if the source is missing, the test goes on with `source`
  // still null.
  void load(test::DemoService& service) {
    const fs::path installed = dir / "plugins" / "installed";
    test::installExamplePlugin(installed, "demo-source", service.url());
    manager = std::make_unique<PluginManager>((dir / "plugins").string(), env);
    auto loading = manager->loadInstalledPluginsAsync();
    runUntilDone(loading, 60s);
    source = manager->source("demo-source").get();
    ASSERT_TRUE(source);
    auto choosing = source->chooseSourceAsync();
    runUntilDone(choosing, 30s);
  }
  // The "Download" action of the home page's track `index`.
  ItemAction downloadAction(int index) {
    // The home page's second section holds the tracks. `index` is both the item's position in that
    // section and the index handed to buildActionsAsync with it.
    auto page = std::dynamic_pointer_cast<MusicPageDescr>(source->currPage());
    auto building = source->buildActionsAsync({index, page->sectionlist[1].itemlist[index]}, 1);
    // Returns the first action titled "Download". If there is none, ADD_FAILURE marks the test
    // failed but lets it continue with an empty action.
    for (auto& action : runUntilDone(building, 30s))
      if (action.text == "Download") return action;
    ADD_FAILURE() << "no Download action";
    return {};
  }

  // Owned by the suite: it is created in SetUpTestSuite and deleted in TearDownTestSuite, so every
  // test sees the same encoded sounds.
  static test::TempDir* audio_;
  test::TempDir dir;
  fs::path music;
  EventRegistrar events;
  DownloadsState downloads;
  std::unique_ptr<FileCache> pictures, webFiles;
  std::unique_ptr<TrackSaver> saver;
  PluginSourceEnv env;
  std::unique_ptr<PluginManager> manager;
  PluginSource* source = nullptr;
  std::vector<std::string> snackBars, saved;
  NoDialogs dialogs;
};

test::TempDir* PluginSaveTest::audio_ = nullptr;

TEST_F(PluginSaveTest, DownloadedTracksLandInTheMusicFolderWithTheirTags) {
  test::DemoService service(3, 3, audio_->str());
  load(service);
  // Tracks 0 and 1 are downloaded one after the other, and each is run to completion before the
  // next starts. This fixes the order of the snack bars and saved paths checked below.
  for (int index : {0, 1}) {
    auto action = downloadAction(index);
    auto running = action.onTap(dialogs);
    runUntilDone(running, 60s);
  }
  // The snack bars name the tracks by title, not by file name.
  EXPECT_EQ(snackBars, (std::vector<std::string>{"Saved \"Morning 1\"", "Saved \"River 2\""}));
  // A finished download removes its own entry from the registry.
  EXPECT_TRUE(downloads.empty());
  // Each saved file's extension follows its source sound: .mp3 for the first track and .m4a for
  // the second.
  ASSERT_EQ(saved, (std::vector<std::string>{(music / "Morning 1.mp3").string(),
                                             (music / "River 2.m4a").string()}));

  Tags mp3 = readMp3Tags((music / "Morning 1.mp3").string(), true);
  EXPECT_EQ(mp3.title, "Morning 1");
  EXPECT_EQ(mp3.artist, "Low Tide");
  EXPECT_EQ(mp3.album, "Morning Sessions");
  ASSERT_TRUE(mp3.picture && mp3.picture->get());
  EXPECT_EQ(mp3.picture->get()->mimeType, "image/png");
  Tags m4a = readM4aFile((music / "River 2.m4a").string(), true).tags;
  EXPECT_EQ(m4a.title, "River 2");
  EXPECT_EQ(m4a.artist, "Copper Hill");
  ASSERT_TRUE(m4a.picture && m4a.picture->get());
  // Both albums' covers come from the same service as PNG pictures.
  EXPECT_TRUE(m4a.picture->get()->bytes->starts_with("\x89PNG"));
  // Each saved file is decoded to the end beside its source. Equal frame counts show that writing
  // the tags neither damaged nor dropped any audio.
  const std::vector<std::pair<std::string, std::string>> files = {{"t0.mp3", "Morning 1.mp3"},
                                                                  {"t1.m4a", "River 2.m4a"}};
  for (const auto& [source, name] : files) {
    SCOPED_TRACE(name);
    const auto before = test::decodeToEnd(*audio_ / source);
    const auto after = test::decodeToEnd(music / name);
    EXPECT_TRUE(after.reachedEnd) << after.error;
    EXPECT_EQ(after.frames, before.frames);
  }
}

TEST_F(PluginSaveTest, AnAbortedDownloadLeavesNoFile) {
  // 48 KB in 4 KiB pieces 150 ms apart: about two seconds.
  test::DemoService service(3, 3, audio_->str(), 150);
  load(service);
  auto action = downloadAction(0);
  auto running = action.onTap(dialogs);
  // The registry key is built from the kind, the plugin id and the track id "t0". The same key is
  // used both to wait for the entry and to abort it.
  const std::string key = DownloadsState::fmt(DownloadType::download, "demo-source", "t0");
  // Pumps the main loop until the plugin has registered the download, giving up after 10 s. The
  // 150 ms pacing keeps the transfer running long enough for the abort to land mid-download.
  ASSERT_TRUE(iterateMainLoopUntil([&] { return downloads.has(key); }, 10s));
  ASSERT_EQ(downloads.entries().size(), 1u);
  // The entry's text has the form "artist - title".
  EXPECT_EQ(downloads.entries()[0].second.text, "Low Tide - Morning 1");
  // Removing the entry aborts the download in flight. The task is still run to completion
  // afterwards, so its failure path runs: the snack bar appears and nothing is saved.
  downloads.removeAndSafeAbort_n(key);
  runUntilDone(running, 30s);
  EXPECT_EQ(snackBars, (std::vector<std::string>{"\"Morning 1\" was not downloaded"}));
  // The folder is empty, so neither a partial file nor a temporary one is left behind.
  EXPECT_TRUE(fs::is_empty(music));
  EXPECT_TRUE(saved.empty());
}

// A server that breaks off or goes quiet fails the download; one that sends
// junk past the announced length gets only the announced body saved.
TEST_F(PluginSaveTest, AMisbehavingServerNeverLeavesABrokenFile) {
  // Each case names one server fault. `userAborts` marks the stall, which only ends when the test
  // itself aborts.
  struct Case {
    const char* fault;
    bool userAborts;     // the transfer would wait for ever
    const char* logged;  // "" when the track is saved
  };
  const std::vector<Case> cases = {
      {"close", false, "Aborted or errored: Error: transfer closed with"},
      {"stall", true, "Aborted or errored: AbortError: This operation was aborted"},
      {"overlong", false, ""},
  };
  const std::string key = DownloadsState::fmt(DownloadType::download, "demo-source", "t0");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    // A FLAC file with the same base name is planted beforehand, to show that a save, whether it
    // fails or succeeds, touches only its own .mp3 name.
    const fs::path kept = music / "Morning 1.flac", track = music / "Morning 1.mp3";
    test::writeFile(kept, "not to be touched");
    // Pacing 0 sends the body without delays, and the last argument picks the server's fault for
    // this case.
    test::DemoService service(3, 3, audio_->str(), 0, c.fault);
    // Every case loads a fresh manager, because the previous case reset it and removed the plugins
    // folder.
    load(service);
    auto action = downloadAction(0);
    // Output is captured so the logged abort reason can be matched below.
    test::beginCapture();
    auto running = action.onTap(dialogs);
    if (c.userAborts) {
      EXPECT_TRUE(iterateMainLoopUntil([&] { return downloads.has(key); }, 10s));
      // lets the first half of the sound arrive before the user gives up
      iterateMainLoopUntil([] { return false; }, 500ms);
      downloads.removeAndSafeAbort_n(key);
    }
    runUntilDone(running, 30s);
    const std::string out = test::endCapture();
    // The registry is empty afterwards in all three cases, whether the save succeeded or failed.
    EXPECT_TRUE(downloads.empty());
    EXPECT_EQ(test::readFile(kept), "not to be touched");
    std::set<fs::path> left;
    for (const auto& entry : fs::directory_iterator(music)) left.insert(entry.path());
    // A non-empty `logged` string marks a case that must fail.
    if (*c.logged) {
      EXPECT_NE(out.find(c.logged), std::string::npos) << out;
      EXPECT_EQ(snackBars, (std::vector<std::string>{"\"Morning 1\" was not downloaded"}));
      EXPECT_TRUE(saved.empty());
      // Only the planted FLAC remains: no partial or temporary .mp3 is left.
      EXPECT_EQ(left, std::set<fs::path>{kept});
    } else {
      EXPECT_EQ(snackBars, (std::vector<std::string>{"Saved \"Morning 1\""}));
      EXPECT_EQ(left, (std::set<fs::path>{kept, track}));
      EXPECT_EQ(readMp3Tags(track.string(), false).title, "Morning 1");
      // The sound without the source's own ID3v2 tag (10 bytes of header
      // and a size in 7-bit digits); the saved file's tags surround it.
      std::string sound = test::readFile(*audio_ / "t0.mp3");
      if (sound.starts_with("ID3")) {
        size_t tagSize = 10;
        // Each of the four size bytes at offsets 6 to 9 adds 7 bits, most significant byte first.
        // Worked example: the bytes 00 00 02 01 give 2<<7 + 1 = 257, and adding the 10-byte header
        // means 267 bytes are stripped.
        for (int i = 6; i < 10; ++i) tagSize += size_t(sound[i] & 0x7f) << (7 * (9 - i));
        sound.erase(0, tagSize);
      }
      const std::string written = test::readFile(track);
      // The source sound, without its own tag, must appear whole inside the saved file.
      EXPECT_NE(written.find(sound), std::string::npos);
      // A run of 64 bytes of 0xff must not appear anywhere in the saved file.
      EXPECT_EQ(written.find(std::string(64, '\xff')), std::string::npos);
      const auto after = test::decodeToEnd(track);
      EXPECT_TRUE(after.reachedEnd) << after.error;
      // Decoding to the end must give the same frame count as the source, so the extra bytes sent
      // by the server did not reach the audio.
      EXPECT_EQ(after.frames, test::decodeToEnd(*audio_ / "t0.mp3").frames);
    }
    // Resets everything between cases. It drops the manager, clears the recorded messages and
    // paths, recreates an empty music folder, and removes the plugins folder so that load can
    // install the plugin again.
    manager.reset();
    snackBars.clear();
    saved.clear();
    fs::remove_all(music);
    fs::create_directories(music);
    fs::remove_all(dir / "plugins");
  }
}

}  // namespace
}  // namespace tw
