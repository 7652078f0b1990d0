#pragma once
// The equalizer screen: on/off, the preset, one vertical slider per band.
// It acts only through the application's EqualizerControl; a slider sets its
// band when released, not while it moves.

#include <gtkmm/box.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/async/lifetime.h"
#include "core/async/task.h"
#include "playback/equalizer/eq_presets.h"
#include "ui/observe.h"
#include "ui/ui_context.h"

namespace Gtk {
class Label;
class Scale;
class Widget;
}  // namespace Gtk

namespace tw::ui {

class CheckboxInput;
class SelectInput;

inline constexpr int kEqSliderWidth = 52;

// 125 → "125 ", 16000 → "16 K": whole numbers, thousands from 1000 up.
std::string toHzString(double hz);
// -7 → "-7.0 dB".
std::string toGainString(double gain);
// (width, height) of the screen: band count × 52 + 36 wide (400 when the
// count is unknown, which is logged as an error), 400 high.
std::pair<int, int> calcEqSizes(std::optional<int> numBands);

// One band: its gain on top, the slider, its frequency below.
class EqSlider : public Gtk::Box {
 public:
  using OnCommit = std::function<void(int band, double gain)>;

  EqSlider(int band, double lowest, double highest, double gain, double frequency,
           OnCommit onCommit);

  // The band's gain as the equalizer has it; no commit.
  void setGain(double gain);
  double shownGain() const;
  std::string gainText() const;
  std::string frequencyText() const;
  bool isDragging() const { return dragging_; }
  Gtk::Scale& scale() { return *scale_; }

 private:
  void commit();

  int band_;
  OnCommit onCommit_;
  Gtk::Label* gainLabel_ = nullptr;
  Gtk::Label* frequencyLabel_ = nullptr;
  Gtk::Scale* scale_ = nullptr;
  double committed_ = 0;
  bool dragging_ = false;
  bool updating_ = false;
};

class EqualizerWidget : public Gtk::Box {
 public:
  explicit EqualizerWidget(UiContext& context);
  ~EqualizerWidget() override;

  // Shows the error text: the equalizer could not be configured.
  bool isErrored() const { return errored_; }
  // Null while errored.
  CheckboxInput* enabledCheckbox() { return enabled_; }
  // Null while errored and for band counts without presets.
  SelectInput* presetSelector() { return presets_; }
  const std::vector<EqSlider*>& sliders() const { return sliders_; }

 private:
  void build();
  void refresh();
  void commitBand(int band, double gain);
  void choosePreset(EqPreset preset);
  // Runs `then` once `operation` is over, if this widget still exists.
  void after(Task<void> operation, std::function<void()> then);

  bool errored_ = false;
  Gtk::Widget* body_ = nullptr;
  CheckboxInput* enabled_ = nullptr;
  SelectInput* presets_ = nullptr;
  std::vector<EqSlider*> sliders_;
  // Work that outlives the widget checks this before touching it.
  UiContext& context_;
  Lifetime lifetime_;
  Subscription appStateSub_;
};

// A dialog holding the screen (the narrow playback page).
void showEqualizerDialog(UiContext& context);

// Where the floating panel goes in the window: its top, and its right edge
// kEqPanelRightGap from the window's right.
struct EqPanelPlacement {
  int top = 0;
  int width = 0;
  int height = 0;
};
inline constexpr int kEqPanelRightGap = 8;
inline constexpr int kEqPanelAboveClick = 30;
EqPanelPlacement placeEqualizerPanel(double clickY, std::pair<int, int> size);

// A floating panel over the window (the wide bottom bar); the click point is
// in window coordinates. A click outside the panel closes it.
void showEqualizerPanel(UiContext& context, double clickX, double clickY);
void closeEqualizerPanel();
bool isEqualizerPanelOpen();
// The panel's card, null when closed.
Gtk::Widget* equalizerPanelCard();

}  // namespace tw::ui
