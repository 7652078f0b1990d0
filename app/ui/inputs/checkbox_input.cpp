/*
 * Implements a check box or switch whose shown value changes only when the owner's callback
 * accepts it. Widget signals go to onUserChange(), which restores the old value and shows the new
 * one only on acceptance. show() sets the widget while updating_ suppresses the resulting signals.
 * For switches, a release on the surrounding event box toggles the switch unless it landed on the
 * switch itself.
 */
#include "ui/inputs/checkbox_input.h"

#include <gtkmm/box.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/label.h>
#include <gtkmm/switch.h>

#include "core/log/logger.h"

namespace tw::ui {

namespace {
// Adds a per-widget CSS provider one step above application priority, so the colour beats the
// theme. An empty colour adds nothing, and CSS that fails to parse is logged and dropped.
void applyColour(Gtk::Widget& widget, const std::string& colour) {
  if (colour.empty()) return;
  auto provider = Gtk::CssProvider::create();
  try {
    provider->load_from_data("check:checked, switch:checked { background-color: " + colour +
                             "; background-image: none; border-color: " + colour + "; }");
  } catch (const Glib::Error& e) {
    gLogger.warn("CheckboxInput: bad colour \"" + colour + "\": " + std::string(e.what()));
    return;
  }
  widget.get_style_context()->add_provider(provider, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
}
}  // namespace

CheckboxInput::CheckboxInput(CheckboxInputOptions options)
    : options_(std::move(options)), shown_(options_.initial) {
  // Makes the event box input-only, so it catches clicks without drawing its own background.
  set_visible_window(false);
  if (options_.isSwitch) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 10);
    switch_ = Gtk::make_managed<Gtk::Switch>();
    switch_->set_active(shown_);
    switch_->set_valign(Gtk::ALIGN_CENTER);
    switch_->set_size_request(-1, options_.switchHeight);
    applyColour(*switch_, options_.colour);
    switch_->property_active().signal_changed().connect([this] {
      // Reached both for user clicks and for toggle(); updating_ filters out the changes that
      // show() makes.
      if (!updating_) onUserChange(switch_->get_active());
    });
    row->pack_start(*switch_, false, false);
    if (!options_.text.empty()) {
      auto* label = Gtk::make_managed<Gtk::Label>(options_.text);
      label->set_xalign(0);
      label->set_line_wrap(true);
      // The label's mnemonic targets the switch.
      label->set_mnemonic_widget(*switch_);
      row->pack_start(*label, true, true);
    }
    add(*row);
    // The text beside the switch toggles it too.
    add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK);
    signal_button_release_event().connect([this](GdkEventButton* event) {
      if (event->button != 1) return false;
      // The switch handles its own clicks.
      GtkWidget* target = gtk_get_event_widget(reinterpret_cast<GdkEvent*>(event));
      if (target && (target == GTK_WIDGET(switch_->gobj()) ||
                     gtk_widget_is_ancestor(target, GTK_WIDGET(switch_->gobj()))))
        return false;
      // Flips the widget; its change signal then passes through onUserChange() and the owner's
      // callback.
      toggle();
      return true;
    });
  } else {
    check_ = Gtk::make_managed<Gtk::CheckButton>(options_.text);
    check_->set_active(shown_);
    applyColour(*check_, options_.colour);
    check_->signal_toggled().connect([this] {
      if (!updating_) onUserChange(check_->get_active());
    });
    add(*check_);
  }
}

bool CheckboxInput::value() const {
  return shown_;
}

void CheckboxInput::setInitial(bool initial) {
  // Compares against the last initial, not the shown value, so passing the same initial again
  // after an accepted click keeps the click's value.
  if (initial == options_.initial) return;
  options_.initial = initial;
  show(initial);
}

void CheckboxInput::toggle() {
  if (check_)
    check_->set_active(!check_->get_active());
  else
    switch_->set_active(!switch_->get_active());
}

void CheckboxInput::show(bool value) {
  shown_ = value;
  updating_ = true;
  if (check_) check_->set_active(value);
  if (switch_) switch_->set_active(value);
  updating_ = false;
}

void CheckboxInput::onUserChange(bool wanted) {
  // Notifications of our own changes may arrive late (a switch queues them
  // while it updates): only a difference from what we show is a click.
  if (wanted == shown_) return;
  // The widget has already flipped; it shows the old value until accepted.
  show(shown_);
  // Example: shown is false and a click asks for true. show(false) restores the widget; if the
  // callback returns true, show(true) follows. Without a callback, the control stays false.
  if (options_.onChanged && options_.onChanged(wanted)) show(wanted);
}

}  // namespace tw::ui
