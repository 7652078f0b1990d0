/*
 * Tests MusicFolderLoader, which reads the tags, picture locations and durations of a folder's
 * music files on worker threads, keeps the items sorted, and stores per-file information in a JSON
 * cache keyed by folder, then file name. A load returns a task that the main loop drives to
 * completion. A later duration pass fills in the durations the headers lacked, calls a callback
 * and writes the cache. Each load has a generation number: a newer load supersedes an older one,
 * and only the newest writes the cache. Real MP3 and M4A fixtures plus broken files are scanned,
 * and printed output is captured to check error messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "core/async/main_loop.h"
#include "library/cache/track_info_cache.h"
#include "library/fs/files.h"
#include "library/scan/music_folder_loader.h"
#include "support/captured_output.h"
#include "support/music_fixtures.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace tw {
namespace {

struct Expected {
  // nullopt means the tag is absent, which the checks tell apart from an empty string.
  std::optional<std::string> title, artist, album, year, genre;
  bool hasPicture;
  long long seconds;  // whole seconds of the duration
};

// A folder of real files of every kind the scan meets, good and bad.
class FolderLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto copy = [&](const fs::path& from, const std::string& name) {
      fs::copy_file(from, dir / name);
    };
    // The names given here are the keys used by the expected table and by load().
    copy(test::mp3Fixture("cbr-v24-cover.mp3"), "cover.mp3");
    copy(test::mp3Fixture("v1-only.mp3"), "old.mp3");
    copy(test::mp3Fixture("untagged.mp3"), "untagged.mp3");
    copy(test::mp3Fixture("vbr-noxing.mp3"), "vbr.mp3");
    // The M4A fixtures are built with the given title, artist, album and picture flag; plain.m4a
    // gets empty strings and no picture.
    copy(test::m4aFixture("tagged.m4a", "Zebra Song", "M4a Artist", "M4a Album", true), "z.m4a");
    copy(test::m4aFixture("plain.m4a", "", "", "", false), "plain.m4a");
    // Bad files: none of them may stop the scan.
    test::writeFile(dir / "empty.mp3", "");
    test::writeFile(dir / "text.mp3", std::string(4096, 'q'));
    test::writeFile(dir / "short.m4a",
                    "\0\0\0\x10"
                    "ftypM4A \0\0\0\0");
    std::string m4a = test::readFile(dir / "z.m4a");
    // The first third of a valid M4A, so the file ends partway through.
    test::writeFile(dir / "cut.m4a", m4a.substr(0, m4a.size() / 3));
    test::writeFile(dir / "notes.txt", "not music");
    // Capture starts only after setup, so only the tests' own output is collected.
    test::beginCapture();
  }
  // Appended, so the text that takeOutput already gathered is kept.
  void TearDown() override { output += test::endCapture(); }

  // Runs one load of every music file in dir to completion, then indexes the items by the last
  // segment of their id, which is the file name.
  std::map<std::string, std::shared_ptr<MusicItem>> load(MusicFolderLoader& loader) {
    auto task = loader.loadMusicItemsAsync(dir.str(), fetchMusicFiles(dir.str()));
    runUntilDone(task, 60s);
    std::map<std::string, std::shared_ptr<MusicItem>> byName;
    for (auto& item : loader.items()) byName[lastSegment(item->id())] = item;
    return byName;
  }
  void waitForDurations(MusicFolderLoader& loader) {
    // Pass completion is asked per generation, so the wait names the current one.
    ASSERT_TRUE(iterateMainLoopUntil(
        [&] { return loader.isDurationPassDone(loader.loadGeneration()); }, 60s));
  }
  std::string takeOutput() {
    // Restarting the capture lets the output gathered so far be searched in the middle of a test.
    output += test::endCapture();
    test::beginCapture();
    return output;
  }

  test::TempDir dir;
  test::TempDir appDir;
  std::string cachePath = (appDir / "cached_file_info.json").string();
  std::string output;
};

TEST_F(FolderLoaderTest, ReadsEveryGoodFileSortedAndLeavesTheBadOnesOut) {
  MusicFolderLoader loader(cachePath);
  auto items = load(loader);

  std::vector<std::string> titles;
  // Six good files remain of the eleven written; the four broken audio files are absent.
  for (auto& item : loader.items()) titles.push_back(item->title());
  // Upper-cased titles by character codes; the untagged M4A's title is "".
  EXPECT_EQ(titles, (std::vector<std::string>{"", "Old Title", "Sine Song", "untagged.mp3",
                                              "vbr.mp3", "Zebra Song"}));

  // An untagged MP3 takes its file name as the title and has its other tags missing. The M4A files
  // give empty strings for absent tags instead.
  std::map<std::string, Expected> expected = {
      {"cover.mp3", {"Sine Song", "Test Artist", "Test Album", std::nullopt, "Rock", true, 3}},
      {"old.mp3", {"Old Title", "Old Artist", "Old Album", "1999", "Hard Rock", false, 1}},
      {"untagged.mp3",
       {"untagged.mp3", std::nullopt, std::nullopt, std::nullopt, std::nullopt, false, 1}},
      {"z.m4a", {"Zebra Song", "M4a Artist", "M4a Album", "", "", true, 2}},
      {"plain.m4a", {"", "", "", "", "", false, 2}},
  };
  for (auto& [name, e] : expected) {
    ASSERT_TRUE(items.count(name)) << name;
    const auto& item = *items[name];
    const Tags& t = item.tags();
    EXPECT_EQ(t.title, e.title) << name;
    EXPECT_EQ(t.artist, e.artist) << name;
    EXPECT_EQ(t.album, e.album) << name;
    EXPECT_EQ(t.year, e.year) << name;
    EXPECT_EQ(t.genre, e.genre) << name;
    EXPECT_EQ(item.hasPicture(), e.hasPicture) << name;
    EXPECT_EQ(item.durationInSeconds(), e.seconds) << name;  // from the headers, no player
    // Every item read from the folder has the source id FsSource.
    EXPECT_EQ(item.sourceId(), "FsSource");
    EXPECT_EQ(item.filepath(), (dir / name).string());
  }
  // Pictures are located, not held, and read back on demand.
  ASSERT_TRUE(items["cover.mp3"]->picture());
  // After the scan only the picture's location is known; get() reads the bytes from the file.
  EXPECT_FALSE(items["cover.mp3"]->picture()->isLoaded());
  auto cover = items["cover.mp3"]->picture()->get();
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover->mimeType, "image/jpeg");
  // The embedded cover is byte for byte the cover.jpg that sits beside the fixture.
  EXPECT_EQ(*cover->bytes,
            test::readFile(test::mp3Fixture("cbr-v24-cover.mp3").parent_path() / "cover.jpg"));
  auto m4aCover = items["z.m4a"]->picture()->get();
  ASSERT_TRUE(m4aCover);
  EXPECT_EQ(m4aCover->mimeType, "image/png");

  std::string out = takeOutput();
  // Each broken audio file is reported with its full path and then its inner exception, and the
  // scan still finishes.
  for (auto bad : {"empty.mp3", "text.mp3", "short.m4a", "cut.m4a"}) {
    EXPECT_FALSE(items.count(bad)) << bad;
    EXPECT_NE(out.find("Error in getting file " + (dir / bad).string() + ". \nInner exception: "),
              std::string::npos)
        << bad;
  }
}

TEST_F(FolderLoaderTest, DurationPassFindsVbrDurationsThenTheCacheServesTheNextLoad) {
  MusicFolderLoader first(cachePath);
  int refreshed = 0;
  first.setOnDurationsFound([&] { ++refreshed; });
  auto items = load(first);
  EXPECT_EQ(items["vbr.mp3"]->durationInSeconds(), 0);  // no Xing header: left to the pass
  waitForDurations(first);
  // The callback fires once, when the pass has found new durations.
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(items["vbr.mp3"]->durationInSeconds(), 8);  // walked frame by frame

  // The cache holds all six good files under the folder's key, including the duration the pass
  // found.
  auto cache = TrackInfoCache(cachePath).getCachedInfo();
  ASSERT_TRUE(cache.contains(dir.str()));
  EXPECT_EQ(cache[dir.str()].size(), 6u);
  EXPECT_EQ(cache[dir.str()]["vbr.mp3"]["duration"], 8);
  EXPECT_EQ(cache[dir.str()]["cover.mp3"]["hasPicture"], true);

  // Change a file's tags behind the cache's back: the next load must not parse them.
  fs::copy_file(test::mp3Fixture("v23-utf16.mp3"), dir / "cover.mp3",
                fs::copy_options::overwrite_existing);
  // The write time shows whether the second load rewrote the cache.
  auto writtenAt = fs::last_write_time(cachePath);
  MusicFolderLoader second(cachePath);
  auto cached = load(second);
  waitForDurations(second);
  EXPECT_EQ(fs::last_write_time(cachePath), writtenAt);  // nothing new: not rewritten
  EXPECT_NE(takeOutput().find("Got music files from cache"), std::string::npos);
  // Cached values take precedence, so the old title, duration and picture flag stay even though
  // the file was replaced.
  EXPECT_EQ(cached["cover.mp3"]->tags().title, "Sine Song");
  EXPECT_EQ(cached["cover.mp3"]->durationInSeconds(), 3);
  EXPECT_EQ(cached["vbr.mp3"]->durationInSeconds(), 8);
  EXPECT_TRUE(cached["cover.mp3"]->hasPicture());
  EXPECT_EQ(cached.size(), 6u);
}

TEST_F(FolderLoaderTest, CacheEntriesDecideOverTheFiles) {
  // Cache entries are used instead of reading the file. A null title falls back to the file name,
  // and hasPicture false hides the real cover. An entry whose title has the wrong type is dropped
  // with a printed error and not read again from the file.
  Json entries = Json::object();
  entries["cover.mp3"] = {{"title", nullptr}, {"artist", "Cached"},  {"album", nullptr},
                          {"year", nullptr},  {"track", nullptr},    {"genre", nullptr},
                          {"duration", 0},    {"hasPicture", false}, {"extension", ".mp3"}};
  entries["old.mp3"] = {{"title", 42}, {"duration", 1}};  // malformed: left out
  Json info = Json::object();
  info[dir.str()] = entries;
  TrackInfoCache(cachePath).saveCachedInfo(info);

  MusicFolderLoader loader(cachePath);
  auto items = load(loader);
  EXPECT_FALSE(items["cover.mp3"]->hasPicture());            // the entry says no picture
  EXPECT_EQ(items["cover.mp3"]->tags().title, "cover.mp3");  // a missing title: the file name
  EXPECT_EQ(items["cover.mp3"]->tags().artist, "Cached");
  EXPECT_FALSE(items.count("old.mp3"));
  EXPECT_NE(takeOutput().find("Error in getting cached info of " + (dir / "old.mp3").string()),
            std::string::npos);
  EXPECT_TRUE(items.count("z.m4a"));  // files without an entry are read

  waitForDurations(loader);  // a cached 0 is found again and written
  EXPECT_EQ(items["cover.mp3"]->durationInSeconds(), 3);
  // The item and the cache both receive the found duration.
  EXPECT_EQ(TrackInfoCache(cachePath).getCachedInfo()[dir.str()]["cover.mp3"]["duration"], 3);
}

TEST_F(FolderLoaderTest, ANewerLoadSupersedesARunningOneAndWinsTheCache) {
  MusicFolderLoader loader(cachePath);
  auto first = loader.loadMusicItemsAsync(dir.str(), fetchMusicFiles(dir.str()));
  // The task is not done right after the call, because the reading runs on workers.
  ASSERT_FALSE(first.isDone());
  // Another folder is chosen while the first is still being read: whichever
  // read ends first, the newer folder's tracks are the ones kept.
  test::TempDir other;
  fs::copy_file(test::mp3Fixture("v1-only.mp3"), other / "only.mp3");
  // This call prints that a load is already running, yet its folder's items are the ones kept.
  auto second = loader.loadMusicItemsAsync(other.str(), {(other / "only.mp3").string()});
  EXPECT_NE(takeOutput().find("Already loading music items. sourceDir: " + other.str()),
            std::string::npos);
  runUntilDone(second, 60s);
  runUntilDone(first, 60s);
  EXPECT_FALSE(loader.isLoading());
  ASSERT_EQ(loader.items().size(), 1u);
  EXPECT_EQ(lastSegment(loader.items()[0]->id()), "only.mp3");
  waitForDurations(loader);
  auto cache = TrackInfoCache(cachePath).getCachedInfo();
  EXPECT_EQ(cache.count(dir.str()), 0u);  // the superseded load wrote nothing
  EXPECT_EQ(cache[other.str()].size(), 1u);
  // Kept to check that a later load raises the generation.
  int secondGeneration = loader.loadGeneration();

  // A newer load before the last pass finished: the older pass writes nothing.
  auto third = loader.loadMusicItemsAsync(dir.str(), fetchMusicFiles(dir.str()));
  runUntilDone(third, 60s);
  // The fourth load reads only cover.mp3 from the same folder, so the cache for dir ends with its
  // one file, not the third load's six.
  auto fourth = loader.loadMusicItemsAsync(dir.str(), {(dir / "cover.mp3").string()});
  runUntilDone(fourth, 60s);
  waitForDurations(loader);
  EXPECT_GT(loader.loadGeneration(), secondGeneration);
  cache = TrackInfoCache(cachePath).getCachedInfo();
  EXPECT_EQ(cache[dir.str()].size(), 1u);
}

TEST_F(FolderLoaderTest, ShutdownJoinsTheWorkersWhileAScanRuns) {
  test::TempDir big;
  const int count = 800;
  // 800 copies, so that many files are still being read when shutdown comes.
  for (int i = 0; i < count; ++i)
    fs::copy_file(test::mp3Fixture("cbr-v24-cover.mp3"), big / ("t" + std::to_string(i) + ".mp3"));
  MusicFolderLoader loader(cachePath);
  auto scan = loader.loadMusicItemsAsync(big.str(), fetchMusicFiles(big.str()));
  iterateMainLoopUntil([] { return false; }, 20ms);  // the reading has started
  shutdownWorkers();  // returns once every worker has stopped

  // After shutdown the task still ends, either normally or with CancelledError. Only in the
  // cancelled case must the items be empty and no cache file exist.
  ASSERT_TRUE(iterateMainLoopUntil([&] { return scan.isDone(); }, 60s));
  bool cancelled = false;
  try {
    scan.takeResult();
  } catch (const CancelledError&) {
    cancelled = true;
  }
  EXPECT_FALSE(loader.isLoading());
  if (cancelled) {
    EXPECT_TRUE(loader.items().empty());  // nothing half read is kept
    EXPECT_FALSE(fs::exists(cachePath));
  }

  // The next job starts the workers again.
  auto again = loader.loadMusicItemsAsync(big.str(), fetchMusicFiles(big.str()));
  runUntilDone(again, 60s);
  // All 800 files are read by the restarted workers.
  EXPECT_EQ(loader.items().size(), std::size_t(count));
}

TEST(FolderLoader, WorkerCountAndSlices) {
  // Both 0 and 1 processors give 1 worker, 2 to 4 give 2, 5 gives 3, and 6 and 16 give 4.
  for (auto [processors, workers] : std::vector<std::pair<unsigned, unsigned>>{
           {0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 3}, {6, 4}, {16, 4}})
    EXPECT_EQ(MusicFolderLoader::workerCount(processors), workers) << processors;

  std::vector<std::string> nine;
  for (int i = 0; i < 9; ++i) nine.push_back(std::to_string(i));
  std::vector<size_t> sizes;
  for (auto& slice : MusicFolderLoader::sliceFiles(nine, 4)) sizes.push_back(slice.size());
  // Nine files with argument 4 come back as slices of 2, 2, 2, 2 and 1 in their original order, so
  // the last slice holds "8".
  EXPECT_EQ(sizes, (std::vector<size_t>{2, 2, 2, 2, 1}));
  EXPECT_EQ(MusicFolderLoader::sliceFiles(nine, 4).back().front(), "8");
}

}  // namespace
}  // namespace tw
