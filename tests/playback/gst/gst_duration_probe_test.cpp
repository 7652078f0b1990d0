#include "playback/gst/gst_duration_probe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/async/main_loop.h"
#include "support/music_fixtures.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace tw {
namespace {

using Micros = std::chrono::microseconds;

// The playing time of an MP3 fixture from the frames ffprobe counted.
Micros framesDuration(const fs::path& mp3) {
  return test::mp3FixtureFramesDuration(mp3);
}

TEST(GstDurationProbeTest, MeasuresMp3AndM4aFiles) {
  GstDurationProbe probe;
  const fs::path vbr = test::mp3Fixture("vbr-noxing.mp3");
  struct Case {
    fs::path path;
    Micros expected, tolerance;
  };
  const std::vector<Case> cases = {
      {test::mp3Fixture("cbr-v24-cover.mp3"), 3s, 60ms},
      // Estimated at ~15.8 s from the bitrate of its quiet start.
      {vbr, framesDuration(vbr), 1ms},
      {test::m4aFixture("plain.m4a", "", "", "", false), 2s, 60ms},
  };
  for (const auto& c : cases) {
    auto probing = probe.probeAsync(c.path.string());
    auto duration = runUntilDone(probing, 20s);
    ASSERT_TRUE(duration) << c.path;
    EXPECT_LE(std::chrono::abs(*duration - c.expected), c.tolerance)
        << c.path << ": " << duration->count() << " us";
  }
}

TEST(GstDurationProbeTest, FilesThatCannotBeReadFailWithTheirPath) {
  GstDurationProbe probe;
  test::TempDir dir;
  test::writeFile(dir / "text.mp3", std::string(4096, 'q'));
  for (const fs::path& path : {dir / "missing.m4a", dir / "text.mp3"}) {
    auto probing = probe.probeAsync(path.string());
    try {
      runUntilDone(probing, 20s);
      ADD_FAILURE() << path << " gave a duration";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace tw
