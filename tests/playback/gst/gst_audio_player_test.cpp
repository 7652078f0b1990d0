#include "playback/gst/gst_audio_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "core/async/main_loop.h"
#include "support/http_server.h"
#include "support/music_fixtures.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace tw {
namespace {

using Millis = std::chrono::milliseconds;
using Kind = AudioPlayer::Event::Kind;

// One MPEG-1 layer III frame at 44.1 kHz.
constexpr Millis kFrame{26};

void runFor(Millis duration) {
  auto end = std::chrono::steady_clock::now() + duration;
  iterateMainLoopUntil([&] { return std::chrono::steady_clock::now() >= end; }, duration + 1s);
}

// The message a task failed with; "" when it succeeded.
template <class T>
std::string failureOf(Task<T>& task) {
  try {
    runUntilDone(task, 20s);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

std::string lowered(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The playing time of an MP3 fixture from the frames ffprobe counted.
Millis framesDuration(const fs::path& mp3) {
  return std::chrono::round<Millis>(test::mp3FixtureFramesDuration(mp3));
}

class GstAudioPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Real time, no sound device.
    ::setenv("MARROWDECK_AUDIO_SINK", "fakesink sync=true", 1);
    player = std::make_unique<GstAudioPlayer>();
    player->setEventListener([this](const AudioPlayer::Event& e) { events.push_back(e); });
  }
  void TearDown() override { player->dispose(); }

  std::optional<Millis> load(const fs::path& path) {
    auto setting = player->setFilePathAsync(path.string());
    return runUntilDone(setting, 20s);
  }
  void run(Task<void>& task) { runUntilDone(task, 20s); }
  Millis position() {
    auto at = player->position();
    EXPECT_TRUE(at) << "no position";
    return at.value_or(Millis(-1));
  }
  size_t count(Kind kind) const {
    return std::count_if(events.begin(), events.end(), [&](auto& e) { return e.kind == kind; });
  }
  const AudioPlayer::Event* last(Kind kind) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->kind == kind) return &*it;
    return nullptr;
  }
  // Where a failed seek left playback, if one failed.
  std::optional<long long> refusedSeekPosition() const {
    if (auto* failed = last(Kind::seekFailed)) return failed->position.count();
    return std::nullopt;
  }

  std::unique_ptr<GstAudioPlayer> player;
  std::vector<AudioPlayer::Event> events;
};

TEST_F(GstAudioPlayerTest, LocalFilesGiveTheirDurationToTheMillisecond) {
  test::TempDir dir;
  // Not a whole number of seconds.
  fs::path odd = dir / "tone-3.9s.m4a";
  test::runOrThrow(
      "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "
      "sine=frequency=500:duration=3.9 -c:a aac -b:a 64k '" +
          odd.string() + "'",
      "a 3.9 s m4a");
  const fs::path vbr = test::mp3Fixture("vbr-noxing.mp3");
  struct Case {
    fs::path path;
    Millis expected, tolerance;
  };
  const std::vector<Case> cases = {
      {test::mp3Fixture("cbr-v24-cover.mp3"), 3000ms, 2 * kFrame},
      // No Xing header and a quiet start: the bitrate estimate says ~15.8 s.
      {vbr, framesDuration(vbr), 1ms},
      {test::m4aFixture("plain.m4a", "", "", "", false), 2000ms, 2 * kFrame},
      {odd, 3900ms, 2 * kFrame},
  };
  for (const auto& c : cases) {
    auto duration = load(c.path);
    ASSERT_TRUE(duration) << c.path;
    EXPECT_LE(std::chrono::abs(*duration - c.expected), c.tolerance)
        << c.path << ": " << duration->count() << " ms";
    EXPECT_EQ(player->duration(), duration) << c.path;
  }
  // 8 s of sound plus the encoder's delay and padding, whole frames.
  EXPECT_LE(std::chrono::abs(framesDuration(vbr) - 8000ms), 2 * kFrame);
}

TEST_F(GstAudioPlayerTest, PlaysInRealTimePausesAndResumes) {
  load(test::mp3Fixture("cbr-v24-cover.mp3"));
  const Millis start = position();

  auto resuming = player->resumeAsync();
  run(resuming);
  runFor(300ms);
  const Millis playing = position();
  EXPECT_GT(playing, start);

  auto pausing = player->pauseAsync();
  run(pausing);
  const Millis paused = position();
  runFor(200ms);
  EXPECT_EQ(position(), paused);

  auto again = player->resumeAsync();
  run(again);
  runFor(200ms);
  EXPECT_GT(position(), paused);

  auto stopping = player->stopAsync();
  run(stopping);
  EXPECT_FALSE(player->position());
  // The input stays: resuming plays it again from the start.
  auto restart = player->resumeAsync();
  run(restart);
  EXPECT_TRUE(player->position());
  EXPECT_EQ(count(Kind::error), 0u);
}

TEST_F(GstAudioPlayerTest, SeeksCompleteWithAnEventAndStopAtTheEnd) {
  auto duration = load(test::mp3Fixture("cbr-v24-cover.mp3"));
  ASSERT_TRUE(duration);

  auto seeking = player->seekAsync(1500ms);
  run(seeking);
  EXPECT_EQ(count(Kind::seekComplete), 1u);
  EXPECT_LE(std::chrono::abs(position() - 1500ms), kFrame);

  // Past the end: taken to the end, still completes.
  auto beyond = player->seekAsync(60s);
  run(beyond);
  EXPECT_EQ(count(Kind::seekComplete), 2u);
  EXPECT_LE(position(), *duration);
  EXPECT_FALSE(refusedSeekPosition());
}

TEST_F(GstAudioPlayerTest, PlayingToTheEndSaysEndedOnceAndANewInputForgetsIt) {
  auto duration = load(test::mp3Fixture("cbr-v24-cover.mp3"));
  ASSERT_TRUE(duration);
  auto seeking = player->seekAsync(*duration - 300ms);
  run(seeking);
  auto playing = player->resumeAsync();
  run(playing);
  ASSERT_TRUE(iterateMainLoopUntil([&] { return count(Kind::ended) > 0; }, 10s));
  runFor(200ms);
  EXPECT_EQ(count(Kind::ended), 1u);

  // Near the end again, then replaced before it ends: no end for the old input.
  auto again = player->seekAsync(*duration - 100ms);
  run(again);
  auto replacing = player->setFilePathAsync(test::mp3Fixture("vbr-noxing.mp3").string());
  runUntilDone(replacing, 20s);
  runFor(400ms);
  EXPECT_EQ(count(Kind::ended), 1u);
  EXPECT_EQ(count(Kind::error), 0u);
}

TEST_F(GstAudioPlayerTest, ARefusedSeekSaysWherePlaybackStayed) {
  // Nothing to seek in yet.
  auto seeking = player->seekAsync(1000ms);
  run(seeking);
  runFor(20ms);
  EXPECT_EQ(refusedSeekPosition(), 0);
  EXPECT_EQ(count(Kind::seekComplete), 0u);
}

TEST_F(GstAudioPlayerTest, InputsThatCannotBeOpenedFailTheSetWithTheReason) {
  test::TempDir dir;
  test::writeFile(dir / "text.mp3", std::string(4096, 'q'));
  test::writeFile(dir / "empty.m4a", "");
  struct Case {
    fs::path path;
    std::string reason;  // part of the engine's explanation, lower case
  };
  const std::vector<Case> cases = {
      {dir / "missing.mp3", "not found"},
      {dir / "text.mp3", "text file"},
      {dir / "empty.m4a", "no data"},
  };
  for (const auto& c : cases) {
    auto setting = player->setFilePathAsync(c.path.string());
    std::string message = failureOf(setting);
    EXPECT_NE(message.find(c.path.string()), std::string::npos) << message;
    EXPECT_NE(lowered(message).find(c.reason), std::string::npos) << message;
    // Nothing is set, and nothing went to the listener: the set failed.
    EXPECT_FALSE(player->duration());
    auto resuming = player->resumeAsync();
    EXPECT_NE(failureOf(resuming), "");
  }
  EXPECT_EQ(count(Kind::error), 0u);
  // The player is still usable.
  EXPECT_TRUE(load(test::mp3Fixture("cbr-v24-cover.mp3")));
}

TEST_F(GstAudioPlayerTest, ResumingAFileThatWentAwayFailsWithTheReason) {
  test::TempDir dir;
  fs::copy_file(test::mp3Fixture("cbr-v24-cover.mp3"), dir / "gone.mp3");
  ASSERT_TRUE(load(dir / "gone.mp3"));
  auto stopping = player->stopAsync();
  run(stopping);
  fs::remove(dir / "gone.mp3");
  auto resuming = player->resumeAsync();
  std::string message = failureOf(resuming);
  EXPECT_NE(lowered(message).find("not found"), std::string::npos) << message;
  EXPECT_EQ(count(Kind::error), 0u);  // told to the caller, not to the listener
}

TEST_F(GstAudioPlayerTest, ANewInputReplacesOneStillBeingSet) {
  auto first = player->setFilePathAsync(test::mp3Fixture("cbr-v24-cover.mp3").string());
  auto second = player->setFilePathAsync(test::mp3Fixture("vbr-noxing.mp3").string());
  EXPECT_NE(failureOf(first), "");
  auto duration = runUntilDone(second, 20s);
  ASSERT_TRUE(duration);
  EXPECT_GT(*duration, 7s);
}

TEST_F(GstAudioPlayerTest, ByteStreamPrerollsFromPushedBytesAndPlays) {
  // No stream yet.
  EXPECT_EQ(player->pushBuffer("abc"), -2);

  const std::string bytes = test::readFile(test::mp3Fixture("cbr-v24-cover.mp3"));
  // The set starts at once; it completes once the pushed bytes prerolled.
  auto setting = player->setByteStreamAsync();
  for (size_t at = 0; at < bytes.size(); at += 4096)
    ASSERT_EQ(player->pushBuffer(bytes.substr(at, 4096)), 0);
  auto duration = runUntilDone(setting, 20s);
  ASSERT_TRUE(duration);
  EXPECT_LE(std::chrono::abs(*duration - 3000ms), 2 * kFrame);

  auto resuming = player->resumeAsync();
  run(resuming);
  runFor(300ms);
  const Millis playing = position();
  EXPECT_GT(playing, 0ms);

  // A stream cannot go back: the refusal names where playback stayed.
  auto seeking = player->seekAsync(200ms);
  run(seeking);
  runFor(20ms);
  auto stayed = refusedSeekPosition();
  ASSERT_TRUE(stayed);
  EXPECT_GE(*stayed, playing.count());
  EXPECT_LE(*stayed, duration->count());

  // Flushed: what was queued is gone, the stream takes new bytes and plays on.
  const Millis beforeFlush = position();
  player->flushBuffers();
  for (size_t at = 0; at < bytes.size(); at += 4096)
    ASSERT_EQ(player->pushBuffer(bytes.substr(at, 4096)), 0);
  EXPECT_TRUE(
      iterateMainLoopUntil([&] { return player->position().value_or(0ms) > beforeFlush; }, 5s));

  auto stopping = player->stopAsync();
  run(stopping);
  EXPECT_EQ(player->pushBuffer(bytes.substr(0, 4096)), -2);
  EXPECT_EQ(count(Kind::error), 0u);
}

TEST_F(GstAudioPlayerTest, EqualizerBandsLimitsAndSwitchingOff) {
  auto counting = player->equalizerBandCountAsync();
  EXPECT_EQ(runUntilDone(counting), 10);
  auto limiting = player->equalizerGainLimitsAsync();
  EXPECT_EQ(runUntilDone(limiting), std::make_pair(-24.0, 12.0));

  auto band = [&](int index) {
    auto reading = player->equalizerBandAsync(index);
    return runUntilDone(reading);
  };
  auto set = [&](int index, AudioPlayer::BandUpdate update) {
    auto setting = player->setEqualizerBandAsync(index, update);
    run(setting);
  };

  // Flat but never all 0: the element would switch to passthrough.
  auto applied = player->appliedEqualizerGains();
  ASSERT_EQ(applied.size(), 10u);
  EXPECT_EQ(std::count(applied.begin(), applied.end(), 0.0), 9);

  const double lowFrequency = band(0).frequency;
  set(3, {6.0, 500.0, 100.0});
  set(2, {40.0, std::nullopt, std::nullopt});
  set(4, {-100.0, std::nullopt, std::nullopt});
  EXPECT_EQ(band(3).gain, 6.0);
  EXPECT_EQ(band(3).frequency, 500.0);
  EXPECT_EQ(band(3).bandwidth, 100.0);
  EXPECT_EQ(band(2).gain, 12.0);
  EXPECT_EQ(band(4).gain, -24.0);
  EXPECT_EQ(band(0).frequency, lowFrequency);
  const std::vector<double> user = {0, 0, 12, 6, -24, 0, 0, 0, 0, 0};
  EXPECT_EQ(player->appliedEqualizerGains(), user);

  // Off: flat, one band kept just above 0; the user's gains are still reported.
  auto off = player->setEqualizerEnabledAsync(false);
  run(off);
  applied = player->appliedEqualizerGains();
  EXPECT_EQ(std::count(applied.begin(), applied.end(), 0.0), 9);
  EXPECT_NEAR(*std::max_element(applied.begin(), applied.end()), 0.001, 1e-9);
  EXPECT_EQ(band(3).gain, 6.0);
  set(3, {3.0, std::nullopt, std::nullopt});  // remembered while off
  EXPECT_EQ(player->appliedEqualizerGains(), applied);

  auto on = player->setEqualizerEnabledAsync(true);
  run(on);
  const std::vector<double> changed = {0, 0, 12, 3, -24, 0, 0, 0, 0, 0};
  EXPECT_EQ(player->appliedEqualizerGains(), changed);

  for (int bad : {-1, 10}) {
    auto reading = player->equalizerBandAsync(bad);
    EXPECT_THROW(runUntilDone(reading), std::out_of_range);
    auto setting = player->setEqualizerBandAsync(bad, {1.0, std::nullopt, std::nullopt});
    EXPECT_THROW(runUntilDone(setting), std::out_of_range);
  }
}

TEST_F(GstAudioPlayerTest, VolumeReadsBackOnTheSliderScale) {
  const std::vector<std::pair<double, double>> cases = {{0.5, 0.5}, {0.2, 0.2}, {1.0, 1.0},
                                                        {0.0, 0.0}, {1.5, 1.0}, {-1.0, 0.0}};
  for (auto [set, expected] : cases) {
    player->setVolume(set);
    EXPECT_NEAR(player->volume(), expected, 1e-6) << set;
  }
}

TEST_F(GstAudioPlayerTest, DisposeDropsWhatWaitsAndCanBeRepeated) {
  // A stream that never gets bytes waits until disposed of, and then for
  // good: its owner is going away and must not be resumed into.
  auto setting = player->setByteStreamAsync();
  player->dispose();
  EXPECT_FALSE(iterateMainLoopUntil([&] { return setting.isDone(); }, 100ms));
  player->dispose();
  auto again = player->setFilePathAsync(test::mp3Fixture("cbr-v24-cover.mp3").string());
  EXPECT_NE(failureOf(again), "");
  EXPECT_EQ(player->pushBuffer("x"), -2);
  EXPECT_FALSE(player->duration());
  auto stopping = player->stopAsync();
  run(stopping);
}

// URL inputs against a real server on 127.0.0.1.
class GstAudioPlayerUrlTest : public GstAudioPlayerTest {
 protected:
  void SetUp() override {
    GstAudioPlayerTest::SetUp();
    fs::copy_file(test::mp3Fixture("cbr-v24-cover.mp3"), dir / "song.mp3");
    server = test::HttpServer::serveFiles(dir.path());
  }
  void TearDown() override {
    GstAudioPlayerTest::TearDown();
    server->stop();
  }

  std::optional<Millis> loadUrl(const std::string& url) {
    auto setting = player->setUrlAsync(url);
    return runUntilDone(setting, 20s);
  }

  test::TempDir dir;
  std::unique_ptr<test::HttpServer> server;
};

TEST_F(GstAudioPlayerUrlTest, PlaysAndSeeksOverHttp) {
  auto duration = loadUrl(server->url("song.mp3"));
  ASSERT_TRUE(duration);
  EXPECT_LE(std::chrono::abs(*duration - 3000ms), 2 * kFrame);

  auto resuming = player->resumeAsync();
  run(resuming);
  runFor(300ms);
  EXPECT_GT(position(), 0ms);

  // A seek fetches from the new offset with a byte range.
  auto seeking = player->seekAsync(2000ms);
  run(seeking);
  EXPECT_EQ(count(Kind::seekComplete), 1u);
  EXPECT_GE(position(), 2000ms - kFrame);
  EXPECT_GE(server->requests().size(), 2u);
  EXPECT_EQ(count(Kind::error), 0u);
}

TEST_F(GstAudioPlayerUrlTest, AMissingUrlFailsTheSet) {
  auto setting = player->setUrlAsync(server->url("nothing.mp3"));
  std::string message = failureOf(setting);
  EXPECT_NE(lowered(message).find("not found"), std::string::npos) << message;
  EXPECT_FALSE(player->duration());
}

TEST_F(GstAudioPlayerUrlTest, FetchesThroughTheProxyLastSet) {
  auto proxy = test::HttpServer::proxy();
  player->setHttpProxy(proxy->origin());
  const std::string url = server->url("song.mp3");
  auto duration = loadUrl(url);
  ASSERT_TRUE(duration);
  EXPECT_GT(*duration, 2s);
  auto seen = proxy->requests();
  EXPECT_NE(std::find(seen.begin(), seen.end(), "GET " + url + " HTTP/1.1"), seen.end())
      << ::testing::PrintToString(seen);

  // A proxy that is not there: a closed port.
  proxy->stop();
  const size_t served = server->requests().size();
  auto setting = player->setUrlAsync(url);
  std::string message = failureOf(setting);
  EXPECT_NE(message.find(proxy->origin()), std::string::npos) << message;
  EXPECT_NE(lowered(message).find("connect"), std::string::npos) << message;
  EXPECT_EQ(server->requests().size(), served);

  // No proxy: straight to the server again.
  player->setHttpProxy("");
  EXPECT_TRUE(loadUrl(url));
  EXPECT_GT(server->requests().size(), served);
}

TEST_F(GstAudioPlayerUrlTest, AnErrorWhilePlayingReachesTheListener) {
  auto duration = loadUrl(server->url("song.mp3"));
  ASSERT_TRUE(duration);
  auto resuming = player->resumeAsync();
  run(resuming);
  // The server goes away while the track plays; seeking needs a new request.
  server->stop();
  auto seeking = player->seekAsync(2000ms);
  (void)failureOf(seeking);
  ASSERT_TRUE(iterateMainLoopUntil([&] { return count(Kind::error) > 0; }, 20s));
  EXPECT_FALSE(last(Kind::error)->message.empty());
  EXPECT_FALSE(player->position());  // back to NULL, the input kept
}

}  // namespace
}  // namespace tw
