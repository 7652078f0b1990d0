// Plugin sources against the demo service on 127.0.0.1 (build/bench_plugin_source):
//  - a page of 500 tracks, each with its own picture: time from the call to
//    the page being there, to the last picture, and the main loop's longest
//    stall while the pictures arrive (a 1 ms timer measures the gaps);
//  - start-up: loading 1 and 10 source plugins, workers started side by side:
//    the time until all are loaded, and the main thread's own CPU time in it
//    (what the window and the local library share with the plugins).
// The screens are not part of it: their redraws come on top of the stall.

#include <glib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "core/async/main_loop.h"
#include "core/stores/file_cache.h"
#include "core/utils/event_registrar.h"
#include "plugins/manager/plugin_manager.h"
#include "support/demo_service.h"
#include "support/temp_dir.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

namespace {

double ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double cpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The gaps between the ticks of a 1 ms timer: on the wall clock (which
// includes the other programs of a busy machine taking the core away) and in
// the main thread's own CPU time (the work it did between two ticks).
struct StallMeter {
  Clock::time_point last = Clock::now();
  Clock::duration worst{0};
  double lastCpu = 0;
  double worstCpu = 0;
  guint id = 0;
  void start() {
    last = Clock::now();
    worst = {};
    lastCpu = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    worstCpu = 0;
    id = g_timeout_add(1, &StallMeter::tick, this);
  }
  void reset() {
    worst = {};
    worstCpu = 0;
  }
  void stop() { g_source_remove(id); }
  static gboolean tick(gpointer self) {
    auto* m = static_cast<StallMeter*>(self);
    auto now = Clock::now();
    m->worst = std::max(m->worst, now - m->last);
    m->last = now;
    const double cpu = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    m->worstCpu = std::max(m->worstCpu, cpu - m->lastCpu);
    m->lastCpu = cpu;
    return G_SOURCE_CONTINUE;
  }
};

std::unique_ptr<tw::PluginManager> loadPlugins(const fs::path& appDir, int count,
                                               const std::string& service, tw::FileCache& cache,
                                               double& tookMs, double* mainCpuMs = nullptr,
                                               double* allCpuMs = nullptr) {
  const fs::path installed = appDir / "plugins" / "installed";
  fs::remove_all(installed);
  for (int i = 0; i < count; ++i) {
    auto dir = tw::test::installExamplePlugin(installed, "demo-source", service);
    fs::rename(dir, installed / ("demo-" + std::to_string(i)));
  }
  tw::PluginSourceEnv env;
  env.events = &tw::eventRegistrar();
  env.pictureCache = &cache;
  auto manager = std::make_unique<tw::PluginManager>((appDir / "plugins").string(), env);
  auto start = Clock::now();
  const double cpuStart = cpuMs(CLOCK_THREAD_CPUTIME_ID);
  const double processStart = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
  auto loading = manager->loadInstalledPluginsAsync();
  auto sources = tw::runUntilDone(loading, 120s);
  tookMs = ms(Clock::now() - start);
  if (mainCpuMs) *mainCpuMs = cpuMs(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
  if (allCpuMs) *allCpuMs = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - processStart;
  if (static_cast<int>(sources.size()) != count) std::printf("only %zu loaded\n", sources.size());
  return manager;
}

}  // namespace

int main() {
  tw::test::DemoService service(500, 20);
  tw::test::TempDir dir;

  // ---- start-up: 1 and 10 plugins (each measured 5 times: best and median)
  for (int count : {1, 10}) {
    std::vector<double> took, mainCpu, allCpu;
    for (int round = 0; round < 5; ++round) {
      tw::FileCache cache((dir / ("cache-start-" + std::to_string(round))).string(), 600s);
      double t = 0, cpu = 0, all = 0;
      auto manager = loadPlugins(dir.path(), count, service.url(), cache, t, &cpu, &all);
      took.push_back(t);
      mainCpu.push_back(cpu);
      allCpu.push_back(all);
    }
    std::sort(took.begin(), took.end());
    std::sort(mainCpu.begin(), mainCpu.end());
    std::sort(allCpu.begin(), allCpu.end());
    // On a shared machine the wall time mostly shows the other load; the CPU
    // times (medians) do not.
    std::printf(
        "load %2d source plugins: %.1f ms best, %.1f ms median; CPU %.1f ms in all threads, "
        "%.1f ms of it on the main thread\n",
        count, took.front(), took[took.size() / 2], allCpu[allCpu.size() / 2],
        mainCpu[mainCpu.size() / 2]);
  }

  // ---- a page of 500 tracks with 500 pictures
  for (int round = 0; round < 3; ++round) {
    tw::FileCache cache((dir / ("cache-page-" + std::to_string(round))).string(), 600s);
    double took = 0;
    auto manager = loadPlugins(dir.path(), 1, service.url(), cache, took);
    auto& source = *manager->source("demo-0");
    const std::string code =
        "const tracks = [];\n"
        "for (let i = 0; i < 500; ++i) tracks.push({id: 'b' + i, title: 'Track ' + i, "
        "duration: 20, thumbnailUrl: " +
        nlohmann::json(service.url()).dump() + " + '/covers/r" + std::to_string(round) +
        "-' + i + '.png'});\n"
        "await marrowdeck.pages.use('home');\n"
        "await marrowdeck.pages.push({type: 'music', title: 'big', sectionlist: "
        "[{listType: 'tracklist', rowsCount: -1, itemlist: tracks}]});";
    StallMeter meter;
    meter.start();
    auto start = Clock::now();
    auto pushing = source.proxy().runCodeInAsyncFunc(code);
    tw::runUntilDone(pushing, 60s);
    auto shown = Clock::now();
    const double pushStall = ms(meter.worst);
    meter.reset();
    auto page = std::dynamic_pointer_cast<tw::MusicPageDescr>(source.currPage());
    auto allPictures = [&] {
      for (const auto& item : page->sectionlist[0].itemlist)
        if (!item->picture()) return false;
      return true;
    };
    tw::iterateMainLoopUntil(allPictures, 120s);
    auto done = Clock::now();
    meter.stop();
    std::printf(
        "500-track page: shown after %.1f ms (longest stall %.1f ms), all pictures after "
        "%.1f ms, longest main-loop stall while they arrived %.1f ms (main thread busy at most "
        "%.1f ms of it), %d screen refreshes\n",
        ms(shown - start), pushStall, ms(done - start), ms(meter.worst), meter.worstCpu,
        page->reloadCount);
  }
  return 0;
}
