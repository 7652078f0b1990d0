// Costs on paths the player takes often: a log line with the file on, a
// settings change (a whole, safe rewrite of config.json), a main-loop round trip.

#include <benchmark/benchmark.h>

#include <unistd.h>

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

// The player logs to standard output; the benchmark's report goes there too,
// so the logs are sent elsewhere only while a benchmark runs.
class QuietStdout {
 public:
  QuietStdout() : saved_(dup(1)) {
    std::fflush(stdout);
    std::FILE* devnull = std::fopen("/dev/null", "w");
    dup2(fileno(devnull), 1);
    std::fclose(devnull);
  }
  ~QuietStdout() {
    std::fflush(stdout);
    dup2(saved_, 1);
    close(saved_);
  }

 private:
  int saved_;
};

void BM_LogLineToFile(benchmark::State& state) {
  QuietStdout quiet;
  tw::Logger::setLogFilePath((scratchDir() / "log.txt").string());
  tw::Logger logger("📙 Playback: ");
  for (auto _ : state) logger.log("position 12345 of 240000 ms");
  tw::Logger::setLogFilePath(std::nullopt);
}
BENCHMARK(BM_LogLineToFile);

void BM_SaveProperty(benchmark::State& state) {
  setenv("XDG_DATA_HOME", scratchDir().c_str(), 1);
  QuietStdout quiet;
  tw::Config config;
  config.init();
  for (int i = 0; i < 20; ++i) config.save(tw::settings::eqGains[i % 10], 1.5);
  double v = 0;
  for (auto _ : state) config.save(tw::settings::volume, v += 0.001);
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
