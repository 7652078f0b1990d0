/*
 * Pushes the appearance state into the theme sheet: the constructor applies once and subscribes so
 * each state change applies again. `apply` probes a wallpaper only when its path differs from the
 * last one probed, keeping the resulting address. It passes the wallpaper and the two
 * transparencies to the sheet only when that address exists.
 */
#include "ui/appearance/appearance_theme.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glib.h>
#include <gtkmm/window.h>

#include "core/log/logger.h"
#include "state/appearance_state.h"
#include "ui/theme/theme_css.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

Logger& logger() {
  static Logger instance{"🎨 Theme: "};
  return instance;
}

}  // namespace

AppearanceTheme::AppearanceTheme(AppearanceState& state, theme::ThemeSheet& sheet,
                                 Gtk::Window* window)
    : state_(state), sheet_(sheet), window_(window), sub_(state, [this] { apply(); }) {
  apply();
}

std::optional<std::string> AppearanceTheme::loadableWallpaper(const std::string& path) {
  // A small decode proves the file is a picture the toolkit can draw.
  GError* error = nullptr;
  // The 16×16 size keeps the probe decode small; only whether it succeeds matters, and the pixbuf
  // is released at once.
  GdkPixbuf* probe = gdk_pixbuf_new_from_file_at_size(path.c_str(), 16, 16, &error);
  if (!probe) {
    logger().error(std::string("Error (DecorationImage): ") +
                   (error ? error->message : "cannot load " + path));
    if (error) g_error_free(error);
    return std::nullopt;
  }
  g_object_unref(probe);
  // Conversion fails for a relative path, which then yields no address even though the picture
  // decoded.
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  if (!uri) return std::nullopt;
  std::string out(uri);
  g_free(uri);
  return out;
}

void AppearanceTheme::apply() {
  theme::Decor decor;
  if (const auto& path = state_.bgImagePath()) {
    // A path that failed stays cached as failed, so it is neither probed nor logged again until
    // the path changes.
    if (checkedPath_ != *path) {
      checkedPath_ = *path;
      checkedUri_ = loadableWallpaper(*path);
    }
    // One that does not load leaves the plain background.
    if (checkedUri_) {
      decor.wallpaperUri = checkedUri_;
      decor.bgAlpha = state_.bgAlpha();
      decor.cardAlpha = state_.cardAlpha();
    }
  }
  sheet_.apply(state_.colors(), state_.fontFamily(), decor);
  // Pictures read the corner radii when they draw.
  if (window_) window_->queue_draw();
}

}  // namespace tw::ui
