// Music-folder scanning against a plain sequential TagLib loop, on generated
// folders. Whole-phase wall-clock times, one process, warm page cache:
//   bench_scan [WORK_DIR] [--sizes=2000,10000] [--runs=N] [--only=PHASE]
// The folders are generated into WORK_DIR (default /tmp/tw-bench-scan) and
// reused when they are complete. --only runs one phase alone, for perf.

#include <fcntl.h>
#include <glib.h>
#include <taglib/audioproperties.h>
#include <taglib/fileref.h>
#include <taglib/tag.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/async/main_loop.h"
#include "generated_folder.h"
#include "library/cache/track_info_cache.h"
#include "library/fs/files.h"
#include "library/scan/music_folder_loader.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using tw::bench::FolderSummary;
using tw::bench::TrackPlan;

// Upper bound on any one wait for a load or duration pass; when it passes, the run fails with an
// exception instead of hanging.
constexpr auto kPhaseLimit = std::chrono::minutes(10);

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The player logs every step to standard output; while phases are timed that
// goes to /dev/null, and our own lines go to standard error meanwhile.
class QuietStdout {
 public:
  // Both the C++ stream and stdio are flushed before descriptor 1 is swapped; otherwise text still
  // buffered would be written to /dev/null or lost.
  QuietStdout() {
    std::cout.flush();
    std::fflush(stdout);
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) throw std::runtime_error("cannot open /dev/null");
    saved_ = ::dup(STDOUT_FILENO);
    // On failure no descriptor is left open and standard output is unchanged, because dup2 is the
    // last step.
    if (saved_ < 0 || ::dup2(null, STDOUT_FILENO) < 0) {
      ::close(null);
      if (saved_ >= 0) ::close(saved_);
      throw std::runtime_error("cannot redirect standard output");
    }
    ::close(null);
  }
  // The flush sends output buffered while quiet to /dev/null, before the saved descriptor comes
  // back.
  ~QuietStdout() {
    std::fflush(stdout);
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
  }
  // A copy would restore and close the same saved descriptor twice.
  QuietStdout(const QuietStdout&) = delete;
  QuietStdout& operator=(const QuietStdout&) = delete;

 private:
  int saved_ = -1;
};

// Goes to standard error, so it stays visible while standard output is redirected; std::endl
// flushes each line at once.
void note(const std::string& line) {
  std::cerr << line << std::endl;
}

// Runs what is already queued on the main loop (finished coroutines are
// destroyed from there), so that nothing of one phase spills into the next.
void drainMainLoop() {
  // FALSE means no blocking: the loop stops at the first iteration that dispatched nothing.
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

struct Options {
  std::string workDir = "/tmp/tw-bench-scan";
  std::vector<int> sizes = {2000, 10000};
  int runs = 3;
  // For profiling: only this phase ("baseline", "cold" or "warm"), `runs` times.
  std::string only;
};

// The whole text must be a number above zero. "3x", "", "0", "-2" and values too big for an int
// all throw.
int parsePositive(std::string_view text, const std::string& what) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value <= 0)
    throw std::invalid_argument(what + " must be a positive whole number, not \"" +
                                std::string(text) + "\"");
  return value;
}

// Options may come in any order. Anything not starting with "--" is the work directory, and a
// second such argument throws.
Options parseOptions(int argc, char** argv) {
  Options o;
  bool dirGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      std::cout << "usage: bench_scan [WORK_DIR] [--sizes=2000,10000] [--runs=N] [--only=PHASE]\n"
                   "  WORK_DIR  where the generated folders live (default /tmp/tw-bench-scan);\n"
                   "            complete folders are reused by later runs\n"
                   "  --sizes   track counts of the folders to measure\n"
                   "  --runs    rounds of cold scan + warm load (default 3); the best is shown\n"
                   "  --only    baseline, cold or warm: only that phase, --runs times, for a\n"
                   "            profiler (a warm run needs one untimed cold scan first)\n";
      std::exit(0);
    }
    // A prefix test. The given list replaces the default sizes, and an empty item (as in
    // "--sizes=2000,,10") fails in parsePositive.
    if (arg.rfind("--sizes=", 0) == 0) {
      o.sizes.clear();
      std::string list(arg.substr(8));
      std::stringstream in(list);
      for (std::string item; std::getline(in, item, ',');)
        o.sizes.push_back(parsePositive(item, "--sizes"));
      if (o.sizes.empty()) throw std::invalid_argument("--sizes needs at least one count");
    } else if (arg.rfind("--runs=", 0) == 0) {
      o.runs = parsePositive(arg.substr(7), "--runs");
    } else if (arg.rfind("--only=", 0) == 0) {
      o.only = std::string(arg.substr(7));
      if (o.only != "baseline" && o.only != "cold" && o.only != "warm")
        throw std::invalid_argument("--only takes baseline, cold or warm");
    } else if (arg.rfind("--", 0) == 0) {
      throw std::invalid_argument("unknown option " + std::string(arg) + " (see --help)");
    } else if (!dirGiven) {
      o.workDir = std::string(arg);
      dirGiven = true;
    } else {
      throw std::invalid_argument("only one work directory may be given");
    }
  }
  return o;
}

// Reads every byte once, so that every timed phase finds the files in the
// page cache.
std::uintmax_t readAll(const std::vector<std::string>& files) {
  // A 1 MiB buffer. Reading stops at end of file, and the total is the number of bytes read.
  std::vector<char> buffer(1 << 20);
  std::uintmax_t total = 0;
  for (const auto& path : files) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot open " + path);
    ssize_t got;
    while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) total += got;
    ::close(fd);
  }
  return total;
}

struct BaselineResult {
  double seconds = 0;
  int tagged = 0;  // files with a title
  long long lengthMs = 0;
  std::size_t textBytes = 0;
};

// The loop the scanner is compared with: one file at a time, tags plus audio properties read with
// average accuracy. Files TagLib cannot open are skipped.
BaselineResult runBaseline(const std::vector<std::string>& files) {
  BaselineResult r;
  auto start = Clock::now();
  for (const auto& path : files) {
    TagLib::FileRef f(path.c_str(), true, TagLib::AudioProperties::Average);
    if (f.isNull()) continue;
    // Every tag field is turned into UTF-8 text, so the baseline pays the same conversion cost as
    // a real reader.
    if (const TagLib::Tag* tag = f.tag()) {
      std::string title = tag->title().to8Bit(true);
      r.textBytes += title.size() + tag->artist().to8Bit(true).size() +
                     tag->album().to8Bit(true).size() + tag->genre().to8Bit(true).size() +
                     tag->track();
      if (!title.empty()) ++r.tagged;
    }
    // The summed length shows in the report; with 3 s tracks it is about 3 s per file.
    if (const TagLib::AudioProperties* props = f.audioProperties())
      r.lengthMs += props->lengthInMilliseconds();
  }
  r.seconds = secondsSince(start);
  return r;
}

struct ScanResult {
  double loadSeconds = 0;         // until the list is ready
  double passSeconds = 0;         // from then until the duration pass has written the cache
  bool passDoneWithLoad = false;  // the pass never waited: it wrote the cache inside the load
  tw::MusicItems items;
};

// Runs the main context until `done()` holds, blocking in poll while nothing
// is ready, the way the UI's loop waits (iterateMainLoopUntil sleeps 1 ms
// instead, which a chain of short background steps pays for every step).
void blockInMainLoopUntil(const std::function<bool()>& done) {
  // The deadline is checked only between iterations, so the check needs something to wake the
  // loop.
  auto deadline = Clock::now() + kPhaseLimit;
  // Wakes the loop now and then, should nothing else do so.
  guint tick = g_timeout_add(
      100, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
  while (!done()) {
    if (Clock::now() >= deadline) {
      g_source_remove(tick);
      throw std::runtime_error("the duration pass did not finish in time");
    }
    g_main_context_iteration(nullptr, TRUE);
  }
  g_source_remove(tick);
}

ScanResult runLoader(const std::string& dir, const std::string& cachePath,
                     bool blockingPass = false) {
  ScanResult r;
  // A new loader for each call; its cache file decides whether the scan is cold (file missing) or
  // warm.
  tw::MusicFolderLoader loader(cachePath);
  auto start = Clock::now();
  // The list is counted as ready when this task finishes; the duration pass may still be running
  // afterwards.
  auto task = loader.loadMusicItemsAsync(dir, tw::fetchMusicFiles(dir));
  tw::runUntilDone(task, kPhaseLimit);
  r.loadSeconds = secondsSince(start);
  auto passStart = Clock::now();
  // Read after the load, so the wait is for the pass belonging to this load.
  int generation = loader.loadGeneration();
  // Tested before any waiting: true means the pass had already written the cache when the list
  // became ready.
  r.passDoneWithLoad = loader.isDurationPassDone(generation);
  auto passDone = [&] { return loader.isDurationPassDone(generation); };
  if (blockingPass)
    blockInMainLoopUntil(passDone);
  else if (!tw::iterateMainLoopUntil(passDone, kPhaseLimit))
    throw std::runtime_error("the duration pass did not finish in time");
  r.passSeconds = secondsSince(passStart);
  // Copied before the drain, so the result does not depend on the loader after it is gone.
  r.items = loader.items();
  drainMainLoop();  // the pass refers to the loader until its frame is gone
  return r;
}

// The fastest run: on a shared machine the others are slowed by whatever
// else runs, never sped up.
template <class T, class Key>
double best(const std::vector<T>& values, Key key) {
  // values must not be empty; every caller fills its vector with runs >= 1 entries, because
  // parsePositive rejects 0.
  double fastest = key(values.front());
  for (const auto& v : values) fastest = std::min(fastest, key(v));
  return fastest;
}

// Compares the tracks with what was generated; returns the problems found.
std::vector<std::string> checkItems(const tw::MusicItems& items, int count) {
  std::vector<std::string> problems;
  auto problem = [&](const std::string& text) {
    // Keeps at most five detailed problems. A sixth line, the total of wrong tracks, may be put
    // first at the end.
    if (problems.size() < 5) problems.push_back(text);
  };
  if (static_cast<int>(items.size()) != count)
    problem(std::to_string(items.size()) + " tracks instead of " + std::to_string(count));
  int wrong = 0;
  for (const auto& item : items) {
    std::string name = tw::lastSegment(item->filepath().value_or(""));
    int index = 0;
    // The name starts with the zero-padded number: "00042 The …" parses as 42 and stops at the
    // space, which gives plan index 41.
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (ec != std::errc() || *end != ' ' || index < 1 || index > count) {
      problem("unexpected file " + name);
      ++wrong;
      continue;
    }
    TrackPlan p = tw::bench::planTrack(index - 1);
    const tw::Tags& t = item->tags();
    auto is = [](const std::optional<std::string>& v, const std::string& want) {
      return v && *v == want;
    };
    // The M4A reader gives no track number.
    bool trackOk = p.kind == TrackPlan::Kind::M4a || is(t.track, std::to_string(p.track));
    bool ok = is(t.title, p.title) && is(t.artist, p.artist) && is(t.album, p.album) &&
              is(t.genre, p.genre) && trackOk && item->hasPicture() == p.cover.has_value() &&
              item->durationInSeconds() == 3;
    if (!ok) {
      ++wrong;
      problem(name + ": title " + t.title.value_or("-") + ", artist " + t.artist.value_or("-") +
              ", album " + t.album.value_or("-") + ", genre " + t.genre.value_or("-") + ", track " +
              t.track.value_or("-") + ", picture " + (item->hasPicture() ? "yes" : "no") +
              ", duration " + item->time());
    }
  }
  if (wrong > 0) problems.insert(problems.begin(), std::to_string(wrong) + " tracks differ");
  return problems;
}

// Cold and warm must give the same list.
int countDifferences(const tw::MusicItems& a, const tw::MusicItems& b) {
  // Tracks are matched by id. A track of b with no match counts once, and a size difference adds
  // its own count.
  std::map<std::string, const tw::MusicItem*> byId;
  for (const auto& item : a) byId[item->id()] = item.get();
  int differences = std::abs(static_cast<int>(a.size()) - static_cast<int>(b.size()));
  for (const auto& item : b) {
    auto it = byId.find(item->id());
    if (it == byId.end()) {
      ++differences;
      continue;
    }
    const tw::Tags& x = it->second->tags();
    const tw::Tags& y = item->tags();
    if (x.title != y.title || x.artist != y.artist || x.album != y.album || x.genre != y.genre ||
        x.track != y.track || it->second->hasPicture() != item->hasPicture() ||
        it->second->durationInSeconds() != item->durationInSeconds())
      ++differences;
  }
  return differences;
}

std::string fixed(double value, int decimals) {
  char text[64];
  // Formats to a fixed number of decimals; fixed(2.34567, 3) gives "2.346".
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string megabytes(std::uintmax_t bytes) {
  // Divides by 2^20 to show mebibytes with one decimal.
  return fixed(bytes / 1048576.0, 1) + " MB";
}

std::string row(const std::string& phase, double seconds, const std::string& rate,
                const std::string& note) {
  char text[128];
  // Pads the phase name to 34 columns and right-aligns the time and rate in 9 columns each. This
  // matches the header line printed in measureFolder.
  std::snprintf(text, sizeof text, "  %-34s %9s s  %9s  ", phase.c_str(), fixed(seconds, 3).c_str(),
                rate.c_str());
  return text + note;
}

// The steps of a warm load that touch the cache, each alone: reading and
// parsing the file, turning the folder's entries into tracks, and the
// rewrite at the end of the duration pass.
struct CacheSteps {
  double read = 0;
  double entries = 0;
  double rewrite = 0;
};

CacheSteps timeCacheSteps(const std::string& dir, const std::vector<std::string>& files,
                          const std::string& cachePath) {
  CacheSteps r;
  // Reads the cache the warm load just rewrote, and times its three steps separately from the
  // loader.
  tw::TrackInfoCache cache(cachePath);
  auto start = Clock::now();
  auto folder = cache.getCachedFolder(dir);
  r.read = secondsSince(start);
  if (!folder.found) throw std::runtime_error("the cache has no entry for " + dir);
  // Fails the run when the parsed folder has no entries, since the entries step could not be
  // timed.
  if (!folder.entries) throw std::runtime_error("the cache was not read in the writer's own form");
  start = Clock::now();
  auto items = tw::getMusicItemsWithCache(files, folder);
  r.entries = secondsSince(start);
  // Not timed: only the sorted list is written, as the loader writes it.
  tw::sortMusicItems(items);  // the loader writes its sorted list
  start = Clock::now();
  if (!cache.writeCachedInfoToFile(items, dir))
    throw std::runtime_error("cannot rewrite " + cachePath);
  r.rewrite = secondsSince(start);
  return r;
}

std::string loadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five;
  // Only the first two fields of the file are used; when it cannot be read, the report shows
  // "unknown".
  if (!(in >> one >> five)) return "unknown";
  return one + " (1 min), " + five + " (5 min)";
}

// Each call makes its own new directory and returns the path of a cache file not yet created in
// it, so a cold scan finds no cache.
std::string newCachePath(const fs::path& cacheRoot) {
  std::string pattern = (cacheRoot / "cold-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  return (fs::path(pattern) / "cached_file_info.json").string();
}

void removeCaches(const fs::path& cacheRoot) {
  // Removes only the "cold-" directories made by newCachePath and leaves anything else in the
  // caches folder.
  for (const auto& entry : fs::directory_iterator(cacheRoot))
    if (entry.path().filename().string().rfind("cold-", 0) == 0) fs::remove_all(entry.path());
}

// One phase alone, for a profiler.
std::string profilePhase(const Options& options, const FolderSummary& folder,
                         const std::vector<std::string>& files, const fs::path& cacheRoot) {
  std::vector<double> seconds;
  {
    QuietStdout quiet;
    std::string warmCache;
    // A warm profile needs a cache, so one untimed cold scan writes it first, while output is
    // still quiet.
    if (options.only == "warm") {
      warmCache = newCachePath(cacheRoot);
      runLoader(folder.dir, warmCache);
    }
    for (int run = 0; run < options.runs; ++run) {
      if (options.only == "baseline")
        seconds.push_back(runBaseline(files).seconds);
      else if (options.only == "cold")
        seconds.push_back(runLoader(folder.dir, newCachePath(cacheRoot)).loadSeconds);
      else
        seconds.push_back(runLoader(folder.dir, warmCache).loadSeconds);
    }
  }
  // Runs after the quiet scope closes, and the report is returned for main to print to standard
  // output.
  removeCaches(cacheRoot);
  std::string out = "folder " + folder.dir + ", " + options.only + " only:";
  for (double s : seconds) out += " " + fixed(s, 3);
  return out + " s\n";
}

std::string baselineNote(const BaselineResult& r) {
  return std::to_string(r.tagged) + " with a title, " + fixed(r.lengthMs / 1000.0, 0) +
         " s of audio";
}

std::string perSecond(int files, double seconds) {
  // Shows "-" instead of dividing by a zero time.
  return seconds > 0 ? fixed(files / seconds, 0) : "-";
}

std::string measureFolder(const Options& options, tw::bench::FolderGenerator& generator,
                          int count) {
  note("folder of " + std::to_string(count) + " tracks:");
  // note serves as the progress callback, so generation progress goes to standard error.
  FolderSummary folder = generator.ensure(count, note);
  note(std::string("  ") + (folder.reused ? "reusing " : "generated ") + folder.dir + " (" +
       megabytes(folder.bytes) + ")");

  auto files = tw::fetchMusicFiles(folder.dir);
  // A mismatch means the folder's listing disagrees with its plan, so no timing would be
  // meaningful.
  if (static_cast<int>(files.size()) != count)
    throw std::runtime_error(folder.dir + " lists " + std::to_string(files.size()) +
                             " music files instead of " + std::to_string(count));
  double listSeconds = 0;
  {
    // A second listing is timed alone, to show how much of the cold and warm times listing takes.
    auto listStart = Clock::now();
    auto again = tw::fetchMusicFiles(folder.dir);
    listSeconds = secondsSince(listStart);
  }

  note("  warming the page cache (untimed)");
  // Every file is read once, untimed, so the baseline and the scans all start from the same warm
  // page cache.
  readAll(files);

  fs::path cacheRoot = fs::path(options.workDir) / "caches";
  fs::create_directories(cacheRoot);
  // With --only set, the full comparison below is skipped.
  if (!options.only.empty()) return profilePhase(options, folder, files, cacheRoot);

  BaselineResult firstBaseline, lastBaseline;
  std::vector<ScanResult> colds, warms;
  std::vector<CacheSteps> steps;
  std::vector<ScanResult> blockingPasses;
  std::uintmax_t cacheBytes = 0;
  {
    note("  timing: baseline, " + std::to_string(options.runs) +
         " rounds of cold scan + warm load, cold scans with a blocking loop, baseline");
    QuietStdout quiet;
    // A baseline runs first and last; the faster one is used, so a slow start or end of the
    // machine does not favour the scanner.
    firstBaseline = runBaseline(files);
    for (int run = 0; run < options.runs; ++run) {
      // A new file each round: no cache at all for the cold scan, and the
      // one it wrote for the warm load.
      std::string cachePath = newCachePath(cacheRoot);
      colds.push_back(runLoader(folder.dir, cachePath));
      // Only the last round's cache size is kept for the report; each round writes the same list.
      cacheBytes = fs::exists(cachePath) ? fs::file_size(cachePath) : 0;
      // Same cache path as the cold scan just before, so this load reads the file that scan wrote.
      warms.push_back(runLoader(folder.dir, cachePath));
      steps.push_back(timeCacheSteps(folder.dir, files, cachePath));
    }
    for (int run = 0; run < options.runs; ++run)
      blockingPasses.push_back(runLoader(folder.dir, newCachePath(cacheRoot), true));
    lastBaseline = runBaseline(files);
  }
  removeCaches(cacheRoot);

  auto byLoad = [](const ScanResult& r) { return r.loadSeconds; };
  auto byPass = [](const ScanResult& r) { return r.passSeconds; };
  double coldLoad = best(colds, byLoad);
  double warmLoad = best(warms, byLoad);
  double coldPass = best(colds, byPass);
  double warmPass = best(warms, byPass);
  double blockingPass = best(blockingPasses, byPass);

  // The faster baseline run is the one to beat.
  double baseSeconds = std::min(firstBaseline.seconds, lastBaseline.seconds);
  // For example, 2000 files in 4 s gives 500 files/s. A cold load of 2 s gives 1000 files/s, a
  // speedup of 2.0, which meets the 1.5 target.
  double baseRate = count / baseSeconds;
  double coldRate = count / coldLoad;
  double speedup = coldRate / baseRate;
  // A warm load of 0.15 s against a cold load of 2 s is 7.5 %, which meets the 10 % target.
  double warmShare = 100.0 * warmLoad / coldLoad;
  bool coldMet = speedup >= 1.5;
  bool warmMet = warmShare <= 10.0;

  std::ostringstream out;
  out << "folder " << folder.dir << ": " << count << " files (" << folder.mp3
      << " .mp3: " << folder.vbr << " VBR, " << folder.noXing << " without a Xing/Info header, "
      << folder.covers << " with a cover; " << folder.m4a << " .m4a), " << megabytes(folder.bytes)
      << (folder.reused ? ", reused" : ", generated now") << "\n";
  out << "  " << std::string(34, ' ') << "      time    files/s\n";
  out << row("baseline TagLib loop (first)", firstBaseline.seconds,
             perSecond(count, firstBaseline.seconds), baselineNote(firstBaseline))
      << "\n";
  out << row("cold scan, list ready", coldLoad, perSecond(count, coldLoad),
             fixed(speedup, 2) +
                 "x the faster baseline (target >= 1.5x): " + (coldMet ? "met" : "NOT met"))
      << "\n";
  out << row("cold duration pass + cache write", coldPass, "-",
             std::to_string(folder.noXing) + " frame walks, cache " + megabytes(cacheBytes))
      << "\n";
  out << row("  same, loop blocking in poll", blockingPass, "-",
             "as the UI's loop waits; iterateMainLoopUntil sleeps 1 ms when idle")
      << "\n";
  out << row("warm load, list ready", warmLoad, perSecond(count, warmLoad),
             fixed(warmShare, 1) + " % of cold (target <= 10 %): " + (warmMet ? "met" : "NOT met"))
      << "\n";
  out << row("warm duration pass + cache write", warmPass, "-", "") << "\n";
  out << row("baseline TagLib loop (last)", lastBaseline.seconds,
             perSecond(count, lastBaseline.seconds), baselineNote(lastBaseline))
      << "\n";
  // Takes a member pointer of CacheSteps and shows the fastest round of that step in milliseconds.
  auto step = [&](auto field) {
    return fixed(1000 * best(steps, [&](const CacheSteps& c) { return c.*field; }), 1) + " ms";
  };
  out << "  warm load steps, each alone: reading and parsing the cache " << step(&CacheSteps::read)
      << ", tracks from its entries " << step(&CacheSteps::entries) << ", rewriting the cache "
      << step(&CacheSteps::rewrite) << "\n";
  // Printed only when every warm round finished its pass within the load.
  if (std::all_of(warms.begin(), warms.end(), [](auto& r) { return r.passDoneWithLoad; }))
    out << "  (the warm duration pass had nothing to wait for: its cache rewrite ran inside the "
           "load, before the list was ready)\n";
  out << "  listing the folder alone: " << fixed(listSeconds * 1000, 1)
      << " ms (inside the cold and warm times, not in the baseline)\n";
  if (options.runs > 1) {
    out << "  cold runs (list ready):";
    for (const auto& r : colds) out << " " << fixed(r.loadSeconds, 3);
    out << " s\n  warm runs (list ready):";
    for (const auto& r : warms) out << " " << fixed(r.loadSeconds, 3);
    out << " s\n";
  }
  // Only the first cold list is checked against the plan; every other list is compared with it
  // below.
  auto problems = checkItems(colds.front().items, count);
  // Every round must give the same list, cold or warm.
  int differences = 0;
  // Round 0 compares the first cold list with itself, which always adds 0.
  for (std::size_t i = 0; i < colds.size(); ++i)
    differences += countDifferences(colds.front().items, colds[i].items) +
                   countDifferences(colds.front().items, warms[i].items);
  if (problems.empty() && differences == 0) {
    out << "  check: every track has the generated tags and a 3 s duration; every run gave the "
           "same list\n";
  } else {
    for (const auto& p : problems) out << "  CHECK FAILED: " << p << "\n";
    if (differences > 0)
      out << "  CHECK FAILED: " << differences << " tracks differ between runs\n";
  }
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options = parseOptions(argc, argv);
    // One generator serves every size; the base files it makes are shared by all folders.
    tw::bench::FolderGenerator generator(options.workDir);
    unsigned processors = std::thread::hardware_concurrency();
    std::string startLoad = loadAverage();

    std::vector<std::string> reports;
    // Every folder is measured before anything goes to standard output; with --only, measureFolder
    // returns the profile line instead of a report.
    for (int count : options.sizes) reports.push_back(measureFolder(options, generator, count));

    std::string covers;
    // Read after the folders are ensured, so the cover files exist; sizes are shown in whole KiB.
    for (auto size : generator.coverSizes())
      covers += (covers.empty() ? "" : ", ") + std::to_string(size / 1024) + " KB";
    if (!options.only.empty()) {
      for (const auto& report : reports) std::cout << report;
      return 0;
    }
    // The header needs the cover sizes, so it is printed after all folders were measured.
    std::cout << "Folder scan benchmark\n"
              << "processors: " << processors << ", scan workers (MusicFolderLoader::workerCount): "
              << tw::MusicFolderLoader::workerCount(processors) << ", runs: " << options.runs
              << (options.runs > 1 ? " (the fastest of them shown)" : "") << "\n"
              << "load average before the run: " << startLoad << "\n"
              << "page cache: warm for every phase (each folder read once, untimed, first)\n"
              << "tracks: 3 s, 44.1 kHz stereo; covers (JPEG): " << covers << "\n"
              << "targets: cold scan >= 1.5x the baseline's files/s; warm load <= 10 % of cold\n";
    for (const auto& report : reports) std::cout << "\n" << report;
    std::cout.flush();
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "bench_scan: " << e.what() << std::endl;
    return 1;
  }
}
