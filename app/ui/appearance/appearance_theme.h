#pragma once
// Keeps the window's style sheet in step with the appearance state: every
// notification recolours the window (palette and font) at once.

#include "ui/observe.h"

namespace tw {
class AppearanceState;
namespace theme {
class ThemeSheet;
}

namespace ui {

class AppearanceTheme {
 public:
  // Applies the current look now and on every change.
  AppearanceTheme(AppearanceState& state, theme::ThemeSheet& sheet);
  void apply();

 private:
  AppearanceState& state_;
  theme::ThemeSheet& sheet_;
  Subscription sub_;
};

}  // namespace ui
}  // namespace tw
