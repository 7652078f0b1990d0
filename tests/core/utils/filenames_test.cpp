/*
 * Tests the filename and MIME helpers. escapeFilename turns each of nine characters into a
 * bracketed name and leaves every other character alone. mimeFromPath and extensionFromMime
 * recognise only png, jpg and jpeg, written exactly that way. prefixOrNotFilenames joins relative
 * names onto a folder and keeps absolute names as they are.
 */
#include "core/utils/filenames.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(EscapeFilename, ReplacesEveryMarkedCharacter) {
  const struct {
    const char* in;
    const char* expected;
  } cases[] = {
      {"|", "[pipe]"},
      {"\\", "[backslash]"},
      {"?", "[question_mark]"},
      {"*", "[asterisk]"},
      {"<", "[less_than]"},
      {">", "[more_than]"},
      {"\"", "[double_quotes]"},
      {":", "[colon]"},
      {"/", "[slash]"},
      {"AC/DC: Live", "AC[slash]DC[colon] Live"},
      {"a//b", "a[slash][slash]b"},
      {"<<?>>", "[less_than][less_than][question_mark][more_than][more_than]"},
  };
  // Repeated and adjacent characters each get their own marker, so "a//b" grows by two "[slash]"
  // markers.
  for (const auto& c : cases) EXPECT_EQ(escapeFilename(c.in), c.expected) << c.in;
}

TEST(EscapeFilename, LeavesOtherCharactersAlone) {
  const std::string untouched = "Björk - Jóga (Live) [2001] 'x' #1 & ~ %20 , ; = + ! 日本語.mp3";
  // Brackets, non-ASCII letters and the other punctuation pass through, which is also why a marker
  // survives a second pass unchanged.
  EXPECT_EQ(escapeFilename(untouched), untouched);
  EXPECT_EQ(escapeFilename(""), "");
  // Markers are not escaped again.
  EXPECT_EQ(escapeFilename(escapeFilename("a:b")), "a[colon]b");
}

TEST(MimeFromPath, KnowsPngAndJpegCaseSensitively) {
  EXPECT_EQ(mimeFromPath("/covers/a.png"), "image/png");
  EXPECT_EQ(mimeFromPath("/covers/a.jpg"), "image/jpeg");
  EXPECT_EQ(mimeFromPath("a.jpeg"), "image/jpeg");
  EXPECT_EQ(mimeFromPath("/covers/a.PNG"), std::nullopt);
  EXPECT_EQ(mimeFromPath("/covers/a.Jpg"), std::nullopt);
  EXPECT_EQ(mimeFromPath("/covers/a.gif"), std::nullopt);
  // Only the final suffix counts, and the comparison is case-sensitive, so "PNG" and "Jpg" give
  // nothing.
  EXPECT_EQ(mimeFromPath("/covers/a.png.bak"), std::nullopt);
  EXPECT_EQ(mimeFromPath("png"), std::nullopt);
  EXPECT_EQ(mimeFromPath(""), std::nullopt);
}

TEST(ExtensionFromMime, KnowsPngAndJpegOnly) {
  EXPECT_EQ(extensionFromMime("image/png"), "png");
  // The answer is "jpeg", not "jpg", so a name like "a.jpg" mapped to image/jpeg and back gets the
  // extension "jpeg".
  EXPECT_EQ(extensionFromMime("image/jpeg"), "jpeg");
  EXPECT_EQ(extensionFromMime("image/jpg"), std::nullopt);
  EXPECT_EQ(extensionFromMime("IMAGE/PNG"), std::nullopt);
  EXPECT_EQ(extensionFromMime("image/gif"), std::nullopt);
  EXPECT_EQ(extensionFromMime(""), std::nullopt);
}

TEST(PrefixOrNotFilenames, PrefixesOnlyRelativeNames) {
  const std::vector<std::string> names = {"/abs/one.mp3", "two.mp3", "sub/three.flac", "",
                                          "./four.ogg"};
  // The empty name becomes the folder plus "/". "./four.ogg" counts as relative and is not
  // normalised.
  EXPECT_EQ(
      prefixOrNotFilenames(names, "/music/list"),
      (std::vector<std::string>{"/abs/one.mp3", "/music/list/two.mp3", "/music/list/sub/three.flac",
                                "/music/list/", "/music/list/./four.ogg"}));
  // A folder given with its trailing slash does not double it.
  EXPECT_EQ(prefixOrNotFilenames({"two.mp3"}, "/music/"),
            (std::vector<std::string>{"/music/two.mp3"}));
  EXPECT_TRUE(prefixOrNotFilenames({}, "/music").empty());
}

}  // namespace
}  // namespace tw
