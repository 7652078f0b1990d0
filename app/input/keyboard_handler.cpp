#include "input/keyboard_handler.h"

#include <utility>

namespace tw {

void KeyboardHandler::registerKeyCode(const std::string& keyCode, Callback callback) {
  handlers_[keyCode] = std::move(callback);
}

void KeyboardHandler::unregisterKeyCode(const std::string& keyCode) {
  handlers_.erase(keyCode);
}

bool KeyboardHandler::handleKeyCode(const std::string& keyCode) {
  auto it = handlers_.find(keyCode);
  if (it == handlers_.end() || !it->second) return false;
  // A copy: the callback may switch focus state, which re-registers key codes
  // and would otherwise destroy the function while it runs.
  Callback callback = it->second;
  callback();
  return true;
}

bool KeyboardHandler::keyboardHandle(const KeyEvent& event) {
  handleKeyCode(keyCodeOf(event.type, event.keyval, event.modifierState, false));
  return false;
}

bool KeyboardHandler::lastKeyCodesNotifier(const KeyEvent& event) {
  switch (event.type) {
    case KeyEventType::down:
      heldKeys_.insert(event.hardwareKeycode);
      pendingKeyCodes_ = keyCodeOf(event.type, event.keyval, event.modifierState, true);
      break;
    case KeyEventType::repeat:
      break;
    case KeyEventType::up:
      heldKeys_.erase(event.hardwareKeycode);
      // Nothing recorded yet (e.g. the key went down before the window had focus).
      if (!heldKeys_.empty() || pendingKeyCodes_.empty()) break;
      lastKeyCodes_ = pendingKeyCodes_;
      logger_.debug("lastKeyCodes: " + lastKeyCodes_);
      if (onLastKeyCodes && *onLastKeyCodes) (*onLastKeyCodes)(lastKeyCodes_);
      break;
  }
  return false;
}

}  // namespace tw
