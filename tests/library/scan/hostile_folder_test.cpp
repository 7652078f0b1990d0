// Music folders holding what no encoder wrote: damaged and crafted files,
// names that are not UTF-8, links that go nowhere, files that vanish or turn
// into pipes while the folder is read, and very many files. The scan must
// neither crash nor hang, list no garbage, and leave each bad file out with
// the usual warning.

#include <glib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/async/main_loop.h"
#include "library/cache/track_info_cache.h"
#include "library/fs/files.h"
#include "library/scan/music_folder_loader.h"
#include "playback/gst/gst_duration_probe.h"
#include "support/captured_output.h"
#include "support/hostile_files.h"
#include "support/music_fixtures.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace tw {
namespace {

bool isUtf8(const std::string& text) {
  return g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr);
}

std::string leftOutLine(const fs::path& path) {
  return "Error in getting file " + path.string() + ". \nInner exception: ";
}

class HostileFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { test::beginCapture(); }
  void TearDown() override { output += test::endCapture(); }

  std::string takeOutput() {
    output += test::endCapture();
    test::beginCapture();
    return output;
  }

  // Loads the folder through the loader with the real duration probe and
  // waits for the duration pass and its cache write.
  MusicItems loadFolder(MusicFolderLoader& loader, const fs::path& folder) {
    auto task = loader.loadMusicItemsAsync(folder.string(), fetchMusicFiles(folder.string()));
    runUntilDone(task, 120s);
    EXPECT_TRUE(iterateMainLoopUntil(
        [&] { return loader.isDurationPassDone(loader.loadGeneration()); }, 120s));
    return loader.items();
  }

  test::TempDir appDir;
  std::string cachePath = (appDir / "cached_file_info.json").string();
  std::string output;
};

TEST_F(HostileFolderTest, BadFilesAreLeftOutAndNothingElseSuffers) {
  test::TempDir dir;
  const std::string song = test::readFile(test::mp3Fixture("untagged.mp3"));
  const std::string tagged = test::readFile(test::mp3Fixture("cbr-v24-cover.mp3"));
  const std::string m4a = test::readFile(test::m4aFixture("plain.m4a", "", "", "", false));
  auto write = [&](const std::string& bytes) {
    return [bytes](const fs::path& path) { test::writeFile(path, bytes); };
  };
  enum class Expect {
    leftOut,    // read and left out, with the warning
    listed,     // a track, with a title that is text
    notListed,  // not a file to read at all (links that lead nowhere, folders)
  };
  struct Row {
    std::string name;
    std::function<void(const fs::path&)> make;
    Expect expect;
  };
  const std::vector<Row> rows = {
      // Damaged files.
      {"zero.mp3", write(""), Expect::leftOut},
      {"zero.m4a", write(""), Expect::leftOut},
      {"cut-in-tag.mp3", write(tagged.substr(0, 200)), Expect::leftOut},
      {"cut-in-audio.mp3", write(song.substr(0, song.size() / 2)), Expect::listed},
      {"cut.m4a", write(m4a.substr(0, m4a.size() / 3)), Expect::leftOut},
      {"random.mp3", write(test::randomBytes(64 * 1024, 1)), Expect::leftOut},
      {"random.m4a", write(test::randomBytes(64 * 1024, 2)), Expect::leftOut},
      // ID3v2 sizes that lie.
      {"tag-past-the-end.mp3", write(test::id3v2Tag(0x0FFFFFFF, song)), Expect::leftOut},
      {"frame-past-the-tag.mp3",
       write(test::id3v2Tag(30, test::id3v2TextFrame("TIT2", 0x7FFFFFF0, "Title") +
                                    std::string(14, '\0')) +
             song),
       Expect::listed},
      // M4A atom sizes that lie, and trees built to stop a demuxer.
      {"atom-size-0.m4a", write(test::m4aMovieWithoutDuration(test::m4aRawAtom(0, "udta", "xxxxxxxx"))),
       Expect::leftOut},
      {"atom-size-1.m4a", write(test::m4aMovieWithoutDuration(test::m4aRawAtom(1, "udta", "xxxxxxxx"))),
       Expect::leftOut},
      {"atom-too-big.m4a", write(test::m4aFileType() + test::m4aRawAtom(1'000'000, "moov", "x")),
       Expect::leftOut},
      {"atom-64-bit-wraps.m4a",
       write(test::m4aFileType() + test::bigEndian32(1) + "free" +
             test::bigEndian64(~std::uint64_t{0} - 7) + test::m4aMovieWithoutDuration()),
       Expect::leftOut},
      {"atoms-deep.m4a", write(test::m4aNestedMoov(50'000)), Expect::leftOut},
      {"atoms-crowded.m4a", write(test::m4aCrowdedMoov(200'000)), Expect::leftOut},
      {"no-audio-track.m4a",
       write(test::m4aFileType() + test::m4aAtom("moov", test::m4aTrack("vide"))), Expect::leftOut},
      // Passes our reader but has no duration in its headers and nothing to
      // decode: the probe is asked, fails, and only this file is affected.
      {"no-duration.m4a", write(test::m4aMovieWithoutDuration()), Expect::listed},
      // Names and links.
      {"caf\xE9.mp3", write(song), Expect::listed},
      {"loop-a.mp3", [](const fs::path& p) { fs::create_symlink("loop-b.mp3", p); },
       Expect::notListed},
      {"loop-b.mp3", [](const fs::path& p) { fs::create_symlink("loop-a.mp3", p); },
       Expect::notListed},
      {"dangling.mp3", [](const fs::path& p) { fs::create_symlink("nowhere.mp3", p); },
       Expect::notListed},
      {"folder.mp3", [](const fs::path& p) { fs::create_directory(p); }, Expect::notListed},
      {"locked",
       [&](const fs::path& p) {
         fs::create_directory(p);
         test::writeFile(p / "inside.mp3", song);
         fs::permissions(p, fs::perms::none);
       },
       Expect::notListed},
  };
  for (const auto& row : rows) row.make(dir / row.name);
  test::writeFile(dir / "good.mp3", song);

  MusicFolderLoader loader(cachePath);
  GstDurationProbe probe(10s);
  loader.setDurationProbe([&probe](std::string path) { return probe.probeAsync(std::move(path)); });
  MusicItems items = loadFolder(loader, dir.path());
  fs::permissions(dir / "locked", fs::perms::owner_all);

  std::map<std::string, std::shared_ptr<MusicItem>> byName;
  for (const auto& item : items) {
    // No garbage: every row shows text and a duration in range.
    EXPECT_TRUE(isUtf8(item->title())) << item->id();
    EXPECT_GE(item->duration().count(), 0) << item->id();
    EXPECT_LE(item->duration(), kMaxTrackDuration) << item->id();
    byName[lastSegment(item->id())] = item;
  }
  EXPECT_TRUE(byName.count("good.mp3"));
  const std::string log = takeOutput();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fs::path path = dir / row.name;
    const bool warned = log.find(leftOutLine(path)) != std::string::npos;
    EXPECT_EQ(byName.count(row.name), row.expect == Expect::listed ? 1u : 0u);
    EXPECT_EQ(warned, row.expect == Expect::leftOut);
  }
  EXPECT_EQ(items.size(), 5u);  // good, cut-in-audio, frame-past-the-tag, no-duration, café
  EXPECT_EQ(byName["caf\xE9.mp3"]->title(), "caf\xEF\xBF\xBD.mp3");  // U+FFFD for the bad byte
  // The probe was asked about the file our reader let through, and found nothing.
  const std::string probed = (dir / "no-duration.m4a").string();
  EXPECT_TRUE(log.find("Exception getting duration for " + probed) != std::string::npos ||
              log.find("No duration for \"" + probed + "\"") != std::string::npos)
      << log;
  EXPECT_EQ(byName["no-duration.m4a"]->duration().count(), 0);

  // The cache written after the pass serves every listed file the next
  // time, the one whose name is not UTF-8 included.
  auto info = TrackInfoCache(cachePath).getCachedInfo();
  auto folder = info.find(fileNameKey(dir.str()));
  ASSERT_NE(folder, info.end());
  std::size_t readFromFiles = 99;
  MusicItems cached = getMusicItemsWithCache(fetchMusicFiles(dir.str()), *folder, &readFromFiles);
  EXPECT_EQ(readFromFiles, 0u);  // counts tracks only: the bad files are tried again, and fail
  EXPECT_EQ(cached.size(), items.size());
  std::map<std::string, std::string> cachedTitles;
  for (const auto& item : cached) cachedTitles[lastSegment(item->id())] = item->title();
  EXPECT_EQ(cachedTitles["caf\xE9.mp3"], "caf\xEF\xBF\xBD.mp3");
}

TEST_F(HostileFolderTest, FilesThatVanishOrTurnIntoPipesDuringTheScan) {
  test::TempDir dir;
  const std::string song = test::readFile(test::mp3Fixture("untagged.mp3"));
  for (auto name : {"kept.mp3", "vanished.mp3", "piped.mp3", "piped.m4a"})
    test::writeFile(dir / name, song);
  const auto files = fetchMusicFiles(dir.str());
  ASSERT_EQ(files.size(), 4u);
  fs::remove(dir / "vanished.mp3");
  for (auto name : {"piped.mp3", "piped.m4a"}) {
    fs::remove(dir / name);
    ASSERT_EQ(::mkfifo((dir / name).c_str(), 0644), 0);  // nobody ever writes to it
  }
  auto reading = getMusicItemsAsync(files);
  MusicItems items = runUntilDone(reading, 60s);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items.front()->filepath(), (dir / "kept.mp3").string());
  const std::string log = takeOutput();
  for (auto name : {"vanished.mp3", "piped.mp3", "piped.m4a"})
    EXPECT_NE(log.find(leftOutLine(dir / name)), std::string::npos) << name;
}

TEST_F(HostileFolderTest, TwentyThousandFilesInOneFolder) {
  test::TempDir dir;
  const fs::path song = dir / "source.bin";
  fs::copy_file(test::mp3Fixture("untagged.mp3"), song);
  constexpr int kCount = 20'000;
  char name[32];
  for (int i = 0; i < kCount; ++i) {
    std::snprintf(name, sizeof name, "t%05d.mp3", i);
    fs::create_hard_link(song, dir / name);
  }
  MusicFolderLoader loader(cachePath);
  MusicItems first = loadFolder(loader, dir.path());
  ASSERT_EQ(first.size(), static_cast<std::size_t>(kCount));
  EXPECT_EQ(first.front()->title(), "t00000.mp3");
  EXPECT_EQ(first.back()->title(), "t19999.mp3");
  EXPECT_GT(first.back()->duration().count(), 0);

  // The next start reads the same folder from the cache.
  MusicFolderLoader again(cachePath);
  MusicItems second = loadFolder(again, dir.path());
  EXPECT_EQ(second.size(), static_cast<std::size_t>(kCount));
  EXPECT_NE(takeOutput().find("Got music files from cache"), std::string::npos);
}

}  // namespace
}  // namespace tw
