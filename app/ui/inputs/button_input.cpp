/*
 * Wraps a Gtk::Button that runs the given callback after the default click handling; an empty
 * callback does nothing.
 */
#include "ui/inputs/button_input.h"

namespace tw::ui {

ButtonInput::ButtonInput(ButtonInputOptions options)
    : Gtk::Button(options.text), onPressed_(std::move(options.onPressed)) {
  set_valign(Gtk::ALIGN_CENTER);
}

void ButtonInput::on_clicked() {
  Gtk::Button::on_clicked();
  if (onPressed_) onPressed_();
}

}  // namespace tw::ui
