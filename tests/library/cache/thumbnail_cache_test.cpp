#include <gtest/gtest.h>

#include "library/cache/thumbnail_cache.h"
#include "support/music_fixtures.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

// A real 64x32 PNG made with ffmpeg.
PictureTag png() {
  static std::string bytes = [] {
    test::TempDir dir;
    auto path = dir / "p.png";
    test::runOrThrow(
        "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "
        "color=c=green:size=64x32 -frames:v 1 '" +
            path.string() + "'",
        "a PNG picture");
    return test::readFile(path);
  }();
  return PictureTag::fromBytes(bytes, "image/png");
}

TEST(ThumbnailCache, DecodesScaledKeepingAspect) {
  auto pixbuf = ThumbnailCache::decode(png(), 16);
  ASSERT_TRUE(pixbuf);
  EXPECT_EQ(gdk_pixbuf_get_width(pixbuf.get()), 16);
  EXPECT_EQ(gdk_pixbuf_get_height(pixbuf.get()), 8);
  EXPECT_FALSE(ThumbnailCache::decode(PictureTag::fromBytes("not an image"), 16));
  EXPECT_FALSE(ThumbnailCache::decode(PictureTag{}, 16));
}

TEST(ThumbnailCache, KeepsMostRecentlyUsedWithinBudget) {
  ThumbnailCache cache(2 * 16 * 8 * 4);  // room for two 16x8 RGBA thumbnails
  PictureRef picture(png());
  auto a = cache.get("a", picture, 16);
  cache.get("b", picture, 16);
  EXPECT_EQ(cache.get("a", picture, 16), a);  // a hit, and now the most recent
  cache.get("c", picture, 16);                // evicts b, the least recent
  EXPECT_EQ(cache.count(), 2u);
  EXPECT_LE(cache.bytes(), 2u * 16 * 8 * 4);
  EXPECT_EQ(cache.get("a", picture, 16), a);
  EXPECT_FALSE(cache.get("missing", PictureRef(), 16));
}

}  // namespace
}  // namespace tw
