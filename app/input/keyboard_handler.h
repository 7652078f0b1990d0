#pragma once
// Dispatches key codes to the callbacks registered under them, and records the
// last complete key combination for the key-mapping dialog. Pure logic: the
// window's key handlers translate GDK events into KeyEvent and call in here.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "core/log/logger.h"
#include "input/key_codes.h"

namespace tw {

struct KeyEvent {
  KeyEventType type = KeyEventType::down;
  unsigned int keyval = 0;         // GDK keyval
  unsigned int modifierState = 0;  // GdkModifierType bits held at the event
  unsigned int hardwareKeycode = 0;
};

class KeyboardHandler {
 public:
  using Callback = std::function<void()>;

  // At most one callback per key code: a new one replaces the old.
  void registerKeyCode(const std::string& keyCode, Callback callback);
  void unregisterKeyCode(const std::string& keyCode);
  bool isRegistered(const std::string& keyCode) const { return handlers_.contains(keyCode); }

  // Calls the callback stored under the key code; true when there was one.
  bool handleKeyCode(const std::string& keyCode);

  // The window's dispatching key handler: Alt is left out of the code, so a
  // bound key works the same with Alt held. Always false (not handled), so the
  // event still reaches the focused control.
  bool keyboardHandle(const KeyEvent& event);

  // The window's recording key handler. A key-down becomes the pending code
  // (Alt included); when a key-up leaves no key held, the pending code becomes
  // lastKeyCodes and is passed to onLastKeyCodes. Always false.
  bool lastKeyCodesNotifier(const KeyEvent& event);

  const std::string& lastKeyCodes() const { return lastKeyCodes_; }
  const std::string& pendingKeyCodes() const { return pendingKeyCodes_; }

  // Set while the key-mapping dialog is open.
  std::optional<std::function<void(const std::string&)>> onLastKeyCodes;

 private:
  std::unordered_map<std::string, Callback> handlers_;
  std::string lastKeyCodes_;
  std::string pendingKeyCodes_;
  std::set<unsigned int> heldKeys_;
  Logger logger_{"⌨️ Keyboard: "};
};

}  // namespace tw
