// The small parts of the playback screens: symbol choice, the scrolling
// text's timing, the volume control with the real settings.

#include <gdk/gdk.h>
#include <gtkmm/adjustment.h>
#include <gtkmm/box.h>
#include <gtkmm/scrolledwindow.h>

#include <cmath>
#include <optional>
#include <vector>

#include "core/config/config.h"
#include "input/selection_state.h"
#include "library/cache/thumbnail_cache.h"
#include "playback/playback.h"
#include "state/app_state.h"
#include "state/playback_state.h"
#include "support/captured_output.h"
#include "ui/playback/bottom_controls_wide.h"
#include "ui/playback/double_slider.h"
#include "ui/playback/play_icons.h"
#include "ui/playback/scrolling_text.h"
#include "ui/playback/volume_controls.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme_css.h"
#include "ui/ui_fixture.h"

namespace tw {
namespace {

using ui::ScrollingTextTicker;

// Clicks the primary button at a share of the widget's width, through the
// window system, as the user would.
void clickAt(Gtk::Widget& widget, double xShare, GdkEventType type) {
  auto* top = widget.get_toplevel();
  int x = 0, y = 0;
  // The vertical middle, with the horizontal share truncated to a whole pixel.
  widget.translate_coordinates(*top, int(widget.get_allocated_width() * xShare),
                               widget.get_allocated_height() / 2, x, y);
  gdk_test_simulate_button(top->get_window()->gobj(), x, y, 1, GdkModifierType(0), type);
}

TEST(PlaybackIcons, SymbolFollowsTheState) {
  const std::pair<PlayState, const char*> play[] = {
      {PlayState::playing, icons::kPause},   {PlayState::pause, icons::kPlay},
      {PlayState::idle, icons::kPlay},       {PlayState::notReady, icons::kPlay},
      {PlayState::loading, icons::kLoading}, {PlayState::endOfQueue, icons::kRestart},
  };
  // Loading shows its own symbol and the end of the queue a restart symbol; every other state but
  // playing shows play.
  for (auto [state, icon] : play) EXPECT_STREQ(ui::playIconFor(state), icon) << toString(state);

  struct RepeatCase {
    RepeatState state;
    const char* icon;
    bool faint;
  };
  // Only repeat off is faint; both on modes are drawn at full strength.
  const RepeatCase repeat[] = {
      {RepeatState::norepeat, icons::kRepeat, true},
      {RepeatState::repeatAll, icons::kRepeat, false},
      {RepeatState::repeatOne, icons::kRepeatOne, false},
  };
  for (const auto& c : repeat) {
    auto got = ui::repeatIconFor(c.state);
    EXPECT_STREQ(got.name, c.icon) << toString(c.state);
    EXPECT_EQ(got.faint, c.faint) << toString(c.state);
  }

  struct VolumeCase {
    bool muted;
    double volume;
    const char* icon;
  };
  // Muting wins over any volume; unmuted, only exactly 0 shows the silent speaker, and any other
  // level, even 0.02, shows the full one.
  const VolumeCase volume[] = {
      {true, 0.7, icons::kVolumeMuted}, {true, 0.0, icons::kVolumeMuted},
      {false, 0.0, icons::kVolumeZero}, {false, 0.02, icons::kVolumeHigh},
      {false, 1.0, icons::kVolumeHigh},
  };
  for (const auto& c : volume)
    EXPECT_STREQ(ui::volumeIconFor(c.muted, c.volume), c.icon) << c.muted << " " << c.volume;
}

TEST(ScrollingTextTicker, RestsScrollsAndStartsOver) {
  struct Case {
    const char* what;
    int textWidth;
    int available;
    int ticks;
    int offset;
    int restLeft;
  };
  // A 100-px text in 80 px turns after 100 + 20 + 60 = 180 px: 30 steps.
  const Case cases[] = {
      {"fits: never moves", 80, 80, 500, 0, ScrollingTextTicker::kRestTicks},
      {"narrower: never moves", 10, 300, 75, 0, ScrollingTextTicker::kRestTicks},
      {"still resting", 100, 80, 39, 0, 1},
      {"last rest tick", 100, 80, 40, 0, 0},
      {"first step", 100, 80, 41, 6, 0},
      {"ten steps", 100, 80, 50, 60, 0},
      {"one step before the turn", 100, 80, 69, 174, 0},
      {"the turn: back at 0, resting", 100, 80, 70, 0, 40},
      {"resting again", 100, 80, 109, 0, 1},
      {"moving again", 100, 80, 111, 6, 0},
      // 7 + 80 = 87 is no multiple of 6: the step that passes it turns.
      {"overshooting turn", 7, 5, 40 + 15, 0, 40},
      {"just before it", 7, 5, 40 + 14, 84, 0},
  };
  // Each case starts from a fresh reset; the first 40 ticks count the rest down to 0, each later
  // tick moves 6 px, and a step that reaches or passes the period returns to 0 and restarts the
  // rest: tick 50 is ten steps, 60 px.
  for (const auto& c : cases) {
    ScrollingTextTicker ticker;
    ticker.reset(c.textWidth, c.available);
    for (int i = 0; i < c.ticks; ++i) ticker.tick();
    EXPECT_EQ(ticker.offset(), c.offset) << c.what;
    EXPECT_EQ(ticker.restLeft(), c.restLeft) << c.what;
  }
  ScrollingTextTicker ticker;
  ticker.reset(100, 80);
  // 100 + 80 = 180 px for this text.
  EXPECT_EQ(ticker.period(), 180);
  for (int i = 0; i < 60; ++i) ticker.tick();
  // After 60 ticks the text is 20 steps, 120 px, along; a reset drops that progress.
  ticker.reset(100, 80);
  EXPECT_EQ(ticker.offset(), 0) << "a new text starts from the beginning";
  EXPECT_EQ(ticker.restLeft(), 40);
}

class PlaybackPartsTest : public test::UiFixture {};

TEST_F(PlaybackPartsTest, ScrollingTextRunsATimerOnlyWhenItDoesNotFit) {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  auto* fits = Gtk::make_managed<ui::ScrollingText>("Short");
  auto* long_ = Gtk::make_managed<ui::ScrollingText>(
      "A title much too long to be shown in two hundred pixels of width at any font size");
  for (auto* text : {fits, long_}) box->pack_start(*text, false, false);
  show(*box, 200, 100);
  // Whether a text fits is decided from its allocation, so the long one must first have the full
  // 200 px.
  ASSERT_TRUE(pumpUntil([&] { return long_->get_allocated_width() == 200; }));
  EXPECT_LT(fits->textWidth(), 200);
  EXPECT_FALSE(fits->ticker().scrolls());
  EXPECT_FALSE(fits->isScrolling());
  EXPECT_GT(long_->textWidth(), 200);
  EXPECT_TRUE(long_->isScrolling());

  // A new text is measured again at once, without pumping the loop.
  long_->setText("Short too");
  EXPECT_FALSE(long_->isScrolling());
  // Three hundred W characters are far wider than 200 px, and the new text starts from offset 0.
  fits->setText(std::string(300, 'W'));
  EXPECT_TRUE(fits->isScrolling());
  EXPECT_EQ(fits->ticker().offset(), 0);

  fits->hide();
  EXPECT_FALSE(fits->isScrolling()) << "an unmapped text stops its timer";
}

TEST_F(PlaybackPartsTest, VolumeOnFirstStartAndMuteToggling) {
  auto& playback = playbackState->playback();
  // Set beforehand to show that building the control overrides it.
  playback.setVolume(0.3);  // whatever the player had
  ui::VolumeControls volume(context, true);
  EXPECT_DOUBLE_EQ(playback.volume(), 1.0) << "nothing saved: full volume";
  EXPECT_FALSE(volume.isMuted());
  EXPECT_STREQ(volume.iconName(), icons::kVolumeHigh);
  EXPECT_DOUBLE_EQ(volume.slider().get_value(), 1.0);

  // Muting silences the player and saves the mute setting.
  volume.speakerButton().clicked();
  EXPECT_TRUE(volume.isMuted());
  EXPECT_DOUBLE_EQ(playback.volume(), 0.0);
  EXPECT_EQ(config.get(settings::isMuted), true);
  EXPECT_STREQ(volume.iconName(), icons::kVolumeMuted);

  // Unmuting before the volume was ever chosen restores full volume.
  volume.speakerButton().clicked();
  EXPECT_FALSE(volume.isMuted());
  EXPECT_DOUBLE_EQ(playback.volume(), 1.0);
  EXPECT_EQ(config.get(settings::isMuted), false);
  EXPECT_FALSE(config.get(settings::volume).has_value()) << "toggling never saves a volume";
}

TEST_F(PlaybackPartsTest, SavedMuteAndVolumeAreAppliedAndUnmuteRestoresTheSavedVolume) {
  // Saved before the control is built, which reads both settings.
  config.save(settings::volume, 0.4);
  config.save(settings::isMuted, true);
  auto& playback = playbackState->playback();
  ui::VolumeControls volume(context, true);
  EXPECT_TRUE(volume.isMuted());
  EXPECT_DOUBLE_EQ(playback.volume(), 0.0);
  // Muted, the player is silent but the slider still shows the saved level.
  EXPECT_NEAR(volume.slider().get_value(), 0.4, 1e-9) << "the slider shows the saved volume";
  volume.speakerButton().clicked();
  // Unmuting restores the saved 0.4, and the icon follows.
  EXPECT_NEAR(playback.volume(), 0.4, 1e-9);
  EXPECT_STREQ(volume.iconName(), icons::kVolumeHigh);

  // A saved volume of 0 unmutes to silence: the speaker without waves.
  config.save(settings::volume, 0.0);
  config.save(settings::isMuted, false);
  ui::VolumeControls silent(context, true);
  EXPECT_STREQ(silent.iconName(), icons::kVolumeZero);
}

TEST_F(PlaybackPartsTest, AnUnreadableSavedVolumeFallsBackToFull) {
  // Text that cannot be read as either setting; both fall back, to full volume and unmuted.
  config.saveRaw(settings::volume, "loud");
  config.saveRaw(settings::isMuted, "no");
  ui::VolumeControls volume(context, true);
  EXPECT_DOUBLE_EQ(playbackState->playback().volume(), 1.0);
  EXPECT_FALSE(volume.isMuted());
  EXPECT_EQ(config.stored(settings::volume), "loud") << "the setting is left for the user to fix";
}

TEST_F(PlaybackPartsTest, ReleasingTheSliderSetsSavesAndUnmutes) {
  // Starts muted so the release below can be seen to unmute.
  config.save(settings::isMuted, true);
  auto* volume = Gtk::make_managed<ui::VolumeControls>(context, true);
  auto* box = Gtk::make_managed<Gtk::Box>();
  box->pack_start(*volume, false, false);
  show(*box, 400, 100);
  auto& slider = volume->slider();
  // At least 100 px wide, so a click at half its width lands well away from both ends.
  ASSERT_TRUE(pumpUntil([&] { return slider.get_allocated_width() >= 100; }));
  double committed = -1;
  slider.signalCommit.connect([&](double v) { committed = v; });

  clickAt(slider, 0.5, GDK_BUTTON_PRESS);
  ASSERT_TRUE(pumpUntil([&] { return slider.isDragging(); }));
  EXPECT_NE(slider.get_value(), 1.0) << "the thumb jumped to the pointer";
  EXPECT_DOUBLE_EQ(playbackState->playback().volume(), 0.0) << "moving alone changes nothing";
  EXPECT_EQ(config.get(settings::isMuted), true);

  clickAt(slider, 0.5, GDK_BUTTON_RELEASE);
  ASSERT_TRUE(pumpUntil([&] { return committed >= 0; }));
  EXPECT_FALSE(slider.isDragging());
  // A half-width click commits a value near the middle.
  EXPECT_GT(committed, 0.2);
  EXPECT_LT(committed, 0.8);
  // The committed value sits on a whole step: times 50 it has no fraction, as 0.48 × 50 = 24.
  EXPECT_NEAR(std::fmod(committed * ui::VolumeControls::kSliderSteps, 1.0), 0, 1e-6) << "50 steps";
  // Release sets the player's volume, saves it and clears the mute, all to the committed value.
  EXPECT_DOUBLE_EQ(playbackState->playback().volume(), committed);
  EXPECT_EQ(config.get(settings::volume), committed);
  EXPECT_EQ(config.get(settings::isMuted), false);
  EXPECT_FALSE(volume->isMuted());
}

TEST_F(PlaybackPartsTest, SliderShowsOnHoverUnlessAlwaysShown) {
  auto* volume = Gtk::make_managed<ui::VolumeControls>(context, false);
  auto* box = Gtk::make_managed<Gtk::Box>();
  box->pack_start(*volume, false, false);
  show(*box, 400, 100);
  // Built without always showing, the slider starts hidden.
  EXPECT_FALSE(volume->isSliderShown());

  // Synthesizes a crossing event of the given type and detail, delivered straight to the control;
  // the window is referenced since freeing the event drops its reference.
  auto crossing = [&](GdkEventType type, GdkNotifyType detail) {
    GdkEvent* e = gdk_event_new(type);
    e->crossing.window = GDK_WINDOW(g_object_ref(volume->get_window()->gobj()));
    e->crossing.detail = detail;
    e->crossing.mode = GDK_CROSSING_NORMAL;
    // Where the pointer went: off the control (a leave onto the button is
    // told by its detail).
    e->crossing.x_root = e->crossing.y_root = -100;
    gtk_widget_event(GTK_WIDGET(volume->gobj()), e);
    gdk_event_free(e);
  };
  // Entering from outside shows the slider; a leave into a child keeps it; a leave to outside
  // hides it.
  crossing(GDK_ENTER_NOTIFY, GDK_NOTIFY_NONLINEAR);
  EXPECT_TRUE(volume->isSliderShown());
  crossing(GDK_LEAVE_NOTIFY, GDK_NOTIFY_INFERIOR);
  EXPECT_TRUE(volume->isSliderShown()) << "onto the button is still over the control";
  crossing(GDK_LEAVE_NOTIFY, GDK_NOTIFY_NONLINEAR);
  EXPECT_FALSE(volume->isSliderShown());

  volume->setAlwaysShowSlider(true);
  // Always showing wins even with the pointer away.
  EXPECT_TRUE(volume->isSliderShown());
}

// A wheel turned over a slider of a scrolling page scrolls the page; only a
// slider with the keyboard focus takes the wheel.
TEST_F(PlaybackPartsTest, SliderInAScrollingPageTakesTheWheelOnlyWhenFocused) {
  std::vector<double> reported;
  // A slider with 20 as its top value and 5 as its start, whose callback records every reported
  // value.
  auto* slider =
      Gtk::make_managed<ui::DoubleSlider>(20, 5, [&](double v) { reported.push_back(v); });
  slider->set_size_request(300, -1);
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  column->pack_start(*slider, false, false);
  auto* filler = Gtk::make_managed<Gtk::Box>();
  // A 2000-px filler makes the column far taller than the 300-px window, so the page can scroll.
  filler->set_size_request(-1, 2000);
  column->pack_start(*filler, false, false);
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->add(*column);
  show(*scroller, 400, 300);
  settle();

  // The slider's own input window, where the pointer's events arrive.
  GdkWindow* input = nullptr;
  // The slider draws on its parent's GDK window; the child window whose user data is the slider is
  // the one that takes its pointer events.
  for (GList* w = gdk_window_peek_children(slider->get_window()->gobj()); w; w = w->next) {
    gpointer owner = nullptr;
    gdk_window_get_user_data(GDK_WINDOW(w->data), &owner);
    if (owner == slider->gobj()) input = GDK_WINDOW(w->data);
  }
  ASSERT_NE(input, nullptr);
  // A wheel step down over the slider, routed by gtk_main_do_event as a real event would be; the
  // default seat's pointer is attached as its device, as a real wheel event carries one.
  auto wheelDown = [&] {
    GdkEvent* e = gdk_event_new(GDK_SCROLL);
    e->scroll.window = GDK_WINDOW(g_object_ref(input));
    e->scroll.direction = GDK_SCROLL_DOWN;
    e->scroll.send_event = TRUE;
    e->scroll.time = GDK_CURRENT_TIME;
    e->scroll.x = 150;
    e->scroll.y = 5;
    gdk_event_set_device(e, gdk_seat_get_pointer(gdk_display_get_default_seat(
                                gdk_window_get_display(e->scroll.window))));
    gtk_main_do_event(e);
    gdk_event_free(e);
    settle();
  };
  // With no focus anywhere, the wheel passes over the slider to the page.
  window->unset_focus();
  wheelDown();
  EXPECT_DOUBLE_EQ(slider->get_value(), 5) << "the wheel moved a slider it only passed over";
  EXPECT_TRUE(reported.empty());
  EXPECT_GT(scroller->get_vadjustment()->get_value(), 0) << "the page did not scroll";

  // Once focused, the same wheel step goes to the slider.
  slider->grab_focus();
  wheelDown();
  EXPECT_NE(slider->get_value(), 5) << "a focused slider ignores the wheel";
}

TEST_F(PlaybackPartsTest, NumberSliderLabelsWholeNumbersAndReportsOnRelease) {
  std::vector<double> reported;
  auto* slider =
      Gtk::make_managed<ui::DoubleSlider>(20, 5, [&](double v) { reported.push_back(v); });
  slider->set_size_request(300, -1);
  auto* box = Gtk::make_managed<Gtk::Box>();
  box->pack_start(*slider, false, false);
  show(*box, 400, 100);
  EXPECT_DOUBLE_EQ(slider->get_value(), 5);
  // Labels round to the nearest whole number.
  EXPECT_EQ(ui::DoubleSlider::label(4.4), "4");
  EXPECT_EQ(ui::DoubleSlider::label(4.6), "5");

  // Three quarters of 300 px lands past the middle of the 0 to 20 range.
  clickAt(*slider, 0.75, GDK_BUTTON_PRESS);
  ASSERT_TRUE(pumpUntil([&] { return slider->isDragging(); }));
  EXPECT_TRUE(slider->get_draw_value()) << "the label shows while dragging";
  EXPECT_TRUE(reported.empty());
  clickAt(*slider, 0.75, GDK_BUTTON_RELEASE);
  ASSERT_TRUE(pumpUntil([&] { return !reported.empty(); }));
  EXPECT_FALSE(slider->get_draw_value());
  ASSERT_EQ(reported.size(), 1u);
  // One report per release, and always a whole number.
  EXPECT_EQ(reported[0], std::round(reported[0])) << "one step per unit";
  EXPECT_GT(reported[0], 10);
  EXPECT_LE(reported[0], 20);
}

TEST_F(PlaybackPartsTest, PanelsOpenWhereTheButtonWasClickedInWindowCoordinates) {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  auto* button = Gtk::make_managed<Gtk::Button>("Equalizer");
  // Placed at the bottom right, away from the window's origin, so wrong coordinates would show.
  button->set_halign(Gtk::ALIGN_END);
  button->set_valign(Gtk::ALIGN_END);
  button->set_margin_end(40);
  button->set_margin_bottom(30);
  box->pack_end(*button, true, true);
  show(*box, 500, 300);
  std::optional<std::pair<double, double>> clicked;
  // The point is taken inside the click handler, while the event that caused the click is still
  // current.
  button->signal_clicked().connect([&] { clicked = ui::pointInWindow(*button); });

  int x = 0, y = 0;
  // A point 5 px right and 7 px down inside the button, in window coordinates.
  button->translate_coordinates(*window, 5, 7, x, y);
  ASSERT_GT(x, 300);
  ASSERT_GT(y, 200);
  for (auto type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE})
    gdk_test_simulate_button(window->get_window()->gobj(), x, y, 1, GdkModifierType(0), type);
  ASSERT_TRUE(pumpUntil([&] { return clicked.has_value(); }));
  // A pointer click reports the pointer's own position in the window.
  EXPECT_EQ(clicked->first, x);
  EXPECT_EQ(clicked->second, y);

  // From the keyboard there is no pointer: the middle of the button.
  clicked.reset();
  // Calling clicked() sends no pointer event, so the button's centre is reported.
  button->clicked();
  ASSERT_TRUE(clicked.has_value());
  int cx = 0, cy = 0;
  button->translate_coordinates(*window, button->get_allocated_width() / 2,
                                button->get_allocated_height() / 2, cx, cy);
  EXPECT_EQ(clicked->first, cx);
  EXPECT_EQ(clicked->second, cy);
}

}  // namespace
}  // namespace tw
