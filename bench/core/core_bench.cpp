// Costs on paths the player takes often: a log line with the file on, a
// settings change (a whole, safe rewrite of config.json), a main-loop round trip.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/log/logger.h"

namespace {

std::filesystem::path scratchDir() {
  static std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tw-bench-XXXXXX").string();
    return std::filesystem::path(mkdtemp(pattern.data()));
  }();
  return dir;
}

void BM_LogLineToFile(benchmark::State& state) {
  std::FILE* devnull = std::freopen("/dev/null", "w", stdout);
  tw::Logger::setLogFilePath((scratchDir() / "log.txt").string());
  tw::Logger logger("📙 Playback: ");
  for (auto _ : state) logger.log("position 12345 of 240000 ms");
  tw::Logger::setLogFilePath(std::nullopt);
  (void)devnull;
}
BENCHMARK(BM_LogLineToFile);

void BM_SaveProperty(benchmark::State& state) {
  setenv("XDG_DATA_HOME", scratchDir().c_str(), 1);
  std::FILE* devnull = std::freopen("/dev/null", "w", stdout);
  tw::Config config;
  config.init();
  for (int i = 0; i < 20; ++i) config.saveProperty("EQ.gain-" + std::to_string(i % 10), 1.5);
  double v = 0;
  for (auto _ : state) config.saveProperty("volume", v += 0.001);
  (void)devnull;
}
BENCHMARK(BM_SaveProperty);

void BM_MainLoopRoundTrip(benchmark::State& state) {
  for (auto _ : state) {
    auto t = tw::yieldAsync();
    tw::runUntilDone(t);
  }
}
BENCHMARK(BM_MainLoopRoundTrip);

}  // namespace
