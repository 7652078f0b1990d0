#pragma once
// The playing time of an MP3 file, found from its MPEG audio frames.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace tw {

class FileWindow;

// One MPEG audio frame header (MPEG-1, 2 and 2.5; layers I, II and III).
struct MpegFrameHeader {
  int version = 1;  // 1, 2, or 25 for MPEG-2.5
  int layer = 3;
  int bitrate = 0;     // bits per second
  int sampleRate = 0;  // Hz
  int samples = 0;     // samples per channel in one frame
  int length = 0;      // bytes, header included
  bool mono = false;
  bool crc = false;  // a 16-bit check word follows the header
};

// The header in the 4 bytes at `bytes`; nothing when they are not one.
// Free-format frames (bitrate index 0) are not recognised.
std::optional<MpegFrameHeader> parseMpegFrameHeader(const unsigned char* bytes);

// The duration of the audio of an MP3 file. A Xing/Info or VBRI header in the
// first frame gives it from its frame count; otherwise every frame is walked
// and its samples summed, which is exact for VBR files without such a header.
// ID3v2 tags at the start and ID3v1/APE tags at the end are skipped, junk
// between frames is stepped over. Nothing when the file holds no MPEG audio.
// Throws MusicFileReadError when the file cannot be read.
std::optional<std::chrono::microseconds> mp3Duration(const std::string& path);

// What the start of an MP3 tells cheaply: whether MPEG audio frames begin
// within the first 256 KB after the ID3v2 tag, and the duration when a
// Xing/Info or VBRI header gives it.
struct Mp3HeaderProbe {
  bool hasAudio = false;
  std::optional<std::chrono::microseconds> duration;
};
Mp3HeaderProbe probeMp3Header(const std::string& path);
// The same over an open file, whose kept start serves the first reads.
Mp3HeaderProbe probeMp3Header(FileWindow& file);

// Where the ID3v2 tags at the start of the file end (footers included); 0
// without any.
int64_t id3v2TagsEnd(FileWindow& file);

}  // namespace tw
