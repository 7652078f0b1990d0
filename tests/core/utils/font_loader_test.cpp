/*
 * Tests loadFont, which registers a .ttf or .otf file under a given family name so that Pango and
 * fontconfig can find it. It returns nullopt on success and a message string on failure. Two
 * helpers check the result from outside: resolveWithPango asks Pango's default cairo font map for
 * a 12-point face of the family, and filesListedFor asks fontconfig which files are listed under
 * that family. Tests that need DejaVu Sans are skipped when it is missing. Registrations persist,
 * so freshFamily gives later calls in the same process new names.
 */
#include "core/utils/font_loader.h"

#include <filesystem>
#include <memory>
#include <string>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>

#include "support/temp_dir.h"

namespace tw {
namespace {

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kExtensionMessage = "File must have \"ttf\" or \"otf\" extension.";
// Every load failure starts with this prefix. The tests also expect the failure to name the path
// and to end with a period.
const std::string kErrorPrefix = "------------\nError loading font: ";

// These deleters let unique_ptr release GObjects and Pango descriptions on every return path of
// the helpers.
struct GObjectUnref {
  void operator()(gpointer p) const { g_object_unref(p); }
};
struct DescriptionFree {
  void operator()(PangoFontDescription* p) const { pango_font_description_free(p); }
};
using Description = std::unique_ptr<PangoFontDescription, DescriptionFree>;

// The family and file of the face Pango picks for `family`.
struct Resolved {
  std::string family;
  std::string file;
};

// Both fields stay empty when Pango loads no font. The file stays empty when the font is not
// backed by fontconfig.
Resolved resolveWithPango(const std::string& family) {
  PangoFontMap* map = pango_cairo_font_map_get_default();
  std::unique_ptr<PangoContext, GObjectUnref> context(pango_font_map_create_context(map));
  // Set the family directly: parsing a string would take a trailing number as the size.
  Description wanted(pango_font_description_new());
  pango_font_description_set_family(wanted.get(), family.c_str());
  // Sizes are in PANGO_SCALE units, so this asks for 12 points.
  pango_font_description_set_size(wanted.get(), 12 * PANGO_SCALE);
  std::unique_ptr<PangoFont, GObjectUnref> font(
      pango_font_map_load_font(map, context.get(), wanted.get()));
  if (!font) return {};
  // pango_font_describe returns a new description owned by the caller, hence the Description
  // wrapper.
  Description described(pango_font_describe(font.get()));
  Resolved out;
  if (const char* name = pango_font_description_get_family(described.get())) out.family = name;
  if (PANGO_IS_FC_FONT(font.get())) {
    FcPattern* pattern = pango_fc_font_get_pattern(PANGO_FC_FONT(font.get()));
    FcChar8* file = nullptr;
    // The string belongs to the pattern, so it is copied into the result before the font is
    // released.
    if (pattern && FcPatternGetString(pattern, FC_FILE, 0, &file) == FcResultMatch) {
      out.file = reinterpret_cast<const char*>(file);
    }
  }
  return out;
}

std::vector<std::string> filesListedFor(const std::string& family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  // A null config means the current default configuration. Asking only for FC_FILE gives one
  // pattern per listed file.
  FcFontSet* found = FcFontList(nullptr, pattern, objects);
  std::vector<std::string> files;
  for (int i = 0; found && i < found->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
      files.emplace_back(reinterpret_cast<const char*>(file));
    }
  }
  if (found) FcFontSetDestroy(found);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return files;
}

// Registered families live as long as the process, so a repeated run needs new names.
std::string freshFamily(const std::string& base) {
  static int runs = 0;
  // The counter is shared by every caller. In one run, the first test gets "TwTestFamily" and the
  // second gets "Tw Other Family 2"; a repeated run continues counting from there.
  return ++runs == 1 ? base : base + " " + std::to_string(runs);
}

TEST(LoadFont, RegistersTheFileUnderTheGivenFamily) {
  if (!std::filesystem::exists(kDejaVu)) GTEST_SKIP() << kDejaVu << " is not installed";
  const std::string family = freshFamily("TwTestFamily");
  // Before loading, the name is unknown and Pango falls back to some other family.
  EXPECT_NE(resolveWithPango(family).family, family);
  EXPECT_TRUE(filesListedFor(family).empty());

  EXPECT_EQ(loadFont(family, kDejaVu), std::nullopt);

  const Resolved resolved = resolveWithPango(family);
  EXPECT_EQ(resolved.family, family);
  // canonical resolves symlinks, so the same file matches even when the two paths are spelled
  // differently.
  EXPECT_EQ(std::filesystem::canonical(resolved.file), std::filesystem::canonical(kDejaVu));
  const auto files = filesListedFor(family);
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) EXPECT_EQ(file, kDejaVu);
}

TEST(LoadFont, RegistersACopyOfAFontUnderASecondFamily) {
  if (!std::filesystem::exists(kDejaVu)) GTEST_SKIP() << kDejaVu << " is not installed";
  test::TempDir dir;
  const std::string copy = (dir / "custom.otf").string();
  // The copy holds the same content under a .otf name, because only the extension is checked.
  std::filesystem::copy_file(kDejaVu, copy);

  const std::string family = freshFamily("Tw Other Family");
  EXPECT_EQ(loadFont(family, copy), std::nullopt);
  EXPECT_EQ(resolveWithPango(family).family, family);
  EXPECT_EQ(filesListedFor(family), std::vector<std::string>{copy});
}

TEST(LoadFont, RejectsOtherExtensionsWithoutOpeningTheFile) {
  test::TempDir dir;
  // Real font content behind a wrong name: only the name is looked at.
  const auto woff = dir / "font.woff";
  if (std::filesystem::exists(kDejaVu)) std::filesystem::copy_file(kDejaVu, woff);
  // An uppercase "TTF", an extra suffix, "attf" with no dot and an empty path all fail the name
  // check. The missing file shows this check comes before any file access.
  const std::string paths[] = {woff.string(),      "/missing/font.woff", "/fonts/a.TTF",
                               "/fonts/a.ttf.bak", "/fonts/attf",        ""};
  for (const auto& path : paths) {
    EXPECT_EQ(loadFont("TwWrongExtension", path), kExtensionMessage) << path;
  }
  EXPECT_TRUE(filesListedFor("TwWrongExtension").empty());
}

TEST(LoadFont, ReportsFilesThatCannotBeLoaded) {
  test::TempDir dir;
  const auto notAFont = dir / "notes.ttf";
  test::writeFile(notAFont, "this is plain text, not a font");
  // A directory with a font-like name passes the extension check but cannot be loaded.
  std::filesystem::create_directory(dir / "folder.otf");
  const std::string paths[] = {(dir / "missing.ttf").string(), notAFont.string(),
                               (dir / "folder.otf").string()};
  for (const auto& path : paths) {
    const auto message = loadFont("TwBrokenFamily", path);
    ASSERT_TRUE(message.has_value()) << path;
    EXPECT_TRUE(message->starts_with(kErrorPrefix)) << *message;
    EXPECT_TRUE(message->ends_with(".")) << *message;
    EXPECT_NE(message->find(path), std::string::npos) << *message;
  }
  EXPECT_TRUE(filesListedFor("TwBrokenFamily").empty());
}

TEST(LoadFont, NeedsAFamilyName) {
  if (!std::filesystem::exists(kDejaVu)) GTEST_SKIP() << kDejaVu << " is not installed";
  const auto message = loadFont("", kDejaVu);
  ASSERT_TRUE(message.has_value());
  // The empty family is reported with the quoted path, in the same prefix-and-period form as the
  // other load errors.
  EXPECT_EQ(*message, kErrorPrefix + "no family name given for \"" + kDejaVu + "\".");
}

}  // namespace
}  // namespace tw
