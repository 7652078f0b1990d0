/*
 * Checks the appearance settings: how palettes are stored as JSON and rejected when malformed, how
 * card alpha, gradients and derived colours follow the palette and the wallpaper, and how ambient
 * colours are drawn from pictures and track covers. Fixture tests build an AppearanceState over a
 * Config whose appDir is a fresh temporary directory, act on it, then read config.json back
 * through saved() to see what was written at once. Listener counters check that changes notify and
 * that failed or unchanged ones do not. The cover test runs the main loop, because extraction
 * there finishes asynchronously.
 */
#include "state/appearance_state.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/model/item.h"
#include "core/texts/lang.h"
#include "library/cache/thumbnail_cache.h"
#include "playback/gst/gst_audio_player.h"
#include "playback/playback.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Each test gets its own temporary directory, so settings saved by one test cannot reach another.
class AppearanceStateTest : public ::testing::Test {
 protected:
  // appDir must point at the temporary directory before any state is made, because saved() reads
  // config.json from there.
  void SetUp() override { config.appDir = dir.path().string(); }
  // Resets the global language to English after every test, so texts compared later do not depend
  // on test order.
  void TearDown() override { setGlobalLang(enLang()); }

  // `from`: the settings read; a test that needs only its own makes a fresh Config.
  AppearanceState make(Config& from) { return AppearanceState(from, nullptr, nullptr); }
  AppearanceState make() { return make(config); }
  // Parses config.json afresh on each call, so it shows what the setters have written to disk at
  // that moment.
  Json saved() const { return Json::parse(test::readFile(dir.path() / "config.json")); }

  test::TempDir dir;
  Config config;
};

// A width × height RGB picture filled by `colourAt(x, y)` (0xRRGGBB).
Pixbuf picture(int width, int height, const std::function<std::uint32_t(int, int)>& colourAt) {
  // No alpha channel and 8 bits per sample, so each pixel is three bytes.
  GdkPixbuf* raw = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
  guint8* pixels = gdk_pixbuf_get_pixels(raw);
  // Rows may be padded, so each row starts at y * stride rather than y * width * 3.
  const int stride = gdk_pixbuf_get_rowstride(raw);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = colourAt(x, y);
      guint8* p = pixels + y * stride + x * 3;
      // Splits the colour into bytes: 0xD02020 gives p[0]=0xD0, p[1]=0x20 and p[2]=0x20.
      p[0] = (c >> 16) & 0xFF;
      p[1] = (c >> 8) & 0xFF;
      p[2] = c & 0xFF;
    }
  // The Pixbuf takes over the reference from gdk_pixbuf_new and drops it with g_object_unref.
  return Pixbuf(raw, g_object_unref);
}

// These channel helpers work on 0xAARRGGBB or 0xRRGGBB and ignore the alpha byte: red(0xFF3390FF)
// is 0x33.
int red(std::uint32_t c) {
  return (c >> 16) & 0xFF;
}
int green(std::uint32_t c) {
  return (c >> 8) & 0xFF;
}
int blue(std::uint32_t c) {
  return c & 0xFF;
}

// For every built-in palette, the stored keys must come in role order, which ordered_json keeps.
// The palette must also survive a trip through text and back, role by role.
TEST(AppearancePalettes, StoredFormRoundTripsInRoleOrder) {
  for (const auto& [name, colors] : builtInPalettes()) {
    SCOPED_TRACE(std::string(name));
    const Json stored = paletteToJson(colors);
    std::vector<std::string> keys;
    for (auto it = stored.begin(); it != stored.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"bg", "primary", "text", "subtitle", "accent"}));
    const ThemeColors back = paletteFromJson(Json::parse(stored.dump()));
    for (auto role : kColorTypes) EXPECT_EQ(colorOf(back, role), colorOf(colors, role));
  }
  // Colours are stored as plain integers, not as strings.
  EXPECT_EQ(paletteToJson(kDraculaLikeThemeColors)["bg"], 4280822326LL);
}

TEST(AppearancePalettes, BadStoredFormsAreRejectedWithTheirReason) {
  const Json good = paletteToJson(kDraculaLikeThemeColors);
  struct Case {
    const char* what;
    Json stored;
    const char* reason;
  };
  // Each case breaks a valid stored palette in one way. The thrown message must name the offending
  // key, or say that the value is not an object.
  Json missing = good;
  missing.erase("accent");
  Json text = good;
  text["text"] = "#FFFFFF";
  Json negative = good;
  negative["bg"] = -1;
  Json tooBig = good;
  // This value needs more than 32 bits, so it cannot be a colour.
  tooBig["bg"] = 0x1FFFFFFFFLL;
  const Case cases[] = {{"missing", missing, "accent"},
                        {"text", text, "text"},
                        {"negative", negative, "bg"},
                        {"too big", tooBig, "bg"},
                        {"array", Json::array({1, 2}), "not an object"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      paletteFromJson(c.stored);
      // Reached only if paletteFromJson returned instead of throwing.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& err) {
      EXPECT_NE(std::string(err.what()).find(c.reason), std::string::npos) << err.what();
    }
  }
}

TEST(AppearancePalettes, CardAlphaFollowsTheWallpaper) {
  struct Case {
    bool wallpaper;
    int bgAlpha;
    int expected;
  };
  // Without a wallpaper, cards are opaque. With one, these cases keep bgAlpha within 10..50: 0 and
  // 5 become 10, 30 stays 30, and 204 and 255 become 50.
  for (auto c : {Case{false, 204, 255}, Case{false, 5, 255}, Case{true, 204, 50}, Case{true, 5, 10},
                 Case{true, 30, 30}, Case{true, 0, 10}, Case{true, 255, 50}}) {
    SCOPED_TRACE(testing::Message() << c.wallpaper << " " << c.bgAlpha);
    EXPECT_EQ(cardAlphaFor(c.wallpaper, c.bgAlpha), c.expected);
  }
}

TEST(AppearancePalettes, GradientIsALighterAndADarkerShade) {
  // The first element is the lighter shade, and its alpha byte stays 0xFF.
  const auto [light, dark] = gradientOf(0xFF3390FF);
  EXPECT_EQ(light >> 24, 0xFFu);
  EXPECT_GT(red(light) + green(light) + blue(light), red(dark) + green(dark) + blue(dark));
  // Same hue: blue stays the strongest channel in both.
  EXPECT_GT(blue(light), red(light));
  EXPECT_GT(blue(dark), red(dark));
  // Black is lifted to the minimum lightness rather than going below it.
  const auto [fromBlackLight, fromBlack] = gradientOf(0xFF000000);
  EXPECT_EQ(fromBlack, 0xFF0D0D0Du);
  EXPECT_EQ(fromBlackLight, 0xFF333333u);
}

// With no saved setting, the state uses the built-in dark palette, no ambient mode, Roboto, no
// wallpaper and opaque cards.
TEST_F(AppearanceStateTest, DefaultsWithoutSettings) {
  auto state = make();
  EXPECT_EQ(paletteToJson(state.colors()), paletteToJson(kDraculaLikeThemeColors));
  EXPECT_EQ(state.ambientMode(), AmbientMode::off);
  EXPECT_EQ(state.fontFamily(), "Roboto");
  EXPECT_FALSE(state.bgImagePath());
  EXPECT_EQ(state.bgAlpha(), 204);
  EXPECT_EQ(state.cardAlpha(), 255);
  EXPECT_EQ(state.thumbnailRadius(), 4);
  EXPECT_EQ(state.coverRadius(), 10);
  EXPECT_EQ(state.loadFont(), "Using default font: \"Roboto\"");
}

TEST_F(AppearanceStateTest, ConstructionReadsTheSavedSettings) {
  const auto wallpaper = dir.path() / "wall.png";
  // The wallpaper only has to exist as a file: its bytes are not a picture, yet the path is kept.
  test::writeFile(wallpaper, "not really a picture");
  const ThemeColors light = builtInPalettes()[4].colors;
  Config fresh;
  fresh.appDir = dir.path().string();
  fresh.save(settings::colors, paletteToJson(light));
  fresh.save(settings::ambientMode, "all");
  fresh.save(settings::bgImagePath, wallpaper.string());
  fresh.save(settings::bgAlpha, 30);
  // A fractional radius is kept as it is.
  fresh.save(settings::thumbnailRadius, 7.5);
  fresh.save(settings::coverRadius, 20);
  fresh.save(settings::contentPaddingBaseHor, 12);
  auto state = make(fresh);
  EXPECT_EQ(paletteToJson(state.colors()), paletteToJson(light));
  EXPECT_EQ(state.ambientMode(), AmbientMode::all);
  EXPECT_EQ(state.bgImagePath(), wallpaper.string());
  EXPECT_EQ(state.bgAlpha(), 30);
  // With a wallpaper set, a bgAlpha of 30 lies inside the card range and is used unchanged.
  EXPECT_EQ(state.cardAlpha(), 30);
  EXPECT_EQ(state.thumbnailRadius(), 7.5);
  EXPECT_EQ(state.coverRadius(), 20);
  EXPECT_EQ(state.contentPaddingBaseHor(), 12);
}

// Each setting is broken differently and falls back on its own. An incomplete palette gives the
// default one, an unknown mode gives off, and a wallpaper file that does not exist is dropped.
TEST_F(AppearanceStateTest, BadSavedSettingsFallBackToDefaults) {
  Json broken = paletteToJson(builtInPalettes()[4].colors);
  broken.erase("subtitle");
  Config fresh;
  fresh.appDir = dir.path().string();
  fresh.save(settings::colors, broken);
  fresh.save(settings::ambientMode, "sometimes");
  fresh.save(settings::bgImagePath, (dir.path() / "gone.png").string());
  fresh.save(settings::bgAlpha, 5);
  auto state = make(fresh);
  EXPECT_EQ(paletteToJson(state.colors()), paletteToJson(kDraculaLikeThemeColors));
  EXPECT_EQ(state.ambientMode(), AmbientMode::off);
  EXPECT_FALSE(state.bgImagePath());
  // With the wallpaper dropped, cards are opaque even though a bgAlpha of 5 was read.
  EXPECT_EQ(state.cardAlpha(), 255);
}

// Each setter writes config.json before it returns. Changing a single colour is the exception: it
// needs saveCustomPalette before anything is saved.
TEST_F(AppearanceStateTest, SettersSaveAtOnceAndNotify) {
  auto state = make();
  int notified = 0;
  state.addListener([&] { ++notified; });

  const ThemeColors synth = builtInPalettes()[1].colors;
  state.changeTheme(synth);
  EXPECT_EQ(saved()["colors"], paletteToJson(synth));
  EXPECT_EQ(notified, 1);

  // Changes the current palette in memory and notifies, but writes nothing.
  state.changeColor_n(ColorType::accent, 0xFF112233);
  EXPECT_EQ(notified, 2);
  EXPECT_EQ(state.colors().accent, 0xFF112233u);
  EXPECT_EQ(saved()["colors"]["accent"], synth.accent) << "changing a colour alone saves nothing";
  // Stores the current colours as custom_palette, which getCustomTheme then returns.
  state.saveCustomPalette();
  EXPECT_EQ(saved()["custom_palette"]["accent"], 0xFF112233u);
  ASSERT_TRUE(state.getCustomTheme());
  EXPECT_EQ(state.getCustomTheme()->accent, 0xFF112233u);

  state.changeBgAlpha(5);
  EXPECT_EQ(saved()["bgAlpha"], 5);
  // There is no wallpaper yet, so the low alpha does not reach the cards.
  EXPECT_EQ(state.cardAlpha(), 255);
  EXPECT_EQ(state.changeBgImagePath("/pics/wall.jpeg"), std::nullopt);
  EXPECT_EQ(saved()["bgImagePath"], "/pics/wall.jpeg");
  // Once a wallpaper is set, the same bgAlpha of 5 is lifted to the card floor of 10.
  EXPECT_EQ(state.cardAlpha(), 10);
  // The extension check is case-sensitive and needs a real extension, so upper-case PNG and a bare
  // "png" name both fail. A rejected path leaves the previous one in place.
  for (const char* bad : {"/pics/wall.bmp", "/pics/wall.PNG", "/pics/png"}) {
    EXPECT_EQ(state.changeBgImagePath(bad), "File must have \"png\", \"jpg\", \"jpeg\" extension.");
    EXPECT_EQ(state.bgImagePath(), "/pics/wall.jpeg") << bad;
  }
  // Saves bgImagePath as null rather than removing the key, and cards become opaque again.
  state.resetBgImagePath();
  EXPECT_TRUE(saved()["bgImagePath"].is_null());
  EXPECT_EQ(state.cardAlpha(), 255);

  state.changeThumbnailRadius(9);
  state.changeCoverRadius(25);
  EXPECT_EQ(saved()["thumbnailRadius"], 9);
  EXPECT_EQ(saved()["coverRadius"], 25);

  const int before = notified;
  // changeFont returns an error message when the file is missing, and such a message tests true.
  EXPECT_TRUE(state.changeFont((dir.path() / "missing.ttf").string()));
  EXPECT_EQ(state.fontFamily(), "Roboto");
  EXPECT_EQ(notified, before) << "a failed font changes nothing";
  EXPECT_FALSE(saved().contains("fontPath"));
}

TEST_F(AppearanceStateTest, CustomFontIsUsedSavedAndLoadedAgain) {
  const auto font = dir.path() / "custom.ttf";
  // Needs the DejaVu Sans file at its usual system location.
  fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", font);
  {
    // The first state saves the font path. The second, built afresh from the same config, must
    // read that path back.
    auto state = make();
    int notified = 0;
    state.addListener([&] { ++notified; });
    EXPECT_EQ(state.changeFont(font.string()), std::nullopt);
    // fontFamily reports a custom font by its file path, not by a family name.
    EXPECT_EQ(state.fontFamily(), font.string());
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(saved()["fontPath"], font.string());
  }
  {
    auto state = make();
    EXPECT_EQ(state.fontFamily(), font.string());
    state.resetFont();
    EXPECT_EQ(state.fontFamily(), "Roboto");
    // Resetting the font writes null for fontPath.
    EXPECT_TRUE(saved()["fontPath"].is_null());
  }
}

// A custom palette that lacks any role is not offered at all.
TEST_F(AppearanceStateTest, IncompleteCustomPaletteIsIgnored) {
  Json partial = paletteToJson(builtInPalettes()[2].colors);
  partial.erase("bg");
  Config fresh;
  fresh.appDir = dir.path().string();
  fresh.save(settings::customPalette, partial);
  EXPECT_FALSE(make(fresh).getCustomTheme());
}

// Derived colours move towards white on the dark default palette and towards black on a light one.
TEST_F(AppearanceStateTest, DerivedColoursOnDarkAndLightBackgrounds) {
  auto state = make();
  // Dark background: towards white.
  EXPECT_EQ(state.hoverColor(), 0x09FFFFFFu);
  EXPECT_EQ(state.lerpBgColor(0), state.colors().bg);
  // lerpBgColor blends from bg at 0 to white, on a dark palette, or black, on a light one, at 1.
  EXPECT_EQ(state.lerpBgColor(1), 0xFFFFFFFFu);
  EXPECT_GT(red(state.separatorColor()), red(state.colors().bg));
  EXPECT_EQ(state.bgColorOrTransparent(), state.colors().bg);
  EXPECT_EQ(state.overBgColorWithAlpha() >> 24, 255u);

  state.changeTheme(builtInPalettes()[4].colors);  // light
  EXPECT_EQ(state.hoverColor(), 0x09000000u);
  EXPECT_EQ(state.lerpBgColor(1), 0xFF000000u);
  EXPECT_LT(red(state.buttonColor()), red(state.colors().bg));
  // On the light palette, buttonColor must equal the blend 0.08 of the way from 0xFFF8F8F8 to
  // black.
  EXPECT_EQ(state.buttonColor(), lerpColor(0xFFF8F8F8, 0xFF000000, 0.08));

  // With a wallpaper at bgAlpha 204, cards, focus and chosen tabs become translucent and the page
  // background becomes fully transparent.
  state.changeBgImagePath("/pics/wall.png");  // bgAlpha 204 → cards at 50
  EXPECT_EQ(state.focusColor() >> 24, 50u);
  EXPECT_EQ(state.chosenTabColor() >> 24, 50u);
  EXPECT_EQ(state.cardFillColor() >> 24, 50u);
  EXPECT_EQ(state.overBgColorWithAlpha(), theme::withAlpha(state.colors().bg, 50));
  EXPECT_EQ(state.bgColorOrTransparent(), 0u);
  state.changeBgAlpha(255);
  // At full bgAlpha the background colour returns, even with the wallpaper still set.
  EXPECT_EQ(state.bgColorOrTransparent(), state.colors().bg);
}

// For each hue, the dominant colour must give a light primary and a dark background whose
// strongest channel matches the main colour. For the primary that channel must be strictly
// strongest; for the background it must be at least equal to the others.
TEST(AppearanceAmbient, DominantHueGivesALightAccentAndADarkBackground) {
  struct Case {
    const char* what;
    std::uint32_t main;
    int (*strongest)(std::uint32_t);
  };
  for (auto c :
       {Case{"red", 0xD02020, red}, Case{"green", 0x20B040, green}, Case{"blue", 0x2040D0, blue}}) {
    SCOPED_TRACE(c.what);
    // Mostly the main colour, a grey band and some specks of another hue.
    auto pix = picture(80, 60, [&](int x, int y) -> std::uint32_t {
      if (y < 10) return 0x808080;
      if (x % 10 == 0) return c.main == 0xD02020 ? 0x2040D0 : 0xD02020;
      return c.main;
    });
    const AmbientColors got = ambientColorsFrom(pix.get());
    EXPECT_FALSE(isDark(got.primary));
    EXPECT_TRUE(isDark(got.bg));
    for (auto other : {red, green, blue}) {
      if (other == c.strongest) continue;
      EXPECT_GT(c.strongest(got.primary), other(got.primary));
      EXPECT_GE(c.strongest(got.bg), other(got.bg));
    }
  }
}

TEST(AppearanceAmbient, GreyOrMissingPictures) {
  // A null picture gives the fixed kNoPictureAmbient colours.
  EXPECT_EQ(ambientColorsFrom(nullptr), kNoPictureAmbient);
  // A grey picture with one red column at x=39 must still give a neutral primary, with red equal
  // to blue.
  auto grey = picture(40, 20, [](int x, int) { return x < 39 ? 0x777777u : 0xFF0000u; });
  const AmbientColors got = ambientColorsFrom(grey.get());
  EXPECT_EQ(red(got.primary), blue(got.primary));
  EXPECT_TRUE(isDark(got.bg));
  EXPECT_FALSE(isDark(got.primary));
}

// Ambient colours replace bg, primary, text and subtitle in memory only. The mode is saved, the
// stored palette is left untouched, and switching off brings that palette back.
TEST_F(AppearanceStateTest, AmbientColoursReplaceBgAndPrimaryAndTheStoredPaletteReturns) {
  const ThemeColors light = builtInPalettes()[4].colors;
  Config fresh;
  fresh.appDir = dir.path().string();
  fresh.save(settings::colors, paletteToJson(light));
  auto state = make(fresh);
  int notified = 0;
  state.addListener([&] { ++notified; });

  // "Everywhere" with a track without a cover (no queue at all here).
  state.onAmbientModeChange(AmbientMode::all);
  EXPECT_EQ(state.colors().bg, 0xFF303030u);
  EXPECT_EQ(state.colors().primary, 0xFFFFFFFFu);
  EXPECT_EQ(state.colors().text, 0xFFFFFFFFu) << "dark text on a dark background";
  EXPECT_EQ(state.colors().subtitle, 0xFFBBBBBBu);
  // The accent is kept from the stored palette.
  EXPECT_EQ(state.colors().accent, light.accent);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(saved()["ambientMode"], "all");
  EXPECT_EQ(saved()["colors"], paletteToJson(light)) << "ambient colours are never saved";

  // Applying the same no-cover colours again leaves the count at one.
  state.setAmbientTheme_n(nullptr);
  EXPECT_EQ(notified, 1) << "same colours: no notification";

  state.onAmbientModeChange(AmbientMode::off);
  EXPECT_EQ(paletteToJson(state.colors()), paletteToJson(light));
  EXPECT_EQ(saved()["ambientMode"], "off");
}

// In playback mode, ambient colours stay while the sheet is at middle and give way to the palette
// once it closes.
TEST_F(AppearanceStateTest, ClosingTheSheetInPlaybackModeRestoresThePalette) {
  auto state = make();
  state.onAmbientModeChange(AmbientMode::playback);
  state.setAmbientTheme_n(nullptr);
  ASSERT_EQ(state.colors().bg, 0xFF303030u);
  state.onSheetControlsToggle(OpenDegree::middle);
  EXPECT_EQ(state.colors().bg, 0xFF303030u);
  // No saved palette: the default one is applied and saved.
  state.onSheetControlsToggle(OpenDegree::closed);
  EXPECT_EQ(paletteToJson(state.colors()), paletteToJson(kDraculaLikeThemeColors));
  EXPECT_EQ(saved()["colors"], paletteToJson(kDraculaLikeThemeColors));

  // With a saved one, that one returns.
  state.changeTheme(builtInPalettes()[3].colors);
  state.setAmbientTheme_n(nullptr);
  state.onSheetControlsToggle(OpenDegree::closed);
  EXPECT_EQ(paletteToJson(state.colors()), paletteToJson(builtInPalettes()[3].colors));
}

// A PNG of one colour, as a cover in a track's tags.
PictureRef pngCover(std::uint32_t rgb) {
  // Encodes a 64×64 picture of one colour as PNG bytes.
  Pixbuf pix = picture(64, 64, [rgb](int, int) { return rgb; });
  gchar* buffer = nullptr;
  gsize size = 0;
  EXPECT_TRUE(gdk_pixbuf_save_to_buffer(pix.get(), &buffer, &size, "png", nullptr, nullptr));
  // Copies the bytes out before freeing the buffer that GLib allocated.
  std::string bytes(buffer, size);
  g_free(buffer);
  return PictureRef(PictureTag::fromBytes(std::move(bytes), "image/png"));
}

// Uses a real playback with a queue of two tracks that have covers, and the state reads the
// current track's cover. Colours change only after the main loop runs. A request overtaken by
// leaving ambient mode is discarded, and one still pending when the state is destroyed must not be
// applied.
TEST_F(AppearanceStateTest, CoverColoursAreExtractedOffTheUiThreadAndOnlyTheLatestApplies) {
  // A fake sink lets playback run without an audio device; the final 1 overwrites any existing
  // value.
  setenv("MARROWDECK_AUDIO_SINK", "fakesink sync=true", 1);
  Playback playback(std::make_unique<GstAudioPlayer>(), [] {});
  MusicItem::Fields redTrack{.id = "red"}, blueTrack{.id = "blue"};
  redTrack.tags.picture = pngCover(0xD01010);
  blueTrack.tags.picture = pngCover(0x1010D0);
  playback.queue.setItems(
      {std::make_shared<MusicItem>(redTrack), std::make_shared<MusicItem>(blueTrack)});
  playback.queue.setCurrIdx(0);
  {
    AppearanceState state(config, nullptr, &playback);
    const ThemeColors before = state.colors();
    state.onAmbientModeChange(AmbientMode::all);
    EXPECT_EQ(state.colors().bg, before.bg) << "applied when the decoding is done";
    // Runs the main loop for up to 10 seconds until the red cover's colours arrive.
    ASSERT_TRUE(iterateMainLoopUntil([&] { return state.colors().bg != before.bg; },
                                     std::chrono::seconds(10)));
    EXPECT_GT(red(state.colors().primary), blue(state.colors().primary));

    // Leaving ambient mode before the next cover is decoded keeps the palette.
    playback.queue.setCurrIdx(1);
    state.onAmbientModeChange(AmbientMode::all);
    // Switching off before the blue cover is decoded means its result must not replace the
    // restored palette.
    state.onAmbientModeChange(AmbientMode::off);
    const ThemeColors restored = state.colors();
    // Gives any pending decoding 300 ms to deliver; the colours must not move.
    iterateMainLoopUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(paletteToJson(state.colors()), paletteToJson(restored));
    EXPECT_EQ(restored.bg, before.bg);

    // A decoding still running when the state goes away is dropped.
    state.onAmbientModeChange(AmbientMode::all);
  }
  // Lets the dropped decoding finish after the state is gone.
  iterateMainLoopUntil([] { return false; }, std::chrono::milliseconds(300));
  playback.dispose();
  unsetenv("MARROWDECK_AUDIO_SINK");
}

}  // namespace
}  // namespace tw
