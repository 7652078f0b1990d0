// Saving a plugin's track into a real music folder: the file name, the free
// alternative and the answers of the file-exists question, covers in other
// formats, and failures (bad bytes, a full or read-only folder) that leave
// the folder exactly as it was.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "core/async/main_loop.h"
#include "library/tags/id3/mp3_reader.h"
#include "plugins/downloads/cover_for_tags.h"
#include "plugins/downloads/track_saver.h"
#include "support/captured_output.h"
#include "support/gst_decode.h"
#include "support/music_fixtures.h"
#include "support/temp_dir.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace tw {
namespace {

// Same ffmpeg prefix: no stdin, errors only, and -y to overwrite.
const std::string kFf = "ffmpeg -nostdin -hide_banner -loglevel error -y ";

// Every file of a folder with its bytes (hidden ones too).
std::map<std::string, std::string> snapshot(const fs::path& dir) {
  // Keys are bare file names, so a snapshot taken before a save can be compared with one taken
  // after it. The iteration is not recursive, and the map compares both names and contents.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir))
    files[entry.path().filename().string()] = test::readFile(entry.path());
  return files;
}

class TrackSaverTest : public ::testing::Test {
 protected:
  // Suite fixtures: an MP3 with no ID3v2 tag, plus WebP and PNG covers that are 48x48 pixels.
  static void SetUpTestSuite() {
    fixtures_ = new test::TempDir;
    make(
        "-f lavfi -i sine=frequency=440:duration=3 -ac 2 -c:a libmp3lame -b:a 128k "
        "-id3v2_version 0",
        "download.mp3");
    make("-f lavfi -i color=c=green:size=48x48 -frames:v 1 -c:v libwebp", "cover.webp");
    make("-f lavfi -i color=c=blue:size=48x48 -frames:v 1 -c:v png", "cover.png");
  }
  static void TearDownTestSuite() {
    delete fixtures_;
    fixtures_ = nullptr;
  }
  static void make(const std::string& arguments, const std::string& name) {
    test::runOrThrow(kFf + arguments + " '" + (*fixtures_ / name).string() + "'", name);
  }
  static std::string fixture(const std::string& name) { return test::readFile(*fixtures_ / name); }

  void SetUp() override {
    music = dir.path() / "music";
    fs::create_directories(music);
  }

  // Each call builds a new saver on the shared webFiles cache. Its music folder exists only while
  // `music` is a directory; otherwise it is nullopt. askFileExists records the alternative path it
  // is offered and replies through answerAsync, with "" when no answer function is given.
  TrackSaver saver(std::function<std::string()> answer = nullptr) {
    TrackSaver::Env env;
    env.musicDir = [this]() -> std::optional<std::string> {
      if (!fs::is_directory(music)) return std::nullopt;
      return music.string();
    };
    env.askFileExists = [this, answer](std::string alternative) {
      asked.push_back(alternative);
      return answerAsync(answer ? answer() : "");
    };
    env.onSaved = [this](const std::string& path) { saved.push_back(path); };
    return TrackSaver(env, *webFiles);
  }
  // Yields to the main loop once before replying, so the saver's wait on the answer really
  // suspends.
  static Task<std::string> answerAsync(std::string answer) {
    auto waiting = yieldAsync();
    co_await waiting;
    co_return answer;
  }

  // An empty `cover` leaves the track without a picture. The id "t1" is also the key of the
  // cached-copy test below.
  static MusicItem track(const std::string& title, const std::string& cover = "cover.png",
                         const std::string& mime = "image/png") {
    Tags tags;
    tags.title = title;
    tags.artist = "Исполнитель";
    tags.album = "Album 🎶";
    if (!cover.empty()) tags.picture = PictureRef(PictureTag::fromBytes(fixture(cover), mime));
    return MusicItem(
        MusicItem::Fields{.id = "t1", .extension = ".mp3", .tags = tags, .sourceId = "demo"});
  }

  // Runs the save to completion. nullopt means success; any other value is the error string.
  std::optional<std::string> save(TrackSaver& s, const MusicItem& t, std::string bytes) {
    auto saving = s.saveMiAsync(t, std::move(bytes));
    return runUntilDone(saving, 30s);
  }

  static test::TempDir* fixtures_;
  test::TempDir dir;
  fs::path music;
  // Initialized in-class from `dir`, which works because `dir` is declared first and so is built
  // first.
  std::unique_ptr<FileCache> webFiles =
      std::make_unique<FileCache>((dir / "web").string(), std::chrono::hours(1));
  std::vector<std::string> asked;
  std::vector<std::string> saved;
};

test::TempDir* TrackSaverTest::fixtures_ = nullptr;

TEST_F(TrackSaverTest, FileNamesAreSafeAndReadable) {
  struct Case {
    std::string title;
    std::string name;
  };
  // Path separators and some punctuation become bracketed words, so "../../etc/passwd" cannot
  // climb out of the folder. Leading dots are stripped, as in ".hidden" and the first ".." of the
  // path. A title made only of dots falls back to "track " plus the id. Tab and newline become
  // spaces, and DEL is dropped.
  const std::vector<Case> cases = {
      {"Song", "Song.mp3"},
      {"AC/DC: Live?", "AC[slash]DC[colon] Live[question_mark].mp3"},
      {"../../etc/passwd", "[slash]..[slash]etc[slash]passwd.mp3"},
      {"..", "track t1.mp3"},
      {".hidden", "hidden.mp3"},
      {"Tab\there\nnewline\x7f", "Tab here newline.mp3"},
      {"Привет 日本 🎵", "Привет 日本 🎵.mp3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(savedFileName(track(c.title, "")), c.name);
  }
  // 300 characters of three bytes each: cut on a character boundary, room left for " (n)".
  std::string longTitle;
  // 300 × 3 = 900 bytes. Under the test's bound of 200 + 4 bytes, at most 66 whole three-byte
  // characters (198 bytes) fit before ".mp3".
  for (int i = 0; i < 300; ++i) longTitle += "ж";
  const std::string name = savedFileName(track(longTitle, ""));
  EXPECT_LE(name.size(), 200u + 4);
  EXPECT_TRUE(name.ends_with("жж.mp3"));
}

TEST_F(TrackSaverTest, ASavedTrackReadsBackWithItsTagsAndPlays) {
  auto s = saver();
  const MusicItem t = track("Утро 🎵");
  EXPECT_EQ(save(s, t, fixture("download.mp3")), std::nullopt);
  const fs::path file = music / "Утро 🎵.mp3";
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(saved, (std::vector<std::string>{file.string()}));
  // When the file name is free, no question is asked.
  EXPECT_TRUE(asked.empty());
  Tags got = readMp3Tags(file.string(), true);
  EXPECT_EQ(got.title, t.tags().title);
  EXPECT_EQ(got.artist, t.tags().artist);
  EXPECT_EQ(got.album, t.tags().album);
  ASSERT_TRUE(got.picture && got.picture->get());
  EXPECT_EQ(*got.picture->get()->bytes, fixture("cover.png"));
  EXPECT_TRUE(test::decodeToEnd(file).reachedEnd);
  EXPECT_EQ(snapshot(music).size(), 1u);  // no temporary left beside it
}

TEST_F(TrackSaverTest, AnExistingFileIsKeptUnlessTheUserSaysOverwrite) {
  // Both Song.mp3 and Song (1).mp3 exist, so the first free alternative offered is Song (2).mp3.
  test::writeFile(music / "Song.mp3", "old");
  test::writeFile(music / "Song (1).mp3", "old 1");
  struct Case {
    std::string answer;
    std::optional<std::string> result;
    std::string newFile;  // "" for none
  };
  // Cancel and an empty answer both fail with kFileWriteFailed and write nothing. "rename" saves
  // under the offered alternative, and "overwrite" replaces Song.mp3.
  const std::vector<Case> cases = {
      {"cancel", kFileWriteFailed, ""},
      {"", kFileWriteFailed, ""},
      {"rename", std::nullopt, "Song (2).mp3"},
      {"overwrite", std::nullopt, "Song.mp3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("answer \"" + c.answer + "\"");
    // Undoes the previous case: it removes the file a rename created and restores the "old"
    // Song.mp3 after an overwrite.
    fs::remove(music / "Song (2).mp3");
    test::writeFile(music / "Song.mp3", "old");
    asked.clear();
    auto s = saver([&] { return c.answer; });
    const auto before = snapshot(music);
    EXPECT_EQ(save(s, track("Song"), fixture("download.mp3")), c.result);
    // The question carries the alternative's full path, and it is asked exactly once.
    EXPECT_EQ(asked, (std::vector<std::string>{(music / "Song (2).mp3").string()}));
    auto after = snapshot(music);
    if (c.newFile.empty()) {
      EXPECT_EQ(after, before);
      continue;
    }
    EXPECT_EQ(readMp3Tags((music / c.newFile).string(), false).title, "Song");
    // Apart from the new or replaced file, every file must be byte-identical to the snapshot.
    after.erase(c.newFile);
    auto expected = before;
    expected.erase(c.newFile);
    EXPECT_EQ(after, expected);  // every other file untouched
  }
}

TEST_F(TrackSaverTest, WithoutAValidMusicFolderNothingIsAsked) {
  // With the folder gone, musicDir returns nullopt. Both the direct save and the cached save then
  // fail with kInvalidSourceDir without asking anything, even though "overwrite" is ready as the
  // answer.
  fs::remove_all(music);
  auto s = saver([] { return "overwrite"; });
  EXPECT_EQ(save(s, track("Song"), fixture("download.mp3")), kInvalidSourceDir);
  auto caching = s.saveCachedMiAsync(track("Song"));
  EXPECT_EQ(runUntilDone(caching, 5s), kInvalidSourceDir);
  EXPECT_TRUE(asked.empty());
}

TEST_F(TrackSaverTest, CoversInOtherFormatsBecomeJpegAndUnreadableOnesAreLeftOut) {
  auto s = saver();
  EXPECT_EQ(save(s, track("Webp", "cover.webp", "image/webp"), fixture("download.mp3")),
            std::nullopt);
  Tags got = readMp3Tags((music / "Webp.mp3").string(), true);
  ASSERT_TRUE(got.picture && got.picture->get());
  EXPECT_EQ(got.picture->get()->mimeType, "image/jpeg");
  // A WebP cover is re-encoded to JPEG, so the saved bytes begin with the JPEG start-of-image
  // marker.
  EXPECT_TRUE(got.picture->get()->bytes->starts_with("\xFF\xD8\xFF"));

  // A "cover" that is no image: the track is saved without one, and the log says why.
  MusicItem junk = track("Junk", "");
  // Bytes that are not an image at all, declared as image/jpeg.
  junk.tags().picture = PictureRef(PictureTag::fromBytes("<html>not found</html>", "image/jpeg"));
  test::beginCapture();
  EXPECT_EQ(save(s, junk, fixture("download.mp3")), std::nullopt);
  const std::string log = test::endCapture();
  EXPECT_NE(log.find("without a cover"), std::string::npos) << log;
  EXPECT_FALSE(readMp3Tags((music / "Junk.mp3").string(), true).picture);
}

TEST_F(TrackSaverTest, BytesThatCannotBeTaggedFailAndWriteNothing) {
  test::writeFile(music / "Keep.mp3", "keep");
  const auto before = snapshot(music);
  auto s = saver();
  // The bodies are an HTML error page, the first 300 bytes of an MP3, and an empty body. Each
  // fails with an "EXCEPTION: " message, and none of them changes the folder or calls onSaved.
  for (const std::string& body : {std::string("<html>502 Bad Gateway</html>"),
                                  fixture("download.mp3").substr(0, 300), std::string()}) {
    auto result = save(s, track("Broken"), body);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->starts_with("EXCEPTION: ")) << *result;
  }
  EXPECT_EQ(snapshot(music), before);
  EXPECT_TRUE(saved.empty());
}

TEST_F(TrackSaverTest, AFullOrReadOnlyFolderFailsAndLeavesItAsItWas) {
  // Mounting needs root, so the test is skipped otherwise. The guard below unmounts with
  // MNT_DETACH when the scope ends, including after a failed assertion.
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  if (::mount("tmpfs", music.c_str(), "tmpfs", 0, "size=32k") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here";
  struct Unmount {
    std::string path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{music.string()};
  test::writeFile(music / "Keep.mp3", "keep");
  const auto before = snapshot(music);
  auto s = saver();
  // 48 KB of sound into 32 KB of room.
  EXPECT_EQ(save(s, track("Big"), fixture("download.mp3")), kFileWriteFailed);
  EXPECT_EQ(snapshot(music), before);

  // Remounts the folder read-only at the same size. The 8000-byte body below would fit in the
  // space, but it still fails.
  ASSERT_EQ(::mount("tmpfs", music.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=32k"), 0);
  const std::string small = fixture("download.mp3").substr(0, 8000);
  EXPECT_EQ(save(s, track("Small", ""), small), kFileWriteFailed);
  EXPECT_EQ(snapshot(music), before);
  EXPECT_TRUE(saved.empty());
}

TEST_F(TrackSaverTest, ACachedCopyIsSavedUnderAFreeName) {
  auto s = saver();
  // With no cached copy, saveCachedMiAsync succeeds and writes nothing.
  EXPECT_FALSE(s.cachedWebFileExists("t1"));
  auto nothing = s.saveCachedMiAsync(track("Song"));
  EXPECT_EQ(runUntilDone(nothing, 5s), std::nullopt);  // no copy: success, nothing written
  EXPECT_TRUE(snapshot(music).empty());

  // Caches the bytes under the key for id "t1" with extension mp3. They are then copied beside the
  // user's Song.mp3 as Song (1).mp3, without asking.
  ASSERT_TRUE(webFiles->putFile(TrackSaver::webFileKey("t1"), "cached bytes", "mp3"));
  EXPECT_TRUE(s.cachedWebFileExists("t1"));
  test::writeFile(music / "Song.mp3", "mine");
  auto copying = s.saveCachedMiAsync(track("Song"));
  EXPECT_EQ(runUntilDone(copying, 5s), std::nullopt);
  EXPECT_EQ(test::readFile(music / "Song.mp3"), "mine");
  EXPECT_EQ(test::readFile(music / "Song (1).mp3"), "cached bytes");
  EXPECT_TRUE(asked.empty());
}

}  // namespace
}  // namespace tw
