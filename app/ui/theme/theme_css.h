#pragma once
// The window's style sheet, built from the palette. Screens only name style
// classes ("tw-…"); recolouring rebuilds the sheet and every widget follows.

#include <gtkmm/cssprovider.h>

#include <optional>
#include <string>

#include "core/theme/palette.h"

namespace tw::theme {

// What the sheet draws besides the colours.
struct Decor {
  // A picture known to load (file:// URI) behind the whole window.
  std::optional<std::string> wallpaperUri;
  int bgAlpha = 255;    // opacity of the background colour over the wallpaper
  int cardAlpha = 255;  // of cards and highlights
};

// The sheet for `palette` with text in `fontFamily` (fallbacks appended).
std::string buildThemeCss(const Palette& palette, const std::string& fontFamily = "Roboto",
                          const Decor& decor = {});

// Installs the sheet on the default screen once and reloads it on change.
class ThemeSheet {
 public:
  void apply(const Palette& palette, const std::string& fontFamily = "Roboto",
             const Decor& decor = {});
  const Palette& palette() const { return palette_; }

 private:
  Glib::RefPtr<Gtk::CssProvider> provider_;
  Palette palette_;
};

}  // namespace tw::theme
