/*
 * A mute button with a volume slider revealed beside it on hover, on keyboard focus, or always.
 * The constructor applies the saved mute state and volume to Playback before building the widgets.
 * Slider commits go to commit(), which sets and saves the volume and clears mute. The button
 * toggles mute, which sets the playback volume to 0 but leaves the saved volume alone. hovered_,
 * keyFocus_ and always_ together drive the revealer through updateSliderShown().
 */
#include "ui/playback/volume_controls.h"

#include <atkmm/object.h>

#include <algorithm>
#include <stdexcept>

#include "core/config/config.h"
#include "core/log/logger.h"
#include "core/texts/lang.h"
#include "playback/playback.h"
#include "ui/playback/play_icons.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

bool isKeyEventNow() {
  // The returned event is a copy that must be freed. It is null when no event is being handled,
  // and that counts as not a key.
  GdkEvent* event = gtk_get_current_event();
  const bool key = event && (event->type == GDK_KEY_PRESS || event->type == GDK_KEY_RELEASE);
  if (event) gdk_event_free(event);
  return key;
}

}  // namespace

double savedVolume(const Config& config) {
  try {
    // A missing value gives 1.0, and an out-of-range value is clamped (1.4 becomes 1.0). A read
    // that throws is logged and also gives 1.0.
    if (auto v = config.get(settings::volume)) return std::clamp(*v, 0.0, 1.0);
  } catch (const std::exception& e) {
    gLogger.warn(std::string("Saved volume ignored: ") + e.what());
  }
  return 1.0;
}

bool savedMuted(const Config& config) {
  try {
    // A read that throws is logged and falls back to not muted.
    return config.value(settings::isMuted);
  } catch (const std::exception& e) {
    gLogger.warn(std::string("Saved mute ignored: ") + e.what());
  }
  return false;
}

VolumeControls::VolumeControls(UiContext& context, bool alwaysShowSlider)
    : context_(context),
      always_(alwaysShowSlider),
      box_(Gtk::ORIENTATION_HORIZONTAL, 2),
      slider_(0.0, 1.0, 1.0 / kSliderSteps) {
  muted_ = savedMuted(*context_.config);
  // A muted start sets the playback volume to 0, while the slider below still shows the saved
  // level, ready for unmuting.
  context_.playback().setVolume(muted_ ? 0.0 : savedVolume(*context_.config));

  set_visible_window(false);
  add_events(Gdk::ENTER_NOTIFY_MASK | Gdk::LEAVE_NOTIFY_MASK);
  button_.get_style_context()->add_class("tw-flat");
  button_.set_relief(Gtk::RELIEF_NONE);
  button_.set_tooltip_text(lang().Volume);
  button_.get_accessible()->set_name(lang().Volume);
  button_.add(icon_);
  button_.signal_clicked().connect([this] { toggleMute(); });

  slider_.set_size_request(kSliderWidth, -1);
  slider_.set_hexpand(false);
  slider_.setThickness(4, 4);
  slider_.set_digits(2);
  // The slider always shows the saved volume, even while muted.
  slider_.follow(savedVolume(*context_.config));
  slider_.signalCommit.connect([this](double v) { commit(v); });
  revealer_.set_transition_type(Gtk::REVEALER_TRANSITION_TYPE_SLIDE_RIGHT);
  revealer_.set_transition_duration(150);
  revealer_.add(slider_);

  box_.pack_start(button_, false, false);
  box_.pack_start(revealer_, false, false);
  add(box_);

  // The button and the slider have input windows of their own, beside this
  // box's rather than inside it: the pointer can reach them without ever
  // crossing this box. Each part reports its crossings, and a leave counts
  // only when the pointer is outside the whole control.
  for (Gtk::Widget* part : {static_cast<Gtk::Widget*>(this), static_cast<Gtk::Widget*>(&button_),
                            static_cast<Gtk::Widget*>(&slider_)}) {
    part->add_events(Gdk::ENTER_NOTIFY_MASK | Gdk::LEAVE_NOTIFY_MASK);
    part->signal_enter_notify_event().connect(
        [this](GdkEventCrossing*) {
          setHovered(true);
          return false;
        },
        false);
    part->signal_leave_notify_event().connect(
        [this](GdkEventCrossing* e) {
          // Into a window inside the part is still over the control.
          if (e->detail == GDK_NOTIFY_INFERIOR) return false;
          // The leave test uses this control's whole rectangle, so moving from the button into the
          // slider keeps it hovered.
          setHovered(isInside(e->x_root, e->y_root));
          return false;
        },
        false);
    // The slider shows while the keyboard is on the control too (not when a
    // click took the focus: it would stay after the pointer left).
    part->signal_focus_in_event().connect([this](GdkEventFocus*) {
      // Focus counts only when a key event such as Tab brought it; focus from a click leaves
      // keyFocus_ false.
      keyFocus_ = isKeyEventNow();
      updateSliderShown();
      return false;
    });
    part->signal_focus_out_event().connect([this](GdkEventFocus*) {
      keyFocus_ = false;
      updateSliderShown();
      return false;
    });
  }
  slider_.get_accessible()->set_name(lang().Volume);
  updateSliderShown();
  redrawIcon();
}

void VolumeControls::setAlwaysShowSlider(bool always) {
  always_ = always;
  updateSliderShown();
}

void VolumeControls::toggleMute() {
  if (muted_) {
    // Unmuting restores the saved volume, the one commit() last stored, not the muted 0.
    context_.playback().setVolume(savedVolume(*context_.config));
    setMuted(false);
  } else {
    context_.playback().setVolume(0.0);
    setMuted(true);
  }
}

void VolumeControls::commit(double volume) {
  volume = std::clamp(volume, 0.0, 1.0);
  context_.playback().setVolume(volume);
  context_.config->save(settings::volume, volume);
  // Any commit also unmutes, so moving the slider while muted brings the sound back.
  setMuted(false);
}

void VolumeControls::setMuted(bool muted) {
  muted_ = muted;
  context_.config->save(settings::isMuted, muted);
  redrawIcon();
}

void VolumeControls::redrawIcon() {
  // The icon reads the volume from Playback, so callers set the volume before setMuted() for the
  // icon to show the new level.
  iconName_ = volumeIconFor(muted_, context_.playback().volume());
  icons::setIcon(icon_, iconName_, 20);
}

void VolumeControls::setHovered(bool hovered) {
  hovered_ = hovered;
  updateSliderShown();
}

bool VolumeControls::isInside(double xRoot, double yRoot) const {
  auto window = get_window();
  if (!window) return false;
  int originX = 0, originY = 0;
  // The root point is turned into coordinates of the GdkWindow this widget draws into. The
  // allocation is compared there with half-open bounds, so the right and bottom edges count as
  // outside.
  window->get_origin(originX, originY);
  const auto a = get_allocation();
  const double x = xRoot - originX, y = yRoot - originY;
  return x >= a.get_x() && x < a.get_x() + a.get_width() && y >= a.get_y() &&
         y < a.get_y() + a.get_height();
}

void VolumeControls::updateSliderShown() {
  // Any one of the three reasons keeps the slider revealed.
  revealer_.set_reveal_child(always_ || hovered_ || keyFocus_);
}

}  // namespace tw::ui
