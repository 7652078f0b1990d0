/*
 * Builds the equalizer screen from the JSON settings held by the application's equalizer control,
 * and shows it in a dialog or a floating panel. `EqualizerWidget` rebuilds its whole body when the
 * settings turn empty or non-empty. After each band or preset operation it refreshes its sliders,
 * preset and switch from the settings. `EqSlider` reports a band's gain through its commit
 * callback: once per drag, on release, or at once for key and wheel changes. Engine calls run
 * detached through `after`, and the follow-up is skipped once the widget's lifetime token has
 * lapsed; the open panel is tracked through one static pointer.
 */
#include "ui/equalizer/equalizer_widget.h"

#include <glibmm/main.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/dialog.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>
#include <gtkmm/overlay.h>
#include <gtkmm/scale.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/window.h>

#include <cmath>
#include <cstdio>

#include "core/log/logger.h"
#include "core/texts/lang.h"
#include "playback/equalizer/equalizer_control.h"
#include "state/app_state.h"
#include "ui/inputs/checkbox_input.h"
#include "ui/inputs/select_input.h"
#include "ui/ui_context.h"
#include "ui/widget_utils.h"

namespace tw::ui {

namespace {

EqualizerControl& equalizer(UiContext& context) {
  return context.appState->equalizer();
}

// A field of the settings; null when it is missing.
const EqualizerControl::Json& field(const EqualizerControl::Json& settings, const char* key) {
  // A shared null value stands for any missing key and outlives every caller, so callers can test
  // types without checking for absence first.
  static const EqualizerControl::Json kMissing;
  auto it = settings.find(key);
  return it == settings.end() ? kMissing : *it;
}

std::optional<int> bandCount(UiContext& context) {
  const auto& numBands = field(equalizer(context).eqSettings(), "numBands");
  // A count that is absent or not an integer yields no value, and each caller picks its own
  // fallback.
  if (!numBands.is_number_integer()) return std::nullopt;
  return numBands.get<int>();
}

std::string wholeNumber(double value) {
  // Halves round away from zero, as people write them.
  return std::to_string(static_cast<long long>(std::llround(value)));
}

std::optional<EqPreset> presetByName(const std::string& name) {
  for (EqPreset preset : kAllEqPresets)
    if (toString(preset) == name) return preset;
  return std::nullopt;
}

// Awaits `operation` (logging its failure) and runs `next` if its widget still
// exists: a dialog may close while the engine works.
Task<void> thenIfAliveAsync(Task<void> operation, LifetimeToken alive, std::function<void()> next) {
  // A `std::exception` from the operation is logged, not rethrown, so `next` still runs while the
  // widget lives; an exception whose message is empty is not logged.
  std::string failure;
  try {
    co_await operation;
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (!failure.empty()) gLogger.error("Equalizer: " + failure);
  // The token is tested before `next`, so nothing touches a widget that is already gone.
  if (alive) next();
}

}  // namespace

std::string toHzString(double hz) {
  // Example: 16000 gives "16 K", and 1500 gives llround(1.5) = 2, so "2 K".
  if (hz >= 1000) return wholeNumber(hz / 1000) + " K";
  return wholeNumber(hz) + " ";
}

std::string toGainString(double gain) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", gain);
  std::string out = text;
  // `snprintf` prints small negatives such as -0.04 as "-0.0"; these are shown as zero.
  if (out == "-0.0") out = "0.0";
  return out + " dB";
}

std::pair<int, int> calcEqSizes(std::optional<int> numBands) {
  constexpr int kHeight = 400;
  if (!numBands) {
    gLogger.error("calcEqSizes(): numBands is null");
    return {400, kHeight};
  }
  // Example: 10 bands give 10 × 52 + 36 = 556 wide.
  return {*numBands * kEqSliderWidth + 32 + 4, kHeight};
}

// ---- EqSlider ---------------------------------------------------------------

EqSlider::EqSlider(int band, double lowest, double highest, double gain, double frequency,
                   OnCommit onCommit)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 4),
      band_(band),
      onCommit_(std::move(onCommit)),
      committed_(gain) {
  // The width request gives every band the same 52-pixel column that `calcEqSizes` counts per
  // band.
  set_size_request(kEqSliderWidth, -1);
  gainLabel_ = Gtk::make_managed<Gtk::Label>();
  gainLabel_->get_style_context()->add_class("tw-small");
  pack_start(*gainLabel_, false, false);

  scale_ = Gtk::make_managed<Gtk::Scale>(Gtk::ORIENTATION_VERTICAL);
  scale_->set_range(lowest, highest);
  scale_->set_increments(0.1, 1);
  scale_->set_round_digits(1);
  scale_->set_draw_value(false);
  scale_->set_inverted(true);  // the highest gain on top
  scale_->set_halign(Gtk::ALIGN_CENTER);
  scale_->set_vexpand(true);
  updating_ = true;
  scale_->set_value(gain);
  updating_ = false;
  // The label is read back from the scale rather than from `gain`, so it shows the value after
  // clamping to the range.
  gainLabel_->set_text(toGainString(scale_->get_value()));
  scale_->signal_value_changed().connect([this] {
    gainLabel_->set_text(toGainString(scale_->get_value()));
    // Keys and the wheel have no release: they set the band at once.
    if (!updating_ && !dragging_) commit();
  });
  // The `false` argument connects this before the default handler, so `dragging_` is set before
  // the scale moves; returning false lets the scale still handle the press.
  scale_->signal_button_press_event().connect(
      [this](GdkEventButton*) {
        dragging_ = true;
        return false;
      },
      false);
  scale_->signal_button_release_event().connect(
      [this](GdkEventButton*) {
        // A release with no tracked press is ignored.
        if (!dragging_) return false;
        dragging_ = false;
        commit();
        return false;
      },
      false);
  pack_start(*scale_, true, true);

  frequencyLabel_ = Gtk::make_managed<Gtk::Label>(toHzString(frequency));
  frequencyLabel_->get_style_context()->add_class("tw-small");
  pack_start(*frequencyLabel_, false, false);
}

void EqSlider::setGain(double gain) {
  committed_ = gain;
  // `committed_` still takes the engine's value, so a release that lands on that value sends
  // nothing.
  if (dragging_) return;  // the user's hand wins until release
  updating_ = true;
  scale_->set_value(gain);
  updating_ = false;
  gainLabel_->set_text(toGainString(scale_->get_value()));
}

double EqSlider::shownGain() const {
  return scale_->get_value();
}

std::string EqSlider::gainText() const {
  return gainLabel_->get_text();
}

std::string EqSlider::frequencyText() const {
  return frequencyLabel_->get_text();
}

void EqSlider::commit() {
  const double gain = scale_->get_value();
  // Equal values are skipped, so a click that does not move the slider, or a value set through
  // `setGain`, commits nothing.
  if (gain == committed_) return;
  committed_ = gain;
  if (onCommit_) onCommit_(band_, gain);
}

// ---- EqualizerWidget --------------------------------------------------------

EqualizerWidget::EqualizerWidget(UiContext& context)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0), context_(context) {
  set_border_width(8);
  build();
  // Opened before the start-up configuration ended (or it was redone): show
  // the outcome once it changes.
  appStateSub_ = Subscription(*context_.appState, [this] {
    // The widget rebuilds only when the emptiness of the settings no longer matches what the body
    // shows; other changes leave it as it is.
    if (equalizer(context_).eqSettings().empty() != errored_) build();
  });
}

EqualizerWidget::~EqualizerWidget() = default;

void EqualizerWidget::build() {
  // The old body is discarded, and the cached child pointers are cleared with it, since they
  // pointed into that body.
  if (body_) {
    discard(*this, body_);
    body_ = nullptr;
  }
  enabled_ = nullptr;
  presets_ = nullptr;
  sliders_.clear();

  const auto& settings = equalizer(context_).eqSettings();
  // Empty settings mean the equalizer could not be configured, and the body then holds only the
  // error text.
  errored_ = settings.empty();
  auto* body = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
  body_ = body;
  pack_start(*body, true, true);
  if (errored_) {
    auto* label = Gtk::make_managed<Gtk::Label>(lang().Equalizer_widget_errored);
    label->get_style_context()->add_class("tw-error");
    label->set_line_wrap(true);
    body->pack_start(*label, true, true);
    body->show_all();
    return;
  }

  auto* titleRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  auto* title = Gtk::make_managed<Gtk::Label>(lang().Equalizer);
  title->set_xalign(0);
  title->get_style_context()->add_class("tw-headline");
  titleRow->pack_start(*title, true, true);
  CheckboxInputOptions enabledOptions;
  enabledOptions.initial = settings.value("isEnabled", false);
  // A switch change goes to the engine with no follow-up refresh.
  enabledOptions.onChanged = [this](bool enabled) {
    after(equalizer(context_).setEnabledAsync(enabled), [] {});
    return true;
  };
  enabled_ = Gtk::make_managed<CheckboxInput>(std::move(enabledOptions));
  enabled_->checkButton()->set_tooltip_text(lang().Equalizer);
  titleRow->pack_end(*enabled_, false, false);
  body->pack_start(*titleRow, false, false);

  const int numBands = bandCount(context_).value_or(0);
  // Presets are offered only for 10 or 5 bands; any other count, including an unknown one taken as
  // 0, shows no selector.
  if (numBands == 10 || numBands == 5) {
    SelectInputOptions presetOptions;
    for (EqPreset preset : kAllEqPresets)
      presetOptions.elements.push_back(
          {std::string(toString(preset)), displayName(preset, lang())});
    // A set of band gains that matches no preset shows as custom.
    presetOptions.initial =
        std::string(toString(equalizer(context_).findPreset().value_or(EqPreset::custom)));
    presetOptions.isDense = true;
    presetOptions.onSelect = [this](const InputValue& value) {
      if (auto preset = presetByName(inputValueText(value))) choosePreset(*preset);
    };
    presets_ = Gtk::make_managed<SelectInput>(std::move(presetOptions));
    body->pack_start(*presets_, false, false);
  }

  const auto& limits = field(settings, "limits");
  // The gain limits must be a two-number array; otherwise no sliders are built and the limits are
  // logged as a warning.
  const bool haveLimits = limits.is_object() && limits.contains("gain") &&
                          limits["gain"].is_array() && limits["gain"].size() == 2 &&
                          limits["gain"][0].is_number() && limits["gain"][1].is_number();
  if (haveLimits) {
    const double lowest = limits["gain"][0].get<double>(),
                 highest = limits["gain"][1].get<double>();
    auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
    scroller->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
    scroller->set_vexpand(true);
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    const auto& bands = field(settings, "bands");
    // Each band's index becomes its slider's band number; a missing gain or frequency defaults to
    // 0.
    for (size_t i = 0; bands.is_array() && i < bands.size(); ++i) {
      auto* slider = Gtk::make_managed<EqSlider>(
          int(i), lowest, highest, bands[i].value("gain", 0.0), bands[i].value("frequency", 0.0),
          [this](int band, double gain) { commitBand(band, gain); });
      sliders_.push_back(slider);
      row->pack_start(*slider, false, false);
    }
    scroller->add(*row);
    body->pack_start(*scroller, true, true);
  } else {
    gLogger.warn("Equalizer: no gain limits, bands hidden: " + toText(limits));
  }
  body->show_all();
}

void EqualizerWidget::refresh() {
  // There is nothing to refresh while the error text shows or after the settings have turned
  // empty; the subscription rebuilds in that case.
  if (errored_ || equalizer(context_).eqSettings().empty()) return;
  const auto& settings = equalizer(context_).eqSettings();
  const auto& bands = field(settings, "bands");
  // Sliders and bands are walked only up to the shorter of the two counts.
  for (size_t i = 0; bands.is_array() && i < sliders_.size() && i < bands.size(); ++i)
    sliders_[i]->setGain(bands[i].value("gain", 0.0));
  if (presets_)
    presets_->setValue(
        std::string(toString(equalizer(context_).findPreset().value_or(EqPreset::custom))));
  if (enabled_) enabled_->setInitial(settings.value("isEnabled", false));
}

void EqualizerWidget::commitBand(int band, double gain) {
  gLogger.log("Equalizer: band " + std::to_string(band) + " = " + toText(gain));
  // Once the engine has taken the gain, `refresh` reads the settings back, which may also switch
  // the preset shown to custom.
  after(equalizer(context_).setBandGainAsync(band, gain), [this] { refresh(); });
}

void EqualizerWidget::choosePreset(EqPreset preset) {
  gLogger.log("Equalizer: preset " + std::string(toString(preset)));
  after(equalizer(context_).choosePresetAsync(preset), [this] { refresh(); });
}

void EqualizerWidget::after(Task<void> operation, std::function<void()> then) {
  // The task is detached, so the widget does not hold it; only the token stops the follow-up once
  // the widget is gone.
  thenIfAliveAsync(std::move(operation), lifetime_.token(), std::move(then)).detach();
}

// ---- Dialog and panel -------------------------------------------------------

void showEqualizerDialog(UiContext& context) {
  // This dialog has no result: any response, a close request included, hides it and deletes it
  // from an idle callback.
  auto* dialog = new Gtk::Dialog();
  dialog->set_modal(true);
  if (context.window) dialog->set_transient_for(*context.window);
  dialog->set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
  dialog->get_style_context()->add_class("tw-popup");
  // The default size comes from the band count, so each band gets its 52-pixel column.
  auto [width, height] = calcEqSizes(bandCount(context));
  dialog->set_default_size(width, height);
  dialog->get_content_area()->pack_start(*Gtk::make_managed<EqualizerWidget>(context), true, true);
  dialog->signal_response().connect([dialog](int) {
    dialog->hide();
    Glib::signal_idle().connect_once([dialog] { delete dialog; });
  });
  // Closing turns into a response above; the dialog stays until then deleted.
  dialog->signal_delete_event().connect([](GdkEventAny*) { return true; });
  dialog->show_all();
}

EqPanelPlacement placeEqualizerPanel(double clickY, std::pair<int, int> size) {
  EqPanelPlacement placement;
  placement.width = size.first;
  placement.height = size.second;
  // The card's bottom sits 30 pixels above the click, and its top is clamped at 0. Example: a
  // click at y 700 with height 400 gives 700 − 30 − 400 = 270.
  placement.top = std::max(0, int(std::lround(clickY)) - kEqPanelAboveClick - size.second);
  return placement;
}

namespace {

// A transparent layer over the whole window holding the card: a click on the
// layer is a click outside the card.
class EqualizerPanel : public Gtk::EventBox {
 public:
  // This is the open panel, if any; the destructor clears it only while it still points at this
  // panel.
  static inline EqualizerPanel* current = nullptr;

  EqualizerPanel(UiContext& context, const EqPanelPlacement& placement) {
    // The layer draws nothing of its own, and `add_events` below still lets it receive presses.
    set_visible_window(false);
    set_halign(Gtk::ALIGN_FILL);
    set_valign(Gtk::ALIGN_FILL);
    card_ = Gtk::make_managed<Gtk::EventBox>();
    card_->get_style_context()->add_class("tw-card");
    card_->set_size_request(placement.width, placement.height);
    card_->set_halign(Gtk::ALIGN_END);
    card_->set_valign(Gtk::ALIGN_START);
    card_->set_margin_end(kEqPanelRightGap);
    card_->set_margin_top(placement.top);
    // Clicks inside the card stay there.
    card_->signal_button_press_event().connect([](GdkEventButton*) { return true; });
    card_->add(*Gtk::make_managed<EqualizerWidget>(context));
    add(*card_);
    add_events(Gdk::BUTTON_PRESS_MASK);
    signal_button_press_event().connect([](GdkEventButton*) {
      // Closing waits for idle, so the panel is not removed inside its own event handler.
      Glib::signal_idle().connect_once([] { closeEqualizerPanel(); });
      return true;
    });
    // Constructing a panel replaces the record without closing an earlier one, which is why
    // `showEqualizerPanel` closes first.
    current = this;
  }
  ~EqualizerPanel() override {
    if (current == this) current = nullptr;
  }

  Gtk::EventBox* card() { return card_; }

 private:
  Gtk::EventBox* card_ = nullptr;
};

}  // namespace

void showEqualizerPanel(UiContext& context, double clickX, double clickY) {
  // Any open panel is closed first, so only one is tracked.
  closeEqualizerPanel();
  if (!context.overlay) {
    gLogger.error("showEqualizerPanel(): the window has no overlay");
    return;
  }
  auto placement = placeEqualizerPanel(clickY, calcEqSizes(bandCount(context)));
  // `clickX` goes only to the log, because the panel is placed against the right edge.
  gLogger.view("equalizer panel at " + toText(clickX) + ", " + toText(clickY));
  auto* panel = Gtk::make_managed<EqualizerPanel>(context, placement);
  context.overlay->add_overlay(*panel);
  panel->show_all();
}

void closeEqualizerPanel() {
  auto* panel = EqualizerPanel::current;
  if (!panel) return;
  // `current` is cleared before the discard, so the destructor finds it already null, and a second
  // call does nothing.
  EqualizerPanel::current = nullptr;
  if (auto* parent = panel->get_parent()) discard(*parent, panel);
}

bool isEqualizerPanelOpen() {
  return EqualizerPanel::current != nullptr;
}

Gtk::Widget* equalizerPanelCard() {
  return EqualizerPanel::current ? EqualizerPanel::current->card() : nullptr;
}

}  // namespace tw::ui
