#pragma once
// A drop-down: a button showing the chosen entry that opens the list of
// entries, the chosen one highlighted. Entries may carry a trailing icon
// button of their own (e.g. to remove an entry).

#include <gtkmm/menubutton.h>

#include <functional>
#include <optional>
#include <vector>

#include "ui/inputs/input_value.h"

namespace Gtk {
class Box;
class Button;
class Label;
class Popover;
class ScrolledWindow;
}  // namespace Gtk

namespace tw::ui {

struct SelectInputOptions {
  std::vector<InputElement> elements{};
  InputValue initial{};
  std::optional<int> width{};
  // 36 pixels high instead of 42.
  bool isDense = false;
  std::function<void(const InputValue& value)> onSelect{};
  // Icon name of a button on every entry whose value is not the integer 0.
  const char* trailingIcon = nullptr;
  std::function<void(const InputValue& value)> onTrailingIcon{};
};

class SelectInput : public Gtk::MenuButton {
 public:
  static constexpr int kDenseHeight = 36;
  static constexpr int kNormalHeight = 42;

  explicit SelectInput(SelectInputOptions options);

  const InputValue& value() const { return value_; }
  // The label of the chosen entry; empty when none is chosen.
  std::string text() const;
  // The owner's value; no report.
  void setValue(const InputValue& value);

  // What choosing entry `index` from the list does.
  void choose(size_t index);

  void openList();
  void closeList();
  bool isListOpen() const;

  size_t size() const { return rows_.size(); }
  Gtk::Button& entryButton(size_t index) { return *rows_.at(index).button; }
  // Null for an entry without the icon.
  Gtk::Button* trailingButton(size_t index) { return rows_.at(index).trailing; }

 private:
  struct Row {
    Gtk::Button* button = nullptr;
    Gtk::Button* trailing = nullptr;
  };

  static bool hasTrailingIcon(const InputValue& value);
  void markChosen();
  // Opens the list below the selector, or above it when there is more room
  // there, never beside it: the list is cut to the room there is.
  void fitList();

  SelectInputOptions options_;
  InputValue value_;
  Gtk::Label* label_ = nullptr;
  Gtk::Popover* popover_ = nullptr;
  Gtk::ScrolledWindow* scroller_ = nullptr;
  std::vector<Row> rows_;
};

}  // namespace tw::ui
