/*
 * Exercises KeyboardHandler's two roles: dispatching key codes to registered callbacks, and
 * recording the last full combination the user pressed. Dispatch keeps one callback per code,
 * allows the registry to change from inside a callback, and reports whether a callback ran, while
 * the raw event entry point leaves Alt out and never reports the event as consumed. Recording
 * waits until every pressed key is released before it publishes the code.
 */
#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/keyboard_handler.h"
#include "support/captured_output.h"

namespace tw {
namespace {

TEST(KeyboardHandler, OneCallbackPerKeyCode) {
  KeyboardHandler keyboard;
  std::vector<std::string> calls;
  // Registering the same code again replaces the earlier callback instead of adding another, so
  // only "second" is ever called.
  keyboard.registerKeyCode("[down] T", [&] { calls.push_back("first"); });
  keyboard.registerKeyCode("[down] T", [&] { calls.push_back("second"); });
  EXPECT_TRUE(keyboard.handleKeyCode("[down] T"));
  EXPECT_FALSE(keyboard.handleKeyCode("[up] T"));
  keyboard.unregisterKeyCode("[down] T");
  // Unregistering a code that was never registered does nothing and does not fail.
  keyboard.unregisterKeyCode("[down] never registered");
  EXPECT_FALSE(keyboard.handleKeyCode("[down] T"));
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST(KeyboardHandler, CallbackMayUnregisterItself) {
  KeyboardHandler keyboard;
  int calls = 0;
  // The callback removes its own entry while it is being dispatched; the second press then finds
  // nothing and returns false, so calls stays at 1.
  keyboard.registerKeyCode("[down] Enter", [&] {
    keyboard.unregisterKeyCode("[down] Enter");
    ++calls;
  });
  EXPECT_TRUE(keyboard.handleKeyCode("[down] Enter"));
  EXPECT_FALSE(keyboard.handleKeyCode("[down] Enter"));
  EXPECT_EQ(calls, 1);
}

TEST(KeyboardHandler, DispatchIgnoresAltAndNeverConsumesTheEvent) {
  KeyboardHandler keyboard;
  int plain = 0, withAlt = 0;
  keyboard.registerKeyCode("[down] T", [&] { ++plain; });
  keyboard.registerKeyCode("[down] <Alt>-T", [&] { ++withAlt; });
  // Alt in the state is dropped when the dispatched code is built, so the Alt+T press runs the
  // plain T callback: plain ends at 2 and withAlt at 0.
  EXPECT_FALSE(keyboard.keyboardHandle({KeyEventType::down, GDK_KEY_t, 0, 28}));
  EXPECT_FALSE(keyboard.keyboardHandle({KeyEventType::down, GDK_KEY_t, GDK_MOD1_MASK, 28}));
  EXPECT_FALSE(keyboard.keyboardHandle({KeyEventType::up, GDK_KEY_t, 0, 28}));
  EXPECT_EQ(plain, 2);
  EXPECT_EQ(withAlt, 0);
}

TEST(KeyboardHandler, RecordsCombinationWhenEveryKeyIsReleased) {
  KeyboardHandler keyboard;
  std::vector<std::string> heard;
  keyboard.onLastKeyCodes = [&](const std::string& code) { heard.push_back(code); };
  // Held keys are told apart by the fourth event field, so each key keeps one number across its
  // press, repeat and release.
  const unsigned ctrlKey = 37, altKey = 64, hKey = 43;
  const unsigned mods = GDK_CONTROL_MASK | GDK_MOD1_MASK;

  test::beginCapture();
  keyboard.lastKeyCodesNotifier({KeyEventType::down, GDK_KEY_Control_L, 0, ctrlKey});
  keyboard.lastKeyCodesNotifier({KeyEventType::down, GDK_KEY_Alt_L, GDK_CONTROL_MASK, altKey});
  keyboard.lastKeyCodesNotifier({KeyEventType::down, GDK_KEY_h, mods, hKey});
  EXPECT_EQ(keyboard.pendingKeyCodes(), "[down] <Ctrl>-<Alt>-H");
  keyboard.lastKeyCodesNotifier({KeyEventType::repeat, GDK_KEY_h, mods, hKey});
  keyboard.lastKeyCodesNotifier({KeyEventType::up, GDK_KEY_Control_L, mods, ctrlKey});
  keyboard.lastKeyCodesNotifier({KeyEventType::up, GDK_KEY_h, GDK_MOD1_MASK, hKey});
  // Releasing Ctrl and H is not enough: the combination is published only once Alt, the last key
  // still held, goes up.
  EXPECT_EQ(keyboard.lastKeyCodes(), "");  // Alt still held
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(
      keyboard.lastKeyCodesNotifier({KeyEventType::up, GDK_KEY_Alt_L, GDK_MOD1_MASK, altKey}));
  test::endCapture();

  EXPECT_EQ(keyboard.lastKeyCodes(), "[down] <Ctrl>-<Alt>-H");
  EXPECT_EQ(heard, std::vector<std::string>{"[down] <Ctrl>-<Alt>-H"});

  // Without a listener the code is still recorded.
  keyboard.onLastKeyCodes.reset();
  keyboard.lastKeyCodesNotifier({KeyEventType::down, GDK_KEY_slash, 0, 61});
  keyboard.lastKeyCodesNotifier({KeyEventType::up, GDK_KEY_slash, 0, 61});
  EXPECT_EQ(keyboard.lastKeyCodes(), "[down] /");
  EXPECT_EQ(heard.size(), 1u);
}

TEST(KeyboardHandler, ReleaseWithoutRecordedPressRecordsNothing) {
  KeyboardHandler keyboard;
  int heard = 0;
  keyboard.onLastKeyCodes = [&](const std::string&) { ++heard; };
  keyboard.lastKeyCodesNotifier({KeyEventType::up, GDK_KEY_Return, 0, 36});
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(keyboard.lastKeyCodes(), "");
}

}  // namespace
}  // namespace tw
