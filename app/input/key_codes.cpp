/*
 * Turns GDK key events into key-code strings: keyLabel names the key, buildKeyCode adds the
 * modifiers and the event prefix, keyCodeOf does both for an event, and combinationOf strips the
 * prefix again.
 */
#include "input/key_codes.h"

#include <gdk/gdk.h>

namespace tw {

std::string_view keyEventTypeName(KeyEventType type) {
  switch (type) {
    case KeyEventType::down:
      return "down";
    case KeyEventType::up:
      return "up";
    case KeyEventType::repeat:
      return "repeat";
  }
  // Reached only for a value outside the enum, which is reported as "down".
  return "down";
}

namespace {

std::optional<std::string_view> namedKey(unsigned int keyval) {
  switch (keyval) {
    // Keypad and ISO variants share one label, so a binding for "Enter" also catches the keypad
    // key.
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter:
      return "Enter";
    // Shift+Tab arrives as ISO_Left_Tab; it is still the Tab key.
    case GDK_KEY_Tab:
    case GDK_KEY_KP_Tab:
    case GDK_KEY_ISO_Left_Tab:
      return "Tab";
    case GDK_KEY_Escape:
      return "Escape";
    case GDK_KEY_Caps_Lock:
      return "Caps Lock";
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
      return "Arrow Left";
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
      return "Arrow Right";
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up:
      return "Arrow Up";
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down:
      return "Arrow Down";
    case GDK_KEY_space:
    case GDK_KEY_KP_Space:
      return "Space";
    default:
      return std::nullopt;
  }
}

std::string utf8(gunichar c) {
  // A zeroed buffer larger than the longest UTF-8 sequence; the length returned by the conversion
  // bounds the string.
  char buf[8] = {};
  int n = g_unichar_to_utf8(c, buf);
  return std::string(buf, static_cast<std::size_t>(n));
}

}  // namespace

std::string keyLabel(unsigned int keyval) {
  if (auto name = namedKey(keyval)) return std::string(*name);
  // Upper-casing first makes "h" and "H" both give "H", so Shift shows only as the "<Shift>-"
  // part.
  gunichar c = gdk_keyval_to_unicode(gdk_keyval_to_upper(keyval));
  if (c != 0 && g_unichar_isprint(c)) return utf8(c);
  const char* name = gdk_keyval_name(keyval);
  if (name != nullptr) return name;
  return "0x" + std::to_string(keyval);
}

std::string buildKeyCode(std::string_view label, bool isCtrl, bool isShift, KeyEventType type,
                         bool isAlt) {
  std::string code = "[";
  code += keyEventTypeName(type);
  code += "] ";
  if (isCtrl) code += "<Ctrl>-";
  if (isShift) code += "<Shift>-";
  if (isAlt) code += "<Alt>-";
  // The space bar's label is a blank, unreadable in the settings table.
  code += label == " " ? std::string_view("Space") : label;
  return code;
}

std::string keyCodeOf(KeyEventType type, unsigned int keyval, unsigned int modifierState,
                      bool withAlt) {
  // Alt is kept only when asked for. Example: Ctrl+h pressed gives "[down] <Ctrl>-H".
  return buildKeyCode(keyLabel(keyval), (modifierState & GDK_CONTROL_MASK) != 0,
                      (modifierState & GDK_SHIFT_MASK) != 0, type,
                      withAlt && (modifierState & GDK_MOD1_MASK) != 0);
}

std::optional<std::string> combinationOf(std::string_view keyCode) {
  // Tries each kind's prefix in turn. Example: "[up] Space" gives "Space", and "Space" alone gives
  // nullopt.
  for (KeyEventType type : kAllKeyEventTypes) {
    std::string prefix = "[" + std::string(keyEventTypeName(type)) + "] ";
    if (keyCode.starts_with(prefix)) return std::string(keyCode.substr(prefix.size()));
  }
  return std::nullopt;
}

}  // namespace tw
