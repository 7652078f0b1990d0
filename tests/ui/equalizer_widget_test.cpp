// The equalizer screen over the real 10-band equalizer of the audio engine.
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/dialog.h>
#include <gtkmm/label.h>
#include <gtkmm/scale.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/log/logger.h"
#include "input/selection_state.h"
#include "library/cache/thumbnail_cache.h"
#include "playback/equalizer/equalizer_control.h"
#include "playback/gst/gst_audio_player.h"
#include "state/app_state.h"
#include "state/playback_state.h"
#include "support/temp_dir.h"
#include "ui/equalizer/equalizer_widget.h"
#include "ui/inputs/checkbox_input.h"
#include "ui/inputs/select_input.h"
#include "ui/theme/theme_css.h"
#include "ui/ui_fixture.h"

namespace tw::ui {
namespace {

using test::UiFixture;

// The gains in dB that the Rock preset is expected to set, one per band from lowest to highest.
const std::vector<double> kRock = {8, 4, -5, -8, -3, 4, 8, 11, 11, 11};

// Returns the preset's position in kAllEqPresets, which is also its row in the preset selector; it
// falls back to 0 when the preset is not found.
size_t presetIndex(EqPreset preset) {
  for (size_t i = 0; i < std::size(kAllEqPresets); ++i)
    if (kAllEqPresets[i] == preset) return i;
  return 0;
}

// The primary button going down or up at (x, y) of `widget`, through the
// window system.
void pointerButton(Gtk::Widget& widget, int x, int y, GdkEventType type) {
  // gdk_test_simulate_button takes coordinates in the toplevel's window, so the point is
  // translated first; an ASSERT failing in this void helper returns only from the helper, not from
  // the test.
  auto* toplevel = widget.get_toplevel();
  int tx = 0, ty = 0;
  ASSERT_TRUE(widget.translate_coordinates(*toplevel, x, y, tx, ty));
  ASSERT_TRUE(gdk_test_simulate_button(toplevel->get_window()->gobj(), tx, ty, 1,
                                       GdkModifierType(0), type));
}

class EqualizerWidgetTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // The settings may already be filled from earlier use; they are configured only when empty,
    // and then the 10-band layout every test relies on is required.
    if (eq().eqSettings().empty()) {
      auto configuring = eq().initEqSettingsAsync();
      runUntilDone(configuring);
    }
    ASSERT_EQ(eq().eqSettings()["numBands"], 10);
  }
  void TearDown() override {
    // Teardown closes any panel a test left open and stops the file logging that
    // UnknownBandCountIsLogged turns on.
    closeEqualizerPanel();
    Logger::setLogFilePath(std::nullopt);
    UiFixture::TearDown();
  }

  EqualizerControl& eq() { return appState->equalizer(); }

  std::vector<double> bandGains() {
    std::vector<double> gains;
    // These are the gains as held in the equalizer's settings json.
    for (const auto& band : eq().eqSettings()["bands"]) gains.push_back(band["gain"].get<double>());
    return gains;
  }
  std::vector<double> savedGains() {
    std::vector<double> gains;
    // These are the gains as stored in the config, one key per band.
    for (int i = 0; i < 10; ++i) gains.push_back(config.value(settings::eqGains.at(i)));
    return gains;
  }
  // What the engine's equalizer element applies now.
  std::vector<double> appliedGains() {
    // The reference cast throws std::bad_cast if the engine is not a GstAudioPlayer.
    return dynamic_cast<GstAudioPlayer&>(playbackState->playback().equalizer())
        .appliedEqualizerGains();
  }

  // Off is flat (the engine may keep a hair of gain on one band).
  bool appliesFlat() {
    auto gains = appliedGains();
    // Flat means exactly 10 applied bands, each within 0.01 dB of zero.
    return gains.size() == 10 &&
           std::all_of(gains.begin(), gains.end(), [](double g) { return std::abs(g) < 0.01; });
  }

  void choose(EqPreset preset) {
    // The preset is chosen through the control rather than the widget, so the widget is built with
    // it already set.
    auto choosing = eq().choosePresetAsync(preset);
    runUntilDone(choosing);
  }

  EqualizerWidget& showWidget() {
    auto* widget = Gtk::make_managed<EqualizerWidget>(context);
    show(*widget, 700, 450);
    return *widget;
  }
};

TEST(EqualizerTexts, FrequenciesGainsAndSizes) {
  struct HzCase {
    double hz;
    const char* text;
  };
  // toHzString rounds to whole Hz below 1000 (62.5 gives 63, 999.4 gives 999) and to whole kHz
  // from 1000 on (1500 gives 2 K), ending in a space or K.
  for (auto [hz, text] :
       {HzCase{32, "32 "}, HzCase{125, "125 "}, HzCase{999.4, "999 "}, HzCase{62.5, "63 "},
        HzCase{1000, "1 K"}, HzCase{1500, "2 K"}, HzCase{16000, "16 K"}})
    EXPECT_EQ(toHzString(hz), text) << hz;

  struct GainCase {
    double gain;
    const char* text;
  };
  // toGainString prints one decimal place, and -0.04 prints as 0.0 dB with no minus sign.
  for (auto [gain, text] :
       {GainCase{-7, "-7.0 dB"}, GainCase{0, "0.0 dB"}, GainCase{-0.04, "0.0 dB"},
        GainCase{11.96, "12.0 dB"}, GainCase{3.25, "3.2 dB"}})
    EXPECT_EQ(toGainString(gain), text) << gain;

  struct SizeCase {
    std::optional<int> bands;
    std::pair<int, int> size;
  };
  // The width grows by 52 px per band from 296 at 5 bands (8 bands give 452, 10 give 556); the
  // height stays 400, and an unknown count gives 400×400.
  for (const auto& c : {SizeCase{10, {556, 400}}, SizeCase{5, {296, 400}}, SizeCase{8, {452, 400}},
                        SizeCase{std::nullopt, {400, 400}}})
    EXPECT_EQ(calcEqSizes(c.bands), c.size);
}

TEST(EqualizerTexts, PanelSitsAboveTheClick) {
  struct Case {
    double clickY;
    std::pair<int, int> size;
    int top;
  };
  // The top is the click y minus the panel height minus 30, clamped at 0: 560 - 400 - 30 = 130,
  // both 430 and 300 give 0, and 700.6 - 430 = 270.6 rounds to 271.
  for (const auto& c : {Case{560, {556, 400}, 130}, Case{430, {556, 400}, 0},
                        Case{300, {556, 400}, 0}, Case{700.6, {296, 400}, 271}}) {
    auto placement = placeEqualizerPanel(c.clickY, c.size);
    EXPECT_EQ(placement.top, c.top) << c.clickY;
    EXPECT_EQ(placement.width, c.size.first);
    EXPECT_EQ(placement.height, c.size.second);
  }
}

TEST_F(EqualizerWidgetTest, UnknownBandCountIsLogged) {
  // Logging goes to a file in the test directory so the null-band-count message can be read back.
  Logger::setLogFilePath((dir / "log.txt").string());
  EXPECT_EQ(calcEqSizes(std::nullopt), std::make_pair(400, 400));
  EXPECT_NE(test::readFile(dir / "log.txt").find("calcEqSizes(): numBands is null"),
            std::string::npos);
}

TEST_F(EqualizerWidgetTest, FlatBandsShowCustomAndChoosingRockSetsAndSavesTheTable) {
  auto& widget = showWidget();
  ASSERT_FALSE(widget.isErrored());
  ASSERT_NE(widget.presetSelector(), nullptr);
  // Flat gains match no named preset, so the selector shows Custom.
  EXPECT_EQ(widget.presetSelector()->text(), "Custom");
  ASSERT_EQ(widget.sliders().size(), 10u);
  std::vector<std::string> frequencies, gains;
  for (auto* slider : widget.sliders()) {
    frequencies.push_back(slider->frequencyText());
    gains.push_back(slider->gainText());
    // Every slider gets the same fixed width, whatever the band.
    EXPECT_EQ(slider->get_allocated_width(), kEqSliderWidth);
  }
  EXPECT_EQ(frequencies, (std::vector<std::string>{"32 ", "64 ", "125 ", "250 ", "500 ", "1 K",
                                                   "2 K", "4 K", "8 K", "16 K"}));
  EXPECT_EQ(gains, std::vector<std::string>(10, "0.0 dB"));

  // The click picks Rock's row in the selector list; the text updates asynchronously, so the test
  // waits for it.
  widget.presetSelector()->entryButton(presetIndex(EqPreset::rock)).clicked();
  ASSERT_TRUE(pumpUntil([&] { return widget.presetSelector()->text() == "Rock"; }));
  EXPECT_EQ(bandGains(), kRock);
  EXPECT_EQ(savedGains(), kRock);
  // A key for the tenth band in the config file on disk shows the table was written out, not only
  // held in memory.
  EXPECT_NE(test::readFile(config.configFilepath()).find("\"EQ.gain-9\""), std::string::npos);
  for (size_t i = 0; i < kRock.size(); ++i) {
    EXPECT_EQ(widget.sliders()[i]->shownGain(), kRock[i]);
    EXPECT_EQ(widget.sliders()[i]->gainText(), toGainString(kRock[i]));
  }
}

// The preset list opens below or above its selector, wherever the selector
// sits in the window, never beside it.
TEST_F(EqualizerWidgetTest, PresetListOpensBelowOrAboveItsSelector) {
  auto& widget = showWidget();
  // Each window height places the selector differently relative to the window edges, so the list
  // has to choose between opening below and above.
  for (const int height : {450, 300, 700}) {
    window->resize(700, height);
    settle(std::chrono::milliseconds(200));
    auto* selector = widget.presetSelector();
    ASSERT_NE(selector, nullptr);
    selector->clicked();
    auto* list = selector->get_popover();
    ASSERT_TRUE(pumpUntil([&] { return list->get_mapped(); })) << height;
    settle(std::chrono::milliseconds(200));
    int sx = 0, sy = 0, lx = 0, ly = 0;
    ASSERT_TRUE(selector->translate_coordinates(*window, 0, 0, sx, sy));
    ASSERT_TRUE(list->translate_coordinates(*window, 0, 0, lx, ly));
    const int selectorBottom = sy + selector->get_allocated_height();
    const int listBottom = ly + list->get_allocated_height();
    // The check allows up to 4 px of overlap with the selector on either side.
    EXPECT_TRUE(ly >= selectorBottom - 4 || listBottom <= sy + 4)
        << "window height " << height << ": the list spans " << ly << ".." << listBottom
        << ", the selector " << sy << ".." << selectorBottom;
    EXPECT_LE(listBottom, window->get_height()) << height;
    EXPECT_GE(ly, 0) << height;
    selector->closeList();
    settle();
  }
}

TEST_F(EqualizerWidgetTest, MovingABandOfRockSetsItOnReleaseAndGivesCustom) {
  choose(EqPreset::rock);
  auto& widget = showWidget();
  ASSERT_EQ(widget.presetSelector()->text(), "Rock");
  // The test edits band 3, whose Rock gain is -8.
  EqSlider& slider = *widget.sliders()[3];
  Gtk::Scale& scale = slider.scale();

  // The press lands at the centre of the scale.
  const int x = scale.get_allocated_width() / 2, y = scale.get_allocated_height() / 2;
  pointerButton(scale, x, y, GDK_BUTTON_PRESS);
  ASSERT_TRUE(pumpUntil([&] { return slider.isDragging(); }));
  scale.set_value(2.0);  // the pointer moving
  EXPECT_EQ(slider.gainText(), "2.0 dB");
  // Nothing is set while the slider moves.
  EXPECT_EQ(bandGains(), kRock);
  EXPECT_EQ(savedGains(), kRock);
  EXPECT_EQ(widget.presetSelector()->text(), "Rock");

  pointerButton(scale, x, y, GDK_BUTTON_RELEASE);
  ASSERT_TRUE(pumpUntil([&] { return !slider.isDragging(); }));
  // The value after release is read back from the slider instead of being assumed, but it must
  // differ from Rock's value for this band.
  const double released = slider.shownGain();
  ASSERT_NE(released, kRock[3]);
  auto expected = kRock;
  expected[3] = released;
  EXPECT_EQ(bandGains(), expected);
  EXPECT_EQ(savedGains(), expected);
  EXPECT_EQ(slider.gainText(), toGainString(released));
  // After any edited band the gains match no preset, so the selector falls back to Custom.
  EXPECT_TRUE(pumpUntil([&] { return widget.presetSelector()->text() == "Custom"; }));

  // Keys and the wheel have no release: their change is set at once.
  widget.sliders()[0]->scale().set_value(-3.0);
  expected[0] = -3.0;
  EXPECT_EQ(bandGains(), expected);
  EXPECT_EQ(savedGains(), expected);
}

TEST_F(EqualizerWidgetTest, CheckBoxSwitchesTheEngineEqualizer) {
  // Rock is chosen while the equalizer is disabled, so the checkbox starts unchecked and the
  // engine applies flat gains.
  choose(EqPreset::rock);
  auto& widget = showWidget();
  ASSERT_NE(widget.enabledCheckbox(), nullptr);
  EXPECT_FALSE(widget.enabledCheckbox()->value());
  EXPECT_TRUE(appliesFlat());

  // The toggle goes through the config, and once it is enabled the engine applies exactly the Rock
  // table.
  widget.enabledCheckbox()->checkButton()->clicked();
  ASSERT_TRUE(pumpUntil([&] { return config.get(settings::isEqEnabled) == true; }));
  EXPECT_TRUE(widget.enabledCheckbox()->value());
  EXPECT_EQ(eq().eqSettings()["isEnabled"], true);
  EXPECT_EQ(appliedGains(), kRock);

  widget.enabledCheckbox()->checkButton()->clicked();
  ASSERT_TRUE(pumpUntil([&] { return config.get(settings::isEqEnabled) == false; }));
  EXPECT_TRUE(appliesFlat());
}

TEST_F(EqualizerWidgetTest, FailedConfigurationShowsTheErrorText) {
  // An engine that is gone cannot be configured: the settings stay empty.
  playbackState->playback().dispose();
  auto configuring = eq().initEqSettingsAsync();
  runUntilDone(configuring);
  ASSERT_TRUE(eq().eqSettings().empty());

  auto& widget = showWidget();
  EXPECT_TRUE(widget.isErrored());
  EXPECT_EQ(widget.presetSelector(), nullptr);
  EXPECT_TRUE(widget.sliders().empty());
  std::vector<Gtk::Label*> labels;
  // Every child of every container is walked; finding exactly one label shows the error text has
  // replaced all the controls.
  std::function<void(Gtk::Widget&)> walk = [&](Gtk::Widget& w) {
    if (auto* label = dynamic_cast<Gtk::Label*>(&w)) labels.push_back(label);
    if (auto* container = dynamic_cast<Gtk::Container*>(&w))
      for (auto* child : container->get_children()) walk(*child);
  };
  walk(widget);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->get_text(), "Equalizer widget errored");
}

TEST_F(EqualizerWidgetTest, PanelFloatsAboveTheClickAndClosesOnAClickOutside) {
  show(*Gtk::make_managed<Gtk::Box>(), 1024, 600);
  // The panel floats in a 1024×600 window for a click at (900, 560).
  showEqualizerPanel(context, 900, 560);
  ASSERT_TRUE(isEqualizerPanelOpen());
  Gtk::Widget* card = equalizerPanelCard();
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return card->get_mapped() && card->get_allocated_height() > 1; }));
  int left = 0, top = 0;
  ASSERT_TRUE(card->translate_coordinates(*window, 0, 0, left, top));
  EXPECT_EQ(card->get_allocated_width(), 556);
  EXPECT_EQ(card->get_allocated_height(), 400);
  // The card's right edge sits kEqPanelRightGap in from the window's right edge, and its bottom
  // sits kEqPanelAboveClick above the click's y.
  EXPECT_EQ(left + card->get_allocated_width(), window->get_allocated_width() - kEqPanelRightGap);
  EXPECT_EQ(top + card->get_allocated_height(), 560 - kEqPanelAboveClick);

  // A click inside (on the card's edge, away from the controls) keeps it.
  pointerButton(*card, 2, 2, GDK_BUTTON_PRESS);
  pointerButton(*card, 2, 2, GDK_BUTTON_RELEASE);
  settle();
  EXPECT_TRUE(isEqualizerPanelOpen());

  // A click at (40, 40) of the window lies outside the card, so it closes the panel and removes
  // the card.
  pointerButton(*window, 40, 40, GDK_BUTTON_PRESS);
  pointerButton(*window, 40, 40, GDK_BUTTON_RELEASE);
  EXPECT_TRUE(pumpUntil([] { return !isEqualizerPanelOpen(); }));
  EXPECT_EQ(equalizerPanelCard(), nullptr);
}

TEST_F(EqualizerWidgetTest, DialogHoldsTheScreenUntilClosed) {
  show(*Gtk::make_managed<Gtk::Box>(), 1024, 600);
  showEqualizerDialog(context);
  Gtk::Dialog* dialog = nullptr;
  // The dialog is looked up among all toplevels until a mapped one appears; if several match, the
  // last one wins.
  ASSERT_TRUE(pumpUntil([&] {
    for (auto* w : Gtk::Window::list_toplevels())
      if (auto* d = dynamic_cast<Gtk::Dialog*>(w); d && d->get_mapped()) dialog = d;
    return dialog != nullptr;
  }));
  EXPECT_TRUE(dialog->get_style_context()->has_class("tw-popup"));
  EXPECT_EQ(dialog->get_transient_for(), window.get());
  int width = 0, height = 0;
  dialog->get_default_size(width, height);
  // The dialog's default size is the 10-band size, 556×400.
  EXPECT_EQ(std::make_pair(width, height), calcEqSizes(10));
  std::vector<Gtk::Widget*> children = dialog->get_content_area()->get_children();
  ASSERT_FALSE(children.empty());
  EXPECT_NE(dynamic_cast<EqualizerWidget*>(children.front()), nullptr);

  dialog->close();
  // The dialog counts as closed once no Dialog toplevel is visible.
  EXPECT_TRUE(pumpUntil([] {
    for (auto* w : Gtk::Window::list_toplevels())
      if (dynamic_cast<Gtk::Dialog*>(w) && w->get_visible()) return false;
    return true;
  }));
}

}  // namespace
}  // namespace tw::ui
