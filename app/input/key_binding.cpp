/*
 * Maps keyboard actions to and from their names and activates bindings. Each binding expands its
 * event kinds and combinations into key codes and registers one handler per code with the keyboard
 * handler. The handler is remembered, so deactivate, which the destructor also runs, unregisters
 * those codes from it.
 */
#include "input/key_binding.h"

#include <utility>

namespace tw {

namespace {

// Indexed by the enum's value, so the order must match KeyboardAction entry for entry.
constexpr std::array<std::string_view, kKeyboardActionCount> kActionNames = {
    "toggle_playback",  "play_prev",
    "play_next",        "shuffle",
    "toggle_repeat",    "show_current_item_dialog",
    "choose",           "focus_up",
    "focus_down",       "to_bottom",
    "to_top",           "focus_left_pane",
    "focus_right_pane", "to_prev_tab",
    "to_next_tab",      "back",
    "show_item_dialog", "focus_search",
    "unfocus",          "prev_suggestion",
    "next_suggestion",
};

}  // namespace

std::string_view keyboardActionName(KeyboardAction action) {
  // at() throws std::out_of_range for a value cast from outside the enum.
  return kActionNames.at(static_cast<std::size_t>(action));
}

std::optional<KeyboardAction> keyboardActionFromName(std::string_view name) {
  for (std::size_t i = 0; i < kActionNames.size(); ++i) {
    // Linear search; an unknown name gives nullopt.
    if (kActionNames[i] == name) return static_cast<KeyboardAction>(i);
  }
  return std::nullopt;
}

KeyBinding::KeyBinding(std::string actionName, Callback callback,
                       std::vector<KeyEventType> eventTypes)
    : fullName(std::move(actionName)),
      eventTypes(std::move(eventTypes)),
      callback(std::move(callback)) {}

KeyBinding::KeyBinding(KeyboardAction action, Callback callback,
                       std::vector<KeyEventType> eventTypes)
    : KeyBinding(std::string(keyboardActionName(action)), std::move(callback),
                 std::move(eventTypes)) {}

KeyBinding::~KeyBinding() {
  deactivate();
}

void KeyBinding::prefixName(std::string_view stateName) {
  // Example: "choose" becomes "BodyNav.choose".
  fullName = std::string(stateName) + "." + fullName;
}

std::vector<std::string> KeyBinding::_keyCodesWithEvent() const {
  std::vector<std::string> out;
  // Example: two kinds and three combinations give six codes, all of the first kind before the
  // second.
  out.reserve(eventTypes.size() * keyCodes.size());
  for (KeyEventType type : eventTypes) {
    for (const auto& combination : keyCodes) {
      out.push_back("[" + std::string(keyEventTypeName(type)) + "] " + combination);
    }
  }
  return out;
}

void KeyBinding::activate(KeyboardHandler& keyboard) {
  // Calls through the binding, so a callback replaced later (the focus manager
  // wraps them) is the one that runs.
  for (const auto& code : _keyCodesWithEvent()) {
    keyboard.registerKeyCode(code, [this] {
      if (callback) callback();
    });
  }
  // Set even when no code was registered, so a binding with no combinations still counts as
  // active.
  keyboard_ = &keyboard;
}

void KeyBinding::deactivate() {
  if (keyboard_ == nullptr) return;
  // Codes are rebuilt from the current lists, so eventTypes and keyCodes must stay unchanged while
  // active for the same codes to be removed.
  for (const auto& code : _keyCodesWithEvent()) keyboard_->unregisterKeyCode(code);
  keyboard_ = nullptr;
}

std::string KeyBinding::getName() const {
  auto dot = fullName.rfind('.');
  // Uses the last dot, so "BodyNav.choose" gives "choose", and an unprefixed name is returned
  // whole.
  return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}

}  // namespace tw
