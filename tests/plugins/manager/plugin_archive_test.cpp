// Installing plugins from zip archives: a good archive installs and keeps the
// plugin's own settings; hostile archives are refused and leave the
// installed plugins as they were.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plugins/manager/plugin_archive.h"
#include "support/captured_output.h"
#include "support/temp_dir.h"
#include "support/zip_builder.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::ZipEntry;
using Kind = ZipEntry::Kind;

// These tests install zip archives into a temporary installed/ folder that already holds a plugin
// "demo" with its own settings.json. zip writes the given entries to one archive path, replacing
// it each time. tree snapshots every file and folder below installed() with its contents. That
// snapshot lets each refused archive be checked to leave the folder exactly as it was.
// installPluginArchive takes the archive, the target folder and optional limits. It returns the
// installed ids and throws runtime_error when it refuses.
constexpr const char* kManifest = R"({"type": "js:source", "title": "Demo",
  "version": "1.0.0", "minimum_app_version": "1.0.0", "permissions": ["net"]})";

class PluginArchive : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(installed());
    // An installed plugin that every refused archive must leave alone.
    fs::create_directories(installed() / "demo");
    test::writeFile(installed() / "demo" / "script.js", "old");
    test::writeFile(installed() / "demo" / "info.json", kManifest);
    test::writeFile(installed() / "demo" / "settings.json", R"({"token": "kept"})");
  }

  fs::path installed() const { return dir / "installed"; }
  // Every call writes to the same p.zip, so each case replaces the previous archive.
  std::string zip(const std::vector<ZipEntry>& entries) {
    std::string path = (dir / "p.zip").string();
    test::writeZip(path, entries);
    return path;
  }
  // The installed tree: every path below installed() with its content.
  std::map<std::string, std::string> tree() const {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(installed()))
      files[fs::relative(e.path(), installed()).string()] =
          e.is_regular_file() ? test::readFile(e.path()) : "<dir>";
    return files;
  }

  test::TempDir dir;
};

TEST_F(PluginArchive, InstallsAndUpdatesKeepingTheSettings) {
  // The archive replaces demo's script.js, adds lib/util.js and a second plugin "other". Since it
  // carries no settings.json, the installed one must survive. The ids come back as demo then
  // other.
  auto ids = installPluginArchive(zip({{"demo/", "", Kind::dir},
                                       {"demo/info.json", kManifest},
                                       {"demo/script.js", "new"},
                                       {"demo/lib/util.js", "util"},
                                       {"other/info.json", kManifest},
                                       {"other/script.js", "other"}}),
                                  installed().string());
  EXPECT_EQ(ids, (std::vector<std::string>{"demo", "other"}));
  EXPECT_EQ(test::readFile(installed() / "demo" / "script.js"), "new");
  EXPECT_EQ(test::readFile(installed() / "demo" / "lib" / "util.js"), "util");
  EXPECT_EQ(test::readFile(installed() / "demo" / "settings.json"), R"({"token": "kept"})");
  EXPECT_EQ(test::readFile(installed() / "other" / "script.js"), "other");
  // No staging folder is left behind.
  for (const auto& e : fs::directory_iterator(installed()))
    EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
}

// The limits {20, 2u << 20} allow 20 entries and 2,097,152 unpacked bytes. The bomb's script alone
// is 3 << 20 = 3,145,728 bytes, and manyEntries has 50. The dot-dot case puts a valid entry first,
// so the refusal must also cover what came before the bad entry.
TEST_F(PluginArchive, HostileArchivesAreRefusedAndChangeNothing) {
  std::vector<ZipEntry> manyEntries;
  for (int i = 0; i < 50; ++i) manyEntries.push_back({"demo/f" + std::to_string(i), "x"});
  struct Case {
    const char* name;
    std::vector<ZipEntry> entries;
    const char* error;
  } cases[] = {
      {"dot-dot", {{"demo/script.js", "evil"}, {"demo/../../escaped.txt", "x"}}, "(\"..\")"},
      {"absolute", {{"/tmp/escaped.txt", "x"}}, "absolute path"},
      {"symlink out",
       {{"demo/info.json", kManifest}, {"demo/script.js", "evil", Kind::symlink}},
       "is a link"},
      {"symlink folder", {{"demo/lib", "/etc", Kind::symlink}, {"demo/lib/x", "x"}}, "is a link"},
      {"loose file", {{"script.js", "x"}}, "is not inside a plugin folder"},
      {"hidden folder", {{".hidden/script.js", "x"}}, "cannot be a plugin folder's name"},
      {"no script", {{"demo/info.json", kManifest}}, "has no script.js"},
      {"bad manifest", {{"demo/info.json", "{}"}, {"demo/script.js", "x"}}, "is not valid"},
      {"empty", {}, "holds no plugin folder"},
      {"bomb",
       {{"demo/info.json", kManifest}, {"demo/script.js", std::string(3 << 20, '\0')}},
       "unpacks to more than 2 MiB"},
      {"many entries", manyEntries, "more than 20 entries"},
  };
  // One snapshot is taken before all cases, so a change left by any case shows up in that case's
  // comparison.
  const auto before = tree();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    try {
      installPluginArchive(zip(c.entries), installed().string(), {20, 2u << 20});
      ADD_FAILURE() << "installed";
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
    EXPECT_NE(error.find("The plugin archive was not installed: "), std::string::npos) << error;
    // Every refusal carries the common prefix followed by the case's own reason.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(tree(), before);
    EXPECT_FALSE(fs::exists(dir / "escaped.txt"));
  }
  EXPECT_FALSE(fs::exists("/tmp/escaped.txt"));
}

// A file that starts with "PK" but is not a zip, and a path with no file, are both refused with
// runtime_error.
TEST_F(PluginArchive, AFileThatIsNoZipIsRefused) {
  test::writeFile(dir / "not.zip", "PK but not really");
  EXPECT_THROW(installPluginArchive((dir / "not.zip").string(), installed().string()),
               std::runtime_error);
  EXPECT_THROW(installPluginArchive((dir / "missing.zip").string(), installed().string()),
               std::runtime_error);
}

}  // namespace
}  // namespace tw
