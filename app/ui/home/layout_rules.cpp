/*
 * Pure sizing and navigation rules for the main window, computed from plain numbers and settings
 * without touching widgets: wide thresholds, pane fractions read and clamped from settings,
 * separator drags, the suggestion list and its highlight, overlay and menu placement, grid sizes
 * and pagination buttons.
 */
#include "ui/home/layout_rules.h"

#include <algorithm>
#include <cmath>

#include "core/config/config.h"

namespace tw::ui {

bool isWideWindow(int width, int height) {
  return width > 768 && height > 500;
}

bool isWideContent(int windowWidth, double sidebarFraction, double rightPanelFraction,
                   bool isRightPanelOpen) {
  const double content = 1 - sidebarFraction - (isRightPanelOpen ? rightPanelFraction : 0);
  // A 1200-pixel window with fractions 0.2 and 0.3 and the panel open leaves 600, not wide; with
  // the panel closed 960 is wide.
  return windowWidth > 768 && content * windowWidth >= 768;
}

bool isWideContent(const Config& config, int windowWidth) {
  auto f = PaneFractions::fromConfig(config);
  return isWideContent(windowWidth, f.sidebar, f.rightPanel, f.isRightPanelOpen);
}

PaneFractions PaneFractions::fromConfig(const Config& config) {
  PaneFractions f;
  // A hand-edited setting of the wrong type falls back to the default.
  auto number = [&](const Setting<double>& setting, double fallback) {
    try {
      // An unset value gives the fallback, and a throw from a value of the wrong type gives it
      // too.
      return config.get(setting).value_or(fallback);
    } catch (const std::exception&) {
      return fallback;
    }
  };
  // Clamping keeps stored values in range, so a saved sidebar of 0.5 becomes 0.3.
  f.sidebar = std::clamp(number(settings::sidebarWidthPercentage, kSidebarDefault), kSidebarMin,
                         kSidebarMax);
  f.rightPanel =
      std::clamp(number(settings::rightPanelWidthPercentage, kRightDefault), kRightMin, kRightMax);
  try {
    f.isRightPanelOpen = config.value(settings::isRightPanelOpen);
  } catch (const std::exception&) {
    f.isRightPanelOpen = true;
  }
  return f;
}

double dragFraction(double start, double dx, double windowWidth, double min, double max) {
  // Guards the division below against zero.
  if (windowWidth <= 0) return start;
  const double next = start + dx / windowWidth;
  // Start 0.35 above max 0.3: dx +50 of 1000 stays 0.35, dx -50 gives 0.30.
  if (next > start) return std::max(start, std::min(next, max));
  return std::min(start, std::max(next, min));
}

std::vector<Suggestion> buildSuggestions(const std::optional<std::vector<std::string>>& fromSource,
                                         const std::vector<std::string>& history) {
  std::vector<Suggestion> list;
  if (fromSource)
    for (const auto& text : *fromSource) {
      // Returns at 8, so history only fills the slots left over; 6 from the source leave 2 for
      // history.
      if (list.size() == kMaxSuggestions) return list;
      list.push_back({Suggestion::Kind::search, text});
    }
  for (const auto& text : history) {
    if (list.size() == kMaxSuggestions) break;
    list.push_back({Suggestion::Kind::history, text});
  }
  return list;
}

int moveSuggestionIndex(int current, int count, bool forward) {
  if (count <= 0) return -1;
  // A missing or out-of-range highlight starts at the first or the last row.
  if (current < 0 || current >= count) return forward ? 0 : count - 1;
  return forward ? (current + 1) % count : (current - 1 + count) % count;
}

int suggestionOverlayHeight(int rows, int windowHeight) {
  const int natural = rows * kSuggestionRowHeight;
  // 10 rows in a 600-pixel window: 520, 416 and 480 give 416.
  return std::min({natural, 416, int(0.8 * windowHeight)});
}

bool sortMenuOpensAbove(double pointerY, int windowHeight) {
  // A pointer below the window's height also counts as near the bottom.
  return windowHeight - pointerY <= 8;
}

int gridColumns(int itemCount, int rows) {
  if (rows <= 0 || itemCount <= 0) return 0;
  // Ceiling division: 10 items in 3 rows take 4 columns.
  return (itemCount + rows - 1) / rows;
}

double gridColumnWidth(double availableWidth, int columns, bool isBigTile) {
  // Two columns of small tiles take the whole width; otherwise 90% of at most 480, so 600
  // available gives 432, or 216 for big tiles.
  if (columns == 2 && !isBigTile) return availableWidth;
  const double width = 0.9 * std::min(480.0, availableWidth);
  return isBigTile ? width / 2 : width;
}

std::vector<PageButton> paginationButtons(int a, int c) {
  std::vector<PageButton> b;
  if (c < 1) return b;
  a = std::clamp(a, 1, c);
  if (a > 1) {
    b.push_back({"<", a - 1});
    b.push_back({"1", 1});
  }
  // Page 5 of 9 gives < 1 ... 4 [5] 6 ... 9 >; page 1 of 1 gives only 1.
  if (a > 3) b.push_back({"...", 0});
  if (a > 2) b.push_back({std::to_string(a - 1), a - 1});
  b.push_back({std::to_string(a), a, true});
  if (a < c - 1) b.push_back({std::to_string(a + 1), a + 1});
  if (a < c - 2) b.push_back({"...", 0});
  if (a < c) {
    b.push_back({std::to_string(c), c});
    b.push_back({">", a + 1});
  }
  return b;
}

}  // namespace tw::ui
