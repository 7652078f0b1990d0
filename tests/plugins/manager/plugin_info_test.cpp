// Manifests, the listing of installed plugins and version comparison, on
// real plugin folders.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plugins/manager/plugin_dirs.h"
#include "plugins/manager/plugin_info.h"
#include "support/captured_output.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// These tests check manifest reading, listing and folder helpers on real temporary plugin folders.
// makePlugin writes info.json (skipped when the text is empty) and script.js unless withScript is
// false. readPluginInfo reads one folder and returns an empty result, logging the path and reason,
// for a bad manifest. getInstalledPlugins lists a parent folder's valid plugins. compareVersions,
// ensurePluginDirectoriesCreated and deletePluginDir are checked on their own.
constexpr const char* kGoodManifest = R"({"type": "js:source", "title": "Demo",
  "version": "1.2.3", "minimum_app_version": "1.0.0", "permissions": ["net", "read"],
  "options": ["settings"], "langs": {"ru": {"title": "Демо"}}})";

// An empty manifest leaves the folder without info.json, which is how the listing test makes a
// folder with no manifest.
void makePlugin(const fs::path& dir, const std::string& manifest, bool withScript = true) {
  fs::create_directories(dir);
  if (!manifest.empty()) test::writeFile(dir / "info.json", manifest);
  if (withScript) test::writeFile(dir / "script.js", "var plugin = {};");
}

TEST(PluginManifest, AGoodManifestGivesEveryField) {
  test::TempDir dir;
  makePlugin(dir / "demo", kGoodManifest);
  // The id comes from the folder name "demo", not from the manifest.
  auto info = readPluginInfo((dir / "demo").string());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->id, "demo");
  EXPECT_TRUE(info->isSource());
  EXPECT_FALSE(info->isLyrics());
  EXPECT_EQ(info->title, "Demo");
  EXPECT_EQ(info->titleIn("ru"), "Демо");
  // "en" has no entry under "langs", so titleIn falls back to the plain title.
  EXPECT_EQ(info->titleIn("en"), "Demo");
  EXPECT_EQ(info->version, "1.2.3");
  EXPECT_TRUE(info->hasSettings());
  EXPECT_EQ(info->permissionNames(), (std::vector<std::string>{"net", "read"}));
  // A freshly read plugin has status loading and no newVersion yet.
  EXPECT_EQ(info->status, PluginInfoStatus::loading);
  EXPECT_FALSE(info->newVersion);
}

// The cases cover missing required keys (type, minimum_app_version, permissions), wrong value
// types, a permission name outside the known set, and a bad translated title.
TEST(PluginManifest, BadManifestsAreRefusedWithTheReason) {
  struct Case {
    const char* manifest;
    const char* error;
  } cases[] = {
      {"not json", "parse error"},
      {"[1, 2]", "The manifest must be a JSON object"},
      {R"({"title": "t", "version": "1.0.0", "minimum_app_version": "1", "permissions": []})",
       "The key \"type\" is missing"},
      {R"({"type": "js:source", "title": "t", "version": "1.0.0", "permissions": []})",
       "The key \"minimum_app_version\" is missing"},
      {R"({"type": "js:source", "title": "t", "version": "1.0.0", "minimum_app_version": "1"})",
       "The key \"permissions\" is missing"},
      {R"({"type": "js:source", "title": 5, "version": "1.0.0", "minimum_app_version": "1",
           "permissions": []})",
       "The key \"title\" must be a text"},
      {R"({"type": "js:source", "title": "t", "version": "1.0.0", "minimum_app_version": "1",
           "permissions": ["net", "camera"]})",
       "Wrong name \"camera\""},
      {R"({"type": "js:source", "title": "t", "version": "1.0.0", "minimum_app_version": "1",
           "permissions": "net"})",
       "The key \"permissions\" must be a list of texts"},
      {R"({"type": "js:source", "title": "t", "descr": 3, "version": "1.0.0",
           "minimum_app_version": "1", "permissions": []})",
       "The key \"descr\" must be a text"},
      {R"({"type": "js:source", "title": "t", "version": "1.0.0", "minimum_app_version": "1",
           "permissions": [], "langs": {"ru": {"title": 1}}})",
       "\"title\" that is not a text"},
  };
  test::TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.manifest);
    // Each case starts from an empty "p" folder so no earlier manifest is left behind.
    fs::remove_all(dir / "p");
    makePlugin(dir / "p", c.manifest);
    test::beginCapture();
    auto info = readPluginInfo((dir / "p").string());
    std::string out = test::endCapture();
    EXPECT_FALSE(info);
    // The log line names the full path of the manifest before the reason.
    EXPECT_NE(out.find("Error while getting " + (dir / "p").string() + "/info.json: "),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(c.error), std::string::npos) << out;
  }
}

// Of six entries only "a" and "b" are valid plugins; the loose file is not a folder and is passed
// over. The result is sorted by id even though "b" was made first.
TEST(PluginManifest, ListingSkipsFoldersWithoutScriptOrGoodManifestAndSortsById) {
  test::TempDir dir;
  makePlugin(dir / "b", kGoodManifest);
  makePlugin(dir / "a", kGoodManifest);
  makePlugin(dir / "no-script", kGoodManifest, false);
  makePlugin(dir / "no-manifest", "");
  makePlugin(dir / "bad", R"({"type": "js:source"})");
  test::writeFile(dir / "loose-file.js", "");
  test::beginCapture();
  auto plugins = getInstalledPlugins(dir.str());
  std::string out = test::endCapture();
  ASSERT_EQ(plugins.size(), 2u);
  EXPECT_EQ(plugins[0].id, "a");
  EXPECT_EQ(plugins[1].id, "b");
  // A folder without script.js is logged differently from one whose manifest is missing or bad.
  EXPECT_NE(out.find("Invalid plugin (script.js): " + (dir / "no-script").string()),
            std::string::npos);
  EXPECT_NE(out.find("Invalid plugin info: " + (dir / "no-manifest").string()), std::string::npos);
  EXPECT_NE(out.find("Invalid plugin info: " + (dir / "bad").string()), std::string::npos);
}

TEST(PluginManifest, VersionsCompareNumerically) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {{"1.9.3", "1.10.0", -1},
               {"2.0.0", "1.99.99", 1},
               {"1.2.3", "1.2.3", 0},
               {"1.2.3.4", "1.2.3", 0},
               {"0.0.1", "0.0.2", -1}};
  for (const auto& c : cases) {
    int result = compareVersions(c.a, c.b);
    // Only the sign of the result is specified, so it is reduced to -1, 0 or 1 before comparing.
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
  }
  // Fewer than three parts, an empty part or a non-numeric part throws invalid_argument.
  for (const char* bad : {"1.2", "1.x.3", "", "1..3", "a.b.c"})
    EXPECT_THROW(compareVersions(bad, "1.0.0"), std::invalid_argument) << bad;
}

TEST(PluginDirs, MakesTheFoldersAndDeletesOnlyAPluginFolder) {
  test::TempDir dir;
  const std::string plugins = (dir / "plugins").string();
  // Creating the plugins folder also makes its archives and installed subfolders.
  ASSERT_TRUE(ensurePluginDirectoriesCreated(plugins));
  EXPECT_TRUE(fs::is_directory(plugins + "/archives"));
  EXPECT_TRUE(fs::is_directory(plugins + "/installed"));
  const fs::path installed = plugins + "/installed";

  // A link inside the plugin goes; what it points to stays.
  makePlugin(installed / "p", kGoodManifest);
  test::writeFile(dir / "keep.txt", "mine");
  fs::create_symlink(dir / "keep.txt", installed / "p" / "link");
  // The plugin folder goes, but keep.txt, which the link inside it points to, must keep its
  // content.
  deletePluginDir(installed.string(), "p");
  EXPECT_FALSE(fs::exists(installed / "p"));
  EXPECT_EQ(test::readFile(dir / "keep.txt"), "mine");

  // Empty or dot names, names with a slash or starting with a dot, and a name with no folder all
  // throw. The checks after show none of them removed keep.txt or the installed folder.
  for (const char* bad : {"", "..", ".", "../installed", "a/b", ".hidden"})
    EXPECT_THROW(deletePluginDir(installed.string(), bad), std::runtime_error) << bad;
  EXPECT_THROW(deletePluginDir(installed.string(), "missing"), std::runtime_error);
  EXPECT_TRUE(fs::exists(dir / "keep.txt"));
  EXPECT_TRUE(fs::is_directory(installed));
}

}  // namespace
}  // namespace tw
