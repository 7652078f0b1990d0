#pragma once
// Key codes: the strings the keyboard dispatch map is keyed by. A key
// combination is "<Ctrl>-", "<Shift>-", "<Alt>-" (each only when held, always
// in that order) followed by the key's label; a key code prefixes it with the
// event kind, e.g. "[down] <Ctrl>-H". Pure functions, no display needed.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

enum class KeyEventType { down, up, repeat };

inline constexpr std::array<KeyEventType, 3> kAllKeyEventTypes = {
    KeyEventType::down, KeyEventType::up, KeyEventType::repeat};

// "down", "up" or "repeat".
std::string_view keyEventTypeName(KeyEventType type);

// The label of a GDK keyval: letters upper-case, printable characters as
// printed, "Enter", "Tab", "Escape", "Caps Lock", "Arrow Left/Right/Up/Down",
// "Space"; any other key by its GDK name (e.g. "F5").
std::string keyLabel(unsigned int keyval);

// The key code of a label and the modifiers held.
std::string buildKeyCode(std::string_view label, bool isCtrl, bool isShift, KeyEventType type,
                         bool isAlt = false);

// The key code of a key event: keyval and GDK modifier state (GdkModifierType
// bits). Alt is included only when `withAlt` is set.
std::string keyCodeOf(KeyEventType type, unsigned int keyval, unsigned int modifierState,
                      bool withAlt = false);

// The combination of a key code (its event prefix removed); nullopt when the
// text has no "[kind] " prefix.
std::optional<std::string> combinationOf(std::string_view keyCode);

}  // namespace tw
