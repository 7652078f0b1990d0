/*
 * Tests for the appearance settings page and the theme wiring around it. Each test builds an
 * AppearanceState over the fixture's config, app state and playback, with an AppearanceTheme that
 * carries state changes into the theme and window. The tests drive the page through its swatches,
 * buttons, dialogs, selects and sliders, or drive the state directly. They then check the state,
 * the stored config, the palette, the generated CSS, or real pixels read back from the window. The
 * helpers windowPixel, near and writeSolidPng turn what is on screen into colours that can be
 * compared within a small tolerance.
 */
#include "ui/appearance/appearance_page.h"

#include <atkmm/object.h>
#include <gtest/gtest.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/colorchooserdialog.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/filechooser.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include "core/config/config.h"
#include "core/texts/lang.h"
#include "core/theme/palette.h"
#include "state/app_state.h"
#include "support/temp_dir.h"
#include "ui/actions/item_actions.h"
#include "ui/actions/snack_bar.h"
#include "ui/appearance/appearance_theme.h"
#include "ui/inputs/select_input.h"
#include "ui/playback/double_slider.h"
#include "ui/theme/corners.h"
#include "ui/theme/css_colour.h"
#include "ui/theme/theme_css.h"
#include "ui/ui_fixture.h"

namespace tw {
namespace {

using Json = nlohmann::ordered_json;

class AppearancePageTest : public test::UiFixture {
 protected:
  // The state needs the app and playback state from the base fixture, and the glue needs the
  // state, so the order here is fixed.
  void SetUp() override {
    UiFixture::SetUp();
    state = std::make_unique<AppearanceState>(config, appState.get(), &playbackState->playback());
    glue = std::make_unique<ui::AppearanceTheme>(*state, *theme, window.get());
  }
  // Teardown runs in reverse of construction: page, glue, then state. The default palette and
  // English are restored because tests change both and the theme and language are global.
  void TearDown() override {
    dropPage();
    glue.reset();
    state.reset();
    theme->apply(theme::Palette{});
    setGlobalLang(enLang());
    UiFixture::TearDown();
  }
  // isWide must be set before the page is built, because a page only decides its layout when it is
  // constructed (a narrow page has no opacity slider). Any earlier page is dropped first, so one
  // page at most is shown.
  ui::AppearancePage& page(bool wide = false) {
    appState->isWide = wide;
    dropPage();
    shown = Gtk::make_managed<ui::AppearancePage>(context, *state);
    show(*shown, 900, 700);
    return *shown;
  }
  // The page listens to the state: it goes before the state does.
  void dropPage() {
    // Called both by page() and by TearDown, so it has to be a no-op when nothing is shown.
    if (!shown) return;
    // The page is taken out of the overlay before the delete, so the overlay never holds a
    // destroyed child. settle() then lets pending events run while nothing refers to the page.
    static_cast<Gtk::Container*>(overlay)->remove(*shown);
    delete shown;
    shown = nullptr;
    settle();
  }

  std::unique_ptr<AppearanceState> state;
  std::unique_ptr<ui::AppearanceTheme> glue;
  ui::AppearancePage* shown = nullptr;
};

TEST_F(AppearancePageTest, ClickingASwatchAppliesSavesAndRecoloursTheWindow) {
  auto& p = page();
  // A fresh config has no saved palette, so the swatches are exactly the built-in palettes, in
  // their fixed order.
  ASSERT_FALSE(p.hasCustomSwatch());
  ASSERT_EQ(p.paletteSwatches().size(), builtInPalettes().size());
  const ThemeColors light = builtInPalettes()[4].colors;
  EXPECT_EQ(p.paletteSwatches()[4]->get_accessible()->get_name(), "Light");
  EXPECT_EQ(p.paletteSwatches()[0]->get_accessible()->get_name(), "Dracula");
  // One click has to reach all four layers checked below: the state, the stored config, the live
  // palette and the CSS built from it.
  p.paletteSwatches()[4]->clicked();
  EXPECT_EQ(paletteToJson(state->colors()), paletteToJson(light));
  EXPECT_EQ(config.stored(settings::colors), paletteToJson(light));
  EXPECT_EQ(theme->palette().bg, light.bg);
  EXPECT_NE(theme::buildThemeCss(theme->palette()).find(theme::cssColour(light.bg)),
            std::string::npos);
}

TEST_F(AppearancePageTest, SavedPaletteBecomesTheFirstSwatch) {
  auto& p = page();
  state->changeColor_n(ColorType::accent, 0xFF123456);
  // Saving puts the custom palette in front of the list, so each built-in swatch moves up one
  // index: Light would now be at 5.
  p.savePaletteButton().clicked();
  ASSERT_TRUE(p.hasCustomSwatch());
  ASSERT_EQ(p.paletteSwatches().size(), builtInPalettes().size() + 1);
  p.paletteSwatches()[2]->clicked();  // Synthwave-like
  EXPECT_NE(state->colors().accent, 0xFF123456u);
  // Swatch 0 is the saved palette, so clicking it brings back the accent set before saving.
  p.paletteSwatches()[0]->clicked();
  EXPECT_EQ(state->colors().accent, 0xFF123456u);
}

TEST_F(AppearancePageTest, ColourDialogSavesOnlyWhenConfirmed) {
  auto& p = page();
  p.colorButton(ColorType::primary).clicked();
  ASSERT_TRUE(p.colorDialog());
  Gdk::RGBA picked;
  picked.set_rgba(1.0, 0.0, 0.0, 1.0);
  p.colorDialog()->set_rgba(picked);
  // Cancelling must leave the default primary colour unchanged. The dialog pointer is cleared
  // later, from the event loop, so the test pumps until it goes.
  p.colorDialog()->response(Gtk::RESPONSE_CANCEL);
  EXPECT_EQ(state->colors().primary, kDraculaLikeThemeColors.primary);
  ASSERT_TRUE(pumpUntil([&] { return !p.colorDialog(); }));

  p.colorButton(ColorType::primary).clicked();
  ASSERT_TRUE(p.colorDialog());
  p.colorDialog()->set_rgba(picked);
  p.colorDialog()->response(Gtk::RESPONSE_OK);
  // The opaque red picked as RGBA(1, 0, 0, 1) is stored with alpha in the top byte, then red,
  // green and blue: 0xFFFF0000.
  EXPECT_EQ(state->colors().primary, 0xFFFF0000u);
  EXPECT_EQ(config.stored(settings::colors)["primary"], 0xFFFF0000u);
  EXPECT_EQ(theme->palette().primary, 0xFFFF0000u);
  EXPECT_TRUE(pumpUntil([&] { return !p.colorDialog(); }));
}

// The file pickers name every filter they offer (no "Untitled filter") and
// open without a toolkit complaint.
TEST_F(AppearancePageTest, FilePickersNameTheirFilters) {
  auto& p = page(true);
  // The warning log only grows, so the check at the end compares just the text added after this
  // snapshot.
  const std::string before = test::toolkitWarnings();
  // The picker opens asynchronously, so this polls every toplevel until a visible file chooser
  // shows up.
  const auto openPicker = [&]() -> GtkWidget* {
    GtkWidget* found = nullptr;
    pumpUntil([&] {
      for (auto* w : Gtk::Window::list_toplevels())
        if (GTK_IS_FILE_CHOOSER(w->gobj()) && w->get_visible()) found = GTK_WIDGET(w->gobj());
      return found != nullptr;
    });
    return found;
  };
  for (const auto& [what, choose] : std::vector<std::pair<std::string, std::function<void()>>>{
           {"font", [&] { p.chooseFont(); }}, {"wallpaper", [&] { p.chooseWallpaper(); }}}) {
    choose();
    GtkWidget* picker = openPicker();
    ASSERT_TRUE(picker) << what;
    GSList* filters = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(picker));
    EXPECT_NE(filters, nullptr) << what;
    for (GSList* f = filters; f; f = f->next) {
      const char* name = gtk_file_filter_get_name(GTK_FILE_FILTER(f->data));
      EXPECT_TRUE(name && *name) << what << " offers a filter without a name";
    }
    g_slist_free(filters);
    // Waits before and after cancelling, so any warning the chooser emits while it opens or closes
    // reaches the log before the final check.
    settle(std::chrono::milliseconds(200));
    gtk_dialog_response(GTK_DIALOG(picker), GTK_RESPONSE_CANCEL);
    settle(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(test::toolkitWarnings().substr(before.size()), "");
}

TEST_F(AppearancePageTest, AmbientDropDownAndSlidersChangeTheState) {
  auto& p = page(true);
  // The drop-down has three entries. Index 0 is off and index 2 is all.
  ASSERT_EQ(p.ambientSelect().size(), 3u);
  p.ambientSelect().choose(2);
  EXPECT_EQ(state->ambientMode(), AmbientMode::all);
  EXPECT_EQ(config.get(settings::ambientMode), "all");
  EXPECT_EQ(theme->palette().bg, 0xFF303030u) << "nothing plays: the no-cover colours";
  p.ambientSelect().choose(0);
  EXPECT_EQ(state->ambientMode(), AmbientMode::off);

  // Emitting signalCommit directly stands in for finishing a drag. The committed values go
  // straight into config.
  p.thumbnailSlider().signalCommit.emit(12);
  p.coverSlider().signalCommit.emit(27);
  EXPECT_EQ(config.get(settings::thumbnailRadius), 12);
  EXPECT_EQ(config.get(settings::coverRadius), 27);

  ASSERT_TRUE(p.opacitySlider());
  // 50 percent opacity becomes alpha 128 (see the conversion cases below).
  p.opacitySlider()->signalCommit.emit(50);
  EXPECT_EQ(state->bgAlpha(), 128);
}

TEST_F(AppearancePageTest, WallpaperOnlyWhenWideAndBadFilesAreReported) {
  EXPECT_FALSE(page(false).opacitySlider());
  auto& p = page(true);
  // nullopt is a cancelled picker. It must produce no snack bar, which is why exactly one appears
  // after the .bmp that follows.
  p.onWallpaperChosen(std::nullopt);
  p.onWallpaperChosen("/pics/wall.bmp");
  ASSERT_EQ(snackBars.size(), 1u);
  EXPECT_EQ(snackBars[0], "File must have \"png\", \"jpg\", \"jpeg\" extension.");
  EXPECT_FALSE(state->bgImagePath());
  p.onWallpaperChosen("/pics/wall.png");
  EXPECT_EQ(state->bgImagePath(), "/pics/wall.png");
  // Choosing a wallpaper also sets the card alpha to 50.
  EXPECT_EQ(state->cardAlpha(), 50);

  // The font file does not exist, so a second snack bar appears and the family stays at its
  // default.
  p.onFontChosen((dir / "nothing.ttf").string());
  EXPECT_EQ(snackBars.size(), 2u);
  EXPECT_EQ(state->fontFamily(), "Roboto");
}

TEST(AppearanceOpacity, PercentAndAlphaConvert) {
  struct Case {
    double percent;
    int alpha;
  };
  // Each percent maps to a rounded alpha out of 255: 80 gives 204.0, and 50 gives 127.5, which
  // rounds up to 128. The reverse conversion only has to land within half a percent: 128 gives
  // about 50.2.
  for (auto c : {Case{0, 0}, Case{50, 128}, Case{80, 204}, Case{100, 255}}) {
    EXPECT_EQ(ui::bgAlphaFromPercent(c.percent), c.alpha) << c.percent;
    EXPECT_NEAR(ui::opacityPercent(c.alpha), c.percent, 0.5) << c.alpha;
  }
}

// The colour of the window's pixel at (x, y) as 0xRRGGBB.
std::uint32_t windowPixel(Gtk::Window& window, int x, int y) {
  // A 1×1 capture at (x, y). If the capture fails, 0 (black) is returned.
  GdkPixbuf* shot = gdk_pixbuf_get_from_window(window.get_window()->gobj(), x, y, 1, 1);
  if (!shot) return 0;
  const guint8* p = gdk_pixbuf_get_pixels(shot);
  // The first three bytes of the pixel are read as red, green and blue.
  const std::uint32_t rgb = (p[0] << 16) | (p[1] << 8) | p[2];
  g_object_unref(shot);
  return rgb;
}

bool near(std::uint32_t rgb, std::uint32_t expected) {
  for (int shift : {16, 8, 0})
    if (std::abs(int((rgb >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > 6) return false;
  return true;
}

// A 32×32 picture of one colour (0xRRGGBBAA), as a wallpaper.
bool writeSolidPng(const std::filesystem::path& path, guint32 rgba) {
  // The pixbuf has no alpha channel, so the alpha byte of rgba has no effect on the saved picture.
  GdkPixbuf* raw = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 32, 32);
  gdk_pixbuf_fill(raw, rgba);
  const bool saved = gdk_pixbuf_save(raw, path.c_str(), "png", nullptr, nullptr);
  g_object_unref(raw);
  return saved;
}

TEST_F(AppearancePageTest, WallpaperCoversTheWindowUnderTheTintedBackground) {
  const auto green = dir.path() / "green.png";
  ASSERT_TRUE(writeSolidPng(green, 0x00FF00FF));
  const auto broken = dir.path() / "broken.png";
  test::writeFile(broken, "not a picture");
  // The file has a .png name but cannot be decoded. That is the case checked at the end of the
  // test.
  EXPECT_FALSE(ui::AppearanceTheme::loadableWallpaper(broken.string()));

  auto* pane = Gtk::make_managed<Gtk::Box>();
  pane->get_style_context()->add_class("tw-pane");
  show(*pane, 400, 300);
  const std::uint32_t bg = state->colors().bg & 0xFFFFFF;
  auto pixelNow = [&] {
    settle();
    // The pixel at (200, 150) is the centre of the 400×300 pane.
    return windowPixel(*window, 200, 150);
  };
  // With no wallpaper, the pane shows the palette background with its alpha byte dropped.
  ASSERT_TRUE(pumpUntil([&] { return near(pixelNow(), bg); }));

  // Half-transparent background over pure green.
  ASSERT_FALSE(state->changeBgImagePath(green.string()));
  state->changeBgAlpha(128);
  // Expected blend per channel: background weighted 128/255 over green weighted 127/255. For a
  // channel value of 0x40, red gives 64*128/255 = 32 and green gives (8192 + 32385)/255 = 159.
  auto mix = [&](int shift) {
    const int g = shift == 8 ? 0xFF : 0;
    const int b = (bg >> shift) & 0xFF;
    return std::uint32_t((b * 128 + g * 127) / 255) << shift;
  };
  const std::uint32_t expected = mix(16) | mix(8) | mix(0);
  EXPECT_TRUE(pumpUntil([&] { return near(pixelNow(), expected); }))
      << std::hex << pixelNow() << " vs " << expected;
  // With the image left out of the decor and background alpha 128, the theme CSS is expected to
  // contain "transparent".
  EXPECT_NE(theme::buildThemeCss(theme->palette(), "Roboto",
                                 theme::Decor{std::nullopt, 128, state->cardAlpha()})
                .find("transparent"),
            std::string::npos);

  // A wallpaper that does not load leaves the plain background.
  ASSERT_FALSE(state->changeBgImagePath(broken.string()));
  EXPECT_TRUE(pumpUntil([&] { return near(pixelNow(), bg); }));
  state->resetBgImagePath();
}

// What covers other controls is drawn to be read: a drop-down in the light
// palette is light under its dark text, and a menu or a notification over a
// wallpaper is opaque (the controls under it never show through). A
// notification keeps its text off its border and rests above the bars along
// the bottom.
TEST_F(AppearancePageTest, DropDownsMenusAndNotificationsStayReadableInEveryTheme) {
  const auto green = dir.path() / "green.png";
  ASSERT_TRUE(writeSolidPng(green, 0x00FF00FF));
  // Palette 4 is Light, as the swatch test checks by name.
  state->changeTheme(builtInPalettes()[4].colors);  // Light
  auto* pane = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  pane->get_style_context()->add_class("tw-pane");
  auto* select = Gtk::make_managed<ui::SelectInput>(ui::SelectInputOptions{
      .elements = {{"a", "Alpha"}, {"b", "Beta"}}, .initial = std::string("a"), .width = 200});
  select->set_halign(Gtk::ALIGN_START);
  pane->pack_start(*select, false, false);
  auto* bottomBar = Gtk::make_managed<Gtk::Box>();
  bottomBar->get_style_context()->add_class("tw-bottom-bar");
  // A 100-pixel bar packed at the bottom. Notifications must stay above it.
  bottomBar->set_size_request(-1, 100);
  pane->pack_end(*bottomBar, false, false);
  show(*pane, 600, 400);
  settle(std::chrono::milliseconds(200));
  // Brightness as a luma-style weighted sum of R, G and B, from 0 to 255. Over 160 counts as
  // light.
  auto brightness = [](std::uint32_t rgb) {
    return 0.299 * ((rgb >> 16) & 0xFF) + 0.587 * ((rgb >> 8) & 0xFF) + 0.114 * (rgb & 0xFF);
  };
  int sx = 0, sy = 0;
  ASSERT_TRUE(select->translate_coordinates(*window, 0, 0, sx, sy));
  // Four pixels in from the drop-down's corner lands in its fill, clear of the text.
  const std::uint32_t selectFill = windowPixel(*window, sx + 4, sy + 4);
  EXPECT_GT(brightness(selectFill), 160)
      << "the drop-down is drawn " << std::hex << selectFill << " under dark text";

  ASSERT_FALSE(state->changeBgImagePath(green.string()));
  state->changeBgAlpha(128);
  settle(std::chrono::milliseconds(200));
  // The card colour derived from the active palette, with alpha dropped. Menus and notifications
  // must show it exactly, not blended with the wallpaper.
  const std::uint32_t card = theme::derive(theme->palette()).card & 0xFFFFFF;
  // Two entries whose actions finish at once. The menu opens as a context menu at (300, 60).
  ui::openActionsMenu({{"One", [](DialogFuncs&) { return doneAsync(); }},
                       {"Two", [](DialogFuncs&) { return doneAsync(); }}},
                      nullptr, {}, ui::ActionsLayout::contextMenu, 300, 60);
  settle(std::chrono::milliseconds(200));
  // Between the card's edge and its first row.
  EXPECT_TRUE(near(windowPixel(*window, 312, 62), card))
      << "the menu shows " << std::hex << windowPixel(*window, 312, 62) << ", not its card "
      << card;
  ui::closeActionsMenu();
  settle();

  ui::SnackBarHost notes(*overlay);
  notes.show("Saved");
  settle(std::chrono::milliseconds(200));
  Gtk::EventBox* bar = nullptr;
  // Each child of the overlay is searched for the notification by its style class.
  for (auto* child : overlay->get_children())
    if (child->get_style_context()->has_class("tw-snackbar"))
      bar = static_cast<Gtk::EventBox*>(child);
  ASSERT_NE(bar, nullptr);
  auto* label = static_cast<Gtk::Label*>(bar->get_child());
  int lx = 0, ly = 0, bx = 0, by = 0;
  ASSERT_TRUE(label->translate_coordinates(*window, 0, 0, lx, ly));
  ASSERT_TRUE(bar->translate_coordinates(*window, 0, 0, bx, by));
  // The label must sit at least 8 pixels inside the notification on every side.
  EXPECT_GE(lx - bx, 8);
  EXPECT_GE(ly - by, 8);
  EXPECT_GE(bx + bar->get_allocated_width() - (lx + label->get_allocated_width()), 8);
  EXPECT_GE(by + bar->get_allocated_height() - (ly + label->get_allocated_height()), 8);
  EXPECT_TRUE(near(windowPixel(*window, bx + 12, by + 4), card))
      << "the notification shows " << std::hex << windowPixel(*window, bx + 12, by + 4);
  int barTop = 0, unused = 0;
  ASSERT_TRUE(bottomBar->translate_coordinates(*window, 0, 0, unused, barTop));
  // The notification's bottom edge must not go below the top of the bottom bar.
  EXPECT_LE(by + bar->get_allocated_height(), barTop) << "the notification covers the bottom bar";
  notes.hide();
  state->resetBgImagePath();
  settle();
}

TEST_F(AppearancePageTest, PicturesFollowTheCornerSettings) {
  // The radius constants read from context.appearance while it is set, so they follow the state.
  context.appearance = state.get();
  state->changeThumbnailRadius(0);
  state->changeCoverRadius(25);
  EXPECT_EQ(ui::kThumbnailRadius.radius(), 0);
  EXPECT_EQ(ui::kCoverRadius.radius(), 25);
  EXPECT_EQ(ui::Corners(7).radius(), 7) << "fixed radii stay";
  context.appearance = nullptr;
  // With no appearance state, the thumbnail radius falls back to 4.
  EXPECT_EQ(ui::kThumbnailRadius.radius(), 4);
}

}  // namespace
}  // namespace tw
