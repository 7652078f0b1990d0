/*
 * Holds and persists the window's look and derives every secondary colour from it. The constructor
 * reads each setting from the config; most failed or missing reads are logged and leave the member
 * default. Most later change methods update the field, notify listeners and then save. Ambient
 * colours are driven by the queue index hook and the sheet toggle hook installed in the
 * constructor: each request decodes the current cover on a background thread. The `ambient_`
 * lifetime is renewed by every palette change and drops results that arrive too late. Leaving
 * ambient mode puts the stored palette back over the ambient colours.
 */
#include "state/appearance_state.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <stdexcept>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/texts/lang_setting.h"
#include "core/utils/event_registrar.h"
#include "core/utils/font_loader.h"
#include "library/cache/thumbnail_cache.h"
#include "playback/playback.h"
#include "state/app_state.h"

namespace tw {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kAmbientSubtitle = 0xFFBBBBBB;
// Covers are decoded small for the colour extraction: the hue of a picture
// does not need its detail.
constexpr int kAmbientPictureSize = 96;

struct Hsl {
  double h;  // degrees 0..360
  double s;  // 0..1
  double l;  // 0..1
};

// Scales one 8-bit channel of an ARGB value to 0..1; `shift` is 16, 8 or 0 for red, green or blue.
double channel(std::uint32_t argb, int shift) {
  return ((argb >> shift) & 0xFF) / 255.0;
}

// Clamping before the shift keeps a rounding slip just above 1.0 at 255, so it cannot spill into
// the neighbouring channel.
std::uint32_t toByte(double v) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

// Standard RGB to HSL, with alpha ignored. Example: 0xFFFF0000 gives r=1 and g=b=0, so l=0.5, d=1,
// s=1/(1-0)=1 and h=0, that is {0, 1, 0.5}.
Hsl toHsl(std::uint32_t argb) {
  const double r = channel(argb, 16), g = channel(argb, 8), b = channel(argb, 0);
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  const double l = (mx + mn) / 2, d = mx - mn;
  // Greys have no hue or saturation, and returning here also avoids a division by zero in s when l
  // is 0 or 1.
  if (d == 0) return {0, 0, l};
  const double s = d / (1 - std::abs(2 * l - 1));
  double h;
  // The sector is chosen by the largest channel; the red sector can come out negative, which is
  // wrapped into 0..360 below.
  if (mx == r)
    h = std::fmod((g - b) / d, 6.0);
  else if (mx == g)
    h = (b - r) / d + 2;
  else
    h = (r - g) / d + 4;
  h *= 60;
  if (h < 0) h += 360;
  return {h, s, l};
}

// Converts back through chroma: sector hp picks which two channels get chroma and x, then m lifts
// all three to the lightness. Example: {120, 1, 0.5} gives chroma=1, hp=2, x=0, so g=1, m=0 and
// the result is 0xFF00FF00.
std::uint32_t fromHsl(Hsl c, std::uint32_t alpha = 0xFF) {
  const double chroma = (1 - std::abs(2 * c.l - 1)) * c.s;
  const double hp = std::fmod(c.h, 360.0) / 60;
  const double x = chroma * (1 - std::abs(std::fmod(hp, 2.0) - 1));
  double r = 0, g = 0, b = 0;
  if (hp < 1)
    r = chroma, g = x;
  else if (hp < 2)
    r = x, g = chroma;
  else if (hp < 3)
    g = chroma, b = x;
  else if (hp < 4)
    g = x, b = chroma;
  else if (hp < 5)
    r = x, b = chroma;
  else
    r = chroma, b = x;
  const double m = c.l - chroma / 2;
  return (alpha << 24) | (toByte(r + m) << 16) | (toByte(g + m) << 8) | toByte(b + m);
}

}  // namespace

// These names are the JSON keys of a stored palette; "?" is only returned for a value outside the
// enum.
std::string_view toString(ColorType role) {
  switch (role) {
    case ColorType::bg:
      return "bg";
    case ColorType::primary:
      return "primary";
    case ColorType::text:
      return "text";
    case ColorType::subtitle:
      return "subtitle";
    case ColorType::accent:
      return "accent";
  }
  return "?";
}

// Together with setColorOf, this lets palette code loop over kColorTypes instead of naming each
// member; a value outside the enum reads as 0.
std::uint32_t colorOf(const ThemeColors& colors, ColorType role) {
  switch (role) {
    case ColorType::bg:
      return colors.bg;
    case ColorType::primary:
      return colors.primary;
    case ColorType::text:
      return colors.text;
    case ColorType::subtitle:
      return colors.subtitle;
    case ColorType::accent:
      return colors.accent;
  }
  return 0;
}

void setColorOf(ThemeColors& colors, ColorType role, std::uint32_t argb) {
  switch (role) {
    case ColorType::bg:
      colors.bg = argb;
      break;
    case ColorType::primary:
      colors.primary = argb;
      break;
    case ColorType::text:
      colors.text = argb;
      break;
    case ColorType::subtitle:
      colors.subtitle = argb;
      break;
    case ColorType::accent:
      colors.accent = argb;
      break;
  }
}

std::string_view toString(AmbientMode mode) {
  switch (mode) {
    case AmbientMode::off:
      return "off";
    case AmbientMode::playback:
      return "playback";
    case AmbientMode::all:
      return "all";
  }
  return "off";
}

// Matches exactly and case-sensitively against the three names; the constructor logs any other
// name and keeps the current mode.
std::optional<AmbientMode> parseAmbientMode(std::string_view name) {
  for (auto mode : kAmbientModes)
    if (toString(mode) == name) return mode;
  return std::nullopt;
}

// Built once on first call and then shared; the first entry reuses the default palette constant.
const std::array<NamedPalette, 6>& builtInPalettes() {
  static const std::array<NamedPalette, 6> palettes{{
      {"DraculaLikeThemeColors", kDraculaLikeThemeColors},
      {"SynthwaveLikeThemeColors", {0xFF262335, 0xFFFF7EDB, 0xFFFFFFFF, 0xFF848BBD, 0xFFFF8B39}},
      {"AyuLikeThemeColors", {0xFF212733, 0xFFFF7733, 0xFFD9D7CE, 0xFF607080, 0xFFF07178}},
      {"DarkThemeColors", {0xFF202023, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFBBBBBB, 0xFF3390FF}},
      {"LightThemeColors", {0xFFF8F8F8, 0xFF202023, 0xFF202023, 0xFF666666, 0xFF3390FF}},
      {"GruvboxLikeThemeColors", {0xFFF2E5BC, 0xFFC14A4A, 0xFFC35E0A, 0xFF4F3829, 0xFF45707A}},
  }};
  return palettes;
}

Json paletteToJson(const ThemeColors& colors) {
  Json out = Json::object();
  // Keys are written in kColorTypes order, which the ordered JSON keeps in the saved form.
  for (auto role : kColorTypes) out[std::string(toString(role))] = colorOf(colors, role);
  return out;
}

// colors is returned only after all five roles are set, so a bad entry throws and no partly filled
// palette ever escapes.
ThemeColors paletteFromJson(const Json& stored) {
  if (!stored.is_object()) throw std::runtime_error("palette is not an object: " + stored.dump());
  ThemeColors colors;
  for (auto role : kColorTypes) {
    const std::string key(toString(role));
    auto it = stored.find(key);
    if (it == stored.end()) throw std::runtime_error("palette has no \"" + key + "\"");
    // Rejects floats, strings and values outside 32 bits, such as -1 or 0x1FFFFFFFF, before the
    // narrowing cast below.
    if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 0xFFFFFFFFLL)
      throw std::runtime_error("palette \"" + key + "\" is not a colour: " + it->dump());
    setColorOf(colors, role, static_cast<std::uint32_t>(it->get<long long>()));
  }
  return colors;
}

// Uses luma weights on the 0..255 channels, with alpha ignored. Example: 0xFF808080 gives exactly
// 128, so mid grey counts as light.
bool isDark(std::uint32_t argb) {
  const double lum =
      0.299 * ((argb >> 16) & 0xFF) + 0.587 * ((argb >> 8) & 0xFF) + 0.114 * (argb & 0xFF);
  return lum < 128;
}

std::uint32_t lerpColor(std::uint32_t from, std::uint32_t to, double t) {
  std::uint32_t out = 0;
  for (int shift : {24, 16, 8, 0}) {
    const double a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
    out |= static_cast<std::uint32_t>(std::lround(a + (b - a) * t)) << shift;
  }
  return out;
}

// Both shades keep hue, saturation and alpha. The dark shade sits 0.075 below the input lightness
// but no lower than 0.05, and the light shade is 0.15 above that. Example: l=0.5 gives 0.575 and
// 0.425, while l=0.1 gives 0.2 and 0.05.
std::pair<std::uint32_t, std::uint32_t> gradientOf(std::uint32_t argb) {
  Hsl hsl = toHsl(argb);
  const double low = std::clamp(hsl.l - 0.075, 0.05, 1.0);
  const std::uint32_t alpha = argb >> 24;
  Hsl light = hsl, dark = hsl;
  light.l = std::min(low + 0.15, 1.0);
  dark.l = low;
  return {fromHsl(light, alpha), fromHsl(dark, alpha)};
}

// Example: with a wallpaper, bgAlpha 204 gives 50 and bgAlpha 0 gives 10.
int cardAlphaFor(bool hasWallpaper, int bgAlpha) {
  return hasWallpaper ? std::clamp(bgAlpha, 10, 50) : 255;
}

// The dominant hue of a picture, found with a hue histogram: every (sampled)
// opaque pixel with some colour votes for its 10-degree hue bin with its
// chroma, so saturated areas outweigh washed-out ones and greys do not vote.
// The winning bin is taken together with its two neighbours (a hue split over
// a bin border still wins) and the hue is their chroma-weighted circular mean.
// From that hue the colours are built as tones of a dark scheme: a light,
// moderately saturated accent and a very dark, muted background. A picture
// with (almost) no colour gives grey tones.
AmbientColors ambientColorsFrom(const GdkPixbuf* picture) {
  if (!picture) return kNoPictureAmbient;
  const int width = gdk_pixbuf_get_width(picture);
  const int height = gdk_pixbuf_get_height(picture);
  const int channels = gdk_pixbuf_get_n_channels(picture);
  const int stride = gdk_pixbuf_get_rowstride(picture);
  const bool hasAlpha = gdk_pixbuf_get_has_alpha(picture);
  const guint8* pixels = gdk_pixbuf_read_pixels(picture);
  // A null or empty picture, or one with fewer than three channels, has no RGB to read and gets
  // the no-picture colours.
  if (width <= 0 || height <= 0 || channels < 3 || !pixels) return kNoPictureAmbient;

  constexpr int kBins = 36;
  std::array<double, kBins> weight{}, sinSum{}, cosSum{};
  double chromaTotal = 0;
  int counted = 0;
  // Samples at most about 64 columns and rows. A 200-pixel-wide picture is read every third pixel,
  // while the 96-pixel cover decode is read in full.
  const int stepX = std::max(1, width / 64), stepY = std::max(1, height / 64);
  for (int y = 0; y < height; y += stepY) {
    const guint8* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; x += stepX) {
      const guint8* p = row + x * channels;
      // Mostly transparent pixels are skipped without being counted, so they weigh neither for a
      // hue nor in the grey test.
      if (hasAlpha && channels >= 4 && p[3] < 128) continue;
      ++counted;
      const std::uint32_t argb = 0xFF000000u | (p[0] << 16) | (p[1] << 8) | p[2];
      const double mx = std::max({p[0], p[1], p[2]}) / 255.0;
      const double mn = std::min({p[0], p[1], p[2]}) / 255.0;
      const double chroma = mx - mn;
      // Near-greys are still counted and so push the picture towards the grey result below.
      // Example: (120,110,110) has chroma 10/255, about 0.04, and does not vote.
      if (chroma < 0.08) continue;
      const double hue = toHsl(argb).h;
      // Each bin covers 10 degrees; min keeps a hue of exactly 360 from indexing past the last
      // bin.
      const int bin = std::min(kBins - 1, static_cast<int>(hue / (360.0 / kBins)));
      const double rad = hue * std::numbers::pi / 180;
      weight[bin] += chroma;
      // Summing chroma-weighted unit vectors allows a circular mean later, so hues 355 and 5
      // average to 0 rather than 180.
      sinSum[bin] += chroma * std::sin(rad);
      cosSum[bin] += chroma * std::cos(rad);
      chromaTotal += chroma;
    }
  }
  if (counted == 0) return kNoPictureAmbient;
  // Mostly grey pictures: a few coloured specks must not tint the theme.
  if (chromaTotal < 0.06 * counted) return {fromHsl({0, 0, 0.80}), fromHsl({0, 0, 0.13})};

  int best = 0;
  double bestWeight = -1;
  for (int i = 0; i < kBins; ++i) {
    // Each score spans three bins with wraparound, so bin 0 is scored together with bins 35 and 1.
    // The strict comparison keeps the lowest index on ties.
    const double w = weight[(i + kBins - 1) % kBins] + weight[i] + weight[(i + 1) % kBins];
    if (w > bestWeight) bestWeight = w, best = i;
  }
  double s = 0, c = 0;
  for (int i : {best - 1, best, best + 1}) {
    const int bin = (i + kBins) % kBins;
    s += sinSum[bin];
    c += cosSum[bin];
  }
  // atan2 yields -180..180 degrees; a negative hue is moved into 0..360 for fromHsl.
  double hue = std::atan2(s, c) * 180 / std::numbers::pi;
  if (hue < 0) hue += 360;
  // Returned in {primary, bg} order. The 0.13 lightness background pairs with the light text that
  // setAmbientColors_n enforces.
  return {fromHsl({hue, 0.55, 0.80}), fromHsl({hue, 0.35, 0.13})};
}

// The hook lambdas capture this, which is why the destructor clears them.
AppearanceState::AppearanceState(Config& config, AppState* appState, Playback* playback)
    : config_(config), appState_(appState), playback_(playback) {
  // Single-slot hooks: the queue and the application state call one listener.
  if (playback_) playback_->queue.setOnIndexChange([this](int index) { onMusicItemChange(index); });
  if (appState_)
    appState_->onSheetControlsToggle = [this](OpenDegree degree) { onSheetControlsToggle(degree); };

  const Json stored = config_.stored(settings::colors);
  if (!stored.is_null()) setColors(stored);

  applyStartLang(config_);

  if (auto name = config_.get(settings::ambientMode)) {
    if (auto mode = parseAmbientMode(*name))
      ambientMode_ = *mode;
    else
      logger_.warn("Unknown ambientMode \"" + *name + "\"");
  }

  try {
    if (auto path = config_.get(settings::bgImagePath)) {
      // A wallpaper whose file is gone is not kept, so the card alpha computed below stays opaque.
      if (std::filesystem::exists(*path))
        bgImagePath_ = *path;
      else
        logger_.warn("Wallpaper " + *path + " does not exist");
    } else {
      logger_.warn("No bgImagePath in config");
    }
  } catch (const std::exception& err) {
    logger_.warn("AppearanceState Error: " + std::string(err.what()));
  }

  double alpha = bgAlpha_;
  readNumberSetting(settings::bgAlpha, alpha);
  // The stored number may be fractional or out of range: 300.4 rounds to 300 and then clamps to
  // 255. cardAlpha_ depends on both the wallpaper and the alpha, so it is computed only after both
  // are read.
  bgAlpha_ = std::clamp(static_cast<int>(std::lround(alpha)), 0, 255);
  cardAlpha_ = cardAlphaFor(bgImagePath_.has_value(), bgAlpha_);

  readNumberSetting(settings::thumbnailRadius, thumbnailRadius_);
  readNumberSetting(settings::coverRadius, coverRadius_);
  readNumberSetting(settings::contentPaddingBaseHor, contentPaddingBaseHor_);

  loadFont();
}

AppearanceState::~AppearanceState() {
  // Clears the hooks whose lambdas capture this, so the queue and the app state stop calling into
  // a destroyed object.
  if (playback_) playback_->queue.setOnIndexChange({});
  if (appState_) appState_->onSheetControlsToggle = {};
}

// target is overwritten only when the setting is present. A missing setting or a thrown read is
// logged, and target keeps its value.
template <class Stored>
void AppearanceState::readNumberSetting(const Setting<double, Stored>& setting, double& target) {
  try {
    if (auto value = config_.get(setting))
      target = *value;
    else
      logger_.warn("No " + std::string(setting.key) + " in config");
  } catch (const std::exception& err) {
    logger_.warn("AppearanceState Error: " + std::string(err.what()));
  }
}

void AppearanceState::setColors(const Json& stored) {
  try {
    colors_ = paletteFromJson(stored);
  } catch (const std::exception& err) {
    logger_.warn("AppearanceState Error: " + std::string(err.what()));
  }
}

// Renewing ambient_ first makes any cover extraction still in flight drop its result, so it cannot
// overwrite the chosen theme.
void AppearanceState::changeTheme(const ThemeColors& colors) {
  ambient_.renew();
  colors_ = colors;
  notifyListeners();
  saveColors();
}

void AppearanceState::saveColors() {
  config_.save(settings::colors, paletteToJson(colors_));
}

// Neither notifies nor saves; changeColor_n adds the notification and saveColors persists the
// change.
void AppearanceState::changeColor(ColorType role, std::uint32_t argb) {
  setColorOf(colors_, role, argb);
}

void AppearanceState::changeColor_n(ColorType role, std::uint32_t argb) {
  changeColor(role, argb);
  notifyListeners();
}

void AppearanceState::saveCustomPalette() {
  config_.save(settings::customPalette, paletteToJson(colors_));
}

// An unreadable custom palette counts as none and, unlike in setColors, nothing is logged.
std::optional<ThemeColors> AppearanceState::getCustomTheme() const {
  const Json stored = config_.stored(settings::customPalette);
  if (stored.is_null()) return std::nullopt;
  try {
    return paletteFromJson(stored);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> AppearanceState::changeBgImagePath(const std::string& path) {
  // Only the suffix is checked, and case-sensitively: "a.PNG" is refused, and whether the file
  // exists is not checked.
  const bool picture = path.ends_with(".png") || path.ends_with(".jpg") || path.ends_with(".jpeg");
  if (!picture) {
    logger_.warn("Not a wallpaper picture: " + path);
    return "File must have \"png\", \"jpg\", \"jpeg\" extension.";
  }
  bgImagePath_ = path;
  // A wallpaper makes cards translucent, so their alpha is recomputed before listeners are told.
  cardAlpha_ = cardAlphaFor(true, bgAlpha_);
  notifyListeners();
  config_.save(settings::bgImagePath, path);
  return std::nullopt;
}

void AppearanceState::resetBgImagePath() {
  bgImagePath_.reset();
  cardAlpha_ = cardAlphaFor(false, bgAlpha_);
  notifyListeners();
  config_.saveNull(settings::bgImagePath);
}

void AppearanceState::changeBgAlpha(int value) {
  // Out-of-range values are clamped, for example -5 becomes 0, and the clamped value is what gets
  // saved.
  bgAlpha_ = std::clamp(value, 0, 255);
  cardAlpha_ = cardAlphaFor(bgImagePath_.has_value(), bgAlpha_);
  notifyListeners();
  config_.save(settings::bgAlpha, bgAlpha_);
}

void AppearanceState::changeThumbnailRadius(double value) {
  thumbnailRadius_ = value;
  notifyListeners();
  config_.save(settings::thumbnailRadius, value);
}

void AppearanceState::changeCoverRadius(double value) {
  coverRadius_ = value;
  notifyListeners();
  config_.save(settings::coverRadius, value);
}

// Hands the saved path to changeFont, which loads it, notifies and saves it again. Without a path,
// the default family stays and the message is returned.
std::optional<std::string> AppearanceState::loadFont() {
  std::optional<std::string> path;
  try {
    path = config_.get(settings::fontPath);
  } catch (const std::exception& err) {
    logger_.warn("AppearanceState Error: " + std::string(err.what()));
  }
  if (!path) {
    const std::string line = "Using default font: \"" + fontFamily_ + "\"";
    logger_.debug(line, "yellow");
    return line;
  }
  fontFamily_ = *path;
  return changeFont(*path);
}

std::optional<std::string> AppearanceState::changeFont(const std::string& path) {
  if (auto error = tw::loadFont(path, path)) return error;
  fontFamily_ = path;
  notifyListeners();
  config_.save(settings::fontPath, path);
  return std::nullopt;
}

void AppearanceState::resetFont() {
  fontFamily_ = kDefaultFont;
  notifyListeners();
  config_.saveNull(settings::fontPath);
}

void AppearanceState::setLang(const Lang& table) {
  tw::setLang(config_, table);
  notifyListeners();
}

bool AppearanceState::isSheetOpened() const {
  // Without app state the sheet never counts as open, so playback mode never applies.
  return appState_ && appState_->controlsSheetDegree == OpenDegree::opened;
}

bool AppearanceState::ambientApplies() const {
  return ambientMode_ == AmbientMode::all ||
         (ambientMode_ == AmbientMode::playback && isSheetOpened());
}

// ambient_ is renewed before the no-picture branch, so any earlier extraction is outdated even
// when the new track has no cover.
void AppearanceState::applyCurrentTrackAmbient() {
  std::optional<PictureRef> picture;
  if (playback_ && playback_->queue.hasValidIndex())
    picture = playback_->queue.getCurrentMusicItem()->picture();
  auto latest = ambient_.renew();
  if (!picture) {
    setAmbientColors_n(kNoPictureAmbient);
    return;
  }
  // The task is detached: the lifetime_ token tells it whether this object still exists, and
  // latest tells it whether its result is still wanted.
  ambientFromPictureAsync(std::move(*picture), lifetime_.token(), latest).detach();
}

Task<void> AppearanceState::ambientFromPictureAsync(PictureRef picture, LifetimeToken alive,
                                                    LifetimeToken latest) {
  // Decoding a cover takes tens of milliseconds: never on the UI thread.
  std::optional<AmbientColors> colors;
  try {
    auto extracting = runInBackground([picture = std::move(picture)] {
      const Pixbuf decoded = ThumbnailCache::load(picture, kAmbientPictureSize);
      return ambientColorsFrom(decoded.get());
    });
    colors = co_await extracting;
  } catch (const std::exception& e) {
    // A failed decode falls back to the no-picture colours; the warning is logged only while this
    // object still exists.
    colors = kNoPictureAmbient;
    if (alive) logger_.warn(std::string("Cover colours failed: ") + e.what());
  }
  // A newer track, or the palette came back, while this one was decoded.
  if (!latest || !ambientApplies()) co_return;
  setAmbientColors_n(*colors);
}

void AppearanceState::setAmbientTheme_n(const GdkPixbuf* picture) {
  setAmbientColors_n(ambientColorsFrom(picture));
}

void AppearanceState::setAmbientColors_n(const AmbientColors& ambient) {
  // Returns without notifying when both colours are already in place, for example when consecutive
  // tracks share a cover.
  if (colors_.bg == ambient.bg && colors_.primary == ambient.primary) return;
  logger_.log("_setAmbientColors");
  colors_.bg = ambient.bg;
  colors_.primary = ambient.primary;
  // The backgrounds built by ambientColorsFrom are dark, so a dark text or subtitle colour is
  // replaced to stay readable; light ones are kept.
  if (isDark(colors_.text)) colors_.text = kWhite;
  if (isDark(colors_.subtitle)) colors_.subtitle = kAmbientSubtitle;
  logger_.log("_setAmbientTheme_n update");
  notifyListeners();
}

void AppearanceState::restoreStoredPalette() {
  // Outdates pending extractions so that none lands after the restore. This method does not
  // notify; its callers do.
  ambient_.renew();
  const Json stored = config_.stored(settings::colors);
  // Nothing saved means the default palette: the ambient colours must not stay.
  if (stored.is_null())
    colors_ = kDraculaLikeThemeColors;
  else if (stored != paletteToJson(colors_))
    setColors(stored);
}

void AppearanceState::onMusicItemChange(int index) {
  logger_.log("onMusicItemChange");
  // The 300 ms debounce means skipping quickly through tracks extracts only the last cover. The
  // track-change event is reported in every mode.
  if (ambientApplies()) trackDebounce_.run([this] { applyCurrentTrackAmbient(); });
  eventRegistrar().onTrackChange(index);
}

void AppearanceState::onSheetControlsToggle(OpenDegree degree) {
  // Only playback mode reacts to the sheet, and degrees other than opened and closed are ignored.
  if (ambientMode_ != AmbientMode::playback) return;
  if (degree == OpenDegree::opened) {
    applyCurrentTrackAmbient();
  } else if (degree == OpenDegree::closed) {
    if (config_.stored(settings::colors).is_null()) {
      // With nothing saved, changeTheme brings back the default, drops pending extractions,
      // notifies and also saves the default palette.
      changeTheme(kDraculaLikeThemeColors);
    } else {
      restoreStoredPalette();
      notifyListeners();
    }
  }
}

void AppearanceState::onAmbientModeChange(AmbientMode mode) {
  ambientMode_ = mode;
  // A mode that applies now extracts at once, without the debounce; otherwise the saved palette
  // replaces any ambient colours.
  if (ambientApplies()) {
    applyCurrentTrackAmbient();
  } else {
    restoreStoredPalette();
    notifyListeners();
  }
  // The mode is saved by name, the form that parseAmbientMode reads back in the constructor.
  config_.save(settings::ambientMode, std::string(toString(mode)));
}

std::uint32_t AppearanceState::lerpBgColor(double t) const {
  // Moves towards white on dark backgrounds and towards black on light ones, so derived surfaces
  // always stand out a little from bg.
  return lerpColor(colors_.bg, isDark(colors_.bg) ? kWhite : kBlack, t);
}

std::uint32_t AppearanceState::chosenTabColor() const {
  return theme::withAlpha(lerpBgColor(0.05), cardAlpha_);
}

std::uint32_t AppearanceState::focusColor() const {
  return theme::withAlpha(lerpBgColor(0.08), cardAlpha_);
}

std::uint32_t AppearanceState::focusSuggestionColor() const {
  return theme::withAlpha(lerpBgColor(0.12), cardAlpha_);
}

std::uint32_t AppearanceState::hoverColor() const {
  // Fixed overlays with alpha 0x09, about 3.5 %, lighten dark backgrounds and darken light ones.
  return isDark(colors_.bg) ? 0x09FFFFFF : 0x09000000;
}

std::uint32_t AppearanceState::overBgColorWithAlpha() const {
  // Opaque without a wallpaper; with one, the card alpha lets the wallpaper show through.
  return theme::withAlpha(colors_.bg, bgImagePath_ ? cardAlpha_ : 255);
}

std::uint32_t AppearanceState::bgColorOrTransparent() const {
  // The background is painted only when nothing would show through it: either there is no
  // wallpaper or bgAlpha_ is 255.
  return (!bgImagePath_ || bgAlpha_ == 255) ? colors_.bg : kTransparent;
}

std::uint32_t AppearanceState::cardFillColor() const {
  return theme::withAlpha(lerpBgColor(0.03), cardAlpha_);
}

}  // namespace tw
