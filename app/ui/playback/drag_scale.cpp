/*
 * A horizontal scale that separates the user's input from program updates. Button press and
 * release, hooked before the default handlers, bracket a drag. While dragging_ is set, follow() is
 * ignored and value changes are not committed, and end() commits the final value once. Outside a
 * drag, a change counts as the user's only if signal_change_value came first and settingByProgram_
 * is unset. After setThickness, a CSS provider swaps between rest and drag classes.
 */
#include "ui/playback/drag_scale.h"

#include <gtkmm/adjustment.h>
#include <gtkmm/stylecontext.h>

#include <algorithm>

namespace tw::ui {

namespace {
constexpr const char* kRestClass = "tw-scale-rest";
constexpr const char* kDragClass = "tw-scale-drag";

// Builds the rules for one class: the track is the thickness high, and the knob is thickness+6, at
// least 8. Thickness 1 gives an 8 px knob, 6 gives 12.
std::string thicknessCss(const char* cls, int thickness) {
  const std::string t = std::to_string(thickness);
  const std::string knob = std::to_string(std::max(8, thickness + 6));
  return std::string("scale.") + cls + " trough, scale." + cls + " highlight { min-height: " + t +
         "px; }\nscale." + cls + " slider { min-width: " + knob + "px; min-height: " + knob +
         "px; }\n";
}
}  // namespace

DragScale::DragScale(double lower, double upper, double step)
    : Gtk::Scale(Gtk::Adjustment::create(lower, lower, upper, step, step * 5, 0),
                 Gtk::ORIENTATION_HORIZONTAL) {
  set_draw_value(false);
  set_value_pos(Gtk::POS_TOP);
  set_hexpand(true);
  add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK);
  // Before the default handler, which runs the slider's own gestures.
  signal_button_press_event().connect(
      [this](GdkEventButton* e) {
        // Double and triple clicks arrive as presses of other types; only the plain press begins a
        // drag.
        if (e->type == GDK_BUTTON_PRESS) begin();
        // Returning false lets the scale's own handling go on.
        return false;
      },
      false);
  signal_button_release_event().connect(
      [this](GdkEventButton*) {
        end();
        return false;
      },
      false);
  signal_change_value().connect(
      [this](Gtk::ScrollType, double) {
        // Marks the next value change as caused by input rather than by set_value.
        userChange_ = true;
        return false;
      },
      false);
  signal_value_changed().connect([this] {
    const bool user = userChange_ && !settingByProgram_;
    userChange_ = false;
    // During a drag only end() commits, so one drag yields one commit rather than one per step.
    if (user && !dragging_) signalCommit.emit(get_value());
  });
  signal_format_value().connect([this](double value) -> Glib::ustring {
    // Without a formatter the drawn value is empty.
    return format_ ? Glib::ustring(format_(value)) : Glib::ustring();
  });
  // A broken grab means no release will follow, so the drag ends and commits here.
  signal_grab_broken_event().connect([this](GdkEventGrabBroken*) {
    end();
    return false;
  });
  // Made insensitive while held: no release will come, and nothing to commit.
  signal_state_flags_changed().connect([this](Gtk::StateFlags) {
    if (!dragging_ || is_sensitive()) return;
    dragging_ = false;
    set_draw_value(false);
    applyThickness();
  });
}

void DragScale::follow(double value) {
  // The value is dropped, not kept for later.
  if (dragging_) return;
  settingByProgram_ = true;
  set_value(value);
  settingByProgram_ = false;
}

void DragScale::setThickness(int rest, int dragged) {
  restThickness_ = rest;
  dragThickness_ = dragged;
  if (!provider_) {
    provider_ = Gtk::CssProvider::create();
    // One above application priority, so these rules override the application's sheet.
    get_style_context()->add_provider(provider_, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
  }
  // Reloading replaces the earlier rules, so a later call changes both thicknesses.
  provider_->load_from_data(thicknessCss(kRestClass, rest) + thicknessCss(kDragClass, dragged));
  applyThickness();
}

void DragScale::setDragLabel(std::function<std::string(double)> format) {
  format_ = std::move(format);
}

void DragScale::begin() {
  if (dragging_) return;
  dragging_ = true;
  // The value label appears only when a formatter exists.
  if (format_) set_draw_value(true);
  applyThickness();
  signalDragBegin.emit();
}

void DragScale::end() {
  if (!dragging_) return;
  dragging_ = false;
  set_draw_value(false);
  applyThickness();
  // Commits even when the value did not change during the drag.
  signalCommit.emit(get_value());
}

void DragScale::applyThickness() {
  // Until setThickness has run, no classes are set.
  if (!provider_) return;
  auto style = get_style_context();
  style->remove_class(dragging_ ? kRestClass : kDragClass);
  style->add_class(dragging_ ? kDragClass : kRestClass);
  // The shared sheet knows the two looks by name too.
  style->remove_class(dragging_ ? "tw-thin-scale" : "tw-thick-scale");
  style->add_class(dragging_ ? "tw-thick-scale" : "tw-thin-scale");
}

}  // namespace tw::ui
