#pragma once
// Decoding a music file from start to end through the real audio engine, to
// tell that a file still plays and for how long.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tw::test {

struct DecodeResult {
  bool reachedEnd = false;   // end of stream without an engine error
  std::string error;         // the engine's message otherwise
  std::uint64_t frames = 0;  // decoded sample frames (one sample per channel)
  int rate = 0;
  std::optional<std::chrono::microseconds> reportedDuration;  // from the demuxer
};

// filesrc ! decodebin ! audioconvert ! appsink, as fast as it decodes.
DecodeResult decodeToEnd(const std::filesystem::path& file);

}  // namespace tw::test
