// Opening "Download plugins" to its first page on screen, against the
// shipped plugin server on 127.0.0.1 with 1,000 plugins, compared with the
// server's own answer to the same request (a plain blocking GET). Run under
// a display (xvfb-run -a build/bench_plugins_tab); prints the medians. The
// player's processor time for the same span is printed too: on a busy
// machine the wall time mostly measures the waiting for a core.
#include <gtkmm/application.h>
#include <gtkmm/window.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "playback/gst/gst_audio_player.h"
#include "playback/gst/gst_init.h"
#include "state/app_state.h"
#include "state/playback_state.h"
#include "state/plugins_pages_state.h"
#include "support/plugin_server_process.h"
#include "support/temp_dir.h"
#include "ui/plugins/plugins_page.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Processor time of the whole process (its workers included).
double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Runs everything the main loop has to do now (the rebuilt page's layout
// and drawing included).
void drainEvents() {
  while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, false);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  setenv("MARROWDECK_AUDIO_SINK", "fakesink sync=true", 0);
  auto gtkApp = Gtk::Application::create("org.tunewright.bench", Gio::APPLICATION_NON_UNIQUE);
  gtkApp->register_application();
  tw::initAudioEngine();

  tw::test::TempDir dir;
  setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
  fs::create_directories(dir / "served");
  for (int i = 0; i < 1000; ++i)
    tw::test::writeTestPlugin(dir / "served", "plugin-" + std::to_string(1000 + i), "1.0.0");
  tw::test::PluginServerProcess server(dir / "served", dir / "server-data", 10);
  const std::string api = server.url() + "/api";

  tw::config.init();
  tw::config.save(tw::settings::isPluginsDisclaimerRead, true);
  auto playback =
      std::make_unique<tw::PlaybackState>(std::make_unique<tw::GstAudioPlayer>(), nullptr);
  auto app = std::make_unique<tw::AppState>(tw::config, playback->playback(), nullptr);
  tw::iterateMainLoopUntil([&] { return app->isInitDone(); }, std::chrono::seconds(10));

  Gtk::Window window;
  window.set_default_size(1024, 700);
  std::vector<double> serverMs, tabMs, tabCpuMs;
  for (int round = 0; round < rounds; ++round) {
    const std::string url = api + "/plugins?search=&page=1&lang=en";
    auto asked = Clock::now();
    auto answer = tw::test::httpGet(url);
    serverMs.push_back(ms(Clock::now() - asked));
    if (answer.status != 200) {
      std::fprintf(stderr, "the server answered %ld\n", answer.status);
      return 1;
    }

    tw::PluginsPagesState pages(tw::config, *app, nullptr, nullptr, {});
    pages.addServer(api);
    auto* page =
        Gtk::make_managed<tw::ui::PluginsPage>(tw::ui::PluginsPageDeps{pages, &window, {}, {}});
    window.add(*page);
    window.show_all();
    tw::iterateMainLoopUntil([&] { return page->get_mapped(); }, std::chrono::seconds(5));
    drainEvents();
    // Choosing the server while on the tab is what the user does last.
    pages.chooseTab(tw::PluginsPagesState::kDownloadPlugins);
    auto opened = Clock::now();
    double cpuAtOpen = cpuMs();
    pages.chooseServer(1);
    bool shown = tw::iterateMainLoopUntil([&] { return pages.catalogue().answer.has_value(); },
                                          std::chrono::seconds(10));
    drainEvents();
    tabMs.push_back(ms(Clock::now() - opened));
    tabCpuMs.push_back(cpuMs() - cpuAtOpen);
    window.remove();
    delete page;
    tw::config.save(tw::settings::pluginsServerUrlList, {});
    tw::config.save(tw::settings::pluginsServerUrlIdx, 0);
    if (!shown) {
      std::fprintf(stderr, "the first page did not come: %s\n", pages.lastError().c_str());
      return 1;
    }
  }
  double answerMs = median(serverMs), tab = median(tabMs);
  std::printf("server's answer (plain GET, 1,000 plugins): median %.1f ms\n", answerMs);
  std::printf(
      "tab to first page shown: median %.1f ms, %.1f ms beyond the server (target <= 100)\n", tab,
      tab - answerMs);
  std::printf("the player's processor time for it: median %.1f ms\n", median(tabCpuMs));
  playback->playback().dispose();
  return 0;
}
