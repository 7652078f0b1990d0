#pragma once
// One row per choice, each a radio button with its label; clicking a row
// selects it and tells the owner its value.

#include <gtkmm/box.h>
#include <gtkmm/radiobutton.h>

#include <functional>
#include <vector>

#include "ui/inputs/input_value.h"

namespace tw::ui {

struct RadioGroupInputOptions {
  std::vector<InputElement> elements{};
  InputValue initial{};
  std::function<void(const InputValue& value)> onChanged{};
};

class RadioGroupInput : public Gtk::Box {
 public:
  explicit RadioGroupInput(RadioGroupInputOptions options);

  // The selected value; null when none of the elements is selected.
  InputValue value() const;
  // The owner's value; no report. A value of no element clears the choice.
  void setValue(const InputValue& value);

  Gtk::RadioButton& button(size_t index) { return *buttons_.at(index); }
  size_t size() const { return buttons_.size(); }

 private:
  RadioGroupInputOptions options_;
  std::vector<Gtk::RadioButton*> buttons_;
  // A group always has one active button: this unseen one stands for "none".
  Gtk::RadioButton* none_ = nullptr;
  bool updating_ = false;
};

}  // namespace tw::ui
