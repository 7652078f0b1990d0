/*
 * Tests Config against a temporary XDG data folder: first start, choice of the application folder,
 * recovery from broken or deeply nested files, removal of temporaries left by interrupted writes,
 * the rules for music and command line folders, rotation of the build stamp, ordered storage with
 * nulls and typed reads, failing writes, address order, the plugin server list and setting the
 * music folder. The fixture points XDG_DATA_HOME at the temporary folder and captures output for
 * each test; tests that inspect the log end the capture themselves and begin a new one so TearDown
 * still has one to end.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/config/config.h"
#include "support/captured_output.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace tw {
namespace {

// The build stamp this build is expected to write under "build"; every expected file text is built
// around it.
const std::string kStamp = "1.3.1 2026_09_23\u201320:16 prod";

// Each test gets its own XDG data directory and a fresh Config.
class ConfigTest : public ::testing::Test {
 protected:
  // Overwrite flag 1 replaces any inherited value, so Config looks only inside the temporary
  // folder.
  void SetUp() override {
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    test::beginCapture();
  }
  void TearDown() override {
    output = test::endCapture();
    unsetenv("XDG_DATA_HOME");
  }
  // The same application id the runner registers with GTK.
  fs::path appDir() const { return dir / "data" / "org.tunewright"; }
  fs::path configFile() const { return appDir() / "config.json"; }
  void writeConfig(const std::string& text) {
    fs::create_directories(appDir());
    test::writeFile(configFile(), text);
  }
  std::string configText() const { return test::readFile(configFile()); }

  test::TempDir dir;
  std::string output;
};

TEST_F(ConfigTest, FirstStartCreatesDirectoryAndDefaultFile) {
  Config c;
  c.init();
  EXPECT_EQ(c.appDir, appDir().string());
  // Keys appear in insertion order, musicSourceDir first and empty by default, then the stamp.
  EXPECT_EQ(configText(), "{\"musicSourceDir\":\"\",\"build\":\"" + kStamp + "\"}");
  EXPECT_FALSE(c.musicDir);
  EXPECT_FALSE(c.isMusicSourceDirValid());
  EXPECT_EQ(c.logFilepath(), appDir().string() + "/log.txt");
  EXPECT_EQ(c.pluginsArchivesDir(), appDir().string() + "/plugins/archives");
  EXPECT_FALSE(c.deviceName.empty());
}

TEST_F(ConfigTest, ExecutableNamedDirectoryIsUsedWhenOnlyItExists) {
  // The test binary's own name stands in for the program's.
  fs::path byExe = dir / "data" / fs::read_symlink("/proc/self/exe").filename();
  fs::create_directories(byExe);
  // With only the executable-named folder present it is chosen; once the org.tunewright folder
  // exists as well, that one wins.
  EXPECT_EQ(Config::findAppDir(), byExe.string());
  fs::create_directories(appDir());
  EXPECT_EQ(Config::findAppDir(), appDir().string());
}

TEST_F(ConfigTest, UndecodableFileIsReplacedByDefaults) {
  // Non-object JSON, truncated text and an empty file all count as undecodable, and init replaces
  // them with the default file instead of throwing.
  for (std::string broken : {"[]", "{", "", "\"text\"", "{\"musicSourceDir\": \"x\""}) {
    writeConfig(broken);
    Config c;
    EXPECT_NO_THROW(c.init()) << broken;
    EXPECT_EQ(configText(), "{\"musicSourceDir\":\"\",\"build\":\"" + kStamp + "\"}") << broken;
  }
}

TEST_F(ConfigTest, DeeplyNestedSettingsAreBrokenAndKept) {
  // Parsed, copied or saved by recursion, 100,000 levels would overflow the stack.
  const std::string deep =
      R"({"musicSourceDir":"","x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  writeConfig(deep);
  Config c;
  EXPECT_NO_THROW(c.init());
  EXPECT_EQ(configText(), "{\"musicSourceDir\":\"\",\"build\":\"" + kStamp + "\"}");
  // The unreadable original is kept beside the new file with a .broken suffix, byte for byte.
  EXPECT_EQ(test::readFile(appDir() / "config.json.broken"), deep);
  // The capture is ended here to read the warning, and begun again so TearDown has one to end.
  EXPECT_NE(test::endCapture().find("Warning: Wrong config json"), std::string::npos);
  test::beginCapture();
}

TEST_F(ConfigTest, StartRemovesTemporariesOfWritesThatWereCutShort) {
  fs::create_directories(appDir() / "plugins" / "installed" / "p1");
  fs::create_directories(dir / "music");
  writeConfig(R"({"musicSourceDir":")" + (dir / "music").string() + "\"}");
  // Each name is a store's file name plus .tmp- and six letters or digits, in the folder where
  // that store lives: the application folder, a plugin's folder or the music folder.
  const std::vector<fs::path> stale = {
      appDir() / "config.json.tmp-Ab12Cd",
      appDir() / "keyMappings.json.tmp-000000",
      appDir() / "cached_file_info.json.tmp-zzzzzz",
      appDir() / "plugins" / "installed" / "p1" / "settings.json.tmp-a1b2c3",
      dir / "music" / "Mix.m3u.tmp-QwErTy",
      dir / "music" / "ignore_shared_playlists.json.tmp-123abc",
  };
  const std::vector<fs::path> others = {
      appDir() / "notes.txt.tmp-Ab12Cd",         // not one of our stores
      appDir() / "config.json.tmp-Ab12",         // not our pattern
      appDir() / "config.json.tmp-Ab12Cd.bak",   // not our pattern
      dir / "music" / "song.mp3.tmp-QwErTy",     // not a playlist
      dir / "music" / "config.json.tmp-Ab12Cd",  // not where that store lives
      appDir() / "plugins" / "installed" / "p1" / "script.js.tmp-a1b2c3",
  };
  for (const auto& path : stale) test::writeFile(path, "half a write");
  for (const auto& path : others) test::writeFile(path, "someone else's");
  // A write still running holds its temporary: it stays.
  const fs::path running = appDir() / "config.json.tmp-Runnin";
  test::writeFile(running, "being written");
  // The exclusive flock, held across init, stands for a write still in progress; the test expects
  // init to leave that file in place.
  int held = ::open(running.c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  Config c;
  c.init();
  ::close(held);
  for (const auto& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
  for (const auto& path : others) EXPECT_TRUE(fs::exists(path)) << path;
  EXPECT_TRUE(fs::exists(running));
  // Each removal is logged with the file's path; the first stale path is the one checked.
  EXPECT_NE(test::endCapture().find("Removed a temporary file left by an interrupted write: " +
                                    stale.front().string()),
            std::string::npos);
  test::beginCapture();
}

TEST_F(ConfigTest, ObjectWithoutMusicSourceDirIsInvalid) {
  writeConfig(R"({"volume":0.5})");
  Config c;
  // An object lacking musicSourceDir is not replaced as broken: init throws and the file stays as
  // it was.
  EXPECT_THROW(c.init(), InvalidConfigError);
  EXPECT_EQ(configText(), R"({"volume":0.5})");  // left for the user to mend
}

TEST_F(ConfigTest, MusicFolderRules) {
  fs::create_directories(dir / "My Music");
  fs::create_directories(dir / "Rock & Roll");
  struct Case {
    std::string stored;
    std::optional<std::string> musicDir;
  };
  const std::string music = (dir / "My Music").string();
  // Each stored value is written as the whole file and read back: an accepted folder sets both
  // musicDir and playlistsDir, a rejected one leaves both empty.
  std::vector<Case> cases = {
      {music + "/", music},  // trailing slash dropped and saved back
      {music, music},
      {(dir / "Rock & Roll").string(), std::nullopt},  // "&" is not allowed
      {(dir / "missing").string(), std::nullopt},
      {"relative/path", std::nullopt},
  };
  for (const auto& c : cases) {
    writeConfig(Json{{"musicSourceDir", c.stored}}.dump());
    Config cfg;
    cfg.init();
    EXPECT_EQ(cfg.musicDir, c.musicDir) << c.stored;
    EXPECT_EQ(cfg.playlistsDir, c.musicDir) << c.stored;
    auto saved = Json::parse(configText())["musicSourceDir"].get<std::string>();
    // A rejected value is saved back unchanged, an accepted one in its normalized form, so with
    // music + "/" the file ends up holding music.
    EXPECT_EQ(saved, c.musicDir.value_or(c.stored)) << c.stored;
  }
}

TEST_F(ConfigTest, CommandLineFolderOrFile) {
  fs::create_directories(dir / "cli");
  test::writeFile(dir / "cli" / "song.mp3", "x");
  struct Case {
    std::string arg;
    std::optional<std::string> cliDir;
  };
  // A folder, the same folder with a trailing slash and a file inside it all resolve to the
  // folder; a path that does not exist gives no command line folder.
  std::vector<Case> cases = {
      {(dir / "cli").string(), (dir / "cli").string()},
      {(dir / "cli/").string(), (dir / "cli").string()},
      {(dir / "cli" / "song.mp3").string(), (dir / "cli").string()},
      {(dir / "nothing").string(), std::nullopt},
  };
  for (const auto& c : cases) {
    Config cfg;
    cfg.cliArgs = {c.arg};
    cfg.init();
    EXPECT_EQ(cfg.cliDir, c.cliDir) << c.arg;
    EXPECT_EQ(cfg.cliPlaylistsDir, c.cliDir) << c.arg;
    EXPECT_EQ(cfg.isCliDirValid(), c.cliDir.has_value()) << c.arg;
  }
}

TEST_F(ConfigTest, BuildStampMovesToPreviousOnlyWhenItChanges) {
  // The old stamp moves to build_previous and the current one takes its place; a second init with
  // an unchanged stamp leaves build_previous as it is.
  writeConfig(R"({"musicSourceDir":"","build":"1.0.0 old"})");
  Config first;
  first.init();
  EXPECT_EQ(configText(), "{\"musicSourceDir\":\"\",\"build\":\"" + kStamp +
                              "\",\"build_previous\":\"1.0.0 old\"}");
  Config again;
  again.init();
  EXPECT_EQ(again.stored(settings::buildPrevious), "1.0.0 old");
  EXPECT_EQ(again.get(settings::build), kStamp);
}

TEST_F(ConfigTest, PropertiesKeepInsertionOrderAndNulls) {
  Config c;
  c.init();
  EXPECT_TRUE(c.save(settings::pluginsServerUrlIdx, 1));
  EXPECT_TRUE(c.saveNull(settings::fontPath));
  // Saving an existing key keeps its place after musicSourceDir and build instead of moving it to
  // the end.
  EXPECT_TRUE(c.save(settings::pluginsServerUrlIdx, 2));  // replaced in place
  EXPECT_EQ(configText(), "{\"musicSourceDir\":\"\",\"build\":\"" + kStamp +
                              "\",\"pluginsServerUrlIdx\":2,\"fontPath\":null}");
  EXPECT_TRUE(c.stored(settings::fontPath).is_null());
  EXPECT_FALSE(c.get(settings::fontPath));
  // value falls back to the setting's default for a missing key, while stored gives the raw JSON,
  // null when missing.
  EXPECT_EQ(c.value(settings::ambientMode), "off");  // missing: the fallback
  EXPECT_TRUE(c.stored(settings::ambientMode).is_null());
  EXPECT_EQ(c.get(settings::pluginsServerUrlIdx), 2);
  EXPECT_FALSE(c.get(settings::isMuted));
  // saveRaw puts the number 2 under a boolean setting; the typed get then throws.
  c.saveRaw(settings::isMuted, 2);
  EXPECT_THROW(c.get(settings::isMuted), std::runtime_error);  // no silent conversion
}

TEST_F(ConfigTest, EveryTypedSettingIsWrittenUnderItsKeyInOrder) {
  writeConfig(R"({"musicSourceDir":"","build":"1.0.0 old"})");
  Config c;
  c.init();
  c.save(settings::volume, 0.5);
  c.save(settings::isMuted, true);
  c.save(settings::isEqEnabled, true);
  // Gains i - 4.5 for i = 0 to 9 give -4.5 to 4.5 in steps of 1, written under EQ.gain-0 to
  // EQ.gain-9.
  for (int i = 0; i < 10; ++i) c.save(settings::eqGains.at(i), i - 4.5);
  c.save(settings::sidebarWidthPercentage, 0.25);
  c.save(settings::rightPanelWidthPercentage, 0.375);
  c.save(settings::isRightPanelOpen, false);
  c.save(settings::isWideQueueOpen, true);
  c.save(settings::colors, Json{{"bg", 4278190080u}});
  c.save(settings::customPalette, Json{{"primary", 4294901760u}});
  c.save(settings::ambientMode, "playback");
  c.saveNull(settings::bgImagePath);
  c.save(settings::bgAlpha, 30);
  c.save(settings::thumbnailRadius, 7.5);
  // Whole numbers saved to settings such as coverRadius and contentPaddingBaseHor are written as
  // 20.0 and 12.0, while bgAlpha stays 30; some file keys differ from the setting names, as
  // custom_palette and isPluginsDisclaimerRead_v2 show.
  c.save(settings::coverRadius, 20);
  c.save(settings::contentPaddingBaseHor, 12);
  c.save(settings::fontPath, "/fonts/a b.ttf");
  c.save(settings::language, "russian");
  c.save(settings::searchSuggestions, {"q\"1", "q2"});
  c.save(settings::recentPlaylistsNames, {});
  c.save(settings::isPluginsDisclaimerRead, true);
  c.save(settings::isAutoLoadPluginHomePage, false);
  c.save(settings::isAutoCheckPluginUpdates, true);
  c.save(settings::isWatchPluginDirs, false);
  c.save(settings::pluginsServerUrlList, {"http://127.0.0.1:9/api"});
  c.save(settings::pluginsServerUrlIdx, 1);
  c.save(settings::isCheckCertificate, false);
  c.save(settings::isLogToFile, true);
  c.save(settings::isLogDebug, false);
  c.save(settings::isLogTrace, true);
  c.save(settings::isLogView, false);
  c.save(settings::isLogBuild, true);

  EXPECT_EQ(
      configText(),
      "{\"musicSourceDir\":\"\",\"build\":\"" + kStamp +
          "\",\"build_previous\":\"1.0.0 old\",\"volume\":0.5,\"isMuted\":true,"
          "\"isEqEnabled\":true,\"EQ.gain-0\":-4.5,\"EQ.gain-1\":-3.5,\"EQ.gain-2\":-2.5,"
          "\"EQ.gain-3\":-1.5,\"EQ.gain-4\":-0.5,\"EQ.gain-5\":0.5,\"EQ.gain-6\":1.5,"
          "\"EQ.gain-7\":2.5,\"EQ.gain-8\":3.5,\"EQ.gain-9\":4.5,"
          "\"sidebarWidthPercentage\":0.25,\"rightPanelWidthPercentage\":0.375,"
          "\"isRightPanelOpen\":false,\"isWideQueueOpen\":true,\"colors\":{\"bg\":4278190080},"
          "\"custom_palette\":{\"primary\":4294901760},\"ambientMode\":\"playback\","
          "\"bgImagePath\":null,\"bgAlpha\":30,\"thumbnailRadius\":7.5,\"coverRadius\":20.0,"
          "\"contentPaddingBaseHor\":12.0,\"fontPath\":\"/fonts/a b.ttf\","
          "\"language\":\"russian\",\"searchSuggestions\":[\"q\\\"1\",\"q2\"],"
          "\"recentPlaylistsNames\":[],\"isPluginsDisclaimerRead_v2\":true,"
          "\"isAutoLoadPluginHomePage\":false,\"isAutoCheckPluginUpdates\":true,"
          "\"isWatchPluginDirs\":false,\"pluginsServerUrlList\":[\"http://127.0.0.1:9/api\"],"
          "\"pluginsServerUrlIdx\":1,\"isCheckCertificate\":false,"
          "\"logging.isLogToFile\":true,\"logging.isLogDebug\":false,"
          "\"logging.isLogTrace\":true,\"logging.isLogView\":false,"
          "\"logging.isLogBuild\":true}");

  // The table names every key exactly once.
  std::vector<std::string> written, named;
  // Every setting was saved once here, so the file's key order must equal the order allKeys lists
  // them in.
  const Json file = Json::parse(configText());
  for (auto it = file.begin(); it != file.end(); ++it) written.push_back(it.key());
  for (auto key : settings::allKeys()) named.emplace_back(key);
  EXPECT_EQ(written, named);

  // Read back typed; a whole number reads as a number.
  Config again;
  again.init();
  // bgAlpha, written as 30, reads back as the number 30.0.
  EXPECT_EQ(again.get(settings::bgAlpha), 30.0);
  EXPECT_EQ(again.get(settings::searchSuggestions), (StringList{"q\"1", "q2"}));
  EXPECT_EQ(again.get(settings::pluginsServerUrlIdx), 1);
  EXPECT_FALSE(again.get(settings::bgImagePath));
}

TEST_F(ConfigTest, UnwritableFileKeepsValueInMemoryAndReportsFalse) {
  Config c;
  c.init();
  // A directory in place of the temporary file's folder makes every write fail, even for root.
  c.appDir = (dir / "not-a-dir" / "x").string();
  test::writeFile(dir / "not-a-dir", "file");
  // The write fails and save reports false, yet the value is kept in memory, so get returns 0.3.
  EXPECT_FALSE(c.save(settings::volume, 0.3));
  EXPECT_EQ(c.get(settings::volume), 0.3);
}

TEST_F(ConfigTest, SafeWriteNeverLeavesAPartialFile) {
  Config c;
  c.init();
  std::string before = configText();
  c.appDir = (dir / "not-a-dir" / "x").string();
  test::writeFile(dir / "not-a-dir", "file");
  // After this failed 1 MiB write the real config file keeps its earlier text and the application
  // folder holds nothing but config.json.
  c.save(settings::bgImagePath, std::string(1 << 20, 'x'));
  EXPECT_EQ(configText(), before);
  for (auto& entry : fs::directory_iterator(appDir()))
    EXPECT_EQ(entry.path().filename(), "config.json");  // no temporary files left
}

TEST_F(ConfigTest, AllIpsPutsLocalNetworkAddressesFirst) {
  Config c;
  c.ipv4Interfaces = {{"eth0", {"10.0.0.5", "172.16.0.2"}}, {"wlan0", {"192.168.1.7"}}};
  EXPECT_EQ(c.allIps(), (std::vector<std::string>{"192.168.1.7", "10.0.0.5", "172.16.0.2"}));
}

TEST_F(ConfigTest, PluginServerList) {
  Config c;
  c.init();
  // The defaults give one server URL, ending in /api; index 1 is then expected to select the saved
  // URL after that default entry.
  EXPECT_EQ(c.allPluginsServerUrlList().size(), 1u);
  EXPECT_TRUE(c.pluginsServerUrl().ends_with("/api"));
  c.save(settings::pluginsServerUrlList, {"http://127.0.0.1:9/api"});
  c.save(settings::pluginsServerUrlIdx, 1);
  EXPECT_EQ(c.pluginsServerUrl(), "http://127.0.0.1:9/api");
  c.save(settings::pluginsServerUrlIdx, 5);
  // Index 5 lies past the list and pluginsServerUrl throws out_of_range rather than clamping.
  EXPECT_THROW(c.pluginsServerUrl(), std::out_of_range);
}

TEST_F(ConfigTest, SetDirsFromSourceDirCreatesTheFolder) {
  Config c;
  c.init();
  std::string target = (dir / "new" / "music").string();
  // The missing folder chain is created, playlistsDir is set to it, and the path is saved as
  // musicSourceDir.
  EXPECT_TRUE(c.setDirsFromSourceDir(target));
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(c.playlistsDir, target);
  EXPECT_EQ(c.ignorePlaylistsIndexFilepath(), target + "/ignore_shared_playlists.json");
  EXPECT_EQ(Json::parse(configText())["musicSourceDir"], target);
}

}  // namespace
}  // namespace tw
