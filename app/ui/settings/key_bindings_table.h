#pragma once
// The key-binding table: one row per action of the user's mappings, its
// combinations as chips (the text opens the change dialog, the cross removes
// it) and "+" to add one. Edits take effect at once and are saved.

#include <gtkmm/grid.h>
#include <gtkmm/window.h>

#include <memory>
#include <string>
#include <vector>

#include "core/async/lifetime.h"
#include "core/async/task.h"

namespace Gtk {
class Button;
}

namespace tw {
class BindingsHandler;
class KeyboardHandler;
}  // namespace tw

namespace tw::ui {

class KeyBindingsTable : public Gtk::Grid {
 public:
  struct Row {
    std::string action;
    std::vector<std::string> combinations;
    std::vector<Gtk::Button*> chips;
    std::vector<Gtk::Button*> crosses;
    Gtk::Button* add = nullptr;
  };

  // `parent`: the window the mapping dialogs stay over; may be null.
  KeyBindingsTable(Gtk::Window* parent, BindingsHandler& bindings, KeyboardHandler& keyboard);
  ~KeyBindingsTable() override;

  // Rebuilds the rows from the current mappings.
  void redraw();
  const std::vector<Row>& rows() const { return rows_; }
  // Null when the action has no row.
  const Row* row(const std::string& action) const;

  // What "+", a chip and its cross do.
  Task<void> addAsync(std::string action);
  Task<void> changeAsync(std::string action, std::string oldCombination);
  Task<void> removeAsync(std::string action, std::string combination);

 private:
  Gtk::Window* parent_;
  BindingsHandler& bindings_;
  KeyboardHandler& keyboard_;
  std::vector<Row> rows_;
  // Cleared when the table goes, so a dialog answered later does not redraw it.
  Lifetime lifetime_;
};

}  // namespace tw::ui
