// The media session end to end: the handler and its MPRIS object on a private
// session bus, read and driven by playerctl and by a D-Bus client of the test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "core/assets.h"
#include "core/async/main_loop.h"
#include "core/model/item.h"
#include "playback/media_session/audio_handler.h"
#include "support/captured_output.h"
#include "support/session_bus.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace tw {
namespace {

// The service's bus name, object path and interface names as std::string, for concatenation and
// client calls.
const std::string kBusName(MprisService::kBusName);
const std::string kPath(MprisService::kObjectPath);
const std::string kPlayer(MprisService::kPlayerInterface);
const std::string kRoot(MprisService::kRootInterface);

// Stands in for the playback controller: holds a settable state and records
// what the session asked of it.
class RecordingController : public MediaControls {
 public:
  // What playState() reports; setState keeps it in step with the published state, and tests change
  // it directly to stand for the controller's own reaction.
  PlayState state = PlayState::idle;
  // The answers of canNext and canPrev, which decide whether Next and Previous are published and
  // obeyed.
  bool next = false;
  bool prev = false;
  // What endMillis() reports; the seek test sets 200000, so 50 s becomes a ratio of 0.25.
  long long end = 0;
  // Each command in arrival order: toggle, next, prev or seek.
  std::vector<std::string> calls;
  // The ratio of every seek, in step with the seek entries in calls.
  std::vector<double> seekRatios;

  PlayState playState() const override { return state; }
  bool canNext() const override { return next; }
  bool canPrev() const override { return prev; }
  long long endMillis() const override { return end; }
  Task<void> togglePlaybackAsync() override {
    calls.push_back("toggle");
    co_return;
  }
  Task<void> playNextAsync() override {
    calls.push_back("next");
    co_return;
  }
  Task<void> playPrevAsync() override {
    calls.push_back("prev");
    co_return;
  }
  Task<void> seekAsync(double ratio) override {
    calls.push_back("seek");
    seekRatios.push_back(ratio);
    co_return;
  }
};

// An audio session whose answer the test sets and whose events it sends.
class ScriptedAudioSession : public AudioSession {
 public:
  // What setActive returns, so a test can have the session refused.
  bool grant = true;
  // Each setActive argument in order: true to activate, false to deactivate.
  std::vector<bool> requests;

  bool setActive(bool active) override {
    requests.push_back(active);
    return grant;
  }
  using AudioSession::emitBecomingNoisy;
  using AudioSession::emitInterruption;
};

// Builds a track whose id is also its file path; nullopt tags and a missing picture exercise the
// fallbacks.
std::shared_ptr<MusicItem> makeTrack(const std::string& id, std::optional<std::string> title,
                                     std::optional<std::string> artist,
                                     std::optional<std::string> album,
                                     std::chrono::microseconds duration,
                                     std::optional<PictureRef> picture = std::nullopt) {
  MusicItem::Fields f;
  f.id = id;
  f.filepath = id;
  f.duration = duration;
  f.tags.title = std::move(title);
  f.tags.artist = std::move(artist);
  f.tags.album = std::move(album);
  f.tags.picture = std::move(picture);
  return std::make_shared<MusicItem>(std::move(f));
}

// A fully tagged 200 s track; a different id makes it a new track for the session.
std::shared_ptr<MusicItem> plainTrack(const std::string& id = "/music/a.mp3") {
  return makeTrack(id, "Title", "Artist", "Album", 200s);
}

// Drops the trailing newline and spaces of playerctl output so it compares as a plain string.
std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

std::string fileUri(const fs::path& path) {
  // GLib returns a newly allocated string that must be released with g_free.
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  std::string text = uri;
  g_free(uri);
  return text;
}

fs::path pathOfUri(const std::string& uri) {
  gchar* path = g_filename_from_uri(uri.c_str(), nullptr, nullptr);
  // A URI that does not name a local file gives an empty path.
  if (!path) return {};
  fs::path p = path;
  g_free(path);
  return p;
}

class MediaSessionTest : public ::testing::Test {
 protected:
  // Every test starts with an initialized handler that owns its bus name; TearDown disposes only
  // if a test has not already reset the handler.
  void SetUp() override { start(); }
  void TearDown() override {
    if (handler) handler->dispose();
  }

  void start(std::unique_ptr<AudioSession> session = nullptr, bool init = true) {
    // The cache is the test's temporary directory, so the placeholder and thumbnails land in it.
    handler = initAudioService({std::nullopt, cache.str(), std::move(session)});
    // Without init no controller is attached, which the test of early commands needs.
    if (init) {
      auto initTask = handler->initAsync(controller);
      runUntilDone(initTask);
    }
    // Waits until the name is owned, so the client's calls and signal watch find the service.
    ASSERT_TRUE(iterateMainLoopUntil([&] { return handler->service().ownedName().has_value(); }));
    client = std::make_unique<test::BusClient>(bus.address());
    // Signals are collected from here on; takeSignals discards the ones a test does not care
    // about.
    client->watchSignals(kBusName, kPath);
  }

  void setState(PlayState state, std::shared_ptr<MusicItem> track,
                std::chrono::milliseconds position = 0ms) {
    // Set before publishing so the controller's playState() agrees with the state the handler is
    // told.
    controller.state = state;
    auto task = handler->setUniversalState(state, std::move(track), position);
    runUntilDone(task);
  }

  std::string playerctl(std::vector<std::string> args) {
    // -p tunewright selects this player by name.
    args.insert(args.begin(), {"playerctl", "-p", "tunewright"});
    test::CommandResult r = test::runWhileServing(args);
    // A non-zero exit fails the test and shows playerctl's error output.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return trimmed(r.out);
  }

  test::VariantPtr property(const std::string& name) {
    return client->getProperty(kBusName, kPath, kPlayer, name);
  }
  bool boolProperty(const std::string& name) { return g_variant_get_boolean(property(name).get()); }
  // MPRIS positions are microseconds, so 5000 ms reads 5000000.
  long long position() { return g_variant_get_int64(property("Position").get()); }

  // The signals that arrived since the last call.
  std::vector<test::BusClient::Signal> takeSignals() {
    // The sync lets signals already sent reach the client before the list is taken and emptied.
    client->sync(kBusName);
    return std::exchange(client->signals(), {});
  }
  static std::set<std::string> changedNames(const test::BusClient::Signal& s) {
    std::set<std::string> names;
    // PropertiesChanged carries the interface, a dictionary of changed values and a list of
    // invalidated names; child 1 is the dictionary.
    test::VariantPtr changed(g_variant_get_child_value(s.parameters.get(), 1));
    GVariantIter it;
    g_variant_iter_init(&it, changed.get());
    const gchar* key = nullptr;
    GVariant* value = nullptr;
    // &s borrows the key from the dictionary, while the value comes with a reference that must be
    // dropped.
    while (g_variant_iter_next(&it, "{&sv}", &key, &value)) {
      names.insert(key);
      g_variant_unref(value);
    }
    return names;
  }
  static std::vector<long long> seekedPositions(const std::vector<test::BusClient::Signal>& all) {
    std::vector<long long> positions;
    for (const auto& s : all)
      if (s.name == "Seeked")
        positions.push_back(g_variant_get_int64(
            test::VariantPtr(g_variant_get_child_value(s.parameters.get(), 0)).get()));
    return positions;
  }
  static int propertiesChangedCount(const std::vector<test::BusClient::Signal>& all) {
    int n = 0;
    for (const auto& s : all) n += s.name == "PropertiesChanged";
    return n;
  }

  // Members are destroyed in reverse order, so client and handler go before controller and cache,
  // and the bus outlasts them all.
  test::SessionBus bus;
  test::TempDir cache;
  RecordingController controller;
  std::unique_ptr<MyAudioHandler> handler;
  std::unique_ptr<test::BusClient> client;
};

TEST_F(MediaSessionTest, ControlsAndStatusFollowThePlayState) {
  struct Case {
    PlayState state;
    bool prev, next;
    std::vector<std::string> labels;
    std::string status;
    // Published capabilities.
    bool canPrev, canPlay, canNext, canSeek;
  };
  // Each row gives the controller's answers, the expected control labels, the playerctl status and
  // the capabilities. CanPause is checked against the same column as CanPlay, and only playing and
  // pause allow seeking.
  const Case cases[] = {
      {PlayState::playing, false, true, {"Pause", "Next"}, "Playing", false, true, true, true},
      {PlayState::pause,
       true,
       true,
       {"Previous", "Play", "Next"},
       "Paused",
       true,
       true,
       true,
       true},
      {PlayState::notReady, false, false, {"Play"}, "Stopped", false, true, false, false},
      {PlayState::loading, true, false, {"Previous", "Stop"}, "Stopped", true, false, false, false},
      // Idle states publish no controls at all.
      {PlayState::idle,
       true,
       true,
       {"Previous", "Stop", "Next"},
       "Stopped",
       false,
       false,
       false,
       false},
      {PlayState::endOfQueue,
       true,
       false,
       {"Previous", "Play"},
       "Stopped",
       false,
       false,
       false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(toString(c.state)));
    controller.prev = c.prev;
    controller.next = c.next;
    setState(c.state, plainTrack());
    std::vector<std::string> labels;
    for (const auto& control : handler->getControlsPure()) labels.push_back(control.label);
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(playerctl({"status"}), c.status);
    EXPECT_EQ(boolProperty("CanGoPrevious"), c.canPrev);
    EXPECT_EQ(boolProperty("CanPlay"), c.canPlay);
    EXPECT_EQ(boolProperty("CanPause"), c.canPlay);
    EXPECT_EQ(boolProperty("CanGoNext"), c.canNext);
    EXPECT_EQ(boolProperty("CanSeek"), c.canSeek);
  }
}

TEST_F(MediaSessionTest, MetadataShowsTheTrackAndItsPicture) {
  // Before any track, the metadata carries the MPRIS no-track object path.
  auto noTrack = property("Metadata");
  const gchar* trackId = nullptr;
  ASSERT_TRUE(g_variant_lookup(noTrack.get(), "mpris:trackid", "&o", &trackId));
  EXPECT_STREQ(trackId, "/org/mpris/MediaPlayer2/TrackList/NoTrack");

  auto format = [&] {
    return playerctl({"metadata", "--format",
                      "{{mpris:trackid}}|{{xesam:title}}|{{xesam:artist}}|{{xesam:album}}|{{mpris:"
                      "length}}|{{mpris:artUrl}}"});
  };

  // Without a picture: the bundled placeholder, copied into the cache.
  setState(PlayState::playing, makeTrack("/music/x.mp3", "Tïtle", "Artist", "Album", 187s));
  std::string shown = format();
  // artUrl is the last field, after the final '|'.
  std::string placeholderUri = shown.substr(shown.rfind('|') + 1);
  fs::path placeholder = pathOfUri(placeholderUri);
  // The length is in microseconds: 187 s is 187000000.
  EXPECT_EQ(shown, "'" + MprisService::trackObjectPath("/music/x.mp3") +
                       "'|Tïtle|Artist|Album|187000000|" + fileUri(placeholder));
  EXPECT_EQ(placeholder.parent_path(), cache.path());
  EXPECT_EQ(test::readFile(placeholder),
            test::readFile(assetPath(MyAudioHandler::kPlaceholderAsset)));

  // Missing tags fall back to the texts every list shows.
  setState(PlayState::pause,
           makeTrack("/music/bare.mp3", std::nullopt, std::nullopt, std::nullopt, 0s));
  // A zero duration leaves the length empty, and the same placeholder is reused.
  EXPECT_EQ(format(), "'" + MprisService::trackObjectPath("/music/bare.mp3") +
                          "'|Unknown Title|Unknown artist|Unknown Album||" + placeholderUri);

  // A picture in memory, then one read from its file: the thumbnail file
  // holds the bytes, and the cache keeps one thumbnail.
  setState(PlayState::playing,
           makeTrack("/music/y.mp3", "Y", "A", "B", 10s,
                     PictureRef(PictureTag::fromBytes("\x89PNG loaded picture", "image/png"))));
  // Picture bytes held in memory are written to a thumbnail file in the cache.
  fs::path thumbnail = pathOfUri(playerctl({"metadata", "mpris:artUrl"}));
  EXPECT_NE(thumbnail, placeholder);
  EXPECT_EQ(test::readFile(thumbnail), "\x89PNG loaded picture");

  test::writeFile(cache / "cover.jpg", "jpeg bytes from a file");
  setState(PlayState::playing,
           makeTrack("/music/z.mp3", "Z", "A", "B", 10s,
                     PictureRef(PictureSource{PictureSource::Kind::File,
                                              (cache / "cover.jpg").string()})));
  // A picture read from a file replaces the content of that same thumbnail file, so the cache
  // holds one.
  EXPECT_EQ(pathOfUri(playerctl({"metadata", "mpris:artUrl"})), thumbnail);
  EXPECT_EQ(test::readFile(thumbnail), "jpeg bytes from a file");

  // A picture that cannot be read any more: the placeholder.
  fs::remove(cache / "cover.jpg");
  setState(PlayState::playing,
           makeTrack("/music/w.mp3", "W", "A", "B", 10s,
                     PictureRef(PictureSource{PictureSource::Kind::File,
                                              (cache / "cover.jpg").string()})));
  // A picture file that has gone falls back to the placeholder URI.
  EXPECT_EQ(playerctl({"metadata", "mpris:artUrl"}), placeholderUri);
}

TEST_F(MediaSessionTest, PlaceholderIsWrittenOnlyWhenNotCached) {
  setState(PlayState::pause, plainTrack());
  fs::path placeholder = pathOfUri(playerctl({"metadata", "mpris:artUrl"}));
  // Written by the first state, whose track has no picture.
  ASSERT_TRUE(fs::exists(placeholder));

  // Still fresh at 29 days: used as it is, not written again.
  test::writeFile(placeholder, "kept");
  // The modification time decides freshness; the content "kept" shows whether the file was
  // rewritten.
  fs::last_write_time(placeholder, fs::file_time_type::clock::now() - 24h * 29);
  setState(PlayState::playing, plainTrack("/music/b.mp3"));
  EXPECT_EQ(pathOfUri(playerctl({"metadata", "mpris:artUrl"})), placeholder);
  EXPECT_EQ(test::readFile(placeholder), "kept");

  // Stale after 30 days: written again from the asset.
  fs::last_write_time(placeholder, fs::file_time_type::clock::now() - 24h * 31);
  setState(PlayState::playing, plainTrack("/music/c.mp3"));
  // The same path, with content written again from the asset.
  EXPECT_EQ(pathOfUri(playerctl({"metadata", "mpris:artUrl"})), placeholder);
  EXPECT_EQ(test::readFile(placeholder),
            test::readFile(assetPath(MyAudioHandler::kPlaceholderAsset)));
}

TEST_F(MediaSessionTest, ALaterStateWinsOverOneStillPreparingItsPicture) {
  controller.state = PlayState::pause;
  // Both calls start before either is run, so the first is still preparing its picture when the
  // second arrives; the second's title, status, picture and 5 s position must win.
  auto first = handler->setUniversalState(
      PlayState::playing,
      makeTrack("/music/1.mp3", "One", "A", "B", 10s, PictureRef(PictureTag::fromBytes("one"))),
      0ms);
  auto second = handler->setUniversalState(
      PlayState::pause,
      makeTrack("/music/2.mp3", "Two", "A", "B", 10s, PictureRef(PictureTag::fromBytes("two"))),
      5000ms);
  runUntilDone(first);
  runUntilDone(second);
  EXPECT_EQ(playerctl({"metadata", "xesam:title"}), "Two");
  EXPECT_EQ(playerctl({"status"}), "Paused");
  EXPECT_EQ(test::readFile(pathOfUri(playerctl({"metadata", "mpris:artUrl"}))), "two");
  // 5000 ms published reads as 5000000 microseconds.
  EXPECT_EQ(position(), 5000000);
}

TEST_F(MediaSessionTest, ClientCommandsReachTheController) {
  controller.next = true;
  controller.prev = true;
  setState(PlayState::playing, plainTrack());

  // Play-pause while playing and again while paused each toggle; play while playing and stop add
  // nothing; next and previous each reach the controller, which gives toggle, toggle, next, prev.
  test::beginCapture();
  playerctl({"play-pause"});
  controller.state = PlayState::pause;  // what the controller would do
  setState(PlayState::pause, plainTrack());
  playerctl({"play-pause"});
  setState(PlayState::playing, plainTrack());
  // Play while playing changes nothing (only PlayPause toggles).
  playerctl({"play"});
  playerctl({"next"});
  playerctl({"previous"});
  // Stop has nothing to act on.
  playerctl({"stop"});
  std::string log = test::endCapture();

  EXPECT_EQ(controller.calls, (std::vector<std::string>{"toggle", "toggle", "next", "prev"}));
  // The log names the command received and the state at that moment.
  EXPECT_NE(log.find("🍭 AudioNotification: pause. playState: PlayState.playing"),
            std::string::npos);
  EXPECT_NE(log.find("play. playState: PlayState.pause"), std::string::npos);
  EXPECT_NE(log.find("play. playState: PlayState.playing"), std::string::npos);
  EXPECT_NE(log.find("playNext"), std::string::npos);
  EXPECT_NE(log.find("playPrev"), std::string::npos);

  // Without the buttons, Next and Previous do nothing.
  controller.calls.clear();
  controller.next = false;
  controller.prev = false;
  setState(PlayState::playing, plainTrack());
  // Direct calls bypass playerctl; with canNext and canPrev false, they must not reach the
  // controller.
  client->call(kBusName, kPath, kPlayer, "Next");
  client->call(kBusName, kPath, kPlayer, "Previous");
  EXPECT_TRUE(controller.calls.empty());

  // Opening files from other programs is refused, not ignored.
  try {
    // OpenUri must fail with a D-Bus error naming NotSupported rather than succeed silently.
    client->call(kBusName, kPath, kPlayer, "OpenUri", g_variant_new("(s)", "file:///x.mp3"));
    ADD_FAILURE() << "OpenUri was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("NotSupported"), std::string::npos) << e.what();
  }
}

TEST_F(MediaSessionTest, ControlsAreRepublishedOnlyWhenTheyChange) {
  // The first of a queue of two, 3 s in: no going back yet.
  controller.next = true;
  controller.prev = false;
  setState(PlayState::playing, plainTrack(), 3000ms);
  EXPECT_FALSE(boolProperty("CanGoPrevious"));
  EXPECT_TRUE(boolProperty("CanGoNext"));
  takeSignals();

  // 50 ticks move the position from 3010 to 3500 ms without changing any control, so nothing is
  // sent and the stored state keeps its 3000 ms.
  for (int tick = 1; tick <= 50; ++tick) handler->updateControlsIfChanged(3000ms + tick * 10ms);
  EXPECT_TRUE(takeSignals().empty());
  EXPECT_EQ(handler->lastPlaybackState().position, 3000ms);  // not republished

  // At 5 s restarting the track becomes possible.
  controller.prev = true;
  // Only the capability that changed is sent, and once: the second update at 5010 ms finds nothing
  // new.
  handler->updateControlsIfChanged(5000ms);
  handler->updateControlsIfChanged(5010ms);
  // (The 2 s this test skipped also come as a Seeked.)
  auto signals = takeSignals();
  // The jump from 3000 to 5000 ms also produces a Seeked, which this count leaves out.
  std::erase_if(signals, [](const auto& s) { return s.name == "Seeked"; });
  ASSERT_EQ(signals.size(), 1u);
  EXPECT_EQ(signals[0].name, "PropertiesChanged");
  EXPECT_EQ(changedNames(signals[0]), (std::set<std::string>{"CanGoPrevious"}));
  EXPECT_TRUE(boolProperty("CanGoPrevious"));
  std::vector<std::string> labels;
  for (const auto& c : handler->lastPlaybackState().controls) labels.push_back(c.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"Previous", "Pause", "Next"}));
  EXPECT_TRUE(handler->lastPlaybackState().playing);
  EXPECT_EQ(handler->lastPlaybackState().position, 5000ms);
}

TEST_F(MediaSessionTest, OnePropertiesChangedPerPublishedChange) {
  takeSignals();
  controller.next = true;
  // CanGoPrevious stays out of the second signal because prev is false, unchanged since the start.
  setState(PlayState::pause, plainTrack(), 1000ms);
  // The track, then the state.
  auto signals = takeSignals();
  ASSERT_EQ(signals.size(), 2u);
  EXPECT_EQ(changedNames(signals[0]), (std::set<std::string>{"Metadata"}));
  EXPECT_EQ(changedNames(signals[1]), (std::set<std::string>{"PlaybackStatus", "CanGoNext",
                                                             "CanPlay", "CanPause", "CanSeek"}));
  // The same again changes nothing clients see.
  setState(PlayState::pause, plainTrack(), 1000ms);
  EXPECT_EQ(propertiesChangedCount(takeSignals()), 0);
  // Going from pause to playing leaves every capability as it was, so only PlaybackStatus changes.
  setState(PlayState::playing, plainTrack(), 1000ms);
  signals = takeSignals();
  ASSERT_EQ(signals.size(), 1u);
  EXPECT_EQ(changedNames(signals[0]), (std::set<std::string>{"PlaybackStatus"}));
}

TEST_F(MediaSessionTest, SeekAndSetPositionReachTheControllerAsRatios) {
  // With a 200000 ms end, positions become ratios of 200 s.
  controller.end = 200000;
  controller.next = true;
  setState(PlayState::pause, plainTrack(), 20000ms);
  // playerctl prints the position in seconds.
  EXPECT_EQ(playerctl({"position"}), "20.000000");
  takeSignals();

  test::beginCapture();
  // 50 s of 200 s is 0.25.
  playerctl({"position", "50"});  // SetPosition
  std::string log = test::endCapture();
  EXPECT_NE(log.find("seek position=0:00:50.000"), std::string::npos) << log;
  EXPECT_NE(log.find("seek ratio=0.25"), std::string::npos) << log;
  EXPECT_EQ(position(), 50000000);

  playerctl({"position", "10+"});  // Seek, relative
  // Worked: 50 + 10 = 60 s gives a ratio of 0.3; 60 - 70 = -10 s is clamped to 0.
  playerctl({"position", "70-"});  // before the start: the start
  EXPECT_EQ(controller.seekRatios, (std::vector<double>{0.25, 0.3, 0.0}));
  // Each seek is echoed as a Seeked with the new position in microseconds.
  EXPECT_EQ(seekedPositions(takeSignals()), (std::vector<long long>{50000000, 60000000, 0}));

  // A client still showing another track does not move this one.
  client->call(kBusName, kPath, kPlayer, "SetPosition",
               g_variant_new("(ox)", MprisService::trackObjectPath("/music/old.mp3").c_str(),
                             gint64{10000000}));
  // Past the end: the next track.
  playerctl({"position", "500+"});
  // The stale-track SetPosition adds nothing. Adding 500 s to a position of 0 goes past 200 s, so
  // next is asked for instead of a seek.
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"seek", "seek", "seek", "next"}));
  // Any local process may send any offset: the sum stops at the ends of the
  // range (the largest is past the end, the smallest before the start).
  client->call(kBusName, kPath, kPlayer, "Seek", g_variant_new("(x)", G_MAXINT64));
  client->call(kBusName, kPath, kPlayer, "Seek", g_variant_new("(x)", G_MININT64));
  // G_MAXINT64 added to the position clamps past the end and asks for next; G_MININT64 clamps to
  // the start, which is a seek to ratio 0.
  EXPECT_EQ(controller.calls,
            (std::vector<std::string>{"seek", "seek", "seek", "next", "next", "seek"}));
  EXPECT_EQ(controller.seekRatios.back(), 0.0);

  // Nothing to seek in while stopped.
  setState(PlayState::idle, nullptr);
  client->call(kBusName, kPath, kPlayer, "Seek", g_variant_new("(x)", gint64{1000000}));
  // Still four ratios: 0.25, 0.3, 0.0, 0.0.
  EXPECT_EQ(controller.seekRatios.size(), 4u);
}

TEST_F(MediaSessionTest, JumpsInThePublishedPositionAreAnnounced) {
  setState(PlayState::pause, plainTrack(), 10000ms);
  // 10 s published reads 10000000 microseconds.
  EXPECT_EQ(position(), 10000000);
  takeSignals();

  setState(PlayState::pause, plainTrack(), 10500ms);  // the player's own drift
  // A 500 ms difference counts as drift, not a seek; the 49.5 s jump to 60 s is announced.
  EXPECT_TRUE(seekedPositions(takeSignals()).empty());
  setState(PlayState::pause, plainTrack(), 60000ms);
  EXPECT_EQ(seekedPositions(takeSignals()), (std::vector<long long>{60000000}));
  // A new track starting from 0 is no seek.
  setState(PlayState::playing, plainTrack("/music/other.mp3"), 0ms);
  EXPECT_TRUE(seekedPositions(takeSignals()).empty());

  // While playing, the position runs on from the published one.
  auto before = std::chrono::steady_clock::now();
  // Two reads while playing may grow, but never past 30 s plus the time measured around them.
  setState(PlayState::playing, plainTrack("/music/other.mp3"), 30000ms);
  long long first = position();
  long long second = position();
  auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - before);
  EXPECT_GE(first, 30000000);
  EXPECT_GE(second, first);
  EXPECT_LE(second, 30000000 + elapsed.count());  // within the time that passed
}

TEST_F(MediaSessionTest, GetAllAnswersEveryDeclaredProperty) {
  setState(PlayState::playing, plainTrack());
  test::VariantPtr xml =
      client->call(kBusName, kPath, "org.freedesktop.DBus.Introspectable", "Introspect");
  const gchar* text = nullptr;
  g_variant_get(xml.get(), "(&s)", &text);
  GError* error = nullptr;
  // Parses the introspection XML to list the declared properties; each must appear in GetAll with
  // its declared type.
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(text, &error);
  ASSERT_TRUE(node) << error->message;
  int checked = 0;
  for (const std::string& iface : {kRoot, kPlayer}) {
    GDBusInterfaceInfo* info = g_dbus_node_info_lookup_interface(node, iface.c_str());
    ASSERT_TRUE(info) << iface;
    test::VariantPtr all = client->getAllProperties(kBusName, kPath, iface);
    for (GDBusPropertyInfo** p = info->properties; p && *p; ++p, ++checked) {
      test::VariantPtr value(
          g_variant_lookup_value(all.get(), (*p)->name, G_VARIANT_TYPE((*p)->signature)));
      EXPECT_TRUE(value) << iface << "." << (*p)->name << " missing or of the wrong type";
    }
  }
  g_dbus_node_info_unref(node);
  // 7 properties on the root interface and 15 on the player interface.
  EXPECT_EQ(checked, 7 + 15);

  auto text_of = [&](const std::string& iface, const std::string& name) {
    test::VariantPtr v = client->getProperty(kBusName, kPath, iface, name);
    gchar* printed = g_variant_print(v.get(), FALSE);
    std::string s = printed;
    g_free(printed);
    return s;
  };
  // Fixed values of the remaining properties, as printed by g_variant_print.
  EXPECT_EQ(text_of(kRoot, "Identity"), "'Tunewright'");
  EXPECT_EQ(text_of(kRoot, "DesktopEntry"), "'org.tunewright'");
  EXPECT_EQ(text_of(kRoot, "CanQuit"), "false");
  EXPECT_EQ(text_of(kRoot, "CanRaise"), "false");
  EXPECT_EQ(text_of(kRoot, "HasTrackList"), "false");
  EXPECT_EQ(text_of(kRoot, "SupportedUriSchemes"), "['file']");
  EXPECT_EQ(text_of(kRoot, "SupportedMimeTypes"), "['audio/mpeg', 'audio/mp4']");
  EXPECT_EQ(text_of(kPlayer, "LoopStatus"), "'None'");
  EXPECT_EQ(text_of(kPlayer, "Rate"), "1.0");
  EXPECT_EQ(text_of(kPlayer, "MinimumRate"), "1.0");
  EXPECT_EQ(text_of(kPlayer, "MaximumRate"), "1.0");
  EXPECT_EQ(text_of(kPlayer, "Shuffle"), "false");
  EXPECT_EQ(text_of(kPlayer, "CanControl"), "true");
}

TEST_F(MediaSessionTest, AudioSessionRequestsAndEvents) {
  // Replaces the default handler with one whose audio session this test scripts; the reset comes
  // before start creates the next handler.
  handler->dispose();
  handler.reset();
  auto owned = std::make_unique<ScriptedAudioSession>();
  ScriptedAudioSession& session = *owned;
  // The test keeps a reference to the session, which the handler now owns.
  start(std::move(owned));

  test::beginCapture();
  // Denied first, then granted: both are requests to activate, while the four stopped or unready
  // states that follow each ask to deactivate.
  session.grant = false;
  setState(PlayState::playing, plainTrack());
  session.grant = true;
  setState(PlayState::playing, plainTrack());
  setState(PlayState::idle, nullptr);
  setState(PlayState::endOfQueue, nullptr);
  setState(PlayState::notReady, plainTrack());
  setState(PlayState::loading, plainTrack());
  std::string log = test::endCapture();
  EXPECT_EQ(session.requests, (std::vector<bool>{true, true, false, false, false, false}));
  EXPECT_NE(log.find("Failed. The request was denied and the app should not play audio"),
            std::string::npos);
  EXPECT_NE(log.find("Now success"), std::string::npos);
  EXPECT_NE(log.find("_setIdleState session deactivated: true"), std::string::npos);
  EXPECT_NE(log.find("_setStopState session deactivated: true"), std::string::npos);
  EXPECT_NE(log.find("_setLoadingState session deactivated: true"), std::string::npos);

  // Interruptions and unplugged headphones pause a playing player, at the
  // start and the end of an interruption alike, and leave a paused one be.
  test::beginCapture();
  setState(PlayState::playing, plainTrack());
  // The controller still reports playing, so a begin of pause, an end of duck, a begin of unknown
  // and becoming noisy each toggle once: four toggles.
  session.emitInterruption({true, AudioInterruptionType::pause});
  session.emitInterruption({false, AudioInterruptionType::duck});
  session.emitInterruption({true, AudioInterruptionType::unknown});
  session.emitBecomingNoisy();
  // Once the controller reports pause, the same events toggle nothing.
  controller.state = PlayState::pause;
  session.emitInterruption({true, AudioInterruptionType::pause});
  session.emitBecomingNoisy();
  log = test::endCapture();
  EXPECT_EQ(controller.calls, std::vector<std::string>(4, "toggle"));
  EXPECT_NE(log.find("interruptionEventStream event: AudioInterruptionEvent(begin: false, type: "
                     "AudioInterruptionType.duck), Type: AudioInterruptionType.duck, begin: false"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("pause on headphones unplug"), std::string::npos);

  // Letting go at the end gives the session back and stops listening.
  handler->dispose();
  EXPECT_EQ(session.requests.back(), false);
  session.emitBecomingNoisy();
  EXPECT_EQ(controller.calls.size(), 4u);
}

TEST_F(MediaSessionTest, CommandsBeforeTheControllerIsSetAreDropped) {
  handler->dispose();
  handler.reset();
  // Without init no controller is attached.
  start(nullptr, /*init=*/false);
  client->call(kBusName, kPath, kPlayer, "PlayPause");
  client->call(kBusName, kPath, kPlayer, "Pause");
  EXPECT_TRUE(controller.calls.empty());
  // Nor are any controls offered.
  EXPECT_TRUE(handler->getControlsPure().empty());
}

TEST_F(MediaSessionTest, SecondPlayerGetsAnInstanceNameAndDisposeLeavesTheBus) {
  RecordingController otherController;
  test::TempDir otherCache;
  // A second service on the same bus cannot take the plain name, so it takes one ending in its
  // process id.
  auto other = initAudioService({bus.address(), otherCache.str(), nullptr});
  ASSERT_TRUE(iterateMainLoopUntil([&] { return other->service().ownedName().has_value(); }));
  EXPECT_EQ(*other->service().ownedName(), kBusName + ".instance" + std::to_string(getpid()));
  std::string listed = trimmed(test::runWhileServing({"playerctl", "-l"}).out);
  EXPECT_EQ(listed, "tunewright\ntunewright.instance" + std::to_string(getpid()));

  other->dispose();
  handler->dispose();
  // Dispose releases both names.
  EXPECT_FALSE(client->nameHasOwner(kBusName));
  EXPECT_FALSE(client->nameHasOwner(kBusName + ".instance" + std::to_string(getpid())));
  // Publishing after dispose is harmless.
  setState(PlayState::playing, plainTrack());
  // A second dispose of the same service is accepted.
  other->dispose();
}

}  // namespace
}  // namespace tw
