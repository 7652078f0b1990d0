// build/bench_plugins: the plugin runtime's figures.
//  - a main-side call into a worker and back (runCodeInAsyncFunc("return 1")), median
//  - a worker request answered by a main-side host function, median
//  - worker start with the support libraries: time and memory per worker
//  - where a worker's start goes: thread start, context, each library, a plugin script
//  - ten plugin workers started at once, as the player starts them: time until all are ready
//  - a 50 MB body from 127.0.0.1 read through getChunk, against curl -o /dev/null
// Run after a build; MARROWDECK_DATA_DIR defaults to build/data.

#include <glib.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/async/main_loop.h"
#include "plugins/js/engine/js_engine.h"
#include "plugins/js/glue_scripts.h"
#include "plugins/js/support_libs.h"
#include "plugins/js/vesk_js_proxy.h"
#include "support/plugin_http_server.h"

using namespace std::chrono;
using nlohmann::json;

namespace {

using namespace tw;

// Drives the main loop as the player does: blocking until something is due,
// woken at once by work posted from the workers.
template <class T>
T wait(Task<T>& task) {
  while (!task.isDone()) g_main_context_iteration(g_main_context_default(), TRUE);
  return task.takeResult();
}
void wait(Task<void>& task) {
  while (!task.isDone()) g_main_context_iteration(g_main_context_default(), TRUE);
  task.takeResult();
}

double medianMs(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

long rssKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

std::unique_ptr<js::VeskJsProxy> startWorker(const std::string& id) {
  auto proxy = std::make_unique<js::VeskJsProxy>(id);
  auto init = proxy->initAsync(js::loadSupportLibs(), {"net", "read"});
  wait(init);
  return proxy;
}

json run(js::VeskJsProxy& proxy, const std::string& code) {
  auto call = proxy.runCodeInAsyncFunc(code);
  return wait(call);
}

void callRoundTrip(js::VeskJsProxy& proxy) {
  std::vector<double> times;
  for (int i = 0; i < 2000; ++i) {
    auto start = steady_clock::now();
    run(proxy, "return 1");
    times.push_back(duration<double, std::milli>(steady_clock::now() - start).count());
  }
  std::printf(
      "call round trip (runCodeInAsyncFunc \"return 1\"): median %.3f ms (target <= 1 ms)\n",
      medianMs(std::vector<double>(times.begin() + 100, times.end())));
}

void requestRoundTrip(js::VeskJsProxy& proxy) {
  std::vector<steady_clock::time_point> arrivals;
  auto registered = proxy.onMessage("PS.noop", [&](json) -> Task<json> {
    arrivals.push_back(steady_clock::now());
    co_return nullptr;
  });
  wait(registered);
  run(proxy, "for (let i = 0; i < 2000; i++) await marrowdeck._PS('noop', {i});");
  std::vector<double> gaps;
  for (size_t i = 101; i < arrivals.size(); ++i)
    gaps.push_back(duration<double, std::milli>(arrivals[i] - arrivals[i - 1]).count());
  std::printf("worker request answered on the main side: median %.3f ms (target <= 1 ms)\n",
              medianMs(gaps));
}

void workerStart() {
  js::loadSupportLibs();
  startWorker("warm-up").reset();
  std::vector<double> times;
  std::vector<std::unique_ptr<js::VeskJsProxy>> workers;
  long before = rssKiB();
  constexpr int kWorkers = 10;
  for (int i = 0; i < kWorkers; ++i) {
    auto start = steady_clock::now();
    workers.push_back(startWorker("w" + std::to_string(i)));
    times.push_back(duration<double, std::milli>(steady_clock::now() - start).count());
  }
  // Settle: let each worker finish its start-up garbage.
  for (auto& w : workers) run(*w, "return 1");
  long after = rssKiB();
  std::printf("worker start with the support libraries: median %.1f ms (target <= 150 ms)\n",
              medianMs(times));
  std::printf("memory per worker: %.2f MiB (target <= 8 MiB; %d workers, resident set)\n",
              (after - before) / 1024.0 / kWorkers, kWorkers);
}

// An engine host that answers nothing: enough to time evaluation alone.
class QuietHost : public js::EngineHost {
 public:
  js::HostReply sendMessage(const std::string&, const std::string&) override {
    return js::HostReply::of(js::HostValue::undefined());
  }
  js::HostReply callCallable(int64_t, const std::string&) override {
    return js::HostReply::of(js::HostValue::undefined());
  }
  void releaseCallable(int64_t) override {}
  void unhandledRejection(const js::JsError&) override {}
  void print(const std::string&) override {}
  bool shouldStop() override { return false; }
};

// One row per stage of a worker's start, in milliseconds.
struct StageTimes {
  std::vector<std::pair<std::string, double>> rows;
  void add(const std::string& name, steady_clock::time_point& since) {
    auto now = steady_clock::now();
    rows.emplace_back(name, duration<double, std::milli>(now - since).count());
    since = now;
  }
};

struct StageRun {
  steady_clock::time_point created;
  std::string pluginScript;
  StageTimes times;
  std::string failures;
};

void* stageThread(void* p) {
  auto& run = *static_cast<StageRun*>(p);
  auto since = steady_clock::now();
  run.times.rows.emplace_back("thread start",
                              duration<double, std::milli>(since - run.created).count());
  QuietHost host;
  auto engine = js::JsEngine::create(host);
  run.times.add("context and global", since);
  engine->evaluate(js::glue::console(), js::glue::kConsoleSource);
  for (const auto& [name, source] : js::loadSupportLibs()) {
    auto out = engine->evaluateShared(source, name);
    if (!out.ok) run.failures += name + ": " + out.error.text + "\n";
    engine->runJobs();
    run.times.add(name, since);
  }
  engine->evaluate(js::glue::timers(), js::glue::kTimerGlueSource);
  auto out = engine->evaluate(run.pluginScript, "script.js");
  if (!out.ok) run.failures += "script.js: " + out.error.text + "\n";
  engine->runJobs();
  run.times.add("plugin script (demo-source)", since);
  engine.reset();
  run.times.add("context teardown", since);
  return nullptr;
}

StageTimes stagesOnce(const std::string& pluginScript) {
  StageRun run{steady_clock::now(), pluginScript, {}, {}};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, size_t(4) << 20);
  pthread_t thread;
  run.created = steady_clock::now();
  pthread_create(&thread, &attr, &stageThread, &run);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  if (!run.failures.empty()) std::printf("stage failures:\n%s", run.failures.c_str());
  return run.times;
}

// Where the time of one worker's start goes: the first worker of the process
// (which compiles the libraries) and the median of the next ten.
void workerStages() {
  auto processStart = steady_clock::now();
  js::startJsProcess();
  std::printf("engine start for the process (main thread, once): %.1f ms\n",
              duration<double, std::milli>(steady_clock::now() - processStart).count());
  std::ifstream in(std::string(TW_TESTS_DIR) + "/../examples/plugins/demo-source/script.js");
  std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  StageTimes first = stagesOnce(script);
  std::vector<StageTimes> later;
  for (int i = 0; i < 10; ++i) later.push_back(stagesOnce(script));
  std::printf("one worker's start with every library evaluated, by stage (ms):\n  %-30s %9s %9s\n",
              "stage", "first", "median");
  double firstTotal = 0, laterTotal = 0;
  for (size_t k = 0; k < first.rows.size(); ++k) {
    std::vector<double> v;
    for (auto& t : later) v.push_back(t.rows[k].second);
    double m = medianMs(v);
    firstTotal += first.rows[k].second;
    laterTotal += m;
    std::printf("  %-30s %9.2f %9.2f\n", first.rows[k].first.c_str(), first.rows[k].second, m);
  }
  std::printf("  %-30s %9.2f %9.2f\n", "total", firstTotal, laterTotal);
}

Task<void> startAndLoad(js::VeskJsProxy& proxy, std::vector<js::JsLib> libs, std::string script) {
  auto init = proxy.initAsync(std::move(libs), {"net", "read"});
  co_await init;
  auto load = proxy.loadPlugin(script);
  if (!co_await load) std::printf("%s did not load\n", script.c_str());
}

// Ten workers started together, each loading the libraries and a plugin
// script (demo-lyrics), as the player does at start-up: time until the last is ready.
// With `deferring` false the libraries go under other names, so that each
// worker evaluates every one of them at start.
void tenAtOnce(bool deferring) {
  std::vector<js::JsLib> libs = js::loadSupportLibs();
  if (!deferring)
    for (auto& lib : libs) lib.first = "all-" + lib.first;
  std::string script = std::string(TW_TESTS_DIR) + "/../examples/plugins/demo-lyrics/script.js";
  std::vector<double> times;
  for (int round = 0; round < 5; ++round) {
    auto start = steady_clock::now();
    std::vector<std::unique_ptr<js::VeskJsProxy>> workers;
    std::vector<Task<void>> inits;
    for (int i = 0; i < 10; ++i) {
      workers.push_back(std::make_unique<js::VeskJsProxy>("p" + std::to_string(i)));
      inits.push_back(startAndLoad(*workers.back(), libs, script));
    }
    auto all = whenAll(std::move(inits));
    wait(all);
    times.push_back(duration<double, std::milli>(steady_clock::now() - start).count());
    workers.clear();
  }
  std::printf(
      "ten workers started at once, all ready (%s): median %.1f ms, min %.1f ms\n",
      deferring ? "libraries deferred as in the player" : "every library evaluated at start",
      medianMs(times), *std::min_element(times.begin(), times.end()));
}

void fetchThroughput(js::VeskJsProxy& proxy) {
  test::PluginHttpServer server;
  constexpr long kSize = 50L * 1000 * 1000;
  std::string url = server.url("/bytes?size=" + std::to_string(kSize));
  // curl first, so both read from a warm server.
  std::string curl = "curl -s -o /dev/null -w '%{time_total}' '" + url + "'";
  double curlSeconds = 1e9;
  for (int i = 0; i < 3; ++i) {
    FILE* pipe = popen(curl.c_str(), "r");
    char buffer[64] = {};
    if (pipe && std::fgets(buffer, sizeof buffer, pipe))
      curlSeconds = std::min(curlSeconds, std::atof(buffer));
    if (pipe) pclose(pipe);
  }
  double oursSeconds = 1e9;
  for (int i = 0; i < 3; ++i) {
    auto start = steady_clock::now();
    json total = run(
        proxy, "const res = await __veskjs_sendMessage('MP.fetch', JSON.stringify({url: '" + url +
                   "'}));\nlet n = 0, piece;\n"
                   "while ((piece = await res.getChunk()) !== null) n += piece.length;\nreturn n");
    double seconds = duration<double>(steady_clock::now() - start).count();
    if (total.get<long>() != kSize) std::printf("wrong length %s\n", total.dump().c_str());
    oursSeconds = std::min(oursSeconds, seconds);
  }
  double ours = kSize / oursSeconds / 1e6, theirs = kSize / curlSeconds / 1e6;
  std::printf(
      "50 MB through getChunk: %.0f MB/s; curl -o /dev/null: %.0f MB/s; ratio %.0f %% (target >= "
      "50 %%)\n",
      ours, theirs, 100 * ours / theirs);
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("MARROWDECK_DATA_DIR")) setenv("MARROWDECK_DATA_DIR", "build/data", 1);
  std::printf("load average: %s",
              [] {
                std::ifstream f("/proc/loadavg");
                std::string l;
                std::getline(f, l);
                return l + "\n";
              }()
                  .c_str());
  workerStages();
  tenAtOnce(true);
  tenAtOnce(false);
  if (argc > 1 && std::string(argv[1]) == "--start-only") return 0;
  workerStart();
  auto proxy = startWorker("bench");
  callRoundTrip(*proxy);
  requestRoundTrip(*proxy);
  fetchThroughput(*proxy);
  return 0;
}
