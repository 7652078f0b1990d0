// The controller over the real GStreamer player (silent real-time sink) and
// real files.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/async/main_loop.h"
#include "playback/gst/gst_audio_player.h"
#include "playback/playback.h"
#include "support/captured_output.h"
#include "support/local_file_source.h"
#include "support/music_fixtures.h"
#include "support/temp_dir.h"

using namespace std::chrono_literals;

namespace tw {
namespace {

// Each test gets a fresh Playback over a GstAudioPlayer whose change callback counts into
// notified, and one LocalFileSource that every track resolves to. Log output is captured from
// SetUp until TearDown.
class PlaybackTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, so every player built afterwards picks up the fake
  // sink. The overwrite flag 1 replaces any value already set in the environment.
  static void SetUpTestSuite() { setenv("MARROWDECK_AUDIO_SINK", "fakesink sync=true", 1); }

  void SetUp() override {
    // Capture starts before the Playback is built, so messages logged during construction also
    // land in output.
    test::beginCapture();
    playback =
        std::make_unique<Playback>(std::make_unique<GstAudioPlayer>(), [this] { ++notified; });
    source = std::make_unique<test::LocalFileSource>();
    // Every music item maps to the same source, so source->events records the hooks of all tracks
    // in call order.
    playback->getSourceByMi = [this](const MusicItem&) -> Source* { return source.get(); };
  }
  void TearDown() override {
    // The player is disposed while capture is still open, so anything it logs while shutting down
    // is kept in output.
    playback->dispose();
    output = test::endCapture();
  }

  // The title is taken from the file name, and the item is built through MusicItem::fromFile.
  std::shared_ptr<MusicItem> track(const std::filesystem::path& path) {
    Tags tags;
    tags.title = path.filename().string();
    return MusicItem::fromFile(path.string(), tags);
  }
  // A 3.9 s file.
  std::filesystem::path shortFile() {
    // The file is made once per test's temp dir and reused if it already exists. ffmpeg writes a
    // mono 500 Hz sine of 3.9 s at 32 kbit/s, and a failed run throws.
    auto path = dir / "short.mp3";
    if (!std::filesystem::exists(path))
      test::runOrThrow(
          "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "
          "sine=frequency=500:duration=3.9 -ac 1 -c:a libmp3lame -b:a 32k '" +
              path.string() + "'",
          "short.mp3");
    return path;
  }
  // Blocks until playByIdx_n's task finishes, with a 20 s limit.
  void play(int index) {
    auto t = playback->playByIdx_n(index);
    runUntilDone(t, 20s);
  }
  // Takes a factory so the task is created right here and then driven on the main loop up to 20 s.
  template <class F>
  void run(F makeTask) {
    auto t = makeTask();
    runUntilDone(t, 20s);
  }
  // Returns whether done became true while the main loop was iterated within limit (10 s by
  // default).
  bool waitFor(std::function<bool()> done, std::chrono::milliseconds limit = 10s) {
    return iterateMainLoopUntil(done, limit);
  }

  test::TempDir dir;
  std::unique_ptr<Playback> playback;
  std::unique_ptr<test::LocalFileSource> source;
  int notified = 0;
  std::string output;
};

TEST_F(PlaybackTest, TrackPlaysToItsRealEndAndTheNextStarts) {
  // The 3.9 s generated file is followed by a fixture, so reaching index 1 proves the first track
  // ended on its own.
  auto first = track(shortFile());
  auto second = track(test::mp3Fixture("cbr-v24-cover.mp3"));
  playback->load({first, second});
  const auto started = std::chrono::steady_clock::now();
  play(0);
  EXPECT_EQ(playback->playState(), PlayState::playing);
  // The counter runs to the exact duration, not to whole seconds.
  const auto end = playback->progressCounter().end();
  // With a 3.9 s file, the end must land between 3900 and 4099 ms and equal the item's own
  // duration in whole milliseconds.
  EXPECT_GE(end, 3900);
  EXPECT_LT(end, 4100);
  EXPECT_EQ(end, std::chrono::duration_cast<std::chrono::milliseconds>(first->duration()).count());
  std::int64_t lastPositionOfFirst = 0;
  // Records the position only while index 0 is current, so after the switch it holds the last
  // position the first track reached.
  auto watching = playback->progressCounter().addUpdateCallback([&](std::int64_t position) {
    if (playback->queue.currentIdx() == 0) lastPositionOfFirst = position;
  });
  ASSERT_TRUE(waitFor([&] { return playback->queue.currentIdx() == 1; }, 8s));
  // The whole track was played: the switch came after its last fraction
  // of a second, which a count to 3000 ms cut off.
  EXPECT_GE(std::chrono::steady_clock::now() - started, 3800ms);
  // A value of at least 3800 could not appear if the count had stopped at 3000 ms.
  EXPECT_GE(lastPositionOfFirst, 3800);
  playback->progressCounter().removeUpdateCallback(watching);
  // The index changes before the second track is playing, so the test waits separately for the
  // playing state.
  ASSERT_TRUE(waitFor([&] { return playback->playState() == PlayState::playing; }));
  EXPECT_EQ(playback->getCurrentMusicItem(), second);
  EXPECT_GT(notified, 0);
}

TEST_F(PlaybackTest, PauseResumeAndSeek) {
  playback->load({track(test::mp3Fixture("vbr-noxing.mp3"))});
  play(0);
  // Exact to a couple of frames without a Xing header.
  const std::int64_t end = playback->progressCounter().end();
  EXPECT_NEAR(end, 8000, 60);
  // For example, an end of 8000 gives a half of 4000. Seeking to 0.5 while paused must land on
  // exactly that, since the stopped counter adds nothing.
  const std::int64_t half = end / 2;
  run([&] { return playback->togglePlayback(); });
  EXPECT_EQ(playback->playState(), PlayState::pause);
  EXPECT_FALSE(playback->progressCounter().isActive());
  run([&] { return playback->seek(0.5); });
  EXPECT_EQ(playback->progressCounter().currMillisecs(), half);
  // Fractions outside 0..1 (NaN among them) move nothing.
  for (double bad : {std::nan(""), -0.1, 1.5, -HUGE_VAL}) {
    run([&] { return playback->seek(bad); });
    EXPECT_EQ(playback->progressCounter().currMillisecs(), half) << bad;
  }
  EXPECT_EQ(playback->getCurrentMusicItem(), playback->queue.items().front());
  run([&] { return playback->togglePlayback(); });
  EXPECT_EQ(playback->playState(), PlayState::playing);
  EXPECT_TRUE(playback->progressCounter().isActive());
  // The counter runs again after resume, so only a lower bound holds.
  EXPECT_GE(playback->progressCounter().currMillisecs(), half);
  // The source saw exactly one pause hook and then one resume hook, and no other hook.
  EXPECT_EQ(source->events, (std::vector<std::string>{"BeforePauseAsync", "BeforeResumeAsync"}));
}

TEST_F(PlaybackTest, SeekingToTheEndMovesOnAndSeekingWhileIdleOnlyLogs) {
  // With nothing loaded the player is idle; seeking only logs and changes no state.
  run([&] { return playback->seek(0.5); });
  EXPECT_TRUE(playback->isIdle());
  auto a = track(test::mp3Fixture("cbr-v24-cover.mp3"));
  auto b = track(test::mp3Fixture("vbr-noxing.mp3"));
  playback->load({a, b});
  play(0);
  // Seeking to fraction 1.0 ends the track, so playback moves on to b.
  run([&] { return playback->seek(1.0); });
  ASSERT_TRUE(
      waitFor([&] { return playback->getCurrentMusicItem() == b && !playback->isProcessing(); }));
  EXPECT_EQ(playback->playState(), PlayState::playing);
  // Capture is ended early to read the idle-seek message, then restarted so TearDown's endCapture
  // still has an open capture.
  EXPECT_NE(test::endCapture().find("Bad playState for seeking: PlayState.idle"),
            std::string::npos);
  test::beginCapture();
}

TEST_F(PlaybackTest, PreviousRestartsLateInATrackAndGoesBackEarly) {
  auto a = track(test::mp3Fixture("cbr-v24-cover.mp3"));
  auto b = track(test::mp3Fixture("vbr-noxing.mp3"));
  playback->load({a, b});
  play(1);
  // Here playPrev restarts the track at 6000 ms, but at 4000 ms after the restart it goes back to
  // a.
  playback->setPosition(6000);
  run([&] { return playback->playPrev(); });
  EXPECT_EQ(playback->getCurrentMusicItem(), b);  // restarted
  EXPECT_LT(playback->progressCounter().currMillisecs(), 1000);
  playback->setPosition(4000);
  run([&] { return playback->playPrev(); });
  EXPECT_EQ(playback->getCurrentMusicItem(), a);
  run([&] { return playback->playPrev(); });  // index 0, no repeat: nothing
  EXPECT_EQ(playback->getCurrentMusicItem(), a);
  EXPECT_FALSE(playback->canPrev());
  EXPECT_TRUE(playback->canNext());
}

TEST_F(PlaybackTest, RemovingThePlayingTrackPlaysTheNextAndRemovingTheLastStops) {
  auto a = track(test::mp3Fixture("cbr-v24-cover.mp3"));
  auto b = track(test::mp3Fixture("vbr-noxing.mp3"));
  playback->load({a, b});
  play(0);
  bool remains = false;
  // The coroutine awaits the removal; remains tells whether the queue still holds tracks
  // afterwards.
  run([&]() -> Task<void> {
    auto removing = playback->removeItemsFromQueue({0});
    remains = co_await removing;
  });
  EXPECT_TRUE(remains);
  EXPECT_EQ(playback->getCurrentMusicItem(), b);
  EXPECT_EQ(playback->playState(), PlayState::playing);
  run([&]() -> Task<void> {
    auto removing = playback->removeItemsFromQueue({0});
    remains = co_await removing;
  });
  EXPECT_FALSE(remains);
  EXPECT_EQ(playback->playState(), PlayState::idle);
  // Once the last track is removed, the current item is the one with id "dummy.mp3", not a removed
  // track.
  EXPECT_EQ(playback->getCurrentMusicItem()->id(), "dummy.mp3");
}

TEST_F(PlaybackTest, UnplayableTrackEndsNotReadyAndTheNextStillPlays) {
  // 4096 bytes of 'x' are not audio, and missing.mp3 is never written, so each track fails a
  // different way.
  test::writeFile(dir / "broken.mp3", std::string(4096, 'x'));
  auto broken = track(dir / "broken.mp3");
  auto missing = track(dir / "missing.mp3");
  auto good = track(test::mp3Fixture("cbr-v24-cover.mp3"));
  playback->load({broken, missing, good});
  // Each failure must leave the player in notReady with no operation still in progress.
  for (int i : {0, 1}) {
    play(i);
    ASSERT_TRUE(waitFor([&] { return playback->playState() == PlayState::notReady; })) << i;
    EXPECT_FALSE(playback->isProcessing());
  }
  // The source gets one PlayFailure per failed track.
  EXPECT_EQ(source->events, (std::vector<std::string>{"PlayFailure", "PlayFailure"}));
  // From index 1, playNext reaches the good track, so the earlier failures do not block the queue.
  run([&] { return playback->playNext(); });
  EXPECT_EQ(playback->playState(), PlayState::playing);
  EXPECT_EQ(playback->getCurrentMusicItem(), good);
}

TEST_F(PlaybackTest, ToggleAtTheEndOfTheQueueStartsFromTheFirstTrack) {
  auto a = track(shortFile());
  playback->load({a});
  play(0);
  // This leaves about a second of the 3.9 s track, so endOfQueue should come well within the 5 s
  // wait.
  playback->setPosition(2900);
  ASSERT_TRUE(waitFor([&] { return playback->playState() == PlayState::endOfQueue; }, 5s));
  // Toggling at endOfQueue starts over from index 0 rather than staying stopped.
  run([&] { return playback->togglePlayback(); });
  EXPECT_EQ(playback->playState(), PlayState::playing);
  EXPECT_EQ(playback->queue.currentIdx(), 0);
}

}  // namespace
}  // namespace tw
