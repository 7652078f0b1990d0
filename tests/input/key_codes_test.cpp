/*
 * Checks how key codes, the strings the keyboard handler dispatches on, are built from GDK key
 * events and from plain labels, and how the combination part is taken back out of a code. A code
 * is the event kind in brackets, then the modifiers in the fixed order Ctrl, Shift, Alt, then the
 * key's label, so these tables pin that text exactly, letter case and spacing included.
 */
#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <string>

#include "input/key_codes.h"

namespace tw {
namespace {

// One key event as keyCodeOf takes it; withAlt decides whether the Alt modifier is written into
// the resulting code.
struct KeyCodeCase {
  KeyEventType type;
  unsigned int keyval;
  unsigned int state;
  bool withAlt;
  std::string expected;
};

TEST(KeyCodes, BuiltFromKeyEvents) {
  const unsigned int ctrl = GDK_CONTROL_MASK, shift = GDK_SHIFT_MASK, alt = GDK_MOD1_MASK;
  const KeyCodeCase cases[] = {
      {KeyEventType::down, GDK_KEY_a, 0, false, "[down] A"},
      {KeyEventType::down, GDK_KEY_G, shift, false, "[down] <Shift>-G"},
      {KeyEventType::down, GDK_KEY_h, ctrl, false, "[down] <Ctrl>-H"},
      // Shift+Tab is reported as ISO_Left_Tab.
      {KeyEventType::down, GDK_KEY_ISO_Left_Tab, ctrl | shift, false, "[down] <Ctrl>-<Shift>-Tab"},
      {KeyEventType::down, GDK_KEY_Tab, ctrl, false, "[down] <Ctrl>-Tab"},
      // Alt is left out of dispatched codes and kept in recorded ones.
      {KeyEventType::down, GDK_KEY_t, alt, false, "[down] T"},
      {KeyEventType::down, GDK_KEY_t, alt, true, "[down] <Alt>-T"},
      {KeyEventType::down, GDK_KEY_t, alt | shift | ctrl, true, "[down] <Ctrl>-<Shift>-<Alt>-T"},
      {KeyEventType::down, GDK_KEY_Left, 0, false, "[down] Arrow Left"},
      {KeyEventType::down, GDK_KEY_Right, 0, false, "[down] Arrow Right"},
      {KeyEventType::repeat, GDK_KEY_Up, 0, false, "[repeat] Arrow Up"},
      {KeyEventType::repeat, GDK_KEY_KP_Down, 0, false, "[repeat] Arrow Down"},
      {KeyEventType::up, GDK_KEY_space, 0, false, "[up] Space"},
      {KeyEventType::up, GDK_KEY_slash, 0, false, "[up] /"},
      {KeyEventType::down, GDK_KEY_exclam, shift, false, "[down] <Shift>-!"},
      {KeyEventType::down, GDK_KEY_7, 0, false, "[down] 7"},
      {KeyEventType::down, GDK_KEY_Return, 0, false, "[down] Enter"},
      {KeyEventType::down, GDK_KEY_KP_Enter, 0, false, "[down] Enter"},
      {KeyEventType::down, GDK_KEY_Escape, 0, false, "[down] Escape"},
      {KeyEventType::down, GDK_KEY_Caps_Lock, 0, false, "[down] Caps Lock"},
      {KeyEventType::down, GDK_KEY_F5, 0, false, "[down] F5"},
      {KeyEventType::down, GDK_KEY_Cyrillic_a, 0, false, "[down] \u0410"},
      // Caps Lock and Num Lock are not part of a combination.
      {KeyEventType::down, GDK_KEY_A, GDK_LOCK_MASK | GDK_MOD2_MASK, false, "[down] A"},
  };
  // Each case is checked on its own, and a failure names the keyval through GDK so the wrong row
  // can be found without counting.
  for (const auto& c : cases) {
    EXPECT_EQ(keyCodeOf(c.type, c.keyval, c.state, c.withAlt), c.expected)
        << "keyval " << gdk_keyval_name(c.keyval) << " state " << c.state;
  }
}

TEST(KeyCodes, BuiltFromLabels) {
  EXPECT_EQ(buildKeyCode(" ", false, false, KeyEventType::down), "[down] Space");
  EXPECT_EQ(buildKeyCode("J", false, false, KeyEventType::repeat), "[repeat] J");
  // The fifth argument adds Alt, which always follows Ctrl and Shift; the second and third
  // arguments are Ctrl and Shift, as the next call shows by dropping only Ctrl.
  EXPECT_EQ(buildKeyCode("Tab", true, true, KeyEventType::up, true),
            "[up] <Ctrl>-<Shift>-<Alt>-Tab");
  EXPECT_EQ(buildKeyCode("Tab", false, true, KeyEventType::up, true), "[up] <Shift>-<Alt>-Tab");
}

TEST(KeyCodes, CombinationOfKeyCode) {
  EXPECT_EQ(combinationOf("[down] <Ctrl>-H"), "<Ctrl>-H");
  EXPECT_EQ(combinationOf("[repeat] Arrow Down"), "Arrow Down");
  EXPECT_EQ(combinationOf("[up] /"), "/");
  // A code must start with a known bracketed event kind; a bare combination or an unknown kind
  // gives no value instead of a partial string.
  EXPECT_EQ(combinationOf("<Ctrl>-H"), std::nullopt);
  EXPECT_EQ(combinationOf("[sideways] H"), std::nullopt);
}

}  // namespace
}  // namespace tw
