/*
 * Builds a radio group in which a hidden extra button stands for no choice, so setValue() can
 * clear the selection. Only user toggles that activate a button report the element's value.
 * setValue() selects while updating_ is set, so it never reports.
 */
#include "ui/inputs/radio_group_input.h"

namespace tw::ui {

RadioGroupInput::RadioGroupInput(RadioGroupInputOptions options)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2), options_(std::move(options)) {
  Gtk::RadioButton::Group group;
  none_ = Gtk::make_managed<Gtk::RadioButton>(group);
  none_->set_no_show_all(true);
  pack_start(*none_, false, false);
  for (size_t i = 0; i < options_.elements.size(); ++i) {
    auto* button = Gtk::make_managed<Gtk::RadioButton>(group, options_.elements[i].label);
    button->get_style_context()->add_class("tw-row");
    button->signal_toggled().connect([this, i, button] {
      // Deactivation signals and programmatic changes are ignored, so one click reports once.
      if (updating_ || !button->get_active()) return;
      if (options_.onChanged) options_.onChanged(options_.elements[i].value);
    });
    buttons_.push_back(button);
    pack_start(*button, false, false);
  }
  setValue(options_.initial);
}

InputValue RadioGroupInput::value() const {
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i]->get_active()) return options_.elements[i].value;
  return nullptr;
}

void RadioGroupInput::setValue(const InputValue& value) {
  Gtk::RadioButton* chosen = none_;
  // With duplicate values the first matching element wins; no match selects the hidden button.
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (options_.elements[i].value == value) {
      chosen = buttons_[i];
      break;
    }
  updating_ = true;
  chosen->set_active(true);
  updating_ = false;
}

}  // namespace tw::ui
