#pragma once
// The measurements and small rules of the main window, kept apart from the
// widgets so they can be checked without a display.

#include <optional>
#include <string>
#include <vector>

namespace tw {
class Config;
}

namespace tw::ui {

// A window is wide when it is more than 768 × 500 logical pixels.
bool isWideWindow(int width, int height);
// Whether the page body between the sidebar and the right panel is wide
// enough for wide rows.
bool isWideContent(int windowWidth, double sidebarFraction, double rightPanelFraction,
                   bool isRightPanelOpen);
// The same with the fractions read from the settings.
bool isWideContent(const Config& config, int windowWidth);

// The pane fractions of the wide layout and their limits.
struct PaneFractions {
  static constexpr double kSidebarDefault = 0.2, kSidebarMin = 0.15, kSidebarMax = 0.3;
  static constexpr double kRightDefault = 0.3, kRightMin = 0.2, kRightMax = 0.4;
  double sidebar = kSidebarDefault;
  double rightPanel = kRightDefault;
  bool isRightPanelOpen = true;

  static PaneFractions fromConfig(const Config& config);
};

// A separator drag: `start` changed by dx / width, never past the limit in
// the direction of the drag (a value already outside stays put).
double dragFraction(double start, double dx, double windowWidth, double min, double max);

// One row of the search overlay.
struct Suggestion {
  enum class Kind { search, history };
  Kind kind = Kind::search;
  std::string text;
  bool operator==(const Suggestion&) const = default;
};
inline constexpr std::size_t kMaxSuggestions = 8;
// The source's suggestions, then the history (newest first), at most 8.
std::vector<Suggestion> buildSuggestions(const std::optional<std::vector<std::string>>& fromSource,
                                         const std::vector<std::string>& history);
// Moves the highlight with wrap-around; -1 is "none".
int moveSuggestionIndex(int current, int count, bool forward);
// The overlay's height: 52 per row, at most 416 and 0.8 × window height.
int suggestionOverlayHeight(int rows, int windowHeight);

// The sort menu opens above the pointer when it is within 8 pixels of the
// window's bottom, below it otherwise.
bool sortMenuOpensAbove(double pointerY, int windowHeight);

// Horizontal grids: items fill `rows` rows column by column.
int gridColumns(int itemCount, int rows);
double gridColumnWidth(double availableWidth, int columns, bool isBigTile);

// Pagination buttons for page `current` of `count` (from 1): "<", ">",
// "..." or a page number; `target` is the page a button goes to (0 for "...").
struct PageButton {
  std::string label;
  int target = 0;
  bool isCurrent = false;
  bool operator==(const PageButton&) const = default;
};
std::vector<PageButton> paginationButtons(int current, int count);

// Row heights the keyboard navigation relies on.
inline constexpr int kSidebarRowHeight = 58;
inline constexpr int kItemRowHeight = 68;
inline constexpr int kBigTileRowHeight = 78;
inline constexpr int kSuggestionRowHeight = 52;

}  // namespace tw::ui
