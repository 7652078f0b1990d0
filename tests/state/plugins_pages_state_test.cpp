// Installing a plugin from a server as the Plugins page follows it: the
// archive's download progress and the install state, against a real HTTP
// server on 127.0.0.1 that sends the archive slowly.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/texts/lang.h"
#include "playback/gst/gst_audio_player.h"
#include "playback/playback.h"
#include "plugins/manager/plugin_manager.h"
#include "state/app_state.h"
#include "state/plugins_pages_state.h"
#include "support/captured_output.h"
#include "support/http_server.h"
#include "support/plugin_server_process.h"
#include "support/temp_dir.h"
#include "support/zip_builder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace tw {
namespace {

// Builds the whole app on a temporary data directory. The environment is set first so that
// config.init sees it. Then come playback, AppState (waited on through the main loop for up to 30
// s), the plugin folders, the manager and the page state. Snack bar texts are collected for
// checks, and the language is fixed to en.
class PluginsPagesStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("MARROWDECK_AUDIO_SINK", "fakesink sync=true", 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    test::beginCapture();
    config.init();
    playback = std::make_unique<Playback>(std::make_unique<GstAudioPlayer>(), [] {});
    app = std::make_unique<AppState>(config, *playback, nullptr);
    ASSERT_TRUE(iterateMainLoopUntil([&] { return app->isInitDone(); }, 30s));
    fs::create_directories(config.pluginsInstalledDir());
    fs::create_directories(config.pluginsArchivesDir());
    manager = std::make_unique<PluginManager>(config.pluginsDir(), PluginSourceEnv{});
    pages = std::make_unique<PluginsPagesState>(
        config, *app, manager.get(), playback.get(),
        PluginsPagesState::Services{[this](std::string t) { snackBars.push_back(t); },
                                    [] { return std::string("en"); }});
  }
  // Destroys in reverse order of dependence, pages first. Playback is disposed only after the app
  // that uses it is gone.
  void TearDown() override {
    pages.reset();
    manager.reset();
    app.reset();
    playback->dispose();
    auto output = test::endCapture();
    if (HasFailure()) std::cerr << output;
    unsetenv("XDG_DATA_HOME");
  }

  test::TempDir dir;
  Config config;
  std::unique_ptr<Playback> playback;
  std::unique_ptr<AppState> app;
  std::unique_ptr<PluginManager> manager;
  std::unique_ptr<PluginsPagesState> pages;
  std::vector<std::string> snackBars;
};

TEST_F(PluginsPagesStateTest, InstallFollowsTheArchiveDownloadAndEndsInItsNormalState) {
  // A plugin archive of some size (text that deflate cannot shrink much).
  test::TempDir files;
  fs::create_directories(files / "api" / "storage");
  test::writeTestPlugin(dir / "made", "slowpoke", "1.0.0", "{}", "js:lyrics");
  // Builds about 96 KiB of hex digits from a multiply-add sequence. Deflate gains little on it, so
  // the archive arrives in several paced pieces.
  std::string filler;
  for (unsigned x = 1; filler.size() < 96 * 1024;) {
    x = x * 1103515245u + 12345u;
    filler += "0123456789abcdef"[(x >> 16) & 15];
  }
  test::writeZip((files / "api" / "storage" / "slowpoke.zip").string(),
                 {{"slowpoke/info.json", test::readFile(dir / "made" / "slowpoke" / "info.json")},
                  {"slowpoke/script.js", test::readFile(dir / "made" / "slowpoke" / "script.js")},
                  {"slowpoke/README.md", filler}});
  // The exact archive size is the value the progress must reach.
  const auto zipSize =
      static_cast<long long>(fs::file_size(files / "api" / "storage" / "slowpoke.zip"));
  auto server = test::HttpServer::serveFiles(files.path());
  pages->addServer(server->url("api"));
  pages->chooseServer(1);

  struct Case {
    const char* name;
    std::string plugin;
    bool withLength;
    bool installs;
  };
  // "sized" and "unsized" install the same plugin, with and without a length sent. "missing" asks
  // for an archive the server does not have.
  for (const Case& c :
       {Case{"sized", "slowpoke", true, true}, Case{"unsized", "slowpoke", false, true},
        Case{"missing", "absent", true, false}}) {
    SCOPED_TRACE(c.name);
    // Removes any copy left by an earlier case, so each install outcome is checked afresh.
    fs::remove_all(fs::path(config.pluginsInstalledDir()) / c.plugin);
    snackBars.clear();
    // Paces the reply, and c.withLength decides whether its size is sent.
    server->pace(10, 60ms, c.withLength);
    std::vector<PluginsClient::DownloadProgress> seen;
    bool installingWhileProgress = true;
    // Records each progress value. The flag stays true only if every notification found progress
    // present and the plugin marked as installing.
    auto id = pages->installProgressChanged().addListener([&] {
      auto p = pages->installProgress(c.plugin);
      installingWhileProgress = installingWhileProgress && p && pages->isInstalling(c.plugin);
      if (p) seen.push_back(*p);
    });
    auto installing = pages->installFromServerAsync(c.plugin);
    // The installing state and a zero progress appear synchronously, before any byte arrives.
    EXPECT_TRUE(pages->isInstalling(c.plugin));
    ASSERT_TRUE(pages->installProgress(c.plugin));
    EXPECT_EQ(pages->installProgress(c.plugin)->received, 0);
    runUntilDone(installing, 30s);
    pages->installProgressChanged().removeListener(id);

    // Back to the normal state, whatever the outcome.
    EXPECT_FALSE(pages->isInstalling(c.plugin));
    EXPECT_FALSE(pages->installProgress(c.plugin));
    EXPECT_EQ(fs::exists(fs::path(config.pluginsInstalledDir()) / c.plugin / "script.js"),
              c.installs);
    // Exactly one snack bar must appear: the success text, or the explanation for HTTP 404.
    ASSERT_EQ(snackBars.size(), 1u);
    EXPECT_EQ(snackBars[0], c.installs ? std::string(lang().phrase__Plugin_successfully_installed)
                                       : PluginsClient::explain(404));
    if (!c.installs) continue;

    EXPECT_TRUE(installingWhileProgress);
    ASSERT_GE(seen.size(), 3u);
    // Rises monotonically to the whole archive.
    bool between = false;
    // Progress never falls and never exceeds the archive size. Entries with bytes, except the
    // last, carry the total as sent: zipSize when sized, 0 when unsized.
    for (std::size_t i = 0; i < seen.size(); ++i) {
      if (i) {
        EXPECT_GE(seen[i].received, seen[i - 1].received);
      }
      EXPECT_LE(seen[i].received, zipSize);
      const bool last = i + 1 == seen.size();
      // Bytes come after the headers, which carry the size when it is sent.
      if (!last && seen[i].received > 0) {
        EXPECT_EQ(seen[i].total, c.withLength ? zipSize : 0) << i;
      }
      if (!last && seen[i].received > 0 && seen[i].received < zipSize) between = true;
    }
    // At least one value must lie strictly between 0 and the full size.
    EXPECT_TRUE(between);
    EXPECT_EQ(seen.back().received, zipSize);
    // The final entry reports the full size as its total, even when no length was sent.
    EXPECT_EQ(seen.back().total, zipSize);
  }
}

}  // namespace
}  // namespace tw
