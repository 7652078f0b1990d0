/*
 * Tests the MP3 frame-header parser and two ways of finding a stream's length. mp3Duration sums
 * the samples of the frames it walks. probeMp3Header is expected to give a duration only when a
 * Xing, Info or VBRI header carries a frame count, and that duration must then match the walk.
 * Streams are built in memory from zero-bodied frames mixed with ID3v2, APE and ID3v1 tags, junk,
 * cut frames and VBR headers, and each is written to a temporary file. Encoded fixtures are
 * checked against the packet count and duration that ffprobe reports.
 */
#include "core/media/mp3_duration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "library/tags/id3/id3_tags_v1.h"
#include "support/music_fixtures.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using std::string;
using std::chrono::microseconds;

fs::path fixture(const string& name) {
  return test::mp3Fixture(name);
}

std::map<string, string> probeOf(const fs::path& mp3) {
  return test::mp3FixtureProbe(mp3);
}

// Gives the microseconds in a sample count at a given rate, e.g. us(1152, 44100) = 26122.4, the
// length of one layer III frame.
double us(int64_t samples, int rate) {
  return double(samples) * 1e6 / rate;
}

// --- Frame headers ----------------------------------------------------------

TEST(MpegFrameHeader, ReadsVersionLayerRateAndLength) {
  const struct {
    unsigned char bytes[4];
    MpegFrameHeader expected;
  } cases[] = {
      // version, layer, bit/s, Hz, samples, length, mono, crc
      {{0xFF, 0xFB, 0x90, 0x64}, {1, 3, 128000, 44100, 1152, 417, false, false}},
      {{0xFF, 0xFB, 0x92, 0xC4}, {1, 3, 128000, 44100, 1152, 418, true, false}},  // padded
      {{0xFF, 0xFA, 0xE4, 0x44}, {1, 3, 320000, 48000, 1152, 960, false, true}},
      {{0xFF, 0xF3, 0x80, 0xC4}, {2, 3, 64000, 22050, 576, 208, true, false}},
      {{0xFF, 0xE3, 0x28, 0xC4}, {25, 3, 16000, 8000, 576, 144, true, false}},
      {{0xFF, 0xFD, 0xA0, 0x04}, {1, 2, 192000, 44100, 1152, 626, false, false}},
      {{0xFF, 0xF5, 0xE0, 0x04}, {2, 2, 160000, 22050, 1152, 1044, false, false}},
      {{0xFF, 0xFF, 0x18, 0xC4}, {1, 1, 32000, 32000, 384, 48, true, false}},
      {{0xFF, 0xFF, 0x1A, 0xC4}, {1, 1, 32000, 32000, 384, 52, true, false}},  // 4-byte slot
      {{0xFF, 0xF7, 0xE8, 0xC4}, {2, 1, 256000, 16000, 384, 768, true, false}},
  };
  for (const auto& c : cases) {
    auto h = parseMpegFrameHeader(c.bytes);
    ASSERT_TRUE(h) << testing::PrintToString(c.bytes);
    const auto& e = c.expected;
    EXPECT_EQ(
        std::tie(h->version, h->layer, h->bitrate, h->sampleRate, h->samples, h->length, h->mono,
                 h->crc),
        std::tie(e.version, e.layer, e.bitrate, e.sampleRate, e.samples, e.length, e.mono, e.crc))
        << testing::PrintToString(c.bytes);
  }
}

TEST(MpegFrameHeader, RejectsReservedAndFreeFormatValues) {
  const unsigned char cases[][4] = {
      {0x7F, 0xFB, 0x90, 0x64},  // no sync
      {0xFF, 0xDB, 0x90, 0x64},  // sync cut short
      {0xFF, 0xEB, 0x90, 0x64},  // reserved version
      {0xFF, 0xF9, 0x90, 0x64},  // reserved layer
      {0xFF, 0xFB, 0x00, 0x64},  // free format
      {0xFF, 0xFB, 0xF0, 0x64},  // bad bitrate
      {0xFF, 0xFB, 0x9C, 0x64},  // reserved sample rate
      {0xFF, 0xFB, 0x90, 0x66},  // reserved emphasis
  };
  for (const auto& bytes : cases)
    EXPECT_FALSE(parseMpegFrameHeader(bytes)) << testing::PrintToString(bytes);
}

// --- Hand-made streams --------------------------------------------------------

struct Kind {
  unsigned char b1, b2;
  // The second and third header bytes, then what the header implies: byte length, samples per
  // frame and sample rate.
  int length, samples, rate;
};
// Mono frames; the headers are those of the table above.
constexpr Kind kL3 = {0xFB, 0x90, 417, 1152, 44100};
constexpr Kind kL3Padded = {0xFB, 0x92, 418, 1152, 44100};
// Same rule as the table: 144 × 32000 / 44100 = 104.5 → 104. At 48000 Hz, 144 × 128000 / 48000 =
// 384.
constexpr Kind kL3Low = {0xFB, 0x10, 104, 1152, 44100};    // 32 kbit/s
constexpr Kind kL3High = {0xFB, 0xE0, 1044, 1152, 44100};  // 320 kbit/s
constexpr Kind kL3At48k = {0xFB, 0x94, 384, 1152, 48000};
constexpr Kind kMpeg2L3 = {0xF3, 0x80, 208, 576, 22050};
constexpr Kind kMpeg25L3 = {0xE3, 0x28, 144, 576, 8000};
constexpr Kind kL2 = {0xFD, 0xA0, 626, 1152, 44100};
constexpr Kind kL1 = {0xFF, 0x18, 48, 384, 32000};
constexpr Kind kL1Padded = {0xFF, 0x1A, 52, 384, 32000};

// A frame with a silent (zero) body.
string frame(const Kind& k) {
  // The body stays zero, so it holds no 0xFF byte that could be taken for the start of the next
  // header.
  string f(k.length, '\0');
  f[0] = '\xFF';
  f[1] = char(k.b1);
  f[2] = char(k.b2);
  // This fourth byte is the one the table's mono rows end in, and every hand-made frame shares it.
  f[3] = '\xC4';
  return f;
}
string frames(const Kind& k, int count) {
  string out;
  for (int i = 0; i < count; ++i) out += frame(k);
  return out;
}
string be32(uint32_t v) {
  return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}
string le32(uint32_t v) {
  return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

// A first frame carrying a VBR header: `tag` at `offset` followed by `rest`.
string headerFrame(const string& tag, int offset, const string& rest) {
  string f = frame(kL3);
  // Overwrites part of a zero-bodied kL3 frame, so the header frame keeps its 417-byte length and
  // is followed directly by the next frame.
  f.replace(offset, tag.size() + rest.size(), tag + rest);
  return f;
}

// An ID3v2.4 tag whose body looks like audio frames, with a footer.
string id3v2WithFooter() {
  string body = frames(kL3, 2);
  auto size = static_cast<uint32_t>(body.size());
  // The ID3v2 size is synchsafe, seven bits per byte: the 834-byte body (two 417-byte frames)
  // becomes 0, 0, 6, 66.
  string sizeBytes = {char((size >> 21) & 0x7F), char((size >> 14) & 0x7F),
                      char((size >> 7) & 0x7F), char(size & 0x7F)};
  // The footer repeats the header with "3DI" in place of "ID3"; the size counts only the body.
  return "ID3" + string{4, 0, 0x10} + sizeBytes + body + "3DI" + string{4, 0, 0x10} + sizeBytes;
}

// An ID3v1 block whose last 48 bytes would pass for a layer I frame.
string id3v1Block() {
  string block = "TAG" + string(125, '\0');
  // The frame fills bytes 80 to 127, the tail of the 128-byte block.
  block.replace(128 - 48, 48, frame(kL1));
  return block;
}

// An APE tag (header, items, footer) whose items look like audio frames.
string apeTag() {
  string items = frames(kL1, 2);
  // The size field counts the items plus the 32-byte footer but not the header: 2 × 48 + 32 = 128.
  auto size = static_cast<uint32_t>(items.size() + 32);
  auto part = [&](uint32_t flags) {
    // Each part is 32 bytes: an 8-byte preamble, version, size, item count, flags and 8 zero
    // bytes. Header and footer differ only in their flags.
    return "APETAGEX" + le32(2000) + le32(size) + le32(1) + le32(flags) + string(8, '\0');
  };
  return part(0xA0000000) + items + part(0x80000000);
}

// Only whole frames in sequence add time. In the junk case, the 50 bytes between frames, a lone
// header among them, add nothing. A last frame cut to 100 of its 417 bytes adds nothing. Xing and
// Info counts of 1000 and 77 win over the three frames that follow them.
TEST(Mp3Duration, SumsTheFramesOfHandMadeStreams) {
  const struct {
    const char* name;
    string content;
    double expectedUs;
    bool inHeader = false;  // a VBR header gives it without walking the frames
  } cases[] = {
      {"frames with and without padding", frames(kL3, 3) + frames(kL3Padded, 2),
       us(5 * 1152, 44100)},
      {"changing bitrates", frame(kL3Low) + frame(kL3High) + frame(kL3) + frame(kL3High),
       us(4 * 1152, 44100)},
      {"a single frame", frame(kL3), us(1152, 44100)},
      {"MPEG-2 layer III", frames(kMpeg2L3, 6), us(6 * 576, 22050)},
      {"MPEG-2.5 layer III", frames(kMpeg25L3, 4), us(4 * 576, 8000)},
      {"layer II", frames(kL2, 5), us(5 * 1152, 44100)},
      {"layer I", frames(kL1, 6) + frame(kL1Padded), us(7 * 384, 32000)},
      {"a change of sample rate", frames(kL3, 3) + frames(kL3At48k, 3),
       us(3 * 1152, 44100) + us(3 * 1152, 48000)},
      {"an ID3v2 tag with footer", id3v2WithFooter() + frames(kL3, 4), us(4 * 1152, 44100)},
      {"trailing APE and ID3v1 tags", frames(kL3, 4) + apeTag() + id3v1Block(),
       us(4 * 1152, 44100)},
      {"junk with a stray header",
       frames(kL3, 3) + string(10, 'j') + frame(kL3).substr(0, 4) + string(36, 'j') +
           frames(kL3, 3),
       us(6 * 1152, 44100)},
      {"leading zeros", string(1000, '\0') + frames(kL3, 2), us(2 * 1152, 44100)},
      {"a cut last frame", frames(kL3, 4) + frame(kL3).substr(0, 100), us(4 * 1152, 44100)},
      // The header's count is trusted over the frames that follow.
      {"a Xing header", headerFrame("Xing", 4 + 17, be32(1) + be32(1000)) + frames(kL3, 3),
       us(1000 * 1152, 44100), true},
      {"an Info header", headerFrame("Info", 4 + 17, be32(0x0F) + be32(77)) + frames(kL3, 3),
       us(77 * 1152, 44100), true},
      // No count in the header: its frame is not audio and is not counted.
      {"an Info header without count", headerFrame("Info", 4 + 17, be32(0x0E)) + frames(kL3, 3),
       us(3 * 1152, 44100)},
      {"a VBRI header",
       headerFrame("VBRI", 36, string{0, 1, 0, 0, 0, 75} + be32(123456) + be32(500)) +
           frames(kL3, 3),
       us(500 * 1152, 44100), true},
  };
  test::TempDir dir;
  for (const auto& c : cases) {
    fs::path path = dir / "stream.mp3";
    test::writeFile(path, c.content);
    auto duration = mp3Duration(path.string());
    ASSERT_TRUE(duration) << c.name;
    // Expected values are fractional microseconds while the result is whole microseconds, hence
    // the tolerance of 1.0.
    EXPECT_NEAR(double(duration->count()), c.expectedUs, 1.0) << c.name;
    auto fromHeader = probeMp3Header(path.string()).duration;
    // A header duration is expected exactly for the cases flagged inHeader, and it must then equal
    // the walked result.
    EXPECT_EQ(fromHeader.has_value(), c.inHeader) << c.name;
    if (fromHeader) {
      EXPECT_EQ(*fromHeader, *duration) << c.name;
    }
  }
}

// Each case must give no duration. In the last one, a single header followed by non-frame bytes is
// not enough to count as audio.
TEST(Mp3Duration, NothingWithoutAudioFrames) {
  const struct {
    const char* name;
    string content;
  } cases[] = {
      {"an empty file", ""},
      {"text", string(5000, 'a')},
      {"an ID3v2 tag only", id3v2WithFooter()},
      {"an ID3v1 block only", id3v1Block()},
      {"a lone header", frame(kL3).substr(0, 4) + string(2000, 'x')},
  };
  test::TempDir dir;
  for (const auto& c : cases) {
    fs::path path = dir / "nothing.mp3";
    test::writeFile(path, c.content);
    EXPECT_FALSE(mp3Duration(path.string())) << c.name;
    EXPECT_FALSE(probeMp3Header(path.string()).duration) << c.name;
  }
  // A file that cannot be opened makes both functions throw MusicFileReadError instead of giving
  // nothing.
  EXPECT_THROW(mp3Duration((dir / "missing.mp3").string()), MusicFileReadError);
  EXPECT_THROW(probeMp3Header((dir / "missing.mp3").string()), MusicFileReadError);
}

// --- Encoded files ----------------------------------------------------------

TEST(Mp3Duration, MatchesTheFramesFfprobeCounts) {
  const struct {
    const char* file;
    int samplesPerFrame;
    // Without a VBR header ffprobe estimates the duration from the bitrate of
    // the first frames; these files start quiet, so that estimate is far off.
    bool estimateIsOff;
    bool inHeader;  // an Info/Xing header gives the frame count
  } cases[] = {
      // ID3v2 with a cover, an Info header, an ID3v1 block.
      {"cbr-v24-cover.mp3", 1152, false, true}, {"untagged.mp3", 1152, false, true},
      {"vbr-xing.mp3", 1152, false, true},      {"vbr-noxing.mp3", 1152, true, false},
      {"mpeg2-noxing.mp3", 576, true, false},   {"mpeg25-noxing.mp3", 576, false, false},
      {"layer2.mp3", 1152, false, false},
  };
  for (const auto& c : cases) {
    fs::path path = fixture(c.file);
    auto probe = probeOf(path);
    ASSERT_TRUE(probe.count("packets") && probe.count("sample_rate") && probe.count("duration"))
        << c.file;
    int64_t packets = std::stoll(probe["packets"]);
    int rate = std::stoi(probe["sample_rate"]);
    double ffprobeUs = std::stod(probe["duration"]) * 1e6;

    auto duration = mp3Duration(path.string());
    ASSERT_TRUE(duration) << c.file;
    auto ours = double(duration->count());
    // The expected time is packets × samples per frame / rate, the same sum over frames that
    // mp3Duration walks.
    EXPECT_NEAR(ours, us(packets * c.samplesPerFrame, rate), 1.0) << c.file;
    // For flagged fixtures, ffprobe's estimate must be more than one second off, so each one
    // really tells counting from estimating. For the others, the two results must agree within 26
    // ms, just under one 1152-sample frame at 44.1 kHz (26.1 ms).
    if (c.estimateIsOff)
      EXPECT_GT(std::abs(ours - ffprobeUs), 1e6) << c.file << " is not a trap for estimates";
    else
      EXPECT_NEAR(ours, ffprobeUs, 26000.0) << c.file;
    auto fromHeader = probeMp3Header(path.string()).duration;
    EXPECT_EQ(fromHeader.has_value(), c.inHeader) << c.file;
    if (fromHeader) {
      EXPECT_EQ(*fromHeader, *duration) << c.file;
    }
  }
}

}  // namespace
}  // namespace tw
