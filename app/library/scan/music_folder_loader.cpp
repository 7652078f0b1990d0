#include "library/scan/music_folder_loader.h"

#include <algorithm>
#include <thread>

#include "core/async/main_loop.h"
#include "core/log/logger.h"
#include "core/media/mp3_duration.h"
#include "library/cache/track_info_cache.h"
#include "library/fs/files.h"

namespace tw {

namespace {

// Files walked by one job of the duration pass: enough to make the job's
// round trip to the loop cheap, few enough that results show up steadily.
constexpr std::size_t kWalkBatchSize = 32;

struct WalkedDuration {
  std::optional<std::chrono::microseconds> duration;
  std::string error;  // why there is none
};

// Runs on a worker.
std::vector<WalkedDuration> walkDurations(const std::vector<std::string>& paths) {
  std::vector<WalkedDuration> walked(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (workersStopping()) throw CancelledError();
    try {
      walked[i].duration = mp3Duration(paths[i]);
      if (!walked[i].duration) walked[i].error = "no MPEG audio frames";
    } catch (const std::exception& e) {
      walked[i].error = e.what();
    }
  }
  return walked;
}

}  // namespace

unsigned MusicFolderLoader::workerCount(unsigned processors) {
  // Leave two processors to the UI and the player, use at most four; small
  // machines still read in parallel, the main thread waits meanwhile.
  unsigned byFormula = processors > 2 ? std::min(processors - 2, 4u) : 0u;
  return std::max({byFormula, std::min(processors, 2u), 1u});
}

std::vector<std::vector<std::string>> MusicFolderLoader::sliceFiles(
    const std::vector<std::string>& files, unsigned n) {
  std::vector<std::vector<std::string>> slices;
  size_t size = std::max<size_t>(1, files.size() / std::max(1u, n));
  for (size_t start = 0; start < files.size(); start += size)
    slices.emplace_back(files.begin() + start,
                        files.begin() + std::min(files.size(), start + size));
  return slices;
}

Task<MusicItems> MusicFolderLoader::computeManyMusicItems(std::vector<std::string> files,
                                                          unsigned n) {
  std::vector<Task<MusicItems>> workers;
  for (auto& slice : sliceFiles(files, n)) workers.push_back(getMusicItemsAsync(std::move(slice)));
  auto joined = whenAll(std::move(workers));
  auto parts = co_await joined;
  MusicItems all;
  for (auto& part : parts)
    for (auto& item : part) all.push_back(std::move(item));
  gLogger.log("Got music files without cache");
  co_return all;
}

Task<void> MusicFolderLoader::loadMusicItemsAsync(std::string dir, std::vector<std::string> files) {
  // A newer load supersedes a running one (another folder was chosen, or
  // the folder changed): the running one finishes its reading but keeps
  // nothing of it.
  if (isLoading_) gLogger.warn("Already loading music items. sourceDir: " + dir);
  // The load may outlive the loader, or be superseded: after every wait it
  // checks its token.
  const LifetimeToken load = load_.renew();
  isLoading_ = true;
  struct ClearFlag {
    MusicFolderLoader& loader;
    const LifetimeToken& load;
    ~ClearFlag() {
      if (load) loader.isLoading_ = false;
    }
  } clearFlag{*this, load};

  // Reading and parsing the cache is work too: it runs in the worker.
  struct CachedLoad {
    bool found = false;
    MusicItems items;
    bool complete = false;  // every file came from an entry and every entry was used
  };
  auto fromCache = runInBackground([cachePath = cachePath_, dir, files] {
    CachedLoad result;
    auto folder = TrackInfoCache(cachePath).getCachedFolder(dir);
    if (!folder.found) return result;
    result.found = true;
    std::size_t readFromFiles = 0;
    result.items = getMusicItemsWithCache(files, folder, &readFromFiles);
    result.complete = readFromFiles == 0 && folder.size() == result.items.size();
    return result;
  });
  CachedLoad cached = co_await fromCache;
  if (!load) co_return;

  MusicItems loaded;
  if (cached.found) {
    loaded = std::move(cached.items);
    gLogger.log("Got music files from cache");
  } else {
    unsigned n = workerCount(std::thread::hardware_concurrency());
    auto reading = files.size() < n ? getMusicItemsAsync(std::move(files))
                                    : computeManyMusicItems(std::move(files), n);
    loaded = co_await reading;
    if (!load) co_return;
  }
  sortMusicItems(loaded);
  items_ = std::move(loaded);
  int generation = ++generation_;
  cacheUpToDate_ = cached.complete;
  durationPassAsync(generation, dir, load).detach();
}

Task<void> MusicFolderLoader::durationPassAsync(int generation, std::string dir,
                                                LifetimeToken pass) {
  // The pass outlives the call that started it: after every wait it checks
  // that the loader still exists and no newer load replaced its list.
  // The list is shown first; the pass comes after.
  auto later = yieldAsync();
  co_await later;
  if (!pass) co_return;
  // The pass works on the list of its own load; a newer load replaces items_.
  MusicItems items = items_;
  DurationProbe probe = probe_;
  std::string cachePath = cachePath_;
  bool found = false;
  // MP3s without a VBR header are walked frame by frame, in batches on the
  // workers; each batch's durations come back to the loop at once.
  std::vector<std::shared_ptr<MusicItem>> toWalk;
  for (auto& item : items) {
    if (item->duration().count() != 0) continue;
    if (item->extension() == ".mp3" && item->filepath())
      toWalk.push_back(item);
    else
      gLogger.warn("Not mp3 fetchDuration");
  }
  std::vector<Task<std::vector<WalkedDuration>>> batches;
  for (std::size_t first = 0; first < toWalk.size(); first += kWalkBatchSize) {
    std::vector<std::string> paths;
    for (std::size_t i = first; i < std::min(toWalk.size(), first + kWalkBatchSize); ++i)
      paths.push_back(*toWalk[i]->filepath());
    batches.push_back(runInBackground([paths = std::move(paths)] { return walkDurations(paths); }));
  }
  for (std::size_t b = 0; b < batches.size(); ++b) {
    std::vector<WalkedDuration> walked;
    try {
      walked = co_await batches[b];
    } catch (const CancelledError&) {
      co_return;
    }
    if (!pass) co_return;
    for (std::size_t i = 0; i < walked.size(); ++i) {
      auto& track = *toWalk[b * kWalkBatchSize + i];
      if (walked[i].duration) {
        track.setDuration(*walked[i].duration);
        gLogger.log("mp3 \"" + track.id() + "\" duration: " + track.time());
      } else {
        gLogger.error("Exception while fetching mp3 \"" + track.id() +
                      "\" duration: " + walked[i].error);
      }
      found = found || track.duration().count() != 0;
    }
  }
  for (auto& item : items) {
    if (item->duration().count() != 0 || !probe) continue;
    const std::string path = item->filepath().value_or(item->id());
    try {
      auto probing = probe(path);
      auto duration = co_await probing;
      if (duration && duration->count() > 0) {
        item->setDuration(*duration);
        found = true;
        gLogger.log("Duration of \"" + item->id() + "\" from the player: " + item->time());
      } else {
        gLogger.error("No duration for \"" + item->id() + "\"");
      }
    } catch (const std::exception& e) {
      gLogger.error("Exception getting duration for " + path + ": " + e.what());
    }
    if (!pass) co_return;
  }
  // An unchanged folder loaded wholly from the cache has nothing new to write.
  if (found || !cacheUpToDate_) {
    // The entries are taken here, where the tracks live; merging them into
    // the file and writing it is the workers' part.
    auto entries = cacheEntriesOf(items);
    auto writing = runInBackground([cachePath, dir, entries = std::move(entries)] {
      if (entries) TrackInfoCache(cachePath).writeFolderEntries(*entries, dir);
    });
    try {
      co_await writing;
    } catch (const CancelledError&) {
      co_return;
    }
    if (!pass) co_return;
  }
  passDoneGeneration_ = generation;
  if (onDurationsFound_) onDurationsFound_();
}

Task<void> fetchDurationAsync(std::shared_ptr<MusicItem> track) {
  if (track->extension() != ".mp3" || !track->filepath()) {
    gLogger.warn("Not mp3 fetchDuration");
    co_return;
  }
  gLogger.trace("mp3 fetchDuration");
  try {
    auto reading = runInBackground([path = *track->filepath()] { return mp3Duration(path); });
    auto duration = co_await reading;
    if (!duration) throw std::runtime_error("no MPEG audio frames");
    track->setDuration(*duration);
    gLogger.log("mp3 \"" + track->id() + "\" duration: " + track->time());
  } catch (const std::exception& e) {
    gLogger.error("Exception while fetching mp3 \"" + track->id() + "\" duration: " + e.what());
  }
}

}  // namespace tw
