// Our stores under a kill -9 and on a full disk: settings, key mappings,
// playlists (saved whole and added to), the track-information cache and a
// plugin's settings are always either the old or the new version, never cut
// short, and what a killed write left behind is cleared at the next start.
//
// The writer is this test program itself, started again with the hidden test
// StoreCrashSafety.DISABLED_WriteForever, so that a kill hits a process doing
// nothing but our writes.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/config/config.h"
#include "core/files/file_io.h"
#include "core/model/item.h"
#include "core/stores/json_storage.h"
#include "input/bindings_handler.h"
#include "input/key_binding.h"
#include "input/keyboard_handler.h"
#include "library/cache/track_info_cache.h"
#include "library/playlists/fs_playlist.h"
#include "support/captured_output.h"
#include "support/temp_dir.h"

extern char** environ;

namespace tw {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* kStoreDirVar = "TW_CRASH_SAFETY_DIR";

// Every store's file under `root` (see Stores), by a short name.
std::map<std::string, std::string> storeFiles(const fs::path& root) {
  const fs::path app = root / "data" / "org.tunewright";
  return {{"settings", (app / "config.json").string()},
          {"keys", (app / "keyMappings.json").string()},
          {"playlist", (root / "music" / "Mix.m3u").string()},
          {"cache", (app / "cached_file_info.json").string()},
          {"plugin", (app / "plugins" / "installed" / "demo" / "settings.json").string()}};
}

// The stores of one application directory, written in two versions (0 and
// 1) big enough that a kill often lands inside a write.
class Stores {
 public:
  // `root` holds data/ (the application directory) and music/.
  explicit Stores(const fs::path& root, std::size_t scale = 1) : root_(root), scale_(scale) {
    fs::create_directories(root / "music");
    fs::create_directories(root / "data" / "org.tunewright" / "plugins" / "installed" / "demo");
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    const std::string configFile = (root / "data" / "org.tunewright" / "config.json").string();
    if (!fs::exists(configFile))
      writeToFile(configFile, Json{{"musicSourceDir", (root / "music").string()}}.dump());
    config_.init();
    cache_ = std::make_unique<TrackInfoCache>(config_.cachedInfoFilepath());
    plugin_ = std::make_unique<JsonStorage>(config_.pluginsInstalledDir() + "/demo/settings.json");
    playlists_ = std::make_unique<FsPlaylist>(*config_.playlistsDir);
    binding_ = std::make_shared<KeyBinding>(
        KeyboardAction::choose, [] { return nullptr; }, std::vector<KeyEventType>{});
    binding_->prefixName("body");
    bindings_ = std::make_unique<BindingsHandler>(config_.keyMappingsFilepath(), keyboard_);
    bindings_->addMappedBindingsByName(bindings_->mappings(), {binding_});
    const auto& codes = binding_->keyCodes;
    if (std::find(codes.begin(), codes.end(), combination(0)) == codes.end() &&
        std::find(codes.begin(), codes.end(), combination(1)) == codes.end())
      bindings_->addMapping("choose", combination(0));
  }

  std::map<std::string, std::string> files() const { return storeFiles(root_); }

  // Writes version `v` of every store; false when any write failed.
  bool write(int v) {
    bool ok = config_.save(settings::searchSuggestions, {text(v, 20000)});
    bindings_->changeMapping("choose", combination(1 - v), combination(v));
    ok = bindings_->_saveMappings() && ok;
    ok = playlists_->savePlaylist("Mix", tracks(v, 4000)) && ok;
    ok = playlists_->addToPlaylist("Mix", tracks(v + 2, 200)) && ok;
    Json cache = Json::object();
    cache[config_.playlistsDir.value()] =
        Json{{"x.mp3", {{"title", text(v, 30000)}, {"duration", 1}}}};
    ok = cache_->saveCachedInfo(cache) && ok;
    ok = plugin_->saveProperty("token", text(v, 10000)) && ok;
    return ok;
  }

  // Writes the versions once and keeps copies of every state a file may be
  // in: version 0 or 1, and a playlist saved but not yet added to.
  std::map<std::string, std::set<std::string>> allowedContents() {
    std::map<std::string, std::set<std::string>> allowed;
    for (int v : {0, 1}) {
      EXPECT_TRUE(write(v));
      for (const auto& [name, path] : files()) allowed[name].insert(test::readFile(path));
      playlists_->savePlaylist("Mix", tracks(v, 4000));
      allowed["playlist"].insert(test::readFile(files().at("playlist")));
    }
    return allowed;
  }

  Config& config() { return config_; }

 private:
  std::string text(int v, std::size_t length) const {
    return std::string(length * scale_, v ? 'b' : 'a');
  }
  static std::string combination(int v) { return v ? "<Ctrl>-B" : "<Ctrl>-A"; }
  std::vector<std::shared_ptr<MusicItem>> tracks(int v, std::size_t count) const {
    std::vector<std::shared_ptr<MusicItem>> out;
    for (std::size_t i = 0; i < count * scale_; ++i) {
      Tags tags;
      tags.title = "Title " + std::to_string(i);
      tags.artist = "Artist " + std::to_string(v);
      out.push_back(MusicItem::fromFile(
          (root_ / "music" / ("v" + std::to_string(v) + "-" + std::to_string(i) + ".mp3")).string(),
          std::move(tags)));
    }
    return out;
  }

  fs::path root_;
  std::size_t scale_;
  Config config_;
  KeyboardHandler keyboard_;
  std::shared_ptr<KeyBinding> binding_;
  std::unique_ptr<BindingsHandler> bindings_;
  std::unique_ptr<TrackInfoCache> cache_;
  std::unique_ptr<JsonStorage> plugin_;
  std::unique_ptr<FsPlaylist> playlists_;
};

std::vector<std::string> temporariesUnder(const fs::path& dir) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.path().filename().string().find(kTemporarySuffix) != std::string::npos)
      found.push_back(entry.path().string());
  return found;
}

// Started by the kill test: writes the two versions over and over until
// killed. "ready" appears once every store has been written.
TEST(StoreCrashSafety, DISABLED_WriteForever) {
  const char* dir = std::getenv(kStoreDirVar);
  ASSERT_NE(dir, nullptr);
  ASSERT_NE(std::freopen("/dev/null", "w", stdout), nullptr);
  Stores stores{fs::path(dir)};
  stores.write(0);
  writeToFile(std::string(dir) + "/ready", "");
  for (int v = 1;; v = 1 - v) stores.write(v);
}

pid_t startWriter(const fs::path& dir) {
  const std::string filter = "--gtest_filter=StoreCrashSafety.DISABLED_WriteForever";
  const std::string disabled = "--gtest_also_run_disabled_tests";
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()),
                  const_cast<char*>(disabled.c_str()), nullptr};
  ::setenv(kStoreDirVar, dir.c_str(), 1);
  pid_t pid = 0;
  const int error = ::posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ);
  ::unsetenv(kStoreDirVar);
  EXPECT_EQ(error, 0);
  return pid;
}

TEST(StoreCrashSafety, KilledWritesLeaveTheOldOrTheNewVersion) {
  test::TempDir dir;
  std::map<std::string, std::set<std::string>> allowed;
  {
    test::beginCapture();
    Stores stores{dir.path()};
    allowed = stores.allowedContents();
    test::endCapture();
  }
  // Kill moments spread over the writes; the same every run.
  std::mt19937 random(20);
  std::uniform_int_distribution<int> delayMs(0, 60);
  int leftTemporaries = 0;
  for (int round = 0; round < 20; ++round) {
    fs::remove(dir / "ready");
    const pid_t writer = startWriter(dir.path());
    ASSERT_GT(writer, 0);
    for (int i = 0; i < 1000 && !fs::exists(dir / "ready"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(fs::exists(dir / "ready")) << "the writer did not start";
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    for (const auto& [name, path] : storeFiles(dir.path())) {
      const std::string content = test::readFile(path);
      EXPECT_TRUE(allowed[name].contains(content))
          << name << " after round " << round << ": " << content.size() << " bytes, starting "
          << content.substr(0, 80);
    }
    // The next start clears what the killed write left.
    test::beginCapture();
    Stores restart{dir.path()};
    test::endCapture();
    leftTemporaries += static_cast<int>(temporariesUnder(dir.path()).size());
  }
  EXPECT_EQ(leftTemporaries, 0);
}

// A full disk: a small file system of our own, filled up. Every write fails
// and says so, the old versions stay, and no temporaries are left.
TEST(StoreCrashSafety, FullDiskKeepsTheOldVersions) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  test::TempDir dir;
  if (::mount("tmpfs", dir.str().c_str(), "tmpfs", 0, "size=4m") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here";
  struct Unmount {
    std::string path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{dir.str()};

  test::beginCapture();
  Stores stores{dir.path()};
  ASSERT_TRUE(stores.write(0));
  std::map<std::string, std::string> before;
  for (const auto& [name, path] : stores.files()) before[name] = test::readFile(path);

  // Fill what is left, up to the last byte.
  {
    std::FILE* filler = std::fopen((dir / "filler").c_str(), "wb");
    ASSERT_NE(filler, nullptr);
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
           std::fflush(filler) == 0) {
    }
    std::fclose(filler);
    std::FILE* rest = std::fopen((dir / "filler-rest").c_str(), "wb");
    if (rest != nullptr) {
      while (std::fputc('x', rest) != EOF && std::fflush(rest) == 0) {
      }
      std::fclose(rest);
    }
  }
  EXPECT_FALSE(stores.write(1));
  const std::string log = test::endCapture();
  for (const auto& [name, path] : stores.files()) {
    const std::string after = test::readFile(path);
    EXPECT_TRUE(after == before[name]) << name << " changed on a full disk: " << after.size()
                                       << " bytes instead of " << before[name].size();
  }
  EXPECT_EQ(temporariesUnder(dir.path()), std::vector<std::string>{});
  EXPECT_NE(log.find("Error while writing to file"), std::string::npos) << log;

  // With room again, the new versions are written.
  fs::remove(dir / "filler");
  test::beginCapture();
  EXPECT_TRUE(stores.write(1));
  test::endCapture();
  EXPECT_NE(test::readFile(stores.files().at("cache")), before.at("cache"));
}

}  // namespace
}  // namespace tw
