#pragma once
// The look of the whole window: the five-colour palette, the ambient colours
// that follow the playing track's cover, the text font, the wallpaper and the
// corner radii. Every change is saved at once; the root theme is rebuilt
// whenever this notifies.

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/async/debounce.h"
#include "core/async/lifetime.h"
#include "core/async/task.h"
#include "core/config/settings.h"
#include "core/log/logger.h"
#include "core/model/enums.h"
#include "core/model/tags.h"
#include "core/theme/palette.h"
#include "core/utils/observable.h"

namespace tw {

class AppState;
class Config;
class Playback;
struct Lang;

using ThemeColors = theme::Palette;

// Colour roles, in the order of the stored form.
enum class ColorType { bg, primary, text, subtitle, accent };
inline constexpr std::array<ColorType, 5> kColorTypes{
    ColorType::bg, ColorType::primary, ColorType::text, ColorType::subtitle, ColorType::accent};
std::string_view toString(ColorType role);

std::uint32_t colorOf(const ThemeColors& colors, ColorType role);
void setColorOf(ThemeColors& colors, ColorType role, std::uint32_t argb);

// When the colours follow the cover: never, only while the playback sheet is
// fully open, always.
enum class AmbientMode { off, playback, all };
inline constexpr std::array<AmbientMode, 3> kAmbientModes{AmbientMode::off, AmbientMode::playback,
                                                          AmbientMode::all};
std::string_view toString(AmbientMode mode);
std::optional<AmbientMode> parseAmbientMode(std::string_view name);

struct NamedPalette {
  std::string_view name;
  ThemeColors colors;
};
// The built-in palettes, in the order the appearance page shows them.
const std::array<NamedPalette, 6>& builtInPalettes();
inline constexpr ThemeColors kDraculaLikeThemeColors{0xFF282A36, 0xFF50FA7B, 0xFFF8F8F2, 0xFF6272A4,
                                                     0xFFBD93F9};

// {"bg", "primary", "text", "subtitle", "accent"} of integer ARGB values.
nlohmann::ordered_json paletteToJson(const ThemeColors& colors);
// Throws std::runtime_error naming the member that is missing or not a
// colour (an integer 0..0xFFFFFFFF).
ThemeColors paletteFromJson(const nlohmann::ordered_json& stored);

// Perceived brightness below the middle.
bool isDark(std::uint32_t argb);
// From `from` towards `to` by `t` (0..1), every channel alpha included.
std::uint32_t lerpColor(std::uint32_t from, std::uint32_t to, double t);
// A lighter and a darker shade of `argb` for gradients (HSL lightness).
std::pair<std::uint32_t, std::uint32_t> gradientOf(std::uint32_t argb);
// Alpha of card backgrounds: opaque without a wallpaper, else the wallpaper
// opacity kept within 10..50 so that the wallpaper shows through.
int cardAlphaFor(bool hasWallpaper, int bgAlpha);

// The light accent and the dark background of a picture's dominant hue.
struct AmbientColors {
  std::uint32_t primary;
  std::uint32_t bg;
  bool operator==(const AmbientColors&) const = default;
};
inline constexpr AmbientColors kNoPictureAmbient{0xFFFFFFFF, 0xFF303030};
AmbientColors ambientColorsFrom(const GdkPixbuf* picture);

class AppearanceState : public Observable {
 public:
  static constexpr const char* kDefaultFont = "Roboto";
  static constexpr std::uint32_t kTransparent = 0x00000000;

  // `appState` and `playback` may be null (no track listeners then).
  AppearanceState(Config& config, AppState* appState, Playback* playback);
  ~AppearanceState() override;

  const ThemeColors& colors() const { return colors_; }
  AmbientMode ambientMode() const { return ambientMode_; }
  const std::string& fontFamily() const { return fontFamily_; }
  const std::optional<std::string>& bgImagePath() const { return bgImagePath_; }
  int bgAlpha() const { return bgAlpha_; }
  int cardAlpha() const { return cardAlpha_; }
  double thumbnailRadius() const { return thumbnailRadius_; }
  double coverRadius() const { return coverRadius_; }
  double contentPaddingBaseHor() const { return contentPaddingBaseHor_; }

  // Decodes a stored palette into the colours; a bad one is logged and the
  // colours stay. No notification.
  void setColors(const nlohmann::ordered_json& stored);
  void changeTheme(const ThemeColors& colors);
  void saveColors();
  void changeColor(ColorType role, std::uint32_t argb);
  void changeColor_n(ColorType role, std::uint32_t argb);
  void saveCustomPalette();
  // The saved custom palette; nothing unless all five members are stored.
  std::optional<ThemeColors> getCustomTheme() const;

  // The message to show when the file is not a png/jpg/jpeg picture.
  std::optional<std::string> changeBgImagePath(const std::string& path);
  void resetBgImagePath();
  void changeBgAlpha(int value);
  void changeThumbnailRadius(double value);
  void changeCoverRadius(double value);

  // Applies the saved font ("fontPath"): the error text when it fails, the
  // "Using default font" line when there is none.
  std::optional<std::string> loadFont();
  // The error text when the file cannot be used as a font.
  std::optional<std::string> changeFont(const std::string& path);
  void resetFont();

  void setLang(const Lang& table);

  void onAmbientModeChange(AmbientMode mode);
  void onMusicItemChange(int index);
  void onSheetControlsToggle(OpenDegree degree);
  // Sets bg and primary from the picture (no picture: grey and white).
  void setAmbientTheme_n(const GdkPixbuf* picture);
  void setAmbientColors_n(const AmbientColors& ambient);

  // Derived colours.
  std::uint32_t lerpBgColor(double t) const;
  std::uint32_t buttonColor() const { return lerpBgColor(0.08); }
  std::uint32_t chosenTabColor() const;
  std::uint32_t focusColor() const;
  std::uint32_t focusSuggestionColor() const;
  std::uint32_t hoverColor() const;
  std::uint32_t inactiveTrackColor() const { return lerpBgColor(0.15); }
  std::uint32_t queueBtnColor() const { return lerpBgColor(0.035); }
  std::uint32_t separatorColor() const { return lerpBgColor(0.1); }
  std::uint32_t overBgColorWithAlpha() const;
  std::uint32_t bgColorOrTransparent() const;
  std::uint32_t cardFillColor() const;

 private:
  bool isSheetOpened() const;
  bool ambientApplies() const;
  // The current track's cover colours, extracted on a background thread.
  void applyCurrentTrackAmbient();
  Task<void> ambientFromPictureAsync(PictureRef picture, LifetimeToken alive, LifetimeToken latest);
  void restoreStoredPalette();
  template <class Stored>
  void readNumberSetting(const Setting<double, Stored>& setting, double& target);

  Config& config_;
  AppState* appState_;
  Playback* playback_;
  ThemeColors colors_ = kDraculaLikeThemeColors;
  AmbientMode ambientMode_ = AmbientMode::off;
  std::string fontFamily_ = kDefaultFont;
  std::optional<std::string> bgImagePath_;
  int bgAlpha_ = 204;
  int cardAlpha_ = 255;
  double thumbnailRadius_ = 4;
  double coverRadius_ = 10;
  double contentPaddingBaseHor_ = 0;
  Lifetime lifetime_;
  // Renewed by every change of the colours: tells a finished extraction
  // whether it is still wanted.
  Lifetime ambient_;
  Debouncer trackDebounce_{std::chrono::milliseconds(300)};
  Logger logger_{"🎨 Appearance: "};
};

}  // namespace tw
