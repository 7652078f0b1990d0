// build/bench_plugins: the plugin runtime's figures.
//  - a main-side call into a worker and back (runCodeInAsyncFunc("return 1")), median
//  - a worker request answered by a main-side host function, median
//  - worker start with the eight support libraries: time and memory per worker
//  - a 50 MB body from 127.0.0.1 read through getChunk, against curl -o /dev/null
// Run after a build; MARROWDECK_DATA_DIR defaults to build/data.

#include <glib.h>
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
  std::printf("worker start with the eight libraries: median %.1f ms (target <= 150 ms)\n",
              medianMs(times));
  std::printf("memory per worker: %.2f MiB (target <= 8 MiB; %d workers, resident set)\n",
              (after - before) / 1024.0 / kWorkers, kWorkers);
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

int main() {
  if (!std::getenv("MARROWDECK_DATA_DIR")) setenv("MARROWDECK_DATA_DIR", "build/data", 1);
  workerStart();
  auto proxy = startWorker("bench");
  callRoundTrip(*proxy);
  requestRoundTrip(*proxy);
  fetchThroughput(*proxy);
  return 0;
}
