// build/bench_tags: the tag step of saving a plugin track (_addTags) on a
// 10 MB MP3 and a 10 MB M4A (movie first, so every chunk offset moves, and
// movie last) with a 500 KB cover, made by ffmpeg in a temporary folder.
//  - time of the tag step alone: median of 30 runs (target <= 20 ms)
//  - one whole save as the player does it (writeBytesWithTagsToFile: the tag
//    step, the unnamed file written, flushed to disk and linked in place)
//  - peak heap of that save against the file's size (target <= 3x): every byte live at once,
//    counted by this program's operator new, which TagLib's allocations and
//    ours go through
// The figures go to standard error, the tag step's own log lines to standard
// output: build/bench_tags >/dev/null. Needs ffmpeg with libmp3lame.

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "core/log/logger.h"
#include "plugins/downloads/download_funcs.h"
#include "plugins/downloads/track_saver.h"

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

std::atomic<long long> gLiveBytes{0};
std::atomic<long long> gPeakBytes{0};

void countAllocation(void* p) {
  if (p == nullptr) return;
  long long live = gLiveBytes += static_cast<long long>(malloc_usable_size(p));
  long long peak = gPeakBytes.load();
  while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live)) {
  }
}

void countRelease(void* p) {
  if (p != nullptr) gLiveBytes -= static_cast<long long>(malloc_usable_size(p));
}

}  // namespace

void* operator new(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  countAllocation(p);
  return p;
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete(void* p) noexcept {
  countRelease(p);
  std::free(p);
}
void operator delete[](void* p) noexcept {
  operator delete(p);
}
void operator delete(void* p, std::size_t) noexcept {
  operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  operator delete(p);
}

namespace {

void run(const std::string& command) {
  if (std::system(command.c_str()) != 0) {
    std::cerr << "failed: " << command << "\n";
    std::exit(1);
  }
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

tw::MusicItem track(const std::string& extension, const std::string& cover) {
  tw::Tags tags;
  tags.title = "Привет, мир — 日本語 🎵";
  tags.artist = "Исполнитель";
  tags.album = "Альбом";
  tags.year = "2023";
  tags.track = "12";
  tags.genre = "Поп";
  tags.picture = tw::PictureRef(tw::PictureTag::fromBytes(cover, "image/jpeg"));
  return tw::MusicItem(
      tw::MusicItem::Fields{.id = "bench", .extension = extension, .tags = std::move(tags)});
}

void measure(const std::string& label, const fs::path& file, const std::string& cover,
             const fs::path& out) {
  const std::string source = readFile(file);
  const tw::MusicItem item = track(file.extension().string(), cover);
  std::vector<double> times;
  for (int i = 0; i < 32; ++i) {
    std::string bytes = source;  // what the download hands over
    auto start = steady_clock::now();
    std::string tagged = tw::_addTags(std::move(bytes), item);
    times.push_back(duration<double, std::milli>(steady_clock::now() - start).count());
    if (tagged.size() <= source.size()) std::exit(1);
  }
  times.erase(times.begin(), times.begin() + 2);  // warm-up
  std::sort(times.begin(), times.end());

  // One save as the player does it: the body arrives in memory, is tagged,
  // and the result is written unnamed, flushed and linked in place.
  const long long before = gLiveBytes.load();
  gPeakBytes = before;
  long long peak = 0;
  auto saveStart = steady_clock::now();
  {
    std::string body = source;
    if (!tw::writeBytesWithTagsToFile(std::move(body), out.string(), item, true)) std::exit(1);
  }
  const double saveMs = duration<double, std::milli>(steady_clock::now() - saveStart).count();
  peak = gPeakBytes.load() - before;
  const double mb = static_cast<double>(source.size()) / 1e6;
  std::fprintf(stderr,
               "%-34s %.1f MB: tag step median %.2f ms, max %.2f ms (target <= 20 ms); "
               "whole save %.1f ms; save peak heap %.1f MB = %.2fx the file (target <= 3x)\n",
               label.c_str(), mb, times[times.size() / 2], times.back(), saveMs,
               static_cast<double>(peak) / 1e6,
               static_cast<double>(peak) / static_cast<double>(source.size()));
}

}  // namespace

int main() {
  tw::Logger::isLogToFile = false;
  const fs::path dir = fs::temp_directory_path() / ("tw-bench-tags-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string ff = "ffmpeg -nostdin -hide_banner -loglevel error -y ";
  const std::string at = " '" + dir.string() + "/";
  // 250 s at 320 kb/s; 54 s of lossless noise; a JPEG of noise.
  run(ff + "-f lavfi -i sine=frequency=440:duration=250 -ac 2 -c:a libmp3lame -b:a 320k " +
      "-id3v2_version 0" + at + "big.mp3'");
  run(ff + "-f lavfi -i anoisesrc=duration=54:amplitude=0.5:seed=3:sample_rate=48000 -ac 2 " +
      "-c:a alac" + at + "movie-last.m4a'");
  run(ff + "-i" + at + "movie-last.m4a' -c copy -movflags +faststart" + at + "movie-first.m4a'");
  run(ff + "-f lavfi -i 'nullsrc=s=830x830,geq=random(1)*255:128:128' -frames:v 1 -q:v 2 " +
      "-c:v mjpeg" + at + "cover.jpg'");
  const std::string cover = readFile(dir / "cover.jpg");
  std::fprintf(stderr, "cover: %.0f KB JPEG\n", static_cast<double>(cover.size()) / 1e3);

  for (const auto& [label, name] : std::vector<std::pair<std::string, std::string>>{
           {"MP3 (ID3v2.4 + ID3v1)", "big.mp3"},
           {"M4A, movie first (offsets move)", "movie-first.m4a"},
           {"M4A, movie last", "movie-last.m4a"}}) {
    measure(label, dir / name, cover, dir / ("saved-" + name));
  }
  fs::remove_all(dir);
  return 0;
}
