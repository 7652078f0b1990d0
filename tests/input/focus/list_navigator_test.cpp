// The focused row of one list pane: moves that stay in bounds, the fallbacks
// after the list emptied or shrank, scrolling the focused row into view and
// following the user's scrolling.

#include "input/focus/list_navigator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/log/logger.h"
#include "input/key_binding.h"
#include "input/keyboard_handler.h"
#include "support/captured_output.h"

namespace tw {
namespace {

using Move = bool (SimpleListNavigator::*)();

// Rows of 68 px in a 340 px viewport: five rows visible at a time.
constexpr ListNavigatorScrollProps kRows68{68, 0, 340};

// A pane whose length the test changes and whose scroll jumps it records.
struct Pane {
  explicit Pane(int length) : length(length) {}

  // Gives the navigator the pane's measurements, as a screen does when built.
  void attachScroller(ListNavigatorScrollProps props) {
    nav.scrollPropsGetter = [this, props]() -> std::optional<SimpleListNavigator::Scroller> {
      return SimpleListNavigator::Scroller{props,
                                           [this](double offset) { jumps.push_back(offset); }};
    };
  }

  int length;
  std::vector<double> jumps;
  SimpleListNavigator nav{[this] { return length; }};
};

// Turns debug lines on for one scope.
struct DebugLogging {
  DebugLogging() : was(Logger::isLogDebug) { Logger::isLogDebug = true; }
  ~DebugLogging() { Logger::isLogDebug = was; }
  bool was;
};

TEST(SimpleListNavigator, MovesStayInBoundsAndRecoverFromAVanishedRow) {
  struct Case {
    const char* what;
    int length;
    int start;
    Move move;
    int expectedIdx;
    bool expectedChanged;
  };
  const Move down = &SimpleListNavigator::focus_down, up = &SimpleListNavigator::focus_up,
             top = &SimpleListNavigator::to_top, bottom = &SimpleListNavigator::to_bottom;
  const Case cases[] = {
      {"down inside", 10, 3, down, 4, true},
      {"down on the last row", 10, 9, down, 9, false},
      {"up inside", 10, 3, up, 2, true},
      {"up on the first row", 10, 0, up, 0, false},
      {"to top", 10, 7, top, 0, true},
      {"to top on the top row", 10, 0, top, 0, true},
      {"to bottom", 10, 2, bottom, 9, true},
      {"to bottom on the bottom row", 10, 9, bottom, 9, true},
      {"single row, down", 1, 0, down, 0, false},
      {"single row, up", 1, 0, up, 0, false},
      // An empty list: every move lands on -1, and keeps reporting a change.
      {"empty, down", 0, 0, down, -1, true},
      {"empty, up", 0, 0, up, -1, true},
      {"empty, to top", 0, 0, top, -1, true},
      {"empty, to bottom", 0, 0, bottom, -1, true},
      {"empty, down again", 0, -1, down, -1, true},
      // The list shrank below the focused row: any move goes to the last row.
      {"shrunk, down", 3, 7, down, 2, true},
      {"shrunk, up", 3, 7, up, 2, true},
      {"shrunk, to top", 3, 7, top, 2, true},
      {"shrunk, to bottom", 3, 7, bottom, 2, true},
      // The list was empty and has rows again.
      {"refilled, down", 5, -1, down, 4, true},
      {"refilled, up", 5, -1, up, 4, true},
  };
  for (const auto& c : cases) {
    Pane pane(c.length);
    pane.nav.focusIdx = c.start;
    test::beginCapture();
    const bool changed = (pane.nav.*c.move)();
    test::endCapture();
    EXPECT_EQ(changed, c.expectedChanged) << c.what;
    EXPECT_EQ(pane.nav.focusIdx, c.expectedIdx) << c.what;
  }
}

TEST(SimpleListNavigator, EveryMoveFollowsTheCurrentLength) {
  Pane pane(4);
  pane.nav.focusIdx = 3;
  EXPECT_FALSE(pane.nav.focus_down());
  pane.length = 6;  // rows were added below
  EXPECT_TRUE(pane.nav.focus_down());
  EXPECT_EQ(pane.nav.focusIdx, 4);
  EXPECT_TRUE(pane.nav.to_bottom());
  EXPECT_EQ(pane.nav.focusIdx, 5);
}

TEST(SimpleListNavigator, OutOfBoundsIndicesAreReportedAsWarnings) {
  struct Case {
    int length;
    int index;
    bool inBounds;
  };
  const Case cases[] = {{3, 0, true},   {3, 2, true},  {3, 3, false},
                        {3, -1, false}, {0, 0, false}, {0, -1, false}};
  for (const auto& c : cases) {
    Pane pane(c.length);
    test::beginCapture();
    const bool inBounds = pane.nav.isInBounds(c.index);
    const std::string log = test::endCapture();
    EXPECT_EQ(inBounds, c.inBounds) << c.index << " of " << c.length;
    const std::string warning =
        "WARNING: Index is out of bounds - index=" + std::to_string(c.index) +
        ", length=" + std::to_string(c.length);
    EXPECT_EQ(log.find(warning) != std::string::npos, !c.inBounds) << log;
  }
}

TEST(SimpleListNavigator, AMoveScrollsTheFocusedRowIntoView) {
  struct Case {
    const char* what;
    int length;
    int start;
    double scrollOffset;
    Move move;
    int expectedIdx;
    std::vector<double> expectedJumps;
  };
  const Move down = &SimpleListNavigator::focus_down, up = &SimpleListNavigator::focus_up,
             top = &SimpleListNavigator::to_top, bottom = &SimpleListNavigator::to_bottom;
  const Case cases[] = {
      {"down, still visible", 10, 2, 0, down, 3, {}},
      {"down onto the last visible row", 10, 3, 0, down, 4, {}},
      // Row 5 becomes the last visible one: 5 * 68 - (340 - 68).
      {"down below the last visible row", 10, 4, 0, down, 5, {68}},
      {"down far below the window", 10, 8, 0, down, 9, {340}},
      {"up, still visible", 10, 7, 340, up, 6, {}},
      {"up onto the first visible row", 10, 6, 340, up, 5, {}},
      // Row 4 becomes the first visible one.
      {"up above the first visible row", 10, 5, 340, up, 4, {272}},
      {"to top from below", 10, 9, 340, top, 0, {0}},
      {"to top while the top is visible", 10, 3, 0, top, 0, {}},
      {"to bottom from the top", 10, 0, 0, bottom, 9, {340}},
      {"to bottom while the bottom is visible", 10, 6, 340, bottom, 9, {}},
      {"down on the last row", 10, 9, 340, down, 9, {}},
      {"up on the first row", 10, 0, 0, up, 0, {}},
      // Landing on the last row after the list shrank does not scroll.
      {"shrunk list", 10, 15, 0, down, 9, {}},
  };
  for (const auto& c : cases) {
    Pane pane(c.length);
    pane.attachScroller({68, c.scrollOffset, 340});
    pane.nav.focusIdx = c.start;
    test::beginCapture();
    (pane.nav.*c.move)();
    test::endCapture();
    EXPECT_EQ(pane.nav.focusIdx, c.expectedIdx) << c.what;
    EXPECT_EQ(pane.jumps, c.expectedJumps) << c.what;
  }
}

TEST(SimpleListNavigator, MovesWorkWithoutAPaneOnScreen) {
  Pane pane(10);
  pane.nav.focusIdx = 4;
  EXPECT_TRUE(pane.nav.focus_down());  // no scrollPropsGetter at all

  // The getter exists but the pane is not built.
  pane.nav.scrollPropsGetter = [] { return std::optional<SimpleListNavigator::Scroller>(); };
  EXPECT_TRUE(pane.nav.focus_down());
  // Built, but with no scroll controller attached.
  pane.nav.scrollPropsGetter = [] {
    return std::optional<SimpleListNavigator::Scroller>(SimpleListNavigator::Scroller{kRows68, {}});
  };
  EXPECT_TRUE(pane.nav.focus_down());
  EXPECT_EQ(pane.nav.focusIdx, 7);
}

TEST(SimpleListNavigator, ScrollingIntoViewLogsTheMeasurements) {
  DebugLogging debug;
  Pane pane(10);
  pane.attachScroller({68, 0, 340});
  pane.nav.focusIdx = 4;
  test::beginCapture();
  pane.nav.focus_down();
  const std::string log = test::endCapture();
  EXPECT_NE(log.find("ListNavitatorScrollProps: {itemHeight: 68, scrollOffset: 0, "
                     "viewportHeight: 340}"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("put Scroll -> focus"), std::string::npos) << log;
}

TEST(SimpleListNavigator, PutFocusInScrollMovesTheFocusIntoTheVisibleRows) {
  struct Case {
    const char* what;
    int length;
    int start;
    ListNavigatorScrollProps props;
    bool expectedMoved;
    int expectedIdx;
  };
  const Case cases[] = {
      // Below the window: the row at the bottom edge (integer part of bottom / height).
      {"far below", 10, 9, {68, 0, 340}, true, 4},
      {"partly below", 10, 5, {68, 50, 340}, true, 4},
      {"below after scrolling back up", 20, 15, {68, 340, 340}, true, 9},
      // Above the window: the row after the one at the top edge.
      {"above", 10, 0, {68, 150, 340}, true, 3},
      {"above, top edge on a row border", 10, 1, {68, 136, 340}, true, 3},
      // Inside the window, edges included: no change.
      {"visible", 10, 2, {68, 68, 340}, false, 2},
      {"first visible row", 10, 1, {68, 68, 340}, false, 1},
      {"last visible row", 10, 5, {68, 68, 340}, false, 5},
      // Out-of-bounds results: the bottom rule falls back to 0, the top rule
      // to the last row.
      {"below, window past the shrunk list", 3, 12, {68, 400, 340}, true, 0},
      {"above, window past the shrunk list", 3, 0, {68, 300, 340}, true, 2},
      {"above, empty list", 0, 0, {68, 300, 340}, true, -1},
      // Rows without height (not laid out yet) say nothing about visibility.
      {"zero row height", 10, 3, {0, 300, 340}, false, 3},
  };
  for (const auto& c : cases) {
    Pane pane(c.length);
    pane.attachScroller(c.props);
    pane.nav.focusIdx = c.start;
    test::beginCapture();
    const bool moved = pane.nav.putFocusInScroll(c.props);
    test::endCapture();
    EXPECT_EQ(moved, c.expectedMoved) << c.what;
    EXPECT_EQ(pane.nav.focusIdx, c.expectedIdx) << c.what;
    EXPECT_TRUE(pane.jumps.empty()) << c.what << ": following the user never scrolls";
  }
}

TEST(SimpleListNavigator, PutFocusInScrollLogsTheBottomFallback) {
  DebugLogging debug;
  Pane pane(3);
  pane.nav.focusIdx = 12;
  test::beginCapture();
  pane.nav.putFocusInScroll({68, 400, 340});
  const std::string log = test::endCapture();
  EXPECT_NE(log.find("bottom setting to 0"), std::string::npos) << log;
}

TEST(SimpleListNavigator, KeybindingsMoveAndNotifyOnlyOnChange) {
  Pane pane(3);
  KeyboardHandler keyboard;  // outlives the bindings registered with it
  int updates = 0;
  auto bindings = pane.nav.getKeybindings([&] { ++updates; });
  ASSERT_EQ(bindings.size(), 4u);
  struct Expected {
    const char* name;
    std::vector<KeyEventType> kinds;
    const char* key;
  };
  const std::vector<KeyEventType> downRepeat{KeyEventType::down, KeyEventType::repeat};
  const std::vector<KeyEventType> downOnly{KeyEventType::down};
  const Expected expected[] = {{"focus_up", downRepeat, "K"},
                               {"focus_down", downRepeat, "J"},
                               {"to_bottom", downOnly, "<Shift>-G"},
                               {"to_top", downOnly, "G"}};
  for (size_t i = 0; i < bindings.size(); ++i) {
    EXPECT_EQ(bindings[i]->getName(), expected[i].name);
    EXPECT_EQ(bindings[i]->eventTypes, expected[i].kinds) << expected[i].name;
    EXPECT_EQ(bindings[i]->callback(), nullptr) << "a list move never switches state";
    bindings[i]->keyCodes = {expected[i].key};
    bindings[i]->activate(keyboard);
  }
  // The calls above moved up (no change), down (to 1), to the bottom (2), to the top (0).
  EXPECT_EQ(pane.nav.focusIdx, 0);
  EXPECT_EQ(updates, 3);

  struct Step {
    const char* keyCode;
    int expectedIdx;
    int expectedUpdates;
  };
  const Step steps[] = {
      {"[down] J", 1, 4},          // a press moves
      {"[repeat] J", 2, 5},        // and so does the held key
      {"[repeat] J", 2, 5},        // on the last row: no redraw
      {"[down] G", 0, 6},          // to the top
      {"[repeat] K", 0, 6},        // on the first row: no redraw
      {"[down] <Shift>-G", 2, 7},  // to the bottom
  };
  for (const auto& s : steps) {
    EXPECT_TRUE(keyboard.handleKeyCode(s.keyCode)) << s.keyCode;
    EXPECT_EQ(pane.nav.focusIdx, s.expectedIdx) << s.keyCode;
    EXPECT_EQ(updates, s.expectedUpdates) << s.keyCode;
  }
  EXPECT_FALSE(keyboard.handleKeyCode("[repeat] G"));
  EXPECT_FALSE(keyboard.handleKeyCode("[up] J"));
}

}  // namespace
}  // namespace tw
