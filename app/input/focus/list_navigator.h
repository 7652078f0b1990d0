#pragma once
// Keyboard focus over one list pane: the focused row, moves that stay in
// bounds, keeping the focused row in view and following the user's scrolling.
// Rows have fixed heights, so nothing needs measuring.

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace tw {

class KeyBinding;

struct ListNavigatorScrollProps {
  double itemHeight = 0;
  double scrollOffset = 0;
  double viewportHeight = 0;
};
std::ostream& operator<<(std::ostream& out, const ListNavigatorScrollProps& props);

class SimpleListNavigator {
 public:
  // What the pane's screen offers while it is on screen: its measurements
  // and a way to jump its scroll position.
  struct Scroller {
    ListNavigatorScrollProps props;
    std::function<void(double offset)> jumpTo;
  };

  explicit SimpleListNavigator(std::function<int()> lengthGetter)
      : lengthGetter(std::move(lengthGetter)) {}

  std::function<int()> lengthGetter;
  int focusIdx = 0;
  std::function<std::optional<Scroller>()> scrollPropsGetter;

  // Logs a warning when out of bounds.
  bool isInBounds(int index) const;
  // Each returns true when the focused row changed.
  bool focus_up();
  bool focus_down();
  bool to_top();
  bool to_bottom();
  // After the user scrolled: moves the focus into the visible rows.
  bool putFocusInScroll(const ListNavigatorScrollProps& props);

  // focus_up and focus_down (key-down and repeat), to_bottom and to_top;
  // `update` runs after a move that changed the row.
  std::vector<std::shared_ptr<KeyBinding>> getKeybindings(std::function<void()> update);

 private:
  bool moveTo(int index);
  void putScrollInFocusAuto();
  int length() const { return lengthGetter ? lengthGetter() : 0; }
};

}  // namespace tw
