/*
 * A modal dialog that records one key combination. The constructor installs lastCodesListener as
 * the keyboard handler's onLastKeyCodes and feeds the dialog's own key events, as KeyEvents, into
 * lastKeyCodesNotifier. The code strings that come back are checked, stored and matched against
 * existing mappings, and redraw shows the combination and any conflicts. A button response reaches
 * finish, which detaches the listener and, after Save, removes the combination from the
 * conflicting actions. showAsync creates the dialog and completes with finish's result.
 */
#include "ui/settings/key_mapping_dialog.h"

#include <glibmm/main.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/frame.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include <memory>

#include "core/async/main_loop.h"
#include "core/texts/lang.h"
#include "input/bindings_handler.h"
#include "input/key_codes.h"
#include "input/keyboard_handler.h"
#include "ui/dialogs/dialogs.h"
#include "ui/settings/key_rules.h"

namespace tw::ui {

namespace {
// Positive ids, apart from GTK's negative built-in responses, so closing the window is neither
// kSave nor kCancel and finish treats it like a cancel.
enum Response { kSave = 1, kCancel };
}

KeyMappingDialog::KeyMappingDialog(Gtk::Window* parent, KeyboardHandler& keyboard,
                                   BindingsHandler& bindings, std::string action)
    : keyboard_(keyboard), bindings_(bindings), action_(std::move(action)) {
  set_modal(true);
  if (parent) set_transient_for(*parent);
  set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
  set_resizable(false);
  get_style_context()->add_class("tw-popup");
  auto* area = get_content_area();
  area->set_spacing(14);
  area->set_border_width(18);

  auto* title = Gtk::make_managed<Gtk::Label>(std::string(lang().Press_keys));
  title->set_xalign(0);
  title->get_style_context()->add_class("tw-headline");
  area->pack_start(*title, false, false);

  auto* frame = Gtk::make_managed<Gtk::Frame>();
  frame->get_style_context()->add_class("tw-card");
  combinationLabel_ = Gtk::make_managed<Gtk::Label>();
  combinationLabel_->set_size_request(260, 40);
  frame->add(*combinationLabel_);
  area->pack_start(*frame, false, false);

  conflictsLabel_ = Gtk::make_managed<Gtk::Label>();
  conflictsLabel_->set_xalign(0);
  conflictsLabel_->set_line_wrap(true);
  conflictsLabel_->set_max_width_chars(40);
  conflictsLabel_->get_style_context()->add_class("tw-error");
  // Kept out of show_all so an empty conflict line stays hidden; only redraw sets its visibility.
  conflictsLabel_->set_no_show_all(true);
  area->pack_start(*conflictsLabel_, false, false);

  auto* buttons = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  buttons->set_halign(Gtk::ALIGN_END);
  cancel_ = Gtk::make_managed<Gtk::Button>(std::string(lang().Cancel));
  save_ = Gtk::make_managed<Gtk::Button>(std::string(lang().Save));
  cancel_->signal_clicked().connect([this] { response(kCancel); });
  save_->signal_clicked().connect([this] { response(kSave); });
  buttons->pack_start(*cancel_, false, false);
  buttons->pack_start(*save_, false, false);
  area->pack_start(*buttons, false, false);

  keyboard_.onLastKeyCodes = [this](const std::string& keyCode) { lastCodesListener(keyCode); };
  // Set after the listener is installed, so detachListener resets only a listener this dialog put
  // there.
  listening_ = true;
  // A window of its own: while it is open the keys come here, never to the
  // main window's key handler, so they are handed to the recorder directly.
  add_events(Gdk::KEY_PRESS_MASK | Gdk::KEY_RELEASE_MASK);
  // Connected before the default handlers, so when onKey returns true the key never reaches them.
  signal_key_press_event().connect([this](GdkEventKey* event) { return onKey(event, true); },
                                   false);
  signal_key_release_event().connect([this](GdkEventKey* event) { return onKey(event, false); },
                                     false);
  redraw();
}

KeyMappingDialog::~KeyMappingDialog() {
  // Removes the callback that points at this dialog if the dialog is destroyed without a response.
  detachListener();
}

void KeyMappingDialog::detachListener() {
  if (!listening_) return;
  listening_ = false;
  keyboard_.onLastKeyCodes.reset();
}

bool KeyMappingDialog::onKey(GdkEventKey* event, bool press) {
  if (!listening_) return false;
  // Keys are tracked by hardware code: holding A reports down, repeat, repeat, then up on release.
  KeyEvent key;
  key.keyval = event->keyval;
  key.modifierState = event->state;
  key.hardwareKeycode = event->hardware_keycode;
  if (press) {
    // The toolkit reports auto-repeat as presses without releases.
    key.type = held_.count(key.hardwareKeycode) ? KeyEventType::repeat : KeyEventType::down;
    held_.insert(key.hardwareKeycode);
  } else {
    key.type = KeyEventType::up;
    held_.erase(key.hardwareKeycode);
  }
  keyboard_.lastKeyCodesNotifier(key);
  // The keys being recorded must not also press the focused button (Enter,
  // Space) or move the focus (Tab); Escape keeps closing the dialog.
  const bool plainEscape =
      event->keyval == GDK_KEY_Escape &&
      (event->state & (GDK_CONTROL_MASK | GDK_SHIFT_MASK | GDK_MOD1_MASK)) == 0;
  // Escape with Ctrl, Shift or Alt is consumed like any other key and can be recorded.
  return !plainEscape;
}

void KeyMappingDialog::lastCodesListener(const std::string& keyCode) {
  auto combination = combinationOf(keyCode);
  // A rejected code leaves the previous combination and conflicts on screen unchanged.
  if (!combination || !isAllowedCombination(*combination)) {
    logger_.warn("Not allowed keys");
    return;
  }
  combination_ = *combination;
  // The actions already bound to the combination, minus the one being edited.
  conflicts_ = conflictingActions(bindings_, combination_, action_);
  redraw();
}

std::string KeyMappingDialog::conflictsText() const {
  if (conflicts_.empty()) return "";
  std::string labels;
  for (const auto& action : conflicts_) {
    if (!labels.empty()) labels += ", ";
    labels += "\"" + actionLabel(action) + "\"";
  }
  // With two conflicts the text is the conflict sentence, a newline, both quoted labels joined by
  // a comma, then the reset notice.
  return std::string(lang().Conflicts_have_occurred) + ".\n" + labels + " " +
         std::string(lang().will_be_reset_when_you_press_save);
}

void KeyMappingDialog::redraw() {
  combinationLabel_->set_text(combination_);
  auto text = conflictsText();
  conflictsLabel_->set_text(text);
  conflictsLabel_->set_visible(!text.empty());
}

std::optional<std::string> KeyMappingDialog::finish(int response) {
  // Stops recording first so no key code arrives after the answer; nothing changes on a cancel or
  // when nothing was recorded.
  detachListener();
  if (response != kSave || combination_.empty()) return std::nullopt;
  // The editor keeps each combination on one action only.
  for (const auto& action : conflicts_) bindings_.removeMapping(action, combination_);
  return combination_;
}

Task<std::optional<std::string>> KeyMappingDialog::showAsync(Gtk::Window* parent,
                                                             KeyboardHandler& keyboard,
                                                             BindingsHandler& bindings,
                                                             std::string action) {
  // The raw pointer goes to awaitDialogResultAsync together with finish, which turns the response
  // id into the result.
  auto* dialog = new KeyMappingDialog(parent, keyboard, bindings, std::move(action));
  std::function<std::optional<std::string>(int)> resultOf = [dialog](int response) {
    return dialog->finish(response);
  };
  auto answering = awaitDialogResultAsync(dialog, std::move(resultOf));
  co_return co_await answering;
}

}  // namespace tw::ui
