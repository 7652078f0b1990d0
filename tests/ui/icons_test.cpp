/*
 * Checks that icons from makeIcon are drawn at the requested pixel size and in the palette's text
 * colour, and that applying another palette or calling setIcon changes the same image. The drawn
 * helper reads the image's pixbuf back and reports the colour of its most opaque pixel, which the
 * test compares with the palette. The fixture's TearDown puts the default palette back.
 */
#include "ui/theme/icons.h"

#include <gtest/gtest.h>
#include <gtkmm/button.h>

#include <cstdint>

#include "ui/theme/theme_css.h"
#include "ui/ui_fixture.h"

namespace tw {
namespace {

// The strongest-covered pixel of the image's picture as 0xRRGGBB, and its size.
struct Drawn {
  std::uint32_t rgb = 0;
  int size = 0;
};
// Scans every pixel and keeps the first one with the highest alpha (strict >), so an opaque glyph
// pixel wins over antialiased edges. An image with no pixbuf or no alpha channel yields rgb 0 and
// size 0.
Drawn drawn(Gtk::Image& image) {
  auto pixbuf = image.get_pixbuf();
  if (!pixbuf || !pixbuf->get_has_alpha()) return {};
  Drawn out{0, pixbuf->get_width()};
  int bestAlpha = -1;
  const guint8* pixels = pixbuf->get_pixels();
  for (int y = 0; y < pixbuf->get_height(); ++y)
    for (int x = 0; x < pixbuf->get_width(); ++x) {
      // Having alpha means four bytes per pixel, and rows step by rowstride, which can be wider
      // than width × 4.
      const guint8* p = pixels + y * pixbuf->get_rowstride() + x * 4;
      if (p[3] > bestAlpha) {
        bestAlpha = p[3];
        out.rgb = (p[0] << 16) | (p[1] << 8) | p[2];
      }
    }
  return out;
}

class IconsTest : public test::UiFixture {
 protected:
  void TearDown() override {
    // Restores the default palette so the light one applied below does not carry into later tests.
    theme->apply(theme::Palette{});
    UiFixture::TearDown();
  }
};

TEST_F(IconsTest, IconsTakeTheRequestedSizeAndFollowThePalette) {
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->get_style_context()->add_class("tw-flat");
  auto* image = icons::makeIcon(icons::kPlay, 18);
  button->add(*image);
  show(*button, 200, 100);
  settle();
  EXPECT_EQ(icons::iconNameOf(*image), icons::kPlay);
  Drawn before = drawn(*image);
  EXPECT_EQ(before.size, 18) << "scaled from the theme's next larger picture";
  // Masks off the alpha byte: a text colour of 0xFF202023 compares as 0x202023.
  EXPECT_EQ(before.rgb, theme::Palette{}.text & 0xFFFFFF);

  // A light palette recolours the icon at once.
  theme::Palette light = theme::Palette{};
  light.bg = 0xFFF8F8F8;
  light.text = 0xFF202023;
  theme->apply(light);
  ASSERT_TRUE(pumpUntil([&] { return drawn(*image).rgb == (light.text & 0xFFFFFF); }))
      << std::hex << drawn(*image).rgb;

  // Another icon in the same image.
  icons::setIcon(*image, icons::kPause, 24);
  EXPECT_EQ(icons::iconNameOf(*image), icons::kPause);
  EXPECT_EQ(drawn(*image).size, 24);
}

}  // namespace
}  // namespace tw
