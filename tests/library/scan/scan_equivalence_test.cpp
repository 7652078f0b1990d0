// The scan reads each MP3 through one open file and a kept start; what it
// finds must be exactly what reading the file through TagLib's own file
// stream and a separate header probe finds: the same tracks, tags, picture
// locations, durations and cache bytes, on a folder of every kind of tag
// layout and damage.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/async/main_loop.h"
#include "core/media/mp3_duration.h"
#include "library/cache/track_info_cache.h"
#include "library/fs/files.h"
#include "library/scan/music_folder_loader.h"
#include "library/tags/id3/mp3_reader.h"
#include "library/tags/m4a/m4a_file.h"
#include "support/captured_output.h"
#include "support/hostile_files.h"
#include "support/music_fixtures.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace tw {
namespace {

// Splits n into four 7-bit groups, most significant first, so no output byte has its top bit set;
// for example 200 = 1*128 + 72 gives bytes 0, 0, 1, 72. Bits above the lowest 28 are dropped.
std::string synchsafe(std::uint32_t n) {
  return {char((n >> 21) & 0x7F), char((n >> 14) & 0x7F), char((n >> 7) & 0x7F), char(n & 0x7F)};
}

// ID3v2 tag: header (version 2, 3 or 4; flags) and body as given.
std::string tag(int version, unsigned char flags, const std::string& body) {
  // The header is "ID3", the version byte, a zero revision byte, the flags, then the body size as
  // synchsafe; that size covers only the body, not the ten header bytes, so a 20-byte body gives
  // size bytes 0, 0, 0, 20.
  return std::string("ID3") + char(version) + '\0' + char(flags) +
         synchsafe(static_cast<std::uint32_t>(body.size())) + body;
}
// Builds an ID3v2.3 frame: the id, a plain big-endian 32-bit payload size, then two zero flag
// bytes.
std::string frame3(const std::string& id, const std::string& payload) {
  return id + test::bigEndian32(static_cast<std::uint32_t>(payload.size())) + std::string(2, '\0') +
         payload;
}
// Builds an ID3v2.4 frame: the size is synchsafe, the first flag byte is zero and the given flags
// go into the second byte.
std::string frame4(const std::string& id, const std::string& payload, unsigned char flags = 0) {
  return id + synchsafe(static_cast<std::uint32_t>(payload.size())) + '\0' + char(flags) + payload;
}
// Builds an ID3v2.2 frame: a three-character id and a 24-bit big-endian size with no flag bytes,
// so payloads of 2^24 bytes or more lose their high size bits.
std::string frame2(const std::string& id, const std::string& payload) {
  auto n = static_cast<std::uint32_t>(payload.size());
  return id + char(n >> 16) + char(n >> 8) + char(n) + payload;
}
// A zero encoding byte followed by the text bytes unchanged; nothing is converted, so "Caf\xE9"
// stays one byte per character.
std::string latin1(const std::string& text) {
  return '\0' + text;
}
// Returns 14 header bytes (zero encoding byte, the MIME string and its terminator, picture type 3,
// an empty description's terminator) followed by the image. The length is given explicitly because
// the literal holds zero bytes, at which a plain C-string constructor would stop.
std::string apic(const std::string& image) {
  return std::string("\0image/jpeg\0\x03\0", 14) + image;
}
// Unsynchronisation: a zero after every 0xFF.
std::string unsync(const std::string& bytes) {
  // Each 0xFF byte gains a following zero, so the output is one byte longer per 0xFF; "\xFF\xFB"
  // becomes "\xFF\0\xFB".
  std::string out;
  for (char c : bytes) {
    out += c;
    if (static_cast<unsigned char>(c) == 0xFF) out += '\0';
  }
  return out;
}
// Builds a full 128-byte block: "TAG" plus 30+30+30+4+28 field bytes, a zero byte, track 7 and the
// genre. Fields are zero-filled, and cut if longer; album and year are fixed.
std::string id3v1(const std::string& title, const std::string& artist, unsigned char genre) {
  auto field = [](std::string s, std::size_t n) {
    s.resize(n, '\0');
    return s;
  };
  return "TAG" + field(title, 30) + field(artist, 30) + field("V1 Album", 30) + "1999" +
         field("", 28) + '\0' + char(7) + char(genre);
}
// The audio of a fixture, without the tags at its start.
std::string audioOf(const std::string& fixture) {
  // Only a tag at offset 0 is removed, and only the first one; anything at the end of the file,
  // such as an ID3v1 block, stays with the audio.
  std::string bytes = test::readFile(test::mp3Fixture(fixture));
  if (bytes.rfind("ID3", 0) != 0) return bytes;
  auto b = [&](int i) { return std::uint32_t(static_cast<unsigned char>(bytes[i])); };
  // The size bytes are synchsafe at offsets 6 to 9; bytes 0, 0, 2, 1 give 2*128 + 1 = 257, so the
  // audio starts at byte 267.
  std::uint32_t size = b(6) << 21 | b(7) << 14 | b(8) << 7 | b(9);
  return bytes.substr(10 + size);
}

// What the scan found before it kept a file open: the probe, then TagLib's
// own file stream, each opening the file.
std::shared_ptr<MusicItem> readSeparately(const std::string& path) {
  // Throws for an MP3 without MPEG audio frames and for an M4A lacking a movie or an audio track;
  // callers count any exception as the file being left out. The false argument keeps the picture
  // as a reference rather than loading it.
  Tags tags;
  std::optional<std::chrono::microseconds> duration;
  if (getExtension(path) == ".mp3") {
    auto probe = probeMp3Header(path);
    if (!probe.hasAudio) throw std::runtime_error("no MPEG audio frames");
    tags = readMp3Tags(path, false);
    duration = probe.duration;
  } else {
    auto info = readM4aFile(path, false);
    if (!info.hasMovie || !info.hasAudioTrack) throw std::runtime_error("not playable");
    tags = std::move(info.tags);
    duration = info.duration;
  }
  // A file with no title tag is titled by its displayed file name.
  if (!tags.title) tags.title = displayFileName(path);
  auto item = MusicItem::fromFile(path, std::move(tags));
  // The duration is set only when the probe or the M4A reader found one, so an item otherwise
  // keeps its default.
  if (duration) item->setDuration(*duration);
  return item;
}

// Everything of a track the scan decides, as one comparable text.
std::string describe(const MusicItem& item) {
  // Joins the cache key map as JSON, the duration in microseconds and, when the picture has a
  // source, its kind number and path, so a mismatch in any of them shows up in a single string
  // comparison.
  std::string out =
      item.toFilepathKeyMap().dump() + " us=" + std::to_string(item.duration().count());
  if (item.picture() && item.picture()->source())
    out += " picture=" + std::to_string(int(item.picture()->source()->kind)) + ":" +
           item.picture()->source()->path;
  return out;
}

class ScanEquivalenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These fifteen MP3 fixtures, the two M4A fixtures and the 21 crafted files give 38 files,
    // against which the tests' lower bound of 30 is checked.
    for (const char* name :
         {"cbr-v24-cover.mp3", "v23-utf16.mp3", "v1-only.mp3", "untagged.mp3",
          "v2-title-v1-rest.mp3", "genre-paren13.mp3", "genre-paren13-v24.mp3",
          "genre-paren200.mp3", "genre-paren13pop.mp3", "genre-rock.mp3", "vbr-xing.mp3",
          "vbr-noxing.mp3", "mpeg2-noxing.mp3", "mpeg25-noxing.mp3", "layer2.mp3"})
      fs::copy_file(test::mp3Fixture(name), dir / name);
    fs::copy_file(test::m4aFixture("tagged.m4a", "M4a Song", "M4a Artist", "M4a Album", true),
                  dir / "tagged.m4a");
    fs::copy_file(test::m4aFixture("plain.m4a", "", "", "", false), dir / "plain.m4a");

    // The crafted tags are put in front of bare audio, so each fixture's own tags are removed
    // first.
    const std::string cbr = audioOf("untagged.mp3");  // with an Info header
    const std::string vbr = audioOf("vbr-noxing.mp3");
    const std::string xing = audioOf("vbr-xing.mp3");
    // 200 KiB of random bytes with seed 19, used as cover data.
    const std::string big = test::randomBytes(200 << 10, 19);  // larger than the kept start
    // Two v2.4 text frames, appended after the covers so the titles come after a large picture.
    const std::string title4 = frame4("TIT2", latin1("Four")) + frame4("TPE1", latin1("Artist"));
    // The map is built after the fixture copies because the "cut.m4a" entry reads the copied
    // tagged.m4a. Among the entries, flag 0x80 marks a fully unsynchronised tag, 0x40 an extended
    // header, and "tag-past-end" declares a 1 MiB body in a much shorter file.
    const std::map<std::string, std::string> crafted = {
        {"v23-unsync.mp3", tag(3, 0x80,
                               unsync(frame3("TIT2", latin1("Caf\xE9 \xFF\xFB")) +
                                      frame3("APIC", apic(std::string("\xFF\xD8\xFF\xE0", 4) +
                                                          test::randomBytes(300, 2))))) +
                               cbr},
        {"v23-extended-header.mp3",
         tag(3, 0x40,
             test::bigEndian32(6) + std::string(6, '\0') + frame3("TIT2", latin1("Extended")) +
                 frame3("TCON", latin1("(17)"))) +
             vbr},
        {"v24-extended-header.mp3",
         tag(4, 0x40, synchsafe(6) + '\x01' + '\0' + title4 + std::string(64, '\0')) + xing},
        {"v24-frame-unsync.mp3",
         tag(4, 0, frame4("TIT2", unsync(latin1("\xFF\xE0 Sync")), 0x02) + title4) + cbr},
        {"v24-utf16.mp3", tag(4, 0,
                              frame4("TIT2", std::string("\x01\xFF\xFE"
                                                         "B\0O\0M\0",
                                                         9)) +
                                  frame4("TPE1", std::string("\x02\0N\0o\0B", 8)) +
                                  frame4("TALB", "\x03" + std::string("Ünï"))) +
                              vbr},
        {"v22.mp3", tag(2, 0,
                        frame2("TT2", latin1("Two")) + frame2("TCO", latin1("(2)")) +
                            frame2("PIC", std::string("\0JPG\x03\0", 6) + "pic")) +
                        cbr},
        {"big-cover-first.mp3",
         tag(4, 0, frame4("APIC", apic(big)) + title4) + vbr + id3v1("V1", "One", 3)},
        {"big-cover-last.mp3",
         tag(3, 0,
             frame3("TIT2", latin1("Last")) + frame3("APIC", apic(big)) + std::string(2048, '\0')) +
             xing},
        {"itunes-sizes.mp3",
         tag(4, 0,
             "APIC" + test::bigEndian32(static_cast<std::uint32_t>(apic(big).size())) +
                 std::string(2, '\0') + apic(big) + title4) +
             cbr},
        {"two-big-covers.mp3", tag(4, 0,
                                   frame4("APIC", apic(big)) + frame4("TIT2", latin1("Two")) +
                                       frame4("APIC", synchsafe(210000) + apic(big), 0x01)) +
                                   xing},
        {"cover-then-bad-frame.mp3",
         tag(3, 0, frame3("APIC", apic(big)) + frame3("tit2", latin1("Lower"))) + vbr},
        {"two-tags.mp3", tag(4, 0, frame4("TIT2", latin1("First"))) +
                             tag(3, 0, frame3("TPE1", latin1("Second"))) + cbr},
        {"junk-then-tag.mp3",
         std::string(100, 'j') + tag(3, 0, frame3("TIT2", latin1("Junk"))) + vbr},
        {"v1-only-no-v2.mp3", xing + id3v1("Only V1", "V1 Artist", 17)},
        {"v2-partial-v1.mp3",
         tag(3, 0, frame3("TIT2", latin1("V2 Title"))) + vbr + id3v1("V1 Title", "V1 Artist", 80)},
        {"short-partial.mp3", tag(3, 0, frame3("TIT2", latin1("Tiny"))) + cbr.substr(0, 60)},
        {"tag-past-end.mp3",
         std::string("ID3\x03\0\0", 6) + synchsafe(1 << 20) + frame3("TIT2", latin1("Cut")) + cbr},
        {"zero-size-frame.mp3", tag(3, 0, frame3("TIT2", "") + frame3("TPE1", latin1("A"))) + cbr},
        {"empty.mp3", ""},
        {"noise.mp3", test::randomBytes(4096, 5)},
        {"cut.m4a", test::readFile(dir / "tagged.m4a").substr(0, 900)},
    };
    for (const auto& [name, bytes] : crafted) test::writeFile(dir / name, bytes);
    // Capture starts only after the files are written; what the reads print is captured and thrown
    // away in TearDown.
    test::beginCapture();
  }
  void TearDown() override { test::endCapture(); }

  test::TempDir dir;
  test::TempDir appDir;
};

TEST_F(ScanEquivalenceTest, OneReadFindsWhatSeparateReadsFind) {
  std::vector<std::string> files = fetchMusicFiles(dir.str());
  // Guards against fetchMusicFiles finding too few files, which would make the comparisons pass
  // trivially.
  ASSERT_GE(files.size(), 30u);
  MusicItems before, after;
  for (const auto& path : files) {
    SCOPED_TRACE(path);
    std::string separate, once;
    // An item is pushed only on success, so before and after hold just the kept tracks, and each
    // file's result is compared as text or as "left out".
    try {
      before.push_back(readSeparately(path));
      separate = describe(*before.back());
    } catch (const std::exception&) {
      separate = "left out";
    }
    try {
      after.push_back(readMusicFile(path));
      once = describe(*after.back());
    } catch (const std::exception&) {
      once = "left out";
    }
    EXPECT_EQ(once, separate);
  }
  // The damaged files are left out both ways, the rest kept.
  EXPECT_EQ(after.size(), files.size() - 5);

  // Sorted and written, both give the same cache file, byte for byte.
  sortMusicItems(before);
  // Both lists are sorted the same way so the order of the files does not affect the cache bytes
  // written for the same folder.
  sortMusicItems(after);
  // Writes the items as the cache of this folder under the given name and returns the file's
  // bytes.
  auto written = [&](const MusicItems& items, const std::string& name) {
    std::string path = (appDir / name).string();
    EXPECT_TRUE(TrackInfoCache(path).writeCachedInfoToFile(items, dir.str()));
    return test::readFile(path);
  };
  EXPECT_EQ(written(after, "after.json"), written(before, "before.json"));
}

// The loader's cache, written after its duration pass, must match byte for byte a cache built from
// separate reads plus frame walks, and its items must match pairwise in sorted order.
TEST_F(ScanEquivalenceTest, FolderLoadWritesTheCacheOfSeparateReadsAndFrameWalks) {
  // The expected cache: every file read separately, then each MP3 without
  // a duration walked frame by frame, as the duration pass does.
  MusicItems expected;
  for (const auto& path : fetchMusicFiles(dir.str())) {
    try {
      expected.push_back(readSeparately(path));
    } catch (const std::exception&) {
      // Files that throw are skipped, matching what the loader leaves out.
      continue;
    }
    auto& item = *expected.back();
    // Only MP3s still at zero duration are walked; when mp3Duration finds nothing the duration
    // stays zero.
    if (item.duration().count() == 0 && item.extension() == ".mp3")
      if (auto walked = mp3Duration(*item.filepath())) item.setDuration(*walked);
  }
  sortMusicItems(expected);
  std::string expectedPath = (appDir / "expected.json").string();
  ASSERT_TRUE(TrackInfoCache(expectedPath).writeCachedInfoToFile(expected, dir.str()));

  std::string cachePath = (appDir / "cached_file_info.json").string();
  MusicFolderLoader loader(cachePath);
  auto task = loader.loadMusicItemsAsync(dir.str(), fetchMusicFiles(dir.str()));
  runUntilDone(task, 60s);
  // The wait covers the duration pass of the current load generation; ASSERT stops the test before
  // the cache is compared half-written.
  ASSERT_TRUE(iterateMainLoopUntil(
      [&] { return loader.isDurationPassDone(loader.loadGeneration()); }, 60s));
  EXPECT_EQ(test::readFile(cachePath), test::readFile(expectedPath));
  ASSERT_EQ(loader.items().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(describe(*loader.items()[i]), describe(*expected[i]));
}

}  // namespace
}  // namespace tw
