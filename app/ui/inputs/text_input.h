#pragma once
// A one-line text field. The owner holds the value: the field reports its
// text when it loses keyboard focus (Enter, a click elsewhere, the unfocus
// key), not on every keystroke.

#include <gtkmm/box.h>

#include <functional>
#include <optional>
#include <string>

namespace Gtk {
class Button;
class Entry;
class Label;
}  // namespace Gtk

namespace tw::ui {

struct TextInputOptions {
  std::string initial{};
  std::string hintText{};
  // Shown above the field when not empty.
  std::string label{};
  // Unbounded when absent.
  std::optional<int> maxWidth{};
  // Adds a button that puts the text on the clipboard.
  bool isWithCopy = false;
  std::function<void(const std::string& text)> onChanged{};
};

class TextInput : public Gtk::Box {
 public:
  static constexpr int kMaxHeight = 40;

  explicit TextInput(TextInputOptions options);

  std::string text() const;
  // The owner's value; no report.
  void setText(const std::string& text);

  Gtk::Entry& entry() { return *entry_; }
  // Null without isWithCopy.
  Gtk::Button* copyButton() { return copy_; }
  // Puts the text on the clipboard, as the copy button does.
  void copyToClipboard();

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  void report();

  TextInputOptions options_;
  Gtk::Entry* entry_ = nullptr;
  Gtk::Button* copy_ = nullptr;
  // Set by focus and edits; a loss of focus reports only once, however it
  // arrives (Enter followed by the focus-out it causes).
  bool pending_ = false;
};

}  // namespace tw::ui
