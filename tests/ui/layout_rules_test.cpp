/*
 * Table-driven checks of pure layout helpers: window and content width thresholds, separator drag
 * clamping, the suggestion list and its wrapping highlight, overlay height, sort menu placement,
 * grid sizing and pagination buttons. Each test passes fixed numbers and compares exact results,
 * so the expected values also serve as worked examples of each rule.
 */
#include "ui/home/layout_rules.h"

#include <gtest/gtest.h>

namespace tw::ui {
namespace {

// Both sides must pass strictly: 769x501 is wide, while 769x500 and 768x600 are not.
TEST(LayoutRules, WindowIsWideAbove768By500) {
  struct Case {
    int width, height;
    bool wide;
  } cases[] = {{1024, 600, true}, {1024, 480, false}, {768, 600, false},
               {769, 501, true},  {769, 500, false},  {1280, 720, true}};
  for (const auto& c : cases)
    EXPECT_EQ(isWideWindow(c.width, c.height), c.wide) << c.width << "x" << c.height;
}

// The content width is the window width minus the two fractions, and the second fraction is
// dropped when the last argument is false: 1000 × (1 − 0.2) = 800 is wide.
TEST(LayoutRules, ContentAreaWidthDecidesWideRows) {
  // 1000 × (1 − 0.2 − 0.3) = 500: tiles.
  EXPECT_FALSE(isWideContent(1000, 0.2, 0.3, true));
  // The panel closed leaves 800.
  EXPECT_TRUE(isWideContent(1000, 0.2, 0.3, false));
  EXPECT_TRUE(isWideContent(1600, 0.2, 0.3, true));
  // A narrow window never has wide content.
  EXPECT_FALSE(isWideContent(768, 0.0, 0.0, false));
}

// The new fraction is start + dx / 1000, clamped to [0.15, 0.3]. A start above the maximum acts as
// its own upper bound: 0.35 + 0.01 stays at 0.35, while 0.35 − 0.02 gives 0.33.
TEST(LayoutRules, SeparatorDragsStopAtTheLimits) {
  struct Case {
    double start, dx, expected;
  } cases[] = {
      {0.2, 50, 0.25},     // follows the pointer
      {0.2, 1000, 0.3},    // far right stops at the maximum
      {0.2, -1000, 0.15},  // far left stops at the minimum
      {0.35, 10, 0.35},    // already above the maximum: never wider
      {0.35, -20, 0.33},   // but it may narrow
  };
  for (const auto& c : cases)
    EXPECT_NEAR(dragFraction(c.start, c.dx, 1000, 0.15, 0.3), c.expected, 1e-9)
        << c.start << " " << c.dx;
}

// Source entries come first, then history fills whatever room is left under the cap of eight.
// Twelve source entries keep s0..s7 and drop all history; five plus five give a..e followed by
// h1..h3.
TEST(LayoutRules, SuggestionsAreSourceThenHistoryAtMostEight) {
  using K = Suggestion::Kind;
  std::vector<std::string> twelve;
  for (int i = 0; i < 12; ++i) twelve.push_back("s" + std::to_string(i));
  auto list = buildSuggestions(twelve, {"h1", "h2"});
  ASSERT_EQ(list.size(), 8u);
  EXPECT_EQ(list.back(), (Suggestion{K::search, "s7"}));

  list = buildSuggestions(std::vector<std::string>{"a", "b", "c", "d", "e"},
                          {"h1", "h2", "h3", "h4", "h5"});
  ASSERT_EQ(list.size(), 8u);
  EXPECT_EQ(list[4], (Suggestion{K::search, "e"}));
  EXPECT_EQ(list[5], (Suggestion{K::history, "h1"}));
  EXPECT_EQ(list[7], (Suggestion{K::history, "h3"}));

  // Nothing from the source: only the history.
  list = buildSuggestions(std::nullopt, {"h1", "h2"});
  EXPECT_EQ(list, (std::vector<Suggestion>{{K::history, "h1"}, {K::history, "h2"}}));
}

// An index of -1 means nothing is highlighted: forward from it goes to 0 and backward to the last
// entry. Stepping past either end wraps around, and an empty list stays at -1.
TEST(LayoutRules, HighlightWrapsAround) {
  struct Case {
    int current, count;
    bool forward;
    int expected;
  } cases[] = {{-1, 3, true, 0}, {-1, 3, false, 2}, {2, 3, true, 0},
               {0, 3, false, 2}, {1, 3, true, 2},   {-1, 0, true, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(moveSuggestionIndex(c.current, c.count, c.forward), c.expected)
        << c.current << " " << c.forward;
}

// Three rows give 156 and eight give 416, so each row is 52 high. With only 400 available, the
// eight rows are held to 320.
TEST(LayoutRules, OverlayHeightIsBounded) {
  EXPECT_EQ(suggestionOverlayHeight(3, 1000), 156);
  EXPECT_EQ(suggestionOverlayHeight(8, 1000), 416);
  EXPECT_EQ(suggestionOverlayHeight(8, 400), 320);
}

// At 600, the menu flips above only within 8 of the edge: 592 flips and 591 does not.
TEST(LayoutRules, SortMenuOpensAboveOnlyAtTheBottomEdge) {
  EXPECT_TRUE(sortMenuOpensAbove(595, 600));
  EXPECT_TRUE(sortMenuOpensAbove(592, 600));
  EXPECT_FALSE(sortMenuOpensAbove(591, 600));
  EXPECT_FALSE(sortMenuOpensAbove(30, 600));
}

// The column count rounds up: 5 items at 2 give 3 columns, and 0 items give 0.
TEST(LayoutRules, GridColumnsAndWidths) {
  EXPECT_EQ(gridColumns(5, 2), 3);
  EXPECT_EQ(gridColumns(4, 2), 2);
  EXPECT_EQ(gridColumns(1, 3), 1);
  EXPECT_EQ(gridColumns(0, 2), 0);
  EXPECT_DOUBLE_EQ(gridColumnWidth(1000, 3, false), 432);
  // A narrow width of 300 with three columns gives 270.
  EXPECT_DOUBLE_EQ(gridColumnWidth(300, 3, false), 270);
  // Exactly two columns of normal tiles take the whole width.
  EXPECT_DOUBLE_EQ(gridColumnWidth(1000, 2, false), 1000);
  // With the flag set, two columns are 216 wide instead of filling the whole 1000.
  EXPECT_DOUBLE_EQ(gridColumnWidth(1000, 2, true), 216);
}

TEST(LayoutRules, PaginationButtons) {
  // Renders each button as its label, putting the current page in brackets, so a whole row
  // compares as one vector.
  auto labels = [](int a, int c) {
    std::vector<std::string> out;
    for (const auto& b : paginationButtons(a, c))
      out.push_back(b.isCurrent ? "[" + b.label + "]" : b.label);
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(labels(1, 1), (V{"[1]"}));
  // On page 5 of 10 the row keeps the first and last pages and the neighbours of the current page,
  // puts "..." over each gap, and adds arrows because pages exist on both sides.
  EXPECT_EQ(labels(5, 10), (V{"<", "1", "...", "4", "[5]", "6", "...", "10", ">"}));
  EXPECT_EQ(labels(1, 3), (V{"[1]", "2", "3", ">"}));
  EXPECT_EQ(labels(3, 3), (V{"<", "1", "2", "[3]"}));
  EXPECT_EQ(labels(2, 2), (V{"<", "1", "[2]"}));
  // The arrows point one page back and one page forward from page 5.
  auto buttons = paginationButtons(5, 10);
  EXPECT_EQ(buttons.front().target, 4);
  EXPECT_EQ(buttons.back().target, 6);
}

}  // namespace
}  // namespace tw::ui
