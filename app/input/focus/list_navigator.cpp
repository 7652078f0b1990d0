/*
 * Implements list focus. Moves are checked against the live length from lengthGetter, and a
 * successful move scrolls the pane only as far as it must to show the focused row.
 * putFocusInScroll works the other way: it pulls the focus into view after the user scrolled and
 * does not scroll. getKeybindings wraps the four moves into bindings that call update only when
 * the row changed.
 */
#include "input/focus/list_navigator.h"

#include <cmath>
#include <sstream>

#include "core/log/logger.h"
#include "input/key_binding.h"

namespace tw {

std::ostream& operator<<(std::ostream& out, const ListNavigatorScrollProps& p) {
  return out << "{itemHeight: " << p.itemHeight << ", scrollOffset: " << p.scrollOffset
             << ", viewportHeight: " << p.viewportHeight << "}";
}

bool SimpleListNavigator::isInBounds(int index) const {
  const int n = length();
  if (index >= 0 && index < n) return true;
  gLogger.warn("WARNING: Index is out of bounds - index=" + std::to_string(index) +
               ", length=" + std::to_string(n));
  return false;
}

// Out of range the focus stays put and false is returned, e.g. focus_down on the last row.
bool SimpleListNavigator::moveTo(int index) {
  if (!isInBounds(index)) return false;
  focusIdx = index;
  putScrollInFocusAuto();
  return true;
}

// From a row that no longer exists (the list shrank) every move lands on the
// last row; in an empty list that is -1.
bool SimpleListNavigator::focus_down() {
  if (!isInBounds(focusIdx)) return focusIdx = length() - 1, true;
  return moveTo(focusIdx + 1);
}

bool SimpleListNavigator::focus_up() {
  if (!isInBounds(focusIdx)) return focusIdx = length() - 1, true;
  return moveTo(focusIdx - 1);
}

bool SimpleListNavigator::to_top() {
  if (!isInBounds(focusIdx)) return focusIdx = length() - 1, true;
  return moveTo(0);
}

bool SimpleListNavigator::to_bottom() {
  if (!isInBounds(focusIdx)) return focusIdx = length() - 1, true;
  return moveTo(length() - 1);
}

void SimpleListNavigator::putScrollInFocusAuto() {
  // Without a getter, or while the screen offers no scroller or jump function, the focus moves
  // without scrolling.
  if (!scrollPropsGetter) return;
  auto scroller = scrollPropsGetter();
  if (!scroller || !scroller->jumpTo) return;
  const auto& p = scroller->props;
  std::ostringstream text;
  text << "ListNavitatorScrollProps: " << p;
  gLogger.debug(text.str());
  // Example: itemHeight 50, viewport 200, offset 0, focus 5 gives top 250 and span 150. Since 250
  // > 150 it jumps to 100, so the row's bottom (300) meets the viewport's bottom.
  const double top = focusIdx * p.itemHeight;
  const double span = p.viewportHeight - p.itemHeight;
  gLogger.debug("put Scroll -> focus");
  if (top > p.scrollOffset + span)
    scroller->jumpTo(top - span);
  else if (top < p.scrollOffset)
    scroller->jumpTo(top);
}

bool SimpleListNavigator::putFocusInScroll(const ListNavigatorScrollProps& p) {
  // A zero or negative item height would divide by zero below, so the focus is left alone.
  if (p.itemHeight <= 0) return false;
  const double top = focusIdx * p.itemHeight;
  const double bottom = p.viewportHeight - p.itemHeight + p.scrollOffset;
  int index;
  if (top > bottom) {
    // Example: itemHeight 50, viewport 200, offset 100 give bottom 250. Focus 6 (top 300) moves to
    // int(250/50) = 5; an out-of-range result falls back to row 0.
    index = int(bottom / p.itemHeight);
    if (!isInBounds(index)) {
      gLogger.debug("bottom setting to 0");
      index = 0;
    }
  } else if (top < p.scrollOffset) {
    // With offset 100 and itemHeight 50, focus 1 (top 50) moves to int(100/50) + 1 = 3; past the
    // end it falls back to the last row.
    index = int(p.scrollOffset / p.itemHeight) + 1;
    if (!isInBounds(index)) index = length() - 1;
  } else {
    return false;
  }
  focusIdx = index;
  return true;
}

std::vector<std::shared_ptr<KeyBinding>> SimpleListNavigator::getKeybindings(
    std::function<void()> update) {
  // The move is passed as a member-function pointer and called on this navigator, so the navigator
  // must outlive the bindings.
  auto make = [this, update](KeyboardAction action, bool (SimpleListNavigator::*move)(),
                             std::vector<KeyEventType> kinds) {
    return std::make_shared<KeyBinding>(
        action,
        [this, update, move]() -> FocusState* {
          // The result is nullptr, so a list move never switches the state.
          if ((this->*move)() && update) update();
          return nullptr;
        },
        std::move(kinds));
  };
  const std::vector<KeyEventType> downRepeat{KeyEventType::down, KeyEventType::repeat};
  const std::vector<KeyEventType> down{KeyEventType::down};
  return {make(KeyboardAction::focus_up, &SimpleListNavigator::focus_up, downRepeat),
          make(KeyboardAction::focus_down, &SimpleListNavigator::focus_down, downRepeat),
          make(KeyboardAction::to_bottom, &SimpleListNavigator::to_bottom, down),
          make(KeyboardAction::to_top, &SimpleListNavigator::to_top, down)};
}

}  // namespace tw
