// The playback bars and the playback page over the real controller: real
// MP3 files played through the GStreamer player with a silent sink.

#include <gdk/gdk.h>
#include <gtkmm/box.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/texts/lang.h"
#include "input/selection_state.h"
#include "library/cache/thumbnail_cache.h"
#include "playback/playback.h"
#include "state/app_state.h"
#include "state/appearance_state.h"
#include "state/playback_state.h"
#include "support/captured_output.h"
#include "support/local_file_source.h"
#include "support/music_fixtures.h"
#include "ui/appearance/appearance_theme.h"
#include "ui/playback/bottom_controls.h"
#include "ui/playback/bottom_controls_wide.h"
#include "ui/playback/cover.h"
#include "ui/playback/playback_controls_body.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme_css.h"
#include "ui/ui_fixture.h"

using namespace std::chrono_literals;

namespace tw {
namespace {

// Turns shares of the widget's allocated size into a point in its toplevel's coordinates and
// simulates a primary-button event there on the toplevel's GDK window, so the event reaches the
// widget through the window system's own delivery; the widget must already be shown and allocated.
void clickAt(Gtk::Widget& widget, double xShare, GdkEventType type, double yShare = 0.5) {
  auto* top = widget.get_toplevel();
  int x = 0, y = 0;
  // Shares are truncated to whole pixels: a 200-px-wide widget clicked at 0.6 is hit at x = 120
  // inside it before translation.
  widget.translate_coordinates(*top, int(widget.get_allocated_width() * xShare),
                               int(widget.get_allocated_height() * yShare), x, y);
  // Button 1 with no modifiers; the event type lets callers hold the button down between a press
  // and a later release.
  gdk_test_simulate_button(top->get_window()->gobj(), x, y, 1, GdkModifierType(0), type);
}

// The primary button over the last pixels of a slider's track.
void clickTrackEnd(Gtk::Range& range, GdkEventType type) {
  // The range rect is the track's area in the slider's own coordinates; 2 px in from its right
  // edge lands on the far end, which the end-of-track test expects to read as exactly 1.0.
  GdkRectangle rect;
  gtk_range_get_range_rect(range.gobj(), &rect);
  auto* top = range.get_toplevel();
  int x = 0, y = 0;
  range.translate_coordinates(*top, rect.x + rect.width - 2, rect.y + rect.height / 2, x, y);
  gdk_test_simulate_button(top->get_window()->gobj(), x, y, 1, GdkModifierType(0), type);
}

// A press followed at once by a release at the same point, with nothing pumped in between.
void click(Gtk::Widget& widget, double xShare, double yShare = 0.5) {
  clickAt(widget, xShare, GDK_BUTTON_PRESS, yShare);
  clickAt(widget, xShare, GDK_BUTTON_RELEASE, yShare);
}

void scroll(Gtk::Widget& widget, GdkScrollDirection direction) {
  // The scroll event is handed straight to the widget rather than through the window system; the
  // window gets an extra reference because gdk_event_free drops the one the event holds.
  GdkEvent* e = gdk_event_new(GDK_SCROLL);
  e->scroll.window = GDK_WINDOW(g_object_ref(widget.get_window()->gobj()));
  e->scroll.direction = direction;
  gtk_widget_event(GTK_WIDGET(widget.gobj()), e);
  gdk_event_free(e);
}

// An empty name when the child is not an image; used only in failure messages.
std::string iconOf(Gtk::Button& button) {
  auto* image = dynamic_cast<Gtk::Image*>(button.get_child());
  return image ? icons::iconNameOf(*image) : "";
}

// Each test gets a fresh local file source, and the controller resolves every music item to it.
class PlaybackBarsTest : public test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    source = std::make_unique<test::LocalFileSource>();
    // The lambda reaches the fixture's source through this, so playback work must finish before
    // the fixture is destroyed, which TearDown waits for.
    playback().getSourceByMi = [this](const MusicItem&) -> Source* { return source.get(); };
  }
  void TearDown() override {
    // A cover dialog left open by a test is closed, and the loop is pumped until the controller
    // has no work in progress, so nothing asynchronous runs into the base fixture's teardown.
    ui::CoverDialog::closeCurrent();
    pumpUntil([&] { return !playback().isProcessing(); });
    UiFixture::TearDown();
  }

  Playback& playback() { return playbackState->playback(); }

  // An 8-second file under the given title and artist.
  std::shared_ptr<MusicItem> track(const std::string& title, const std::string& artist = "Artist") {
    Tags tags;
    tags.title = title;
    tags.artist = artist;
    // Every track is the same fixture file; only the tags differ, so titles are what tell tracks
    // apart in assertions.
    return MusicItem::fromFile(test::mp3Fixture("vbr-noxing.mp3").string(), tags);
  }
  void loadTracks(int count) {
    PlaybackQueue::Items items;
    // Titles run "Track 0" to "Track count-1", matching the indices passed to play().
    for (int i = 0; i < count; ++i) items.push_back(track("Track " + std::to_string(i)));
    playback().load(items);
    playback().queue.markChanged();
  }
  void play(int index) {
    // The controller returns a task; the main loop is pumped until it completes, with 20 seconds
    // as the limit.
    auto t = playback().playByIdx_n(index);
    runUntilDone(t, 20s);
  }
  template <class F>
  void run(F makeTask) {
    // The task is created and awaited in one place, for controller calls other than playing by
    // index.
    auto t = makeTask();
    runUntilDone(t, 20s);
  }
  // What was logged since the last call.
  std::string takeLog() {
    // Ending and restarting the capture splits the output at this point, so nothing logged after
    // it is lost.
    auto out = test::endCapture();
    test::beginCapture();
    return out;
  }
  bool logged(const std::string& text) {
    // Output is appended to the field and never cleared within a test, so text logged by an
    // earlier step still matches; a second wait for the same text would succeed at once.
    log += takeLog();
    return log.find(text) != std::string::npos;
  }
  // Shows the narrow sheet as the narrow layout does: over a page, at the
  // bottom of the overlay.
  ui::BottomControls& showSheet(int width, int height, double collapsed) {
    // An empty box becomes the overlay's main child, so the sheet sits over a page as an overlay
    // child.
    overlay->add(*Gtk::make_managed<Gtk::Box>());
    auto* sheet = Gtk::make_managed<ui::BottomControls>(context);
    overlay->add_overlay(*sheet);
    // The collapsed share is set before the window is shown, so the first allocation already uses
    // it.
    sheet->setCollapsedFraction(collapsed);
    window->set_default_size(width, height);
    window->resize(width, height);
    window->show_all();
    // Waits until the sheet takes the whole window as its screen and is allocated the rounded
    // collapsed share: 600 px at 0.1 gives 60 px, and at 0.15 gives 90 px.
    pumpUntil([&] {
      return sheet->screenHeight() == height &&
             sheet->get_allocated_height() == int(std::lround(collapsed * height));
    });
    settle();
    return *sheet;
  }

  // Owned by the fixture and handed out by the lambda installed in SetUp.
  std::unique_ptr<test::LocalFileSource> source;
  // Everything captured so far through logged().
  std::string log;
};

TEST_F(PlaybackBarsTest, AnEmptyQueueShowsThePlaceholderAndDisablesWhatCannotWork) {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  auto* wide = Gtk::make_managed<ui::BottomControlsWide>(context);
  // An empty collapse callback, since nothing here collapses the page.
  auto* page = Gtk::make_managed<ui::PlaybackControlsBody>(context, [] {});
  box->pack_start(*page, true, true);
  box->pack_end(*wide, false, false);
  show(*box, 1100, 900);

  EXPECT_EQ(wide->description().titleText(), lang().Unknown_Title);
  // The line is position / duration, a middle dot, then the artist; with nothing loaded both times
  // read 0:00 and the unknown-artist text stands in the artist's place.
  EXPECT_EQ(wide->description().lineText(), "0:00 / 0:00 \u00b7 " + lang().Unknown_artist);
  auto& t = wide->transport();
  // Every transport button but repeat is disabled with nothing queued; repeat stays enabled.
  for (auto* button : {&t.prevButton(), &t.nextButton(), &t.shuffleButton(), &t.playButton()})
    EXPECT_FALSE(button->get_sensitive()) << iconOf(*button);
  EXPECT_TRUE(t.repeatButton().get_sensitive());
  EXPECT_EQ(t.playIconName(), icons::kPlay);

  auto& p = page->transport();
  EXPECT_FALSE(p.prevButton().get_sensitive());
  EXPECT_FALSE(p.nextButton().get_sensitive());
  EXPECT_EQ(page->title().text(), lang().Unknown_Title);
  // An empty queue builds no carousel pages at all.
  EXPECT_TRUE(page->carousel().pages().empty());

  // The slider cannot be dragged while idle.
  auto& slider = wide->slider();
  EXPECT_FALSE(slider.canDrag());
  EXPECT_FALSE(page->slider().canDrag());
  // Kept so the click below can be shown not to move the value.
  const double before = slider.get_value();
  click(slider, 0.6);
  // Time for a drag to start, had the click begun one.
  settle(200ms);
  EXPECT_FALSE(slider.isDragging());
  EXPECT_EQ(slider.get_value(), before);
  EXPECT_TRUE(playback().isIdle());
}

TEST_F(PlaybackBarsTest, TheWideBarFollowsTheController) {
  loadTracks(2);
  auto* wide = Gtk::make_managed<ui::BottomControlsWide>(context);
  show(*wide, 1100, 200);
  play(0);
  auto& t = wide->transport();
  EXPECT_EQ(t.playIconName(), icons::kPause);
  EXPECT_FALSE(t.prevButton().get_sensitive()) << "the first track, early on";
  EXPECT_TRUE(t.nextButton().get_sensitive());
  EXPECT_TRUE(t.shuffleButton().get_sensitive());
  EXPECT_TRUE(wide->slider().canDrag());
  EXPECT_EQ(wide->description().titleText(), "Track 0");
  // The duration appears only once the player reports it; the 8-second file reads 0:08, and the
  // position before it varies, so only the tail of the line is matched.
  ASSERT_TRUE(pumpUntil([&] {
    auto line = wide->description().lineText();
    return line.find(" / 0:08 \u00b7 Artist") != std::string::npos;
  }));

  // The same button pauses; once the controller reports pause the icon turns back to the play
  // symbol.
  t.playButton().clicked();
  ASSERT_TRUE(pumpUntil([&] { return playback().playState() == PlayState::pause; }));
  EXPECT_EQ(t.playIconName(), icons::kPlay);

  struct RepeatStep {
    RepeatState state;
    const char* icon;
    bool faint;
  };
  // Repeat starts off, shown faint.
  EXPECT_TRUE(t.isRepeatFaint());
  // Each click moves one step through off, repeat all, repeat one and back to off; the loop
  // depends on this order and on the starting state.
  for (auto step : {RepeatStep{RepeatState::repeatAll, icons::kRepeat, false},
                    RepeatStep{RepeatState::repeatOne, icons::kRepeatOne, false},
                    RepeatStep{RepeatState::norepeat, icons::kRepeat, true}}) {
    t.repeatButton().clicked();
    EXPECT_EQ(playback().queue.repeatState(), step.state);
    EXPECT_EQ(t.repeatIconName(), step.icon) << toString(step.state);
    EXPECT_EQ(t.isRepeatFaint(), step.faint) << toString(step.state);
  }

  // "More" only while nothing is selected.
  EXPECT_TRUE(wide->moreButton().get_sensitive());
  // Selecting the same indexed item a second time clears it again, so More is disabled only
  // between the two calls.
  auto set = selection->queueSet();
  set->selectItem(IndexedItem{1, playback().queue.items()[1]});
  EXPECT_FALSE(wide->moreButton().get_sensitive());
  set->selectItem(IndexedItem{1, playback().queue.items()[1]});
  EXPECT_TRUE(wide->moreButton().get_sensitive());

  // The volume slider shows on hover only in the wide layout.
  appState->isWide = true;
  // The flag is written directly, so listeners are told by hand for the bar to read it.
  appState->notifyListeners();
  EXPECT_FALSE(wide->volume().isSliderShown());
  appState->isWide = false;
  appState->notifyListeners();
  EXPECT_TRUE(wide->volume().isSliderShown());
}

TEST_F(PlaybackBarsTest, ReleasingTheSliderSeeksAndReturnsToFollowing) {
  loadTracks(1);
  auto* wide = Gtk::make_managed<ui::BottomControlsWide>(context);
  show(*wide, 1100, 200);
  play(0);
  run([&] { return playback().togglePlayback(); });  // paused: the position stays put
  ASSERT_EQ(playback().playState(), PlayState::pause);
  auto& slider = wide->slider();
  double committed = -1;
  // Records the value the slider hands out when released.
  slider.signalCommit.connect([&](double v) { committed = v; });

  // Press only: the drag stays open until the matching release.
  clickAt(slider, 0.5, GDK_BUTTON_PRESS);
  ASSERT_TRUE(pumpUntil([&] { return slider.isDragging(); }));
  EXPECT_TRUE(slider.get_style_context()->has_class("tw-thick-scale"));
  EXPECT_TRUE(slider.get_draw_value()) << "the time shows above the thumb";
  const double held = slider.get_value();
  // A window rather than 0.5 exactly, since the track does not span the widget's full width.
  EXPECT_GT(held, 0.3);
  EXPECT_LT(held, 0.7);
  // The label is the held share of 8 seconds, truncated, padded by two spaces on each side: held
  // 0.5 gives "  0:04  ". The single-digit form holds only for tracks under 10 seconds.
  const auto expectedLabel = "  0:0" + std::to_string(int(held * 8)) + "  ";
  EXPECT_EQ(ui::PlaybackSlider::dragLabel(playbackState->playback(), held), expectedLabel);
  // The controller's position stays 0 while the thumb is held: no seek happens until release.
  EXPECT_EQ(playback().progressCounter().currMillisecs(), 0) << "no seek while held";

  clickAt(slider, 0.5, GDK_BUTTON_RELEASE);
  // Both the commit and the seek it starts must be done before the position is checked.
  ASSERT_TRUE(pumpUntil([&] { return committed >= 0 && !slider.isSeeking(); }));
  // The seek lands on the committed share of the track's end, truncated: 0.5 of an end of 8000
  // gives 4000.
  EXPECT_EQ(playback().progressCounter().currMillisecs(),
            std::int64_t(committed * playback().progressCounter().end()));
  EXPECT_FALSE(slider.isDragging());
  EXPECT_FALSE(slider.get_draw_value());
  EXPECT_TRUE(slider.get_style_context()->has_class("tw-thin-scale"));
  // After release the slider tracks the controller's progress ratio again.
  EXPECT_NEAR(slider.get_value(), playback().progressRatio(), 1e-9) << "following again";
}

TEST_F(PlaybackBarsTest, DraggingToTheVeryEndPlaysTheNextTrack) {
  loadTracks(2);
  auto* wide = Gtk::make_managed<ui::BottomControlsWide>(context);
  show(*wide, 1100, 200);
  play(0);
  auto& slider = wide->slider();
  double committed = -1;
  slider.signalCommit.connect([&](double v) { committed = v; });
  // Pressing at the very end of the track sets the value to exactly 1.0.
  clickTrackEnd(slider, GDK_BUTTON_PRESS);
  ASSERT_TRUE(pumpUntil([&] { return slider.isDragging(); }));
  EXPECT_EQ(slider.get_value(), 1.0);
  clickTrackEnd(slider, GDK_BUTTON_RELEASE);
  ASSERT_TRUE(pumpUntil([&] { return committed >= 0; }));
  // A commit of 1.0 is the whole length; the controller then moves on to track 1 and plays it.
  EXPECT_EQ(committed, 1.0);
  ASSERT_TRUE(pumpUntil([&] {
    return playback().queue.currentIdx() == 1 && !playback().isProcessing() &&
           playback().playState() == PlayState::playing;
  }));
  EXPECT_EQ(wide->description().titleText(), "Track 1");
}

TEST_F(PlaybackBarsTest, TheCarouselFollowsTheQueueAndSwipingPlaysANeighbour) {
  loadTracks(4);
  auto* page = Gtk::make_managed<ui::PlaybackControlsBody>(context, [] {});
  // The screen size is given before showing, as the cover size is derived from it.
  page->setScreenSize(400, 800);
  show(*page, 400, 800);
  auto& carousel = page->carousel();
  // 400 - 68 = 332 and 0.4 × 800 = 320, so the smaller, 320, is the cover size.
  EXPECT_EQ(carousel.coverSize(), 320) << "min(400 - 68, 0.4 x 800)";
  play(0);
  EXPECT_EQ(carousel.shownIndex(), 0);
  std::vector<int> built;
  // The indices of the pages the carousel has built, compared as one list.
  for (auto& [index, cover] : carousel.pages()) built.push_back(index);
  EXPECT_EQ(built, (std::vector<int>{0, 1, 2})) << "only the pages near the shown one";

  // A left scroll on the first page has nowhere to go.
  scroll(carousel, GDK_SCROLL_LEFT);
  settle(100ms);
  EXPECT_EQ(playback().queue.currentIdx(), 0) << "no page before the first";

  scroll(carousel, GDK_SCROLL_RIGHT);
  // Waiting on the logged event rather than the index, since playing the next track runs
  // asynchronously.
  ASSERT_TRUE(pumpUntil([&] { return logged("Event (FsSource): OpenedPlaybackPlayNext"); }));
  EXPECT_EQ(playback().queue.currentIdx(), 1);
  EXPECT_EQ(carousel.shownIndex(), 1);

  scroll(carousel, GDK_SCROLL_LEFT);
  ASSERT_TRUE(pumpUntil([&] { return logged("Event (FsSource): OpenedPlaybackPlayPrev"); }));
  EXPECT_EQ(playback().queue.currentIdx(), 0);

  // A move by more than one jumps.
  play(3);
  EXPECT_EQ(carousel.shownIndex(), 3);
  // A jump by more than one page shows the new page without a slide.
  EXPECT_FALSE(carousel.isSliding());
  scroll(carousel, GDK_SCROLL_RIGHT);
  settle(100ms);
  EXPECT_EQ(playback().queue.currentIdx(), 3) << "no wrap after the last";

  // Settling on a page that is not a neighbour goes back to the current one.
  carousel.settleOn(1);
  EXPECT_EQ(carousel.shownIndex(), 3);
  EXPECT_EQ(playback().queue.currentIdx(), 3);
}

TEST_F(PlaybackBarsTest, ThePlaybackPageButtonsAndArtistLine) {
  loadTracks(2);
  int collapsed = 0;
  // The collapse callback counts its calls so both ways of collapsing can be told apart.
  auto* page = Gtk::make_managed<ui::PlaybackControlsBody>(context, [&] { ++collapsed; });
  page->setScreenSize(400, 800);
  show(*page, 400, 800);
  play(0);
  EXPECT_EQ(page->title().text(), "Track 0");
  EXPECT_EQ(page->artist().text(), "Artist");
  EXPECT_EQ(page->durationText(), "0:08");
  EXPECT_EQ(page->queueSlot().get_allocated_height(), 68) << "8.5 % of 800";

  auto& t = page->transport();
  EXPECT_TRUE(t.shuffleButton().get_sensitive());
  t.nextButton().clicked();
  ASSERT_TRUE(pumpUntil([&] { return logged("Event (FsSource): OpenedPlaybackPlayNext"); }));
  EXPECT_EQ(playback().queue.currentIdx(), 1);
  EXPECT_EQ(page->title().text(), "Track 1");
  t.prevButton().clicked();
  ASSERT_TRUE(pumpUntil([&] { return logged("Event (FsSource): OpenedPlaybackPlayPrev"); }));
  EXPECT_EQ(playback().queue.currentIdx(), 0);

  // A tap on the artist line logs its event and collapses the page once; the collapse button below
  // calls the same callback, making two.
  click(page->artistLine(), 0.5);
  ASSERT_TRUE(pumpUntil([&] { return logged("Event (FsSource): TapArtistTitle"); }));
  EXPECT_EQ(collapsed, 1);
  page->collapseButton().clicked();
  EXPECT_EQ(collapsed, 2);

  // A selection disables More here too, as on the wide bar.
  selection->queueSet()->selectItem(IndexedItem{0, playback().queue.items()[0]});
  EXPECT_FALSE(page->moreButton().get_sensitive());
}

TEST(PlaybackSheetRules, BarOpacityAndSnapping) {
  struct Opacity {
    double sheet, collapsed, opacity;
  };
  // The values fit full opacity at or below the collapsed share, none at or above 0.3, and a
  // straight fade between: 0.2 over 0.1 gives (0.3 - 0.2) / (0.3 - 0.1) = 0.5, while 0.36 over
  // 0.35 is already past 0.3.
  const Opacity opacity[] = {
      {0.1, 0.1, 1}, {0.05, 0.1, 1}, {0.2, 0.1, 0.5}, {0.25, 0.1, 0.25}, {0.3, 0.1, 0},
      {0.8, 0.1, 0}, {1.0, 0.1, 0},  {0.35, 0.35, 1}, {0.36, 0.35, 0},
  };
  for (auto c : opacity)
    EXPECT_NEAR(ui::collapsedBarOpacity(c.sheet, c.collapsed), c.opacity, 1e-9)
        << c.sheet << " over " << c.collapsed;

  struct Snap {
    const char* what;
    double sheet, velocity, target;
  };
  // Without a fling the sheet snaps to the collapsed share at or below the middle and to fully
  // open above it; a velocity of ±1.5 wins over the position in its direction, while -0.5 is too
  // slow to count.
  const Snap snap[] = {
      {"below the middle", 0.5, 0, 0.1},         {"above the middle", 0.6, 0, 1},
      {"flung up early", 0.2, 1.5, 1},           {"flung down late", 0.9, -1.5, 0.1},
      {"slow moves do not fling", 0.9, -0.5, 1},
  };
  for (auto c : snap) EXPECT_EQ(ui::sheetSnapTarget(c.sheet, 0.1, c.velocity), c.target) << c.what;

  // The easing starts at 0, ends at 1, and passes above 1 on the way.
  EXPECT_NEAR(ui::easeOutBack(0), 0, 1e-9);
  EXPECT_NEAR(ui::easeOutBack(1), 1, 1e-9);
  EXPECT_GT(ui::easeOutBack(0.8), 1) << "overshoots before settling";
}

TEST_F(PlaybackBarsTest, TheNarrowSheetOpensClosesAndReportsItsSize) {
  // A 400 × 600 window with the sheet collapsed to 0.1, so 60 px tall.
  auto& sheet = showSheet(400, 600, 0.1);
  EXPECT_DOUBLE_EQ(sheet.sheetFraction(), 0.1);
  EXPECT_EQ(appState->controlsSheetDegree, OpenDegree::closed);
  EXPECT_TRUE(sheet.bar().get_visible());
  EXPECT_FALSE(sheet.body().get_visible());
  EXPECT_FALSE(sheet.barButtons().prevButton().get_sensitive()) << "empty queue";
  EXPECT_FALSE(sheet.barButtons().nextButton().get_sensitive());
  EXPECT_EQ(sheet.barDescription().titleText(), lang().Unknown_Title);

  sheet.openSheet();
  // Opening animates; the state is checked only once the animation is over.
  ASSERT_TRUE(pumpUntil([&] { return sheet.isOpen() && !sheet.isAnimating(); }));
  EXPECT_EQ(appState->controlsSheetDegree, OpenDegree::opened);
  // Fully open, the sheet fills the 600-px window.
  ASSERT_TRUE(pumpUntil([&] { return sheet.get_allocated_height() == 600; }));
  EXPECT_FALSE(sheet.bar().get_visible()) << "gone above 30 %";
  EXPECT_TRUE(sheet.body().get_visible());

  // What it leaves free below (the tab bar) is not its: the open page fits above.
  sheet.set_margin_bottom(46);
  // A bottom margin of 46 leaves 600 - 46 = 554 px, taken both as the sheet's screen height and as
  // its allocation.
  EXPECT_TRUE(pumpUntil(
      [&] { return sheet.screenHeight() == 554 && sheet.get_allocated_height() == 554; }));
  sheet.set_margin_bottom(0);
  ASSERT_TRUE(pumpUntil([&] { return sheet.get_allocated_height() == 600; }));

  // Back (or a key) closes it through the application state.
  ASSERT_TRUE(appState->closeControlsSheet);
  // The closer installed by the sheet is called as any outside caller would; closing animates back
  // to the collapsed share.
  appState->closeControlsSheet();
  ASSERT_TRUE(pumpUntil([&] { return !sheet.isAnimating(); }));
  EXPECT_DOUBLE_EQ(sheet.sheetFraction(), 0.1);
  EXPECT_EQ(appState->controlsSheetDegree, OpenDegree::closed);
  EXPECT_DOUBLE_EQ(sheet.bar().get_opacity(), 1.0);

  // A tap on the collapsed bar, away from its buttons, opens the sheet.
  click(sheet.barDescription(), 0.6);
  ASSERT_TRUE(pumpUntil([&] { return sheet.isOpen() && !sheet.isAnimating(); }));

  // Told from outside that the sheet is closed while it is open: reset at once.
  appState->controlsSheetDegree = OpenDegree::closed;
  // The degree is written directly and listeners told; the sheet drops to collapsed at once, with
  // no animation.
  appState->notifyListeners();
  EXPECT_DOUBLE_EQ(sheet.sheetFraction(), 0.1);
  EXPECT_FALSE(sheet.isAnimating());

  // While collapsed the sheet's share follows its collapsed share at once; 0.15 of 600 is 90 px.
  sheet.setCollapsedFraction(0.15);
  EXPECT_DOUBLE_EQ(sheet.sheetFraction(), 0.15) << "a collapsed sheet follows its height";
  ASSERT_TRUE(pumpUntil([&] { return sheet.get_allocated_height() == 90; }));

  // A rebuilt layout registers its own sheet before the old one goes.
  auto next = std::make_unique<ui::BottomControls>(context);
  // A managed widget taken out of its container is its remover's to delete.
  static_cast<Gtk::Container&>(*overlay).remove(sheet);
  // Destroying the old sheet must leave the closer the new sheet installed.
  delete &sheet;
  ASSERT_TRUE(appState->closeControlsSheet) << "the new sheet's closer stays";
  // Only the sheet whose closer is installed clears it on destruction.
  next.reset();
  EXPECT_FALSE(appState->closeControlsSheet) << "no callback into a destroyed sheet";
}

TEST_F(PlaybackBarsTest, CoversShowThePictureAndTheStateOfTheCurrentTrack) {
  Tags tags;
  tags.title = "With cover";
  auto coverFile = test::mp3Fixture("cbr-v24-cover.mp3").string();
  // The picture points at the ID3 picture frame inside the fixture file itself.
  tags.picture = PictureRef(PictureSource{PictureSource::Kind::Id3Apic, coverFile});
  auto withCover = MusicItem::fromFile(coverFile, tags);
  // A path in the fixture's directory that no file is created at.
  auto missing = MusicItem::fromFile((dir / "missing.mp3").string(), Tags{});
  playback().load({withCover, missing});
  playback().queue.markChanged();

  auto* box = Gtk::make_managed<Gtk::Box>();
  auto* first = Gtk::make_managed<ui::CoverGuarded>(context, withCover, 64, ui::kThumbnailRadius);
  auto* second = Gtk::make_managed<ui::CoverGuarded>(context, missing, 64, ui::kThumbnailRadius);
  box->pack_start(*first, false, false);
  box->pack_start(*second, false, false);
  show(*box, 300, 100);
  EXPECT_TRUE(first->picture().hasPicture());
  // The cache holds one entry: only the item with a picture made a thumbnail.
  EXPECT_EQ(thumbnails->count(), 1u);
  EXPECT_FALSE(second->picture().hasPicture()) << "no picture: the placeholder";

  play(1);  // the file is not there
  ASSERT_EQ(playback().playState(), PlayState::notReady);
  // The warning layer shows only on the current track's cover.
  EXPECT_EQ(second->layer(), ui::ThumbnailWithLoader::Layer::warning);
  EXPECT_EQ(first->layer(), ui::ThumbnailWithLoader::Layer::none) << "not the current track";

  // Stopping into the loading state makes the current cover show the loader.
  run([&] { return playback().stopWith_n(PlayState::loading); });
  EXPECT_EQ(second->layer(), ui::ThumbnailWithLoader::Layer::loading);
  play(0);
  // Once track 0 plays, track 1's cover drops its layer, and a playing track shows none.
  EXPECT_EQ(second->layer(), ui::ThumbnailWithLoader::Layer::none);
  EXPECT_EQ(first->layer(), ui::ThumbnailWithLoader::Layer::none);
}

TEST_F(PlaybackBarsTest, ClickingTheWideCoverOpensTheCoverDialog) {
  loadTracks(1);
  auto* wide = Gtk::make_managed<ui::BottomControlsWide>(context);
  show(*wide, 1100, 200);
  play(0);
  // The dialog opens through the event loop, hence the wait below.
  click(wide->description().cover(), 0.5);
  ASSERT_TRUE(pumpUntil([] { return ui::CoverDialog::current() != nullptr; }));
  auto* dialog = ui::CoverDialog::current();
  // The dialog shows the current track's picture at its fixed size.
  EXPECT_EQ(dialog->picture().size(), ui::CoverDialog::kSize);
  EXPECT_EQ(dialog->picture().track(), playback().getCurrentMusicItem());
  ui::CoverDialog::closeCurrent();
  // Closing clears the current dialog at once.
  EXPECT_EQ(ui::CoverDialog::current(), nullptr);
}

TEST_F(PlaybackBarsTest, TheDynamicThemePaintsThePageWithTheCoverGradient) {
  // The appearance state reads the settings, the app state and this controller.
  AppearanceState look(config, appState.get(), &playback());
  // Recolours and redraws the window on every change, as in the player.
  ui::AppearanceTheme glue(look, *theme, window.get());
  // The page reads the appearance through the context; it points at a local here and is cleared at
  // the end, before the local goes.
  context.appearance = &look;
  auto* page = Gtk::make_managed<ui::PlaybackControlsBody>(context, [] {});
  page->setScreenSize(400, 800);
  show(*page, 400, 800);
  EXPECT_FALSE(page->ambientGradient()) << "off: the sheet's own colour";

  // No track: the grey of a missing cover, lighter at the top than below.
  look.onAmbientModeChange(AmbientMode::all);
  const auto gradient = page->ambientGradient();
  ASSERT_TRUE(gradient);
  EXPECT_EQ(*gradient, gradientOf(kNoPictureAmbient.bg));
  // Reads one pixel at x = 200 and the given row from the window and returns its second byte, the
  // green of an RGB pixel, or -1 when no pixel could be read.
  auto pixel = [&](int y) {
    settle();
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(window->get_window()->gobj(), 200, y, 1, 1);
    const int value = shot ? gdk_pixbuf_get_pixels(shot)[1] : -1;
    if (shot) g_object_unref(shot);
    return value;
  };
  // Bits 8 to 15 of the gradient's top colour, taken as its green.
  const int green = (gradient->first >> 8) & 0xFF;
  // Three steps of tolerance allow for rounding in the rendered gradient.
  EXPECT_TRUE(pumpUntil([&] { return std::abs(pixel(20) - green) <= 3; })) << pixel(20);
  EXPECT_GT(pixel(20), pixel(600)) << "darker towards the bottom";

  look.onAmbientModeChange(AmbientMode::off);
  context.appearance = nullptr;
  // The mode, the context pointer and the palette are put back so later tests start from the
  // default theme.
  theme->apply(theme::Palette{});
}

}  // namespace
}  // namespace tw
