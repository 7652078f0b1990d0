/*
 * Checks a probe that measures the playing time of audio files in a helper process rather than in
 * this one. It covers accurate results for MP3 and M4A fixtures, errors that name the file, and
 * helper crashes, hangs, odd answers and failed exits reported with fixed wording. It also checks
 * that one helper serves probe after probe and that crafted files fail only their own probe. Every
 * probe is started with probeAsync and driven by runUntilDone, which yields a duration or an empty
 * result, or throws std::runtime_error. The constructor can take a time limit and the helper
 * program to run; the plain case passes neither.
 */
#include "playback/gst/gst_duration_probe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/async/main_loop.h"
#include "support/hostile_files.h"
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
  // Each case is a path, the expected playing time and how far the measurement may stray. The VBR
  // file allows only 1 ms against its counted frames, so a bitrate estimate like the one noted
  // below fails it.
  const std::vector<Case> cases = {
      {test::mp3Fixture("cbr-v24-cover.mp3"), 3s, 60ms},
      // Estimated at ~15.8 s from the bitrate of its quiet start.
      {vbr, framesDuration(vbr), 1ms},
      {test::m4aFixture("plain.m4a", "", "", "", false), 2s, 60ms},
  };
  for (const auto& c : cases) {
    // Probes run one after another on the same probe object, each driven to completion within 20
    // s.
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
  // 4096 'q' bytes give a file with an audio name but no audio, unlike missing.m4a, which does not
  // exist; both must throw.
  test::writeFile(dir / "text.mp3", std::string(4096, 'q'));
  for (const fs::path& path : {dir / "missing.m4a", dir / "text.mp3"}) {
    auto probing = probe.probeAsync(path.string());
    try {
      runUntilDone(probing, 20s);
      // Reached only when runUntilDone returned instead of throwing.
      ADD_FAILURE() << path << " gave a duration";
    } catch (const std::runtime_error& e) {
      // The message must contain the full path as it was given.
      EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
    }
  }
}

// What the probe fails with, or "(a duration)" / "(nothing)".
std::string probeOutcome(GstDurationProbe& probe, const std::string& path) {
  // Maps all three results to one string so tests can compare outcomes with EXPECT_EQ; the 60 s
  // bound outlasts every time limit used in these tests.
  auto probing = probe.probeAsync(path);
  try {
    return runUntilDone(probing, 60s) ? "(a duration)" : "(nothing)";
  } catch (const std::runtime_error& e) {
    return e.what();
  }
}

TEST(GstDurationProbeTest, AHelperThatCrashesOrHangsCostsOnlyItsOwnProcess) {
  test::TempDir dir;
  auto helper = [&](const std::string& name, const std::string& script) {
    // Each helper is a shell script that its owner can read, write and run, handed to the probe as
    // the program to use instead of the default.
    test::writeFile(dir / name, "#!/bin/sh\n" + script + "\n");
    fs::permissions(dir / name, fs::perms::owner_all);
    return (dir / name).string();
  };
  const std::string song = test::mp3Fixture("untagged.mp3").string();
  struct Case {
    std::string program;
    std::chrono::milliseconds limit;
    std::string outcome;
  };
  const std::vector<Case> cases = {
      {helper("crash", "kill -SEGV $$"), 10s, "the probe ended by signal 11 (Segmentation fault)"},
      {helper("hang", "sleep 600"), 1s, "the probe timed out after 1000 ms"},
      {helper("garbage", "echo duration soon"), 10s, "unexpected answer \"duration soon\""},
      {helper("fails", "exit 1"), 10s, "the probe exited with status 1"},
  };
  for (const auto& c : cases) {
    GstDurationProbe probe(c.limit, c.program);
    // Every failure is worded as the quoted path followed by its specific cause.
    EXPECT_EQ(probeOutcome(probe, song),
              "Could not read the duration of \"" + song + "\": " + c.outcome)
        << c.program;
  }
}

TEST(GstDurationProbeTest, OneHelperProbesFileAfterFile) {
  GstDurationProbe probe;
  const std::string song = test::mp3Fixture("untagged.mp3").string();
  EXPECT_EQ(probeOutcome(probe, song), "(a duration)");
  // helperPid is non-zero once a helper runs; the same value after the second file shows that
  // helper was reused rather than started again.
  const int helper = probe.helperPid();
  EXPECT_NE(helper, 0);
  EXPECT_EQ(probeOutcome(probe, test::m4aFixture("plain.m4a", "", "", "", false).string()),
            "(a duration)");
  EXPECT_EQ(probe.helperPid(), helper);
}

TEST(GstDurationProbeTest, CraftedMoviesOnlyFailTheirOwnProbe) {
  // Both pass no vetting here: the probe is handed them directly. In the
  // engine's demuxer the first overflows the stack, the second keeps it busy
  // for about a minute.
  test::TempDir dir;
  // 50,000 nested boxes and 200,000 crowded ones; the 3 s limit keeps the slow case short, and
  // only the file's name in the outcome is checked.
  test::writeFile(dir / "deep.m4a", test::m4aNestedMoov(50'000));
  test::writeFile(dir / "crowded.m4a", test::m4aCrowdedMoov(200'000));
  GstDurationProbe probe(3s);
  for (const auto& name : {"deep.m4a", "crowded.m4a"}) {
    const std::string path = (dir / name).string();
    const std::string outcome = probeOutcome(probe, path);
    EXPECT_NE(outcome.find("Could not read the duration of \"" + path + "\""), std::string::npos)
        << outcome;
  }
  // And this process goes on probing.
  EXPECT_EQ(probeOutcome(probe, test::mp3Fixture("untagged.mp3").string()), "(a duration)");
}

}  // namespace
}  // namespace tw
