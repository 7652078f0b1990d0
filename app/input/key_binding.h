#pragma once
// One action of one focus state: its callback, the event kinds it reacts to
// and its key combinations. Active while its key codes are registered with the
// keyboard handler.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/key_codes.h"
#include "input/keyboard_handler.h"

namespace tw {

class FocusState;

enum class KeyboardAction {
  toggle_playback,
  play_prev,
  play_next,
  shuffle,
  toggle_repeat,
  show_current_item_dialog,
  choose,
  focus_up,
  focus_down,
  to_bottom,
  to_top,
  focus_left_pane,
  focus_right_pane,
  to_prev_tab,
  to_next_tab,
  back,
  show_item_dialog,
  focus_search,
  unfocus,
  prev_suggestion,
  next_suggestion,
};

inline constexpr std::size_t kKeyboardActionCount = 21;

// The action's name as stored in the table, e.g. "focus_down".
std::string_view keyboardActionName(KeyboardAction action);
std::optional<KeyboardAction> keyboardActionFromName(std::string_view name);

class KeyBinding {
 public:
  // Runs the action; a non-null result is the focus state to switch to.
  using Callback = std::function<FocusState*()>;

  KeyBinding(std::string actionName, Callback callback, std::vector<KeyEventType> eventTypes);
  KeyBinding(KeyboardAction action, Callback callback, std::vector<KeyEventType> eventTypes);
  // Registered callbacks point back at the binding.
  KeyBinding(const KeyBinding&) = delete;
  KeyBinding& operator=(const KeyBinding&) = delete;
  ~KeyBinding();

  // "<state>.<action>"; the bare action name until the owning state prefixes it.
  std::string fullName;
  std::vector<KeyEventType> eventTypes;
  Callback callback;
  // Combinations without event prefix, in table order.
  std::vector<std::string> keyCodes;

  bool isActive() const { return keyboard_ != nullptr; }

  // Prefixes the full name with the state's name and a dot.
  void prefixName(std::string_view stateName);

  // For each event kind (outer), each combination (inner): "[kind] combination".
  std::vector<std::string> _keyCodesWithEvent() const;

  void activate(KeyboardHandler& keyboard);
  // Unregisters from the handler it was activated with; nothing when inactive.
  void deactivate();

  // The action name: fullName after the last dot.
  std::string getName() const;

 private:
  KeyboardHandler* keyboard_ = nullptr;
};

}  // namespace tw
