// The playing time of an MP3 file: the cheap look at the first frame the
// folder scan makes (Xing/Info/VBRI header), and the walk over every frame
// the duration pass makes.

#include <chrono>
#include <cstdint>
#include <string_view>

#include "core/media/mp3_duration.h"
#include "support/fuzz_support.h"

using namespace tw;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = fuzz::inputFile(data, size);
  const Mp3HeaderProbe probe = probeMp3Header(path);
  const auto walked = mp3Duration(path);
  if (probe.duration) {
    fuzz::check(probe.hasAudio, "a duration without audio frames");
    fuzz::check(probe.duration->count() > 0, "a header duration that is not positive");
  }
  if (walked) {
    fuzz::check(walked->count() > 0, "a walked duration that is not positive");
    // Counted frames do not overlap, and no frame plays much longer than
    // 1 ms per byte: the slowest is MPEG-2 layer III at 8 kbit/s and
    // 22,050 Hz, 26 bytes (rounded down) for 26.1 ms.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool vbrHeader = bytes.find("Xing") != bytes.npos || bytes.find("Info") != bytes.npos ||
                           bytes.find("VBRI") != bytes.npos;
    if (!vbrHeader) {
      fuzz::check(walked->count() <= std::int64_t(size) * 1005 + 16,
                  "the walk counts more frames than the file holds");
    }
  }
  if (size >= 4) parseMpegFrameHeader(data);
  return 0;
}
