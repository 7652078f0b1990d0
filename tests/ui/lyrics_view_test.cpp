// The lyrics view over the real controller: real MP3 files played through
// the GStreamer player with a silent sink, lyrics from a provider made for
// the test.

#include "ui/lyrics/lyrics_view.h"

#include <gdk/gdk.h>
#include <gtkmm/adjustment.h>

#include <chrono>
#include <cmath>
#include <map>
#include <stdexcept>

#include "core/async/main_loop.h"
#include "core/texts/lang.h"
#include "playback/playback.h"
#include "state/playback_state.h"
#include "support/captured_output.h"
#include "support/local_file_source.h"
#include "support/music_fixtures.h"
#include "ui/ui_fixture.h"

using namespace std::chrono_literals;

namespace tw {
namespace {

// Answers by track title; can hold its answers back and fail.
class TitleLyricsProvider : public LyricsProvider {
 public:
  // Lyrics keyed by track title; a title with no entry answers with no lyrics.
  std::map<std::string, LyricsObj> byTitle;
  // Each request's title is recorded before any waiting, so tests can count requests that are
  // still held back.
  std::vector<std::string> asked;
  // When non-empty, every request throws a runtime_error with this text once any gate has let it
  // through.
  std::string failure;
  // While set, answers wait for it.
  std::optional<Completer<bool>> gate;

  // Records the title, waits on the gate if one is set at call time, then throws or looks the
  // title up.
  Task<std::optional<LyricsObj>> getLyricsAsync(std::shared_ptr<MusicItem> track) override {
    const std::string title = track->title();
    asked.push_back(title);
    if (gate) {
      // The wait is taken from the gate set at call time; the late-answer test moves that
      // Completer out and completes it after the track has changed.
      auto waiting = gate->wait();
      co_await waiting;
    }
    if (!failure.empty()) throw std::runtime_error(failure);
    auto it = byTitle.find(title);
    if (it == byTitle.end()) co_return std::nullopt;
    co_return it->second;
  }
};

// Converts the widget's centre to toplevel coordinates and simulates a button-1 event with no
// modifiers on the toplevel window, so it goes through normal GDK dispatch.
void clickAt(Gtk::Widget& widget, GdkEventType type) {
  auto* top = widget.get_toplevel();
  int x = 0, y = 0;
  widget.translate_coordinates(*top, widget.get_allocated_width() / 2,
                               widget.get_allocated_height() / 2, x, y);
  gdk_test_simulate_button(top->get_window()->gobj(), x, y, 1, GdkModifierType(0), type);
}

// A press followed by a release makes one full click.
void click(Gtk::Widget& widget) {
  clickAt(widget, GDK_BUTTON_PRESS);
  clickAt(widget, GDK_BUTTON_RELEASE);
}

// Builds a synthetic scroll event and delivers it straight to the widget. The window is referenced
// because gdk_event_free releases the event's window.
void scrollWheel(Gtk::Widget& widget, GdkScrollDirection direction) {
  GdkEvent* e = gdk_event_new(GDK_SCROLL);
  e->scroll.window = GDK_WINDOW(g_object_ref(widget.get_window()->gobj()));
  e->scroll.direction = direction;
  // Scroll handlers ask the event's device for its source, as for a real wheel.
  GdkSeat* seat = gdk_display_get_default_seat(widget.get_display()->gobj());
  gdk_event_set_device(e, gdk_seat_get_pointer(seat));
  gtk_widget_event(GTK_WIDGET(widget.gobj()), e);
  gdk_event_free(e);
}

// Rows are Bins whose only child carries the dim class when that line is not current; the
// reference dynamic_cast throws if the row is not a Bin.
bool isDim(Gtk::Widget& row) {
  auto* child = dynamic_cast<Gtk::Bin&>(row).get_child();
  return child->get_style_context()->has_class("tw-dim");
}

// Lines every quarter second from 0.5 s: far more than fit in the view.
std::string manyLines(int count) {
  std::string lrc = "[ti:Long]\n";
  for (int i = 0; i < count; ++i) {
    const int ms = 500 + i * 250;
    char tag[32];
    std::snprintf(tag, sizeof tag, "[00:%02d.%02d]", ms / 1000, ms % 1000 / 10);
    lrc += tag + std::string("line ") + std::to_string(i) + "\n";
  }
  return lrc;
}

class LyricsViewTest : public test::UiFixture {
 protected:
  // Every music item resolves to the local file source, so playback reads the fixture files
  // directly.
  void SetUp() override {
    UiFixture::SetUp();
    source = std::make_unique<test::LocalFileSource>();
    playback().getSourceByMi = [this](const MusicItem&) -> Source* { return source.get(); };
  }
  // Waits for playback work in flight to finish before the UI fixture is torn down underneath it.
  void TearDown() override {
    pumpUntil([&] { return !playback().isProcessing(); });
    UiFixture::TearDown();
  }

  Playback& playback() { return playbackState->playback(); }

  // An 8-second file under the given title.
  std::shared_ptr<MusicItem> track(const std::string& title) {
    Tags tags;
    tags.title = title;
    tags.artist = "Artist";
    return MusicItem::fromFile(test::mp3Fixture("vbr-noxing.mp3").string(), tags);
  }
  void loadTracks(std::initializer_list<const char*> titles) {
    PlaybackQueue::Items items;
    for (const char* title : titles) items.push_back(track(title));
    playback().load(items);
    playback().queue.markChanged();
  }
  // Creates the task and drives the main loop until it finishes, allowing up to 20 s.
  template <class F>
  void run(F makeTask) {
    auto t = makeTask();
    runUntilDone(t, 20s);
  }
  // Starting and then pausing leaves a fixed position, so line checks do not race the playing
  // clock.
  void playPaused(int index) {
    run([&] { return playback().playByIdx_n(index); });
    run([&] { return playback().pause(); });
  }
  // Seek takes a fraction of the track, so the time is divided by the counter's end; 4000 ms into
  // an 8000 end gives 0.5.
  void seekTo(std::chrono::milliseconds time) {
    run([&] { return playback().seek(double(time.count()) / playback().progressCounter().end()); });
  }
  // The view is managed, so the container it is shown in owns and frees it.
  ui::LyricsView& showView(int width, int height) {
    auto* view = Gtk::make_managed<ui::LyricsView>(context, &provider);
    show(*view, width, height);
    return *view;
  }
  // Returns everything logged since the last call and starts a new capture, so later searches see
  // only new output.
  std::string takeLog() {
    auto out = test::endCapture();
    test::beginCapture();
    return out;
  }
  // Where the view scrolls for line `idx`: third from the top, within reach.
  static double expectedOffset(ui::LyricsView& view, int idx) {
    auto adj = view.scroller().get_vadjustment();
    return std::min<double>(lyricsScrollTarget(view.lines(), idx),
                            adj->get_upper() - adj->get_page_size());
  }
  static double offset(ui::LyricsView& view) {
    return view.scroller().get_vadjustment()->get_value();
  }

  TitleLyricsProvider provider;
  std::unique_ptr<test::LocalFileSource> source;
};

TEST_F(LyricsViewTest, TheCurrentLineFollowsThePositionAndATapSeeksToALine) {
  // The [ar:] tag is not a line, and [00:03.00] with no text becomes an empty line with its own
  // fixed height, leaving five lines.
  provider.byTitle["Song"] = {
      "[ar:Singer]\n[00:00.50]one\n[00:02.00]two\n[00:03.00]\n[00:04.00]four\n[00:06.00]six", true,
      "From the test"};
  loadTracks({"Song"});
  auto& view = showView(420, 500);
  run([&] { return playback().playByIdx_n(0); });
  ASSERT_TRUE(pumpUntil([&] { return view.shown() == ui::LyricsView::Shown::synced; }));
  EXPECT_EQ(provider.asked, std::vector<std::string>{"Song"});
  ASSERT_EQ(view.lines().size(), 5u);
  EXPECT_EQ(view.lines()[2].text, "");
  EXPECT_EQ(view.lines()[2].height, kEmptyLyricsLineHeight);
  EXPECT_EQ(view.messageText(), "");

  // Playing on, the highlight moves past the second line's time.
  ASSERT_TRUE(pumpUntil([&] { return view.currentLineIdx() >= 1; }, 10s));
  run([&] { return playback().pause(); });
  settle(200ms);
  // After the pause settles, the view's line must match the pure helper's answer for the counter's
  // position.
  const auto position = std::chrono::milliseconds(playback().progressCounter().currMillisecs());
  EXPECT_EQ(view.currentLineIdx(), currentLyricsLineIdx(view.lines(), position));

  // Seeking while paused moves the highlight too, before the first line none.
  struct Step {
    std::chrono::milliseconds position;
    int line;
  };
  // (Positions between line times: a seek may land a millisecond short.)
  for (auto step : {Step{5000ms, 3}, Step{200ms, -1}, Step{7000ms, 4}, Step{3500ms, 2}}) {
    seekTo(step.position);
    EXPECT_TRUE(pumpUntil([&] { return view.currentLineIdx() == step.line; }))
        << step.position.count() << " ms shows " << view.currentLineIdx();
    // Only the current row is undimmed; at -1 every row is dim.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(isDim(*view.lineRow(i)), i != step.line) << "line " << i;
  }

  // Tapping the fourth line seeks exactly to its time.
  takeLog();
  click(*view.lineRow(3));
  ASSERT_TRUE(pumpUntil([&] { return view.currentLineIdx() == 3; }));
  EXPECT_EQ(playback().progressCounter().currMillisecs(), 4000);
  EXPECT_NE(takeLog().find("tap [3]"), std::string::npos);
  EXPECT_EQ(playback().playState(), PlayState::pause);
}

TEST_F(LyricsViewTest, AutomaticScrollingKeepsTheLineThirdAndPausesWhileTheUserScrolls) {
  // Twenty-eight lines cannot fit in a 260-high view, so the view must scroll.
  provider.byTitle["Long"] = {manyLines(28), true, std::nullopt};
  loadTracks({"Long"});
  auto& view = showView(420, 260);
  playPaused(0);
  ASSERT_TRUE(pumpUntil([&] { return view.lines().size() == 28; }));
  EXPECT_TRUE(view.isAutoScrolling());

  seekTo(5600ms);  // line 20
  ASSERT_TRUE(pumpUntil([&] { return view.currentLineIdx() == 20; }));
  auto adj = view.scroller().get_vadjustment();
  // A positive target means layout has happened; the offset must then come within a pixel of it.
  ASSERT_TRUE(pumpUntil([&] {
    return expectedOffset(view, 20) > 0 && std::abs(offset(view) - expectedOffset(view, 20)) < 1;
  })) << offset(view)
      << " vs " << expectedOffset(view, 20) << " upper " << adj->get_upper() << " page "
      << adj->get_page_size() << " row " << view.lineRow(20)->get_allocated_height();

  // A hand scroll stops following: a new line does not move the view.
  scrollWheel(view.scroller(), GDK_SCROLL_UP);
  EXPECT_FALSE(view.isAutoScrolling());
  settle(500ms);
  const double byHand = offset(view);
  seekTo(6800ms);  // line 25
  ASSERT_TRUE(pumpUntil([&] { return view.currentLineIdx() == 25; }));
  settle(600ms);
  // The offset must stay exactly where the hand scroll left it, even though the line has moved.
  EXPECT_EQ(offset(view), byHand);

  // A few seconds after the last scroll it follows again.
  ASSERT_TRUE(pumpUntil([&] { return view.isAutoScrolling(); }, 6s));
  EXPECT_TRUE(pumpUntil([&] { return std::abs(offset(view) - expectedOffset(view, 25)) < 1; }));

  // A tap brings it back at once.
  scrollWheel(view.scroller(), GDK_SCROLL_UP);
  ASSERT_FALSE(view.isAutoScrolling());
  settle(500ms);
  click(*view.lineRow(24));
  ASSERT_TRUE(pumpUntil([&] { return view.currentLineIdx() == 24; }));
  // Well before the pause would have ended by itself.
  EXPECT_TRUE(view.isAutoScrolling());
  EXPECT_EQ(playback().progressCounter().currMillisecs(), 6500);
  EXPECT_TRUE(pumpUntil([&] { return std::abs(offset(view) - expectedOffset(view, 24)) < 1; }));
}

TEST_F(LyricsViewTest, ShowsLoadingThenTheAnswerAndReloadsForEachTrack) {
  provider.byTitle["Plain"] = {"Just words\nno tags", false, "Typed in"};
  provider.byTitle["Timed"] = {"[00:01.00]a\n[00:02.00]b", true, std::nullopt};
  // Answers are held back so the loading state can be seen.
  provider.gate.emplace();
  auto& view = showView(420, 400);
  EXPECT_EQ(view.messageText(), lang().No_lyrics) << "nothing plays yet";
  loadTracks({"Plain", "Timed", "Nothing"});

  playPaused(0);
  ASSERT_TRUE(pumpUntil([&] { return view.shown() == ui::LyricsView::Shown::loading; }));
  EXPECT_EQ(view.messageText(), lang().Loading_lyrics);
  // The plain answer has no time tags, so it shows as unsynced text with no line rows and no
  // current line.
  provider.gate->complete(true);
  ASSERT_TRUE(pumpUntil([&] { return view.shown() == ui::LyricsView::Shown::unsynced; }));
  EXPECT_EQ(view.lyrics(), provider.byTitle["Plain"]);
  EXPECT_TRUE(view.lines().empty());
  EXPECT_EQ(view.lineRow(0), nullptr);
  EXPECT_EQ(view.currentLineIdx(), -1);
  EXPECT_EQ(view.messageText(), "");

  // An answer that comes after the track changed again is not shown.
  provider.gate.emplace();
  run([&] { return playback().playNext(); });
  ASSERT_TRUE(pumpUntil([&] { return provider.asked.size() == 2; }));
  // Takes the held request's Completer and clears the gate, so the third track's request is
  // answered at once, with no lyrics.
  auto late = std::move(*provider.gate);
  provider.gate.reset();
  run([&] { return playback().playNext(); });
  ASSERT_TRUE(pumpUntil([&] { return view.shown() == ui::LyricsView::Shown::nothing; }));
  // Releases the stale answer for the second track after the view has moved on; the view must
  // ignore it.
  late.complete(true);
  settle(200ms);
  EXPECT_EQ(provider.asked, (std::vector<std::string>{"Plain", "Timed", "Nothing"}));
  EXPECT_EQ(view.shown(), ui::LyricsView::Shown::nothing);
  EXPECT_EQ(view.messageText(), lang().No_lyrics);

  // Back to the timed track: answered at once this time.
  run([&] { return playback().playByIdx_n(1); });
  ASSERT_TRUE(pumpUntil([&] { return view.shown() == ui::LyricsView::Shown::synced; }));
  EXPECT_EQ(view.lines().size(), 2u);
}

TEST_F(LyricsViewTest, AFailingProviderIsLoggedAndShowsNoLyrics) {
  // Every request now throws with this text.
  provider.failure = "lyrics server down";
  loadTracks({"Song"});
  auto& view = showView(420, 400);
  takeLog();
  playPaused(0);
  ASSERT_TRUE(pumpUntil([&] { return !provider.asked.empty(); }));
  settle(100ms);
  EXPECT_EQ(view.shown(), ui::LyricsView::Shown::nothing);
  EXPECT_EQ(view.messageText(), lang().No_lyrics);
  // The provider's exception text is logged rather than shown.
  EXPECT_NE(takeLog().find("Lyrics exception: lyrics server down"), std::string::npos);
}

TEST_F(LyricsViewTest, ANarrowerViewMeasuresLongLinesTaller) {
  const std::string words = "a line long enough to wrap in a narrow panel but not in a wide one";
  provider.byTitle["Song"] = {"[00:01.00]" + words + "\n[00:02.00]short", true, std::nullopt};
  loadTracks({"Song"});
  // At 900 wide both lines fit on one row of text, so their measured heights match.
  auto& view = showView(900, 400);
  playPaused(0);
  ASSERT_TRUE(pumpUntil([&] { return view.lines().size() == 2; }));
  settle(100ms);
  const int wide = view.lines()[0].height;
  EXPECT_EQ(view.lines()[1].height, wide) << "one line of text in either row";

  // Narrowing the window makes the long line wrap, so it is measured again and comes out taller,
  // while the short line does not grow with it.
  window->resize(260, 400);
  ASSERT_TRUE(pumpUntil([&] { return view.lines().size() == 2 && view.lines()[0].height > wide; }))
      << view.lines()[0].height;
  EXPECT_LT(view.lines()[1].height, view.lines()[0].height);
  // The rows take the measured heights.
  EXPECT_TRUE(pumpUntil([&] {
    // The heights must reach the laid-out rows, not only the measured line data.
    return view.lineRow(0)->get_allocated_height() == view.lines()[0].height &&
           view.lineRow(1)->get_allocated_height() == view.lines()[1].height;
  })) << view.lineRow(0)->get_allocated_height()
      << " for " << view.lines()[0].height;
}

}  // namespace
}  // namespace tw
