#pragma once
// Loads a music folder into tracks: from the track-information cache when
// the folder is in it, otherwise by reading tags in parallel background
// workers; then finds missing durations after the list is already shown.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/async/lifetime.h"
#include "core/async/task.h"
#include "library/scan/music_file_reader.h"

namespace tw {

class MusicFolderLoader {
 public:
  // Asks the audio player for a file's duration: the last resort.
  using DurationProbe =
      std::function<Task<std::optional<std::chrono::microseconds>>(std::string path)>;

  explicit MusicFolderLoader(std::string cachePath) : cachePath_(std::move(cachePath)) {}

  void setDurationProbe(DurationProbe probe) { probe_ = std::move(probe); }
  // Called when the duration pass of the newest load has written the cache.
  void setOnDurationsFound(std::function<void()> onFound) {
    onDurationsFound_ = std::move(onFound);
  }

  // Loads `files` of folder `dir` into items(), sorted by title, and starts
  // the duration pass without waiting for it. A newer load supersedes a
  // running one, which then completes without changing items().
  Task<void> loadMusicItemsAsync(std::string dir, std::vector<std::string> files);

  const MusicItems& items() const { return items_; }
  MusicItems& items() { return items_; }
  bool isLoading() const { return isLoading_; }
  int loadGeneration() const { return generation_; }
  // Done when the duration pass of that generation has finished.
  bool isDurationPassDone(int generation) const { return passDoneGeneration_ >= generation; }

  // How many workers read an uncached folder on a machine with `processors`.
  static unsigned workerCount(unsigned processors);
  // Consecutive slices of ⌊count / n⌋ files, the remainder as one more slice.
  static std::vector<std::vector<std::string>> sliceFiles(const std::vector<std::string>& files,
                                                          unsigned n);
  // Reads the slices in parallel workers; results in slice order.
  static Task<MusicItems> computeManyMusicItems(std::vector<std::string> files, unsigned n);

 private:
  Task<void> durationPassAsync(int generation, std::string dir, LifetimeToken pass);

  std::string cachePath_;
  DurationProbe probe_;
  std::function<void()> onDurationsFound_;
  MusicItems items_;
  bool isLoading_ = false;
  bool cacheUpToDate_ = false;
  int generation_ = 0;
  int passDoneGeneration_ = 0;
  // Renewed by every load: only the newest load and its duration pass may
  // change the loader (both also end with it).
  Lifetime load_;
};

// Finds an MP3's duration from its frames in a background worker and stores
// it in the track; other files are left alone (logged).
Task<void> fetchDurationAsync(std::shared_ptr<MusicItem> track);

}  // namespace tw
