// The tag step of saving a plugin track, on real files made by ffmpeg: what
// is written reads back through our own readers, and the file still plays to
// the same end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/tags/id3/mp3_reader.h"
#include "library/tags/m4a/m4a_file.h"
#include "library/tags/m4a/m4a_tags_handler.h"
#include "library/tags/tag_write_error.h"
#include "plugins/downloads/download_funcs.h"
#include "support/gst_decode.h"
#include "support/m4a_bytes.h"
#include "support/music_fixtures.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace tw {
namespace {

// Same ffmpeg prefix: no stdin, errors only, and -y to overwrite.
const std::string kFf = "ffmpeg -nostdin -hide_banner -loglevel error -y ";

// Downloads as a plugin would hand them over: untagged stereo sound.
class TagStepTest : public ::testing::Test {
 protected:
  // Builds the fixtures: an MP3 with no ID3v2 tag (-id3v2_version 0), an AAC M4A with the movie
  // box after the media data (ffmpeg's default), a faststart copy of it with the movie box first,
  // a multi-chunk ALAC file, and one-frame JPEG and PNG covers.
  static void SetUpTestSuite() {
    dir_ = new test::TempDir;
    const std::string tone = "-f lavfi -i sine=frequency=440:duration=3 -ac 2 ";
    make(tone + "-c:a libmp3lame -b:a 128k -id3v2_version 0", "download.mp3");
    make(tone + "-c:a aac -b:a 96k", "movie-last.m4a");
    make("-i '" + path("movie-last.m4a").string() + "' -c copy -movflags +faststart",
         "movie-first.m4a");
    // Lossless noise: 3 MB of audio, which the muxer cuts into several chunks.
    make(
        "-f lavfi -i anoisesrc=duration=16:amplitude=0.5:seed=3:sample_rate=48000 -ac 2 "
        "-c:a alac -movflags +faststart",
        "chunks-first.m4a");
    make("-f lavfi -i color=c=red:size=64x64 -frames:v 1 -c:v mjpeg", "cover.jpg");
    make("-f lavfi -i color=c=blue:size=64x64 -frames:v 1 -c:v png", "cover.png");
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }

  static void make(const std::string& arguments, const std::string& name) {
    test::runOrThrow(kFf + arguments + " '" + (*dir_ / name).string() + "'", name);
  }
  static fs::path path(const std::string& name) { return *dir_ / name; }

  // The tags mix Cyrillic, CJK and emoji, to exercise UTF-8 in both tag formats. The picture is
  // always declared as image/jpeg, but the cases expect image/png back for the PNG cover, so the
  // saved picture's type follows its bytes rather than the declared type.
  static MusicItem track(const std::string& extension, const std::string& cover) {
    Tags tags;
    tags.title = "Привет, мир — 日本語 🎵";
    tags.artist = "Исполнитель 歌手";
    tags.album = "Альбом 🎶";
    tags.year = "2023";
    tags.track = "12";
    tags.genre = "Поп";
    tags.picture = PictureRef(PictureTag::fromBytes(test::readFile(path(cover)), "image/jpeg"));
    return MusicItem(MusicItem::Fields{.id = "42", .extension = extension, .tags = tags});
  }

  static test::TempDir* dir_;
};

test::TempDir* TagStepTest::dir_ = nullptr;

TEST_F(TagStepTest, SavedFilesReadBackExactlyAndPlayToTheSameEnd) {
  struct Case {
    std::string source;
    std::string cover;
    std::string mime;
  };
  const std::vector<Case> cases = {
      {"download.mp3", "cover.jpg", "image/jpeg"},
      {"movie-last.m4a", "cover.png", "image/png"},
      {"movie-first.m4a", "cover.jpg", "image/jpeg"},
      {"chunks-first.m4a", "cover.png", "image/png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    // The extension includes the dot, for example ".mp3", which is the form compared below.
    const std::string extension = fs::path(c.source).extension().string();
    const MusicItem item = track(extension, c.cover);
    const std::string in = test::readFile(path(c.source));
    const fs::path saved = path("saved-" + c.source);
    // _addTags only returns the tagged bytes; the test itself writes them to disk.
    test::writeFile(saved, _addTags(in, item));

    const Tags& want = item.tags();
    Tags got;
    // MP3 checks the track number through the reader. M4A checks the year through the reader and
    // reads the track number from the raw trkn atom, where the value sits as 32 bits at byte 8 of
    // its data.
    if (extension == ".mp3") {
      got = readMp3Tags(saved.string(), true);
      EXPECT_EQ(got.track, want.track);
    } else {
      got = readM4aFile(saved.string(), true).tags;
      EXPECT_EQ(got.year, want.year);
      M4aTagsHandler handler(test::readFile(saved));
      auto trkn = handler.getDataAtom(handler.root().ensureChild(m4a::kTagListPath), "trkn");
      ASSERT_TRUE(trkn);
      EXPECT_EQ(trkn->getUint32(8), 12u);
    }
    EXPECT_EQ(got.title, want.title);
    EXPECT_EQ(got.artist, want.artist);
    EXPECT_EQ(got.album, want.album);
    EXPECT_EQ(got.genre, want.genre);
    ASSERT_TRUE(got.picture && got.picture->get());
    EXPECT_EQ(got.picture->get()->mimeType, c.mime);
    EXPECT_EQ(*got.picture->get()->bytes, test::readFile(path(c.cover)));

    const test::DecodeResult before = test::decodeToEnd(path(c.source));
    const test::DecodeResult after = test::decodeToEnd(saved);
    ASSERT_TRUE(before.reachedEnd) << before.error;
    EXPECT_TRUE(after.reachedEnd) << after.error;
    // The source must hold more than 127,890 frames (2.9 s at 44100 Hz), so a truncated fixture
    // cannot pass the equality checks.
    EXPECT_GT(before.frames, 44100u * 29 / 10);
    EXPECT_EQ(after.frames, before.frames);
    EXPECT_EQ(after.rate, before.rate);
    EXPECT_EQ(after.reportedDuration, before.reportedDuration);

    if (extension == ".m4a") {
      const std::string out = test::readFile(saved);
      const auto growth = static_cast<std::int64_t>(out.size() - in.size());
      // Only movie-last keeps its movie box after the media data. There, the tags grow the movie
      // box without moving the media data, so chunk offsets stay the same. In movie-first files
      // every offset shifts by exactly the growth: with 5000 bytes added, a chunk at offset 40000
      // must now be at 45000.
      const bool movieFirst = c.source != "movie-last.m4a";
      const auto offsetsIn = test::chunkOffsets(in);
      const auto offsetsOut = test::chunkOffsets(out);
      ASSERT_EQ(offsetsOut.size(), offsetsIn.size());
      // The chunks case must really have more than two chunks, so that more than one offset is
      // checked.
      if (c.source == "chunks-first.m4a") {
        EXPECT_GT(offsetsIn.size(), 2u);
      }
      for (std::size_t i = 0; i < offsetsIn.size(); ++i) {
        EXPECT_EQ(static_cast<std::int64_t>(offsetsOut[i]),
                  static_cast<std::int64_t>(offsetsIn[i]) + (movieFirst ? growth : 0));
      }
      // The media data must stay byte-identical, and the order of the media data and the movie box
      // must match what the source had.
      EXPECT_EQ(test::topLevelPayload(out, "mdat"), test::topLevelPayload(in, "mdat"));
      EXPECT_EQ(test::topLevelPayloadOffset(out, "mdat") < test::topLevelPayloadOffset(out, "moov"),
                !movieFirst);
    }
  }
}

TEST_F(TagStepTest, OtherKindsOfFileAreWrittenAsTheyCame) {
  // Bytes with an extension that has no tag writer come back unchanged.
  const std::string bytes = "OggS not really";
  EXPECT_EQ(_addTags(bytes, track(".ogg", "cover.jpg")), bytes);
}

// A body whose format does not match the extension throws. M4A bytes tagged as MP3 must throw
// TagWriteError, while MP3 bytes tagged as M4A may throw any std::exception.
TEST_F(TagStepTest, ABodyOfTheWrongKindFailsClearly) {
  const std::string mp3 = test::readFile(path("download.mp3"));
  const std::string m4a = test::readFile(path("movie-first.m4a"));
  EXPECT_THROW(_addTags(m4a, track(".mp3", "cover.jpg")), TagWriteError);
  EXPECT_THROW(_addTags(mp3, track(".m4a", "cover.jpg")), std::exception);
  // A cover that could not be had is an error, not a silently missing cover.
  MusicItem gone = track(".mp3", "cover.jpg");
  // The picture refers to a file path that does not exist.
  gone.tags().picture = PictureRef(PictureSource{PictureSource::Kind::File, path("none").string()});
  EXPECT_THROW(_addTags(mp3, gone), TagWriteError);
}

}  // namespace
}  // namespace tw
