#pragma once
// The appearance page: palettes and single colours, the dynamic theme, the
// wallpaper (wide layout only), the custom font and the corner radii. Every
// control acts on the appearance state, which saves and recolours at once.

#include <gtkmm/colorchooserdialog.h>
#include <gtkmm/filechoosernative.h>
#include <gtkmm/scrolledwindow.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/log/logger.h"
#include "state/appearance_state.h"
#include "ui/observe.h"
#include "ui/ui_context.h"

namespace Gtk {
class Box;
class Button;
}  // namespace Gtk

namespace tw::ui {

class DoubleSlider;
class SelectInput;

// The wallpaper opacity slider works in percent, the state in 0..255.
double opacityPercent(int bgAlpha);
int bgAlphaFromPercent(double percent);

class AppearancePage : public Gtk::ScrolledWindow {
 public:
  AppearancePage(UiContext& context, AppearanceState& state);
  ~AppearancePage() override;

  // The swatches in page order: the custom palette first when one is saved.
  const std::vector<Gtk::Button*>& paletteSwatches() const { return swatches_; }
  bool hasCustomSwatch() const { return hasCustomSwatch_; }
  Gtk::Button& colorButton(ColorType role) { return *colorButtons_.at(indexOf(role)); }
  Gtk::Button& savePaletteButton() { return *savePalette_; }
  SelectInput& ambientSelect() { return *ambient_; }
  // Null in the narrow layout.
  DoubleSlider* opacitySlider() { return opacity_; }
  DoubleSlider& thumbnailSlider() { return *thumbnailRadius_; }
  DoubleSlider& coverSlider() { return *coverRadius_; }

  // The colour dialog for one role; `colorDialog()` while it is open.
  void openColorDialog(ColorType role);
  Gtk::ColorChooserDialog* colorDialog() { return colorDialog_.get(); }
  void chooseFont();
  void chooseWallpaper();
  // What a file picker hands over (nothing: cancelled).
  void onFontChosen(const std::optional<std::string>& path);
  void onWallpaperChosen(const std::optional<std::string>& path);

 private:
  static std::size_t indexOf(ColorType role);
  void build();
  void buildColors(Gtk::Box& content);
  void buildWallpaper(Gtk::Box& content);
  void buildFont(Gtk::Box& content);
  void buildCorners(Gtk::Box& content);
  // `name` is what screen readers say for it.
  Gtk::Button* makeSwatch(const ThemeColors& colors, const std::string& name);
  void closeColorDialog();

  UiContext& context_;
  AppearanceState& state_;
  Gtk::Box* content_ = nullptr;
  std::vector<Gtk::Button*> swatches_;
  bool hasCustomSwatch_ = false;
  std::array<Gtk::Button*, 5> colorButtons_{};
  Gtk::Button* savePalette_ = nullptr;
  SelectInput* ambient_ = nullptr;
  DoubleSlider* opacity_ = nullptr;
  DoubleSlider* thumbnailRadius_ = nullptr;
  DoubleSlider* coverRadius_ = nullptr;
  std::unique_ptr<Gtk::ColorChooserDialog> colorDialog_;
  Glib::RefPtr<Gtk::FileChooserNative> picker_;
  Subscription stateSub_;
  Subscription appSub_;
  bool wasWide_ = false;
  Logger logger_{"🎨 AppearancePage: "};
};

}  // namespace tw::ui
