// The whole playback stack as the desktop sees it: the real controller,
// GStreamer player and media session on a private bus, driven by playerctl.

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/async/main_loop.h"
#include "playback/gst/gst_audio_player.h"
#include "playback/media_session/audio_handler.h"
#include "state/playback_state.h"
#include "support/captured_output.h"
#include "support/local_file_source.h"
#include "support/music_fixtures.h"
#include "support/session_bus.h"
#include "support/temp_dir.h"

using namespace std::chrono_literals;

namespace tw {
namespace {

// Each test gets its own session bus and a temporary cache directory; members are built in
// declaration order, so the bus exists before the handler that publishes on it.
class PlaybackMediaSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Overwrites any inherited value before the player is built; fakesink with sync=true throws
    // the audio away but still paces it by the pipeline clock, so positions and state changes
    // advance in real time with no sound device.
    setenv("MARROWDECK_AUDIO_SINK", "fakesink sync=true", 1);
    test::beginCapture();
    handler = initAudioService({std::nullopt, cache.str(), nullptr});
    state = std::make_unique<PlaybackState>(std::make_unique<GstAudioPlayer>(), handler.get());
    source = std::make_unique<test::LocalFileSource>();
    // Every item resolves to the one local file source, whatever its source id.
    state->playback().getSourceByMi = [this](const MusicItem&) -> Source* { return source.get(); };
  }
  // The playback is disposed before the handler is reset because the state was handed
  // handler.get(), a raw pointer that must not outlive the handler.
  void TearDown() override {
    state->playback().dispose();
    handler.reset();
    test::endCapture();
  }
  // Addresses only the player named tunewright, fails the test on a non-zero exit with stderr
  // attached, and trims trailing newlines and spaces, so "Playing\n" compares equal to "Playing".
  std::string playerctl(std::vector<std::string> args) {
    args.insert(args.begin(), {"playerctl", "-p", "tunewright"});
    auto r = test::runWhileServing(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::string out = r.out;
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
  }
  // The fixed artist and the chosen title let the metadata checks compare exact strings.
  std::shared_ptr<MusicItem> track(const std::string& fixture, const std::string& title) {
    Tags tags;
    tags.title = title;
    tags.artist = "Fixture Artist";
    return MusicItem::fromFile(test::mp3Fixture(fixture).string(), tags);
  }

  test::SessionBus bus;
  test::TempDir cache;
  std::unique_ptr<MyAudioHandler> handler;
  std::unique_ptr<PlaybackState> state;
  std::unique_ptr<test::LocalFileSource> source;
};

TEST_F(PlaybackMediaSessionTest, PlayerctlSeesAndDrivesPlayback) {
  auto& playback = state->playback();
  playback.load({track("cbr-v24-cover.mp3", "First Song"), track("vbr-noxing.mp3", "Second Song")});
  auto playing = playback.playByIdx_n(0);
  // Waits up to 20 s for playback of index 0 to finish starting before anything is asked over the
  // bus.
  runUntilDone(playing, 20s);

  EXPECT_EQ(playerctl({"status"}), "Playing");
  EXPECT_EQ(playerctl({"metadata", "--format", "{{title}}|{{artist}}"}),
            "First Song|Fixture Artist");
  EXPECT_TRUE(playerctl({"metadata", "mpris:artUrl"}).starts_with("file://"));

  // Play and Pause only go one way; PlayPause toggles.
  auto pump = [](std::chrono::milliseconds time) {
    auto end = std::chrono::steady_clock::now() + time;
    iterateMainLoopUntil([&] { return std::chrono::steady_clock::now() >= end; }, time * 2);
  };
  // A command that should change nothing has no state to wait for, so the loop is pumped for a
  // fixed time and the unchanged state is checked afterwards.
  playerctl({"play"});
  pump(300ms);
  EXPECT_EQ(playback.playState(), PlayState::playing);
  playerctl({"pause"});
  ASSERT_TRUE(iterateMainLoopUntil([&] { return playback.playState() == PlayState::pause; }, 5s));
  playerctl({"pause"});
  pump(300ms);
  EXPECT_EQ(playback.playState(), PlayState::pause);
  playerctl({"play"});
  ASSERT_TRUE(iterateMainLoopUntil([&] { return playback.playState() == PlayState::playing; }, 5s));
  playerctl({"play-pause"});
  ASSERT_TRUE(iterateMainLoopUntil([&] { return playback.playState() == PlayState::pause; }, 5s));
  EXPECT_EQ(playerctl({"status"}), "Paused");

  playerctl({"next"});
  ASSERT_TRUE(iterateMainLoopUntil(
      [&] {
        return playback.queue.currentIdx() == 1 && playback.playState() == PlayState::playing;
      },
      10s));
  // The new metadata reaches the bus after the state change.
  std::string title;
  EXPECT_TRUE(iterateMainLoopUntil(
      [&] {
        // The title is assigned inside the predicate so that a timeout reports the last value
        // seen.
        return (title = playerctl({"metadata", "title"})) == "Second Song";
      },
      5s))
      << title;
  EXPECT_EQ(playerctl({"status"}), "Playing");
}

}  // namespace
}  // namespace tw
