/*
 * Shows the user's key mappings as a grid and edits them. redraw rebuilds every widget and the
 * rows_ index from BindingsHandler::getUserMappings, and each chip's text, its cross and the row's
 * "+" button start a detached coroutine. The add and change coroutines switch the bindings off,
 * wait for a KeyMappingDialog, write the result through BindingsHandler and switch the bindings
 * back on; removal waits for a confirm dialog instead. After an edit the grid is redrawn only
 * while the lifetime token says the table still exists.
 */
#include "ui/settings/key_bindings_table.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/flowbox.h>
#include <gtkmm/label.h>

#include "core/log/logger.h"
#include "core/texts/lang.h"
#include "input/bindings_handler.h"
#include "ui/dialogs/dialogs.h"
#include "ui/settings/key_mapping_dialog.h"
#include "ui/settings/key_rules.h"
#include "ui/theme/icons.h"
#include "ui/widget_utils.h"

namespace tw::ui {

namespace {

Gtk::Label* cellLabel(const std::string& text, const char* styleClass = nullptr) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  label->set_line_wrap(true);
  if (styleClass) label->get_style_context()->add_class(styleClass);
  return label;
}

// Outlives the table: edits finish after a dialog that may close later.
Logger& tableLogger() {
  static Logger logger{"⌨️ KeyBindingsTable: "};
  return logger;
}

}  // namespace

KeyBindingsTable::KeyBindingsTable(Gtk::Window* parent, BindingsHandler& bindings,
                                   KeyboardHandler& keyboard)
    : parent_(parent), bindings_(bindings), keyboard_(keyboard) {
  set_row_spacing(6);
  set_column_spacing(16);
  redraw();
}

KeyBindingsTable::~KeyBindingsTable() = default;

const KeyBindingsTable::Row* KeyBindingsTable::row(const std::string& action) const {
  for (const auto& row : rows_)
    if (row.action == action) return &row;
  return nullptr;
}

void KeyBindingsTable::redraw() {
  // The old rows' button pointers refer to the widgets being discarded, so rows_ is emptied along
  // with them.
  discardChildren(*this);
  rows_.clear();
  // Row 0 holds the headings; actions start at row 1.
  attach(*cellLabel(std::string(lang().Action), "tw-subtitle"), 0, 0);
  attach(*cellLabel(std::string(lang().Keys), "tw-subtitle"), 1, 0);

  auto mappings = bindings_.getUserMappings();
  int top = 1;
  for (const auto& [action, value] : mappings.items()) {
    Row row;
    row.action = action;
    // Only string entries of an array count as combinations; an action with any other value still
    // gets a row with just its "+" button.
    if (value.is_array())
      for (const auto& combination : value)
        if (combination.is_string()) row.combinations.push_back(combination.get<std::string>());

    auto* label = cellLabel(actionLabel(action));
    label->set_hexpand(false);
    label->set_valign(Gtk::ALIGN_CENTER);
    attach(*label, 0, top);

    auto* keys = Gtk::make_managed<Gtk::FlowBox>();
    keys->set_selection_mode(Gtk::SELECTION_NONE);
    keys->set_hexpand(true);
    keys->set_max_children_per_line(8);
    for (const auto& combination : row.combinations) {
      auto* chip = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
      chip->get_style_context()->add_class("tw-card");
      // Hugs its text and cross: the flow box would stretch it to its column.
      chip->set_halign(Gtk::ALIGN_START);
      chip->set_valign(Gtk::ALIGN_CENTER);
      auto* text = Gtk::make_managed<Gtk::Button>(combination);
      text->get_style_context()->add_class("tw-flat");
      text->signal_clicked().connect(
          [this, action = action, combination] { changeAsync(action, combination).detach(); });
      auto* cross = Gtk::make_managed<Gtk::Button>();
      cross->set_image(*icons::makeIcon(icons::kClose, 12));
      cross->get_style_context()->add_class("tw-flat");
      cross->signal_clicked().connect(
          [this, action = action, combination] { removeAsync(action, combination).detach(); });
      chip->pack_start(*text, false, false);
      chip->pack_start(*cross, false, false);
      keys->add(*chip);
      row.chips.push_back(text);
      row.crosses.push_back(cross);
    }
    auto* add = Gtk::make_managed<Gtk::Button>("+");
    add->get_style_context()->add_class("tw-flat");
    add->set_halign(Gtk::ALIGN_START);
    add->set_valign(Gtk::ALIGN_CENTER);
    add->signal_clicked().connect([this, action = action] { addAsync(action).detach(); });
    keys->add(*add);
    row.add = add;
    attach(*keys, 1, top);
    rows_.push_back(std::move(row));
    ++top;
  }
  // Newly attached GTK widgets start hidden, so the whole grid is shown again.
  show_all();
}

Task<void> KeyBindingsTable::addAsync(std::string action) {
  tableLogger().log("Add \"" + action + "\"");
  // Taken before the await. After the await `this` may be gone, so the rest uses only this token
  // and the local `bindings` reference, and it calls redraw only while the token is valid.
  auto alive = lifetime_.token();
  auto& bindings = bindings_;
  // Whatever disable returns is handed back to enable below on every path, a cancelled dialog
  // included.
  auto switchedOff = bindings.disable();
  auto dialog = KeyMappingDialog::showAsync(parent_, keyboard_, bindings, "");
  auto combination = co_await dialog;
  if (combination) {
    // The dialog has already taken this combination away from any conflicting actions before it is
    // added here.
    bindings.addMapping(action, *combination);
    tableLogger().log("Added");
    if (alive) redraw();
  }
  bindings.enable(switchedOff);
}

Task<void> KeyBindingsTable::changeAsync(std::string action, std::string oldCombination) {
  tableLogger().log("hi \"" + action + "\"");
  auto alive = lifetime_.token();
  auto& bindings = bindings_;
  auto switchedOff = bindings.disable();
  // Passing the action keeps its own mappings out of the dialog's conflict list.
  auto dialog = KeyMappingDialog::showAsync(parent_, keyboard_, bindings, action);
  auto combination = co_await dialog;
  if (combination) {
    tableLogger().log("(" + oldCombination + ";" + *combination + ")");
    bindings.changeMapping(action, oldCombination, *combination);
    tableLogger().log("Changed");
    if (alive) redraw();
  }
  bindings.enable(switchedOff);
}

Task<void> KeyBindingsTable::removeAsync(std::string action, std::string combination) {
  tableLogger().log(" cross hi \"" + action + "\"");
  auto alive = lifetime_.token();
  auto& bindings = bindings_;
  // Removal records no keys, so the bindings stay enabled; a dismissed dialog counts as No through
  // value_or(false).
  auto confirm = showConfirmDialogAsync(std::string(lang().Delete__q), "", std::string(lang().Yes),
                                        std::string(lang().No));
  auto answer = co_await confirm;
  if (answer.value_or(false)) {
    bindings.removeMapping(action, combination);
    tableLogger().log("removed");
    if (alive) redraw();
  }
}

}  // namespace tw::ui
