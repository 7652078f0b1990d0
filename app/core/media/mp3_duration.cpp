#include "core/media/mp3_duration.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "core/media/file_window.h"
#include "core/media/music_file_read_error.h"

namespace tw {

namespace {

// kbit/s by [MPEG-1 ? 0 : 1][layer - 1][bitrate index].
constexpr int kBitrates[2][3][15] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};

// Hz by [MPEG-1, 2, 2.5][sample rate index].
constexpr int kSampleRates[3][3] = {
    {44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};

constexpr std::size_t kWalkChunkSize = 1 << 20;
// Looking only for a VBR header reads little of each file.
constexpr std::size_t kHeaderChunkSize = 8 << 10;
constexpr int64_t kHeaderScanLimit = 256 << 10;

uint32_t bigEndian32(const unsigned char* b) {
  return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}
uint32_t littleEndian32(const unsigned char* b) {
  return uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0];
}

std::optional<MpegFrameHeader> headerAt(FileWindow& file, int64_t pos) {
  const unsigned char* b = file.at(pos, 4);
  return b ? parseMpegFrameHeader(b) : std::nullopt;
}

bool sameStream(const MpegFrameHeader& a, const MpegFrameHeader& b) {
  return a.version == b.version && a.layer == b.layer && a.sampleRate == b.sampleRate;
}

// Past the ID3v2 tags at `pos` (footer included), or `pos` when there are none.
int64_t skipId3v2(FileWindow& file, int64_t pos) {
  while (const unsigned char* b = file.at(pos, 10)) {
    if (std::memcmp(b, "ID3", 3) != 0 || b[3] == 0xFF || b[4] == 0xFF) break;
    if ((b[6] | b[7] | b[8] | b[9]) & 0x80) break;  // sizes are 7 bits a byte
    int64_t size = int64_t(b[6]) << 21 | int64_t(b[7]) << 14 | int64_t(b[8]) << 7 | b[9];
    bool footer = b[5] & 0x10;
    pos += 10 + size + (footer ? 10 : 0);
  }
  return pos;
}

// Where the audio ends: before a trailing ID3v1 block and an APE tag.
int64_t audioEnd(FileWindow& file, int64_t start) {
  int64_t end = file.size();
  if (end - start >= 128) {
    const unsigned char* b = file.at(end - 128, 3);
    if (b && std::memcmp(b, "TAG", 3) == 0) end -= 128;
  }
  if (end - start >= 32) {
    const unsigned char* b = file.at(end - 32, 32);
    if (b && std::memcmp(b, "APETAGEX", 8) == 0) {
      // The size counts the items and this footer, not the optional header.
      int64_t size = littleEndian32(b + 12);
      bool hasHeader = littleEndian32(b + 20) & 0x80000000u;
      int64_t tagStart = end - size - (hasHeader ? 32 : 0);
      if (tagStart >= start) end = tagStart;
    }
  }
  return end;
}

struct Found {
  int64_t pos;
  MpegFrameHeader header;
};

// The first frame starting in [from, limit) that is followed by another
// frame of the same stream (or ends exactly at `end`), so that a stray sync
// pattern in junk is not taken for audio.
std::optional<Found> findFrame(FileWindow& file, int64_t from, int64_t end, int64_t limit) {
  for (int64_t pos = from; pos < limit && pos + 4 <= end; ++pos) {
    const unsigned char* b = file.at(pos, 4);
    if (!b) break;
    if (b[0] != 0xFF || (b[1] & 0xE0) != 0xE0) continue;
    auto header = parseMpegFrameHeader(b);
    if (!header) continue;
    int64_t next = pos + header->length;
    if (next > end) continue;
    if (next == end) return Found{pos, *header};
    auto following = headerAt(file, next);
    if (following && sameStream(*following, *header)) return Found{pos, *header};
  }
  return std::nullopt;
}

// A Xing/Info or VBRI header in the first frame: the number of audio frames
// that follow it (0 when the header does not give it).
std::optional<uint32_t> vbrHeaderFrames(FileWindow& file, int64_t pos,
                                        const MpegFrameHeader& header) {
  if (header.layer != 3) return std::nullopt;
  int sideInfo = header.version == 1 ? (header.mono ? 17 : 32) : (header.mono ? 9 : 17);
  int xing = 4 + (header.crc ? 2 : 0) + sideInfo;
  if (xing + 12 <= header.length) {
    const unsigned char* b = file.at(pos + xing, 12);
    if (b && (std::memcmp(b, "Xing", 4) == 0 || std::memcmp(b, "Info", 4) == 0)) {
      bool hasFrames = bigEndian32(b + 4) & 1;
      return hasFrames ? bigEndian32(b + 8) : 0;
    }
  }
  constexpr int kVbri = 4 + 32;
  if (kVbri + 18 <= header.length) {
    const unsigned char* b = file.at(pos + kVbri, 18);
    if (b && std::memcmp(b, "VBRI", 4) == 0) return bigEndian32(b + 14);
  }
  return std::nullopt;
}

std::chrono::microseconds samplesToDuration(int64_t samples, int sampleRate) {
  int64_t whole = samples / sampleRate;
  int64_t rest = samples % sampleRate;
  return std::chrono::microseconds(whole * 1'000'000 +
                                   (rest * 1'000'000 + sampleRate / 2) / sampleRate);
}

}  // namespace

std::optional<MpegFrameHeader> parseMpegFrameHeader(const unsigned char* b) {
  if (b[0] != 0xFF || (b[1] & 0xE0) != 0xE0) return std::nullopt;
  int versionBits = (b[1] >> 3) & 3;
  int layerBits = (b[1] >> 1) & 3;
  int bitrateIndex = b[2] >> 4;
  int rateIndex = (b[2] >> 2) & 3;
  if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 ||
      rateIndex == 3)
    return std::nullopt;
  if ((b[3] & 3) == 2) return std::nullopt;  // reserved emphasis: not a header

  MpegFrameHeader h;
  h.version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
  h.layer = 4 - layerBits;
  h.crc = (b[1] & 1) == 0;
  h.mono = ((b[3] >> 6) & 3) == 3;
  h.bitrate = kBitrates[h.version == 1 ? 0 : 1][h.layer - 1][bitrateIndex] * 1000;
  h.sampleRate = kSampleRates[h.version == 1 ? 0 : h.version == 2 ? 1 : 2][rateIndex];
  int padding = (b[2] >> 1) & 1;
  if (h.layer == 1) {
    h.samples = 384;
    h.length = (12 * h.bitrate / h.sampleRate + padding) * 4;
  } else if (h.layer == 2) {
    h.samples = 1152;
    h.length = 144 * h.bitrate / h.sampleRate + padding;
  } else {
    h.samples = h.version == 1 ? 1152 : 576;
    h.length = (h.version == 1 ? 144 : 72) * h.bitrate / h.sampleRate + padding;
  }
  return h;
}

namespace {

std::optional<std::chrono::microseconds> durationOf(FileWindow& file, bool headerOnly,
                                                    bool* foundAudio = nullptr) {
  int64_t start = skipId3v2(file, 0);
  // Trailing tags matter only to the walk.
  int64_t end = headerOnly ? file.size() : audioEnd(file, start);
  auto first = findFrame(file, start, end, headerOnly ? start + kHeaderScanLimit : end);
  if (foundAudio) *foundAudio = first.has_value();
  if (!first) return std::nullopt;

  int64_t pos = first->pos;
  MpegFrameHeader current = first->header;
  if (auto frames = vbrHeaderFrames(file, pos, current)) {
    if (*frames > 0)
      return samplesToDuration(int64_t(*frames) * current.samples, current.sampleRate);
    pos += current.length;  // the header's frame holds no audio
  }
  if (headerOnly) return std::nullopt;

  // Samples by sample rate: a file may join streams of different rates.
  std::map<int, int64_t> samples;
  while (pos + 4 <= end) {
    auto header = headerAt(file, pos);
    if (header && sameStream(*header, current) && pos + header->length <= end) {
      samples[header->sampleRate] += header->samples;
      pos += header->length;
      continue;
    }
    // From `pos` itself: a valid header of another stream starts a new one.
    auto next = findFrame(file, pos, end, end);
    if (!next) break;
    pos = next->pos;
    current = next->header;
  }
  if (samples.empty()) return std::nullopt;
  std::chrono::microseconds total{0};
  for (auto [rate, count] : samples) total += samplesToDuration(count, rate);
  return total;
}

}  // namespace

std::optional<std::chrono::microseconds> mp3Duration(const std::string& path) {
  FileWindow file(path, kWalkChunkSize);
  return durationOf(file, false);
}

Mp3HeaderProbe probeMp3Header(const std::string& path) {
  FileWindow file(path, kHeaderChunkSize);
  return probeMp3Header(file);
}

Mp3HeaderProbe probeMp3Header(FileWindow& file) {
  Mp3HeaderProbe probe;
  probe.duration = durationOf(file, true, &probe.hasAudio);
  return probe;
}

int64_t id3v2TagsEnd(FileWindow& file) {
  return skipId3v2(file, 0);
}

}  // namespace tw
