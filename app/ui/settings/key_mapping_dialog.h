#pragma once
// Records one key combination for the key-binding table. While open it owns
// the keyboard handler's onLastKeyCodes: every complete combination the user
// presses replaces the recorded one, and the actions that already use it are
// listed as conflicts. "Save" takes the combination away from them.

#include <gtkmm/dialog.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/log/logger.h"

namespace Gtk {
class Label;
}

namespace tw {
class BindingsHandler;
class KeyboardHandler;
}  // namespace tw

namespace tw::ui {

class KeyMappingDialog : public Gtk::Dialog {
 public:
  // `action` may be empty (a combination for a new mapping).
  // `parent`: the window the dialog stays over; may be null.
  KeyMappingDialog(Gtk::Window* parent, KeyboardHandler& keyboard, BindingsHandler& bindings,
                   std::string action);
  ~KeyMappingDialog() override;

  // Shows the dialog and completes when it closes: the recorded combination
  // after "Save", nothing after "Cancel", a dismissal or "Save" with nothing
  // recorded.
  static Task<std::optional<std::string>> showAsync(Gtk::Window* parent, KeyboardHandler& keyboard,
                                                    BindingsHandler& bindings, std::string action);

  // The listener installed as onLastKeyCodes: a key code ("[up] <Ctrl>-N").
  void lastCodesListener(const std::string& keyCode);

  const std::string& combination() const { return combination_; }
  const std::vector<std::string>& conflicts() const { return conflicts_; }
  // The conflict text shown; empty without conflicts.
  std::string conflictsText() const;

  Gtk::Button& saveButton() { return *save_; }
  Gtk::Button& cancelButton() { return *cancel_; }

 private:
  void redraw();
  void detachListener();
  bool onKey(GdkEventKey* event, bool press);
  std::optional<std::string> finish(int response);

  KeyboardHandler& keyboard_;
  BindingsHandler& bindings_;
  std::string action_;
  std::string combination_;
  std::vector<std::string> conflicts_;
  bool listening_ = false;
  std::set<unsigned int> held_;
  Gtk::Label* combinationLabel_ = nullptr;
  Gtk::Label* conflictsLabel_ = nullptr;
  Gtk::Button* save_ = nullptr;
  Gtk::Button* cancel_ = nullptr;
  Logger logger_{"⌨️ KeyMappingDialog: "};
};

}  // namespace tw::ui
