// Search, suggestions and the "All" page of the local source over a library
// of 50,000 tracks held in memory (no files: this measures the source's own work).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/log/logger.h"
#include "library/fs_source/fs_source.h"
#include "library/scan/music_file_reader.h"
#include "playback/gst/gst_audio_player.h"
#include "playback/playback.h"
#include "state/play_commands.h"

namespace {

using namespace tw;

// Builds a library of 50,000 tracks in memory once and times the local source's suggestions, its
// search tabs and its "All" page on it with Google Benchmark. Library puts its data folder and
// audio sink in a fresh temporary folder before the configuration and the player exist. It then
// fills the source's item list directly, with no files behind the tracks. library() builds it on
// first use and every benchmark then shares it. Each benchmark first sets up the source's state
// outside the timed loop.
struct Library {
  std::filesystem::path dir;
  Config config;
  std::unique_ptr<Playback> playback;
  std::unique_ptr<PlayCommands> commands;
  std::unique_ptr<FsSource> source;

  Library() {
    // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable string; the result
    // names the new unique folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "tw-bench-src-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    std::filesystem::create_directories(dir / "music");
    // Set before config.init() and the player are made so that they pick these values up.
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("MARROWDECK_AUDIO_SINK", "fakesink sync=true", 1);
    Logger::setLogLevels(false, false, false, false, false);
    config.init();
    playback = std::make_unique<Playback>(std::make_unique<GstAudioPlayer>(), [] {});
    commands = std::make_unique<PlayCommands>(*playback, nullptr);
    std::string music = (dir / "music").string();
    source = std::make_unique<FsSource>(
        "FsSource", FsSource::Folders{music, music}, *commands, config, [] { return Task<void>(); }, [] { return Task<void>(); }, [] {});
    // A fixed seed gives the same titles, artists and durations on every run, so timings compare.
    // Titles come out like "rain gold 17", which "rai" and "rain" then match.
    std::mt19937 rng(7);
    const char* words[] = {"love",  "night", "river", "blue", "fire", "dream", "road", "light",
                           "storm", "heart", "city",  "rain", "gold", "echo",  "wild", "moon"};
    auto word = [&] { return std::string(words[rng() % 16]); };
    auto& items = source->musicItems();
    for (int i = 0; i < 50'000; ++i) {
      Tags tags;
      tags.title = word() + " " + word() + " " + std::to_string(i);
      tags.artist = "Artist " + std::to_string(rng() % 2000);
      tags.album = "Album " + std::to_string(rng() % 5000);
      auto item = MusicItem::fromFile(music + "/t" + std::to_string(i) + ".mp3", tags);
      item->setDuration(std::chrono::seconds(60 + rng() % 300));
      items.push_back(item);
    }
    sortMusicItems(items);  // as every load leaves them
  }
  ~Library() {
    // The error_code overload of remove_all reports a failure instead of throwing from the
    // destructor.
    playback->dispose();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

Library& library() {
  // A function-local static is built once, on the first benchmark that calls it, and destroyed at
  // exit.
  static Library lib;
  return lib;
}

void BM_Suggestions3Letters(benchmark::State& state) {
  auto& src = *library().source;
  for (auto _ : state) {
    auto t = src.getSuggestionsAsync("rai");
    benchmark::DoNotOptimize(runUntilDone(t));
  }
}
BENCHMARK(BM_Suggestions3Letters)->Unit(benchmark::kMillisecond);

void BM_SearchTab(benchmark::State& state) {
  auto& src = *library().source;
  // The search runs once, outside the timing, so each iteration only switches to tab
  // state.range(0), which DenseRange makes 0 to 3.
  auto search = src.searchAsync("rain");
  runUntilDone(search);
  int tab = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto t = src.chooseSearchTabAsync(tab);
    runUntilDone(t);
  }
  state.SetLabel(src.getSearchTabs()[tab]);
}
BENCHMARK(BM_SearchTab)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_AllPageSortedByTitle(benchmark::State& state) {
  auto& src = *library().source;
  auto t = src.chooseTabAsync(0);
  runUntilDone(t);
  // Tab 0 is chosen once above; each iteration only reloads the current page.
  for (auto _ : state) src.loadCurrPage();
}
BENCHMARK(BM_AllPageSortedByTitle)->Unit(benchmark::kMillisecond);

}  // namespace
