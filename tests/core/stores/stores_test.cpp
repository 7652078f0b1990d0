/*
 * Tests for JsonStorage, a JSON object kept in one file, and PriorityStorage, a list of recent
 * strings kept as one Config setting. JsonStorage creates its file on first use, rewrites it on
 * each save and refuses content that is not an object. PriorityStorage must have load called
 * before use. add changes only the list in memory, while addAndSave also writes it through the
 * config.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/config/config.h"
#include "core/stores/json_storage.h"
#include "core/stores/priority_storage.h"
#include "support/captured_output.h"
#include "support/configured_test.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

// A missing file is created as "{}" when the storage is built. Saved keys keep the order they were
// saved in, b before a, and are not sorted.
TEST(JsonStorage, CreatesReadsAndRewritesTheFile) {
  test::TempDir dir;
  auto path = (dir / "settings.json").string();
  ::testing::internal::CaptureStdout();
  {
    JsonStorage fresh(path);
    EXPECT_EQ(test::readFile(path), "{}");
    EXPECT_FALSE(fresh.getProperty("missing"));
    EXPECT_TRUE(fresh.saveProperty("b", 2));
    EXPECT_TRUE(fresh.saveProperty("a", Json::array({"x"})));
  }
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("JsonStorage: INFO: Creating config file"), std::string::npos);
  EXPECT_EQ(test::readFile(path), R"({"b":2,"a":["x"]})");
  JsonStorage again(path);
  EXPECT_EQ(again.getProperty("a"), Json::array({"x"}));
}

// A top-level array, broken JSON, an empty file and very deep nesting all make the constructor
// throw. The file is left exactly as it was.
TEST(JsonStorage, RejectsContentThatIsNotAnObject) {
  test::TempDir dir;
  const std::string deep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  for (std::string content : {std::string("[1]"), std::string("{"), std::string(), deep}) {
    test::writeFile(dir / "s.json", content);
    EXPECT_ANY_THROW(JsonStorage((dir / "s.json").string())) << content.substr(0, 20);
    EXPECT_EQ(test::readFile(dir / "s.json"), content)
        << content.substr(0, 20);  // nothing overwritten
  }
}

// The empty store has no file behind it: the save reports failure, but the value is still kept in
// memory and can be read back.
TEST(JsonStorage, EmptyStoreFailsToSaveQuietly) {
  auto store = JsonStorage::empty();
  EXPECT_FALSE(store.saveProperty("k", 1));
  EXPECT_EQ(store.getProperty("k"), 1);
}

class PriorityStorageTest : public test::ConfiguredTest {};

// add puts the newest entry first and keeps at most twenty. After q1 through q21, q1 is dropped.
// Adding an entry again moves it to the front, so it is never listed twice.
TEST_F(PriorityStorageTest, MostRecentFirstWithoutDuplicatesAndAtMostTwenty) {
  PriorityStorage history(config, settings::searchSuggestions);
  history.load();
  EXPECT_TRUE(history.list().empty());
  for (int i = 1; i <= 21; ++i) history.add("q" + std::to_string(i));
  EXPECT_EQ(history.list().size(), 20u);
  EXPECT_EQ(history.list().front(), "q21");
  EXPECT_EQ(history.list().back(), "q2");  // q1, the oldest, dropped
  history.addAndSave("q10");
  EXPECT_EQ(history.list().front(), "q10");
  EXPECT_EQ(std::count(history.list().begin(), history.list().end(), "q10"), 1);

  // The reloaded list equals the one in memory, so addAndSave wrote the whole list and not just
  // the new entry.
  PriorityStorage reloaded(config, settings::searchSuggestions);
  reloaded.load();
  EXPECT_EQ(reloaded.list(), history.list());
  auto onDisk = Json::parse(test::readFile(config.configFilepath()))["searchSuggestions"];
  EXPECT_EQ(onDisk.front(), "q10");
}

// A stored value that is not a list gives an empty list, not an error.
TEST_F(PriorityStorageTest, WrongShapeStartsEmpty) {
  config.saveRaw(settings::recentPlaylistsNames, "not a list");
  PriorityStorage names(config, settings::recentPlaylistsNames);
  names.load();
  EXPECT_TRUE(names.list().empty());
}

}  // namespace
}  // namespace tw
