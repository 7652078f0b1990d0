#pragma once
// A check box or a switch with an optional text to its right; the whole row
// is clickable. The owner decides: a click asks the callback with the new
// value, and the control shows it only when the callback accepts it.

#include <gtkmm/eventbox.h>

#include <functional>
#include <string>

namespace Gtk {
class CheckButton;
class Label;
class Switch;
}  // namespace Gtk

namespace tw::ui {

struct CheckboxInputOptions {
  std::string text{};
  bool initial = false;
  // Gets the value a click asks for; true shows it. Without a callback the
  // control only displays `initial`.
  std::function<bool(bool value)> onChanged{};
  bool isSwitch = false;
  // A CSS colour for the checked box or switch; the theme's when empty.
  std::string colour{};
  int switchHeight = 30;
};

class CheckboxInput : public Gtk::EventBox {
 public:
  explicit CheckboxInput(CheckboxInputOptions options);

  bool value() const;
  // Follows the owner's value when it differs from the one it passed last.
  void setInitial(bool initial);
  // What a click on the row does.
  void toggle();

  // Exactly one of them exists, by style.
  Gtk::CheckButton* checkButton() { return check_; }
  Gtk::Switch* switchWidget() { return switch_; }

 private:
  void show(bool value);
  void onUserChange(bool wanted);

  CheckboxInputOptions options_;
  Gtk::CheckButton* check_ = nullptr;
  Gtk::Switch* switch_ = nullptr;
  bool shown_ = false;
  // Set while the control itself changes the widget, so that is no click.
  bool updating_ = false;
};

}  // namespace tw::ui
