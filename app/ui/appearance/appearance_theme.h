#pragma once
// Keeps the window's style sheet in step with the appearance state: every
// notification recolours the window (palette, font, wallpaper) at once and
// redraws the pictures with the current corner radii.

#include <gtkmm/window.h>

#include <optional>
#include <string>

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
  // `window` is redrawn after every change; may be null.
  AppearanceTheme(AppearanceState& state, theme::ThemeSheet& sheet, Gtk::Window* window);
  void apply();

  // The file:// address of a wallpaper that loads; logs why one does not.
  static std::optional<std::string> loadableWallpaper(const std::string& path);

 private:
  AppearanceState& state_;
  theme::ThemeSheet& sheet_;
  Gtk::Window* window_;
  // The last wallpaper checked, so that recolouring does not read it again.
  std::optional<std::string> checkedPath_;
  std::optional<std::string> checkedUri_;
  Subscription sub_;
};

}  // namespace ui
}  // namespace tw
