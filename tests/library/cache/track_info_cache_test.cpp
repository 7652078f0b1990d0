/*
 * Checks the JSON cache of track tags that is kept per folder on disk. It covers how
 * writeCachedInfoToFile lays out a folder's entries, and that its output matches byte for byte
 * what writeFolderEntries produces from folderEntries. It also checks that getCachedFolder's
 * direct read agrees with a full parse through getCachedInfo. Other cases cover the cap of five
 * folders, damaged files and durations, keys for names that are not UTF-8, updating one duration,
 * and deleting the file. Each test works on a file in its own temporary folder, with output
 * capture started in SetUp and ended in TearDown.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/model/item.h"
#include "library/cache/track_info_cache.h"
#include "library/fs/files.h"
#include "library/scan/music_file_reader.h"
#include "support/captured_output.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

// Builds an item whose title is "T " plus its path and whose artist is "A". With picture set, the
// picture source is an Id3Apic reference to the track's own path, which the written entry records
// as hasPicture true. The duration is given in whole seconds.
std::shared_ptr<MusicItem> track(const std::string& path, int seconds, bool picture = false) {
  Tags tags;
  tags.title = "T " + path;
  tags.artist = "A";
  if (picture) tags.picture = PictureRef(PictureSource{PictureSource::Kind::Id3Apic, path});
  auto item = MusicItem::fromFile(path, tags);
  item->setDuration(std::chrono::seconds(seconds));
  return item;
}

// dir is declared before cache, so the temporary folder exists when cache is built from a path
// inside it; members are initialised in declaration order.
class TrackInfoCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { test::beginCapture(); }
  void TearDown() override { test::endCapture(); }
  test::TempDir dir;
  TrackInfoCache cache{(dir / "cached_file_info.json").string()};
};

// Entries sit under the folder path and are keyed by file name alone. Every tag field is written
// in a fixed order, with null for tags that are unset, followed by the duration in seconds,
// hasPicture and the extension with its dot.
TEST_F(TrackInfoCacheTest, WritesFolderEntriesInTheFileFormat) {
  EXPECT_TRUE(
      cache.writeCachedInfoToFile({track("/m/a.mp3", 61, true), track("/m/b.m4a", 0)}, "/m"));
  EXPECT_EQ(
      test::readFile(cache.path()),
      R"({"/m":{"a.mp3":{"title":"T /m/a.mp3","artist":"A","album":null,"year":null,"track":null,"genre":null,"duration":61,"hasPicture":true,"extension":".mp3"},)"
      R"("b.m4a":{"title":"T /m/b.m4a","artist":"A","album":null,"year":null,"track":null,"genre":null,"duration":0,"hasPicture":false,"extension":".m4a"}}})");
}

TEST_F(TrackInfoCacheTest, WritesTheBytesTheJsonLibraryWrites) {
  // Texts the library escapes or repairs, a name twice, a name that is not UTF-8.
  auto odd = [](const std::string& path, const std::string& title) {
    auto item = track(path, 7, true);
    Tags tags = item->tags();
    tags.title = title;
    tags.album = "Ünïcödé 🎵 \x7f/slash";
    tags.genre = std::nullopt;
    return MusicItem::fromFile(path, tags);
  };
  // a.mp3 appears twice, so the output shows which of the two entries both writers keep; b's name
  // holds a byte that is not UTF-8.
  const std::vector<std::shared_ptr<MusicItem>> tracks = {
      odd("/m/a.mp3", "\"quoted\" back\\slash \x01\b\t\n\f\r\x1f"),
      odd("/m/b\xff.mp3", "bad \xff\xfe bytes \xc3"),
      track("/m/c.m4a", 0),
      odd("/m/a.mp3", "the later a"),
  };
  // This start file has another folder holding unusual values, an older entry for /m that the
  // write replaces, and an empty folder. Both writers must carry the other folders over
  // identically.
  const std::string ours =
      R"({"/f1":{"x.mp3":{"title":"x \u0001 \"q\"","duration":-3,"n":[1,true,null,{}]}},"/m":{"old.mp3":{}},"/f2":{}})";
  // Five folders are already present, so adding /m has to drop one to stay within the limit tested
  // further down.
  const std::string five = R"({"/f1":{},"/f2":{},"/f3":{},"/f4":{},"/f5":{}})";
  // The start states run from no file at all, through text with spaces and escapes and duplicate
  // folder keys, to a number with a leading zero, which is not valid JSON.
  for (const std::string& start :
       {std::string(), ours, five,
        std::string("{ \"/f1\" : {\"t\":\"caf\\u00e9\\/\", \"n\": 1.0} }"),
        std::string(R"({"/m":1,"/m":2})"), std::string(R"({"/f\u0031":{"a":01}})")}) {
    SCOPED_TRACE(start);
    // library is a second cache on its own file, written through folderEntries and
    // writeFolderEntries, so the two paths can be compared from the same start.
    TrackInfoCache library((dir / "library.json").string());
    if (start.empty()) {
      std::filesystem::remove(cache.path());
      std::filesystem::remove(library.path());
    } else {
      test::writeFile(cache.path(), start);
      test::writeFile(library.path(), start);
    }
    ASSERT_TRUE(cache.writeCachedInfoToFile(tracks, "/m"));
    ASSERT_TRUE(library.writeFolderEntries(TrackInfoCache::folderEntries(tracks), "/m"));
    EXPECT_EQ(test::readFile(cache.path()), test::readFile(library.path()));
  }
}

TEST_F(TrackInfoCacheTest, ReadsAFolderStraightFromTheFileAsTheJsonLibraryDoes) {
  auto odd = [](const std::string& path, const std::string& title, int seconds) {
    auto item = track(path, seconds, true);
    Tags tags = item->tags();
    tags.title = title;
    tags.album = "Ünïcödé 🎵 \x7f/slash";
    tags.year = "1999";
    tags.track = "3/12";
    tags.genre = std::nullopt;
    return MusicItem::fromFile(path, tags);
  };
  // These names build the paths handed to getMusicItemsWithCache. They include one with a quote, a
  // backslash and a control byte, and d.mp3, for which no entry is ever written.
  const std::vector<std::string> files = {"/m/a.mp3", "/m/b\xff.mp3", "/m/c.m4a",
                                          "/m/q\"\\\x01.mp3", "/m/d.mp3"};
  auto written = [&](const std::vector<std::shared_ptr<MusicItem>>& tracks,
                     const std::string& folder, const std::string& before) {
    test::writeFile(cache.path(), before);
    EXPECT_TRUE(cache.writeCachedInfoToFile(tracks, folder));
    return test::readFile(cache.path());
  };
  // This is the writer's own output for tracks with escapes, a negative duration and one longer
  // than a year, an empty title and a duplicate a.mp3, written on top of a file that already holds
  // two other folders.
  const std::string writer =
      written({odd("/m/a.mp3", "\"quoted\" back\\slash \x01\b\t\n\f\r\x1f", 61),
               odd("/m/b\xff.mp3", "bad \xff\xfe bytes", -5), track("/m/c.m4a", 31'536'001, true),
               odd("/m/q\"\\\x01.mp3", "", 0), track("/m/a.mp3", 2)},
              "/m", R"({"/f1":{"x.mp3":{"title":"x \u0001","n":[1,true,null,{}]}},"/f2":{}})");
  const std::string entry =
      R"({"title":"T","artist":null,"album":null,"year":null,"track":null,"genre":"G","duration":9,"hasPicture":true,"extension":".m4a"})";
  // A folder whose name is not UTF-8 is stored under its fileNameKey; the case using it expects
  // the folder to be read only through the JSON library.
  const std::string notUtf8Folder = written({track("/m\xff/a.mp3", 4)}, "/m\xff", "{}");
  struct Case {
    std::string text;
    std::string folder;
    bool straight;  // read without the JSON library
  };
  // straight is true only for text in the exact form the writer produces. The other cases must
  // still be found and give the same items, but through the full parse.
  const std::vector<Case> cases = {
      {writer, "/m", true},
      {writer, "/f2", true},
      {writer, "/elsewhere", true},
      {R"({"/m":{}})", "/m", true},
      // A name twice: the first entry counts.
      {R"({"/m":{"a.mp3":)" + entry +
           R"(,"a.mp3":{"title":"later","artist":null,"album":null,"year":null,"track":null,"genre":null,"duration":1,"hasPicture":false,"extension":".mp3"}}})",
       "/m", true},
      {notUtf8Folder, "/m\xff", false},
      // Not in the writer's form: spaces, another order, missing or other
      // fields, wrong types, a damaged other folder, large numbers.
      {R"({"/m": {"a.mp3":)" + entry + "}}", "/m", false},
      {R"({"/m":{"a.mp3":{"duration":9,"title":"T","hasPicture":true}}})", "/m", false},
      {R"({"/m":{"a.mp3":{"title":"T","duration":9,"hasPicture":true,"extension":null}}})", "/m",
       false},
      {R"({"/m":{"a.mp3":{"title":5,"duration":9},"d.mp3":{"title":"D","duration":1.5}}})", "/m",
       false},
      {R"({"/x":{"a":01},"/m":{"a.mp3":)" + entry + "}}", "/m", false},
      {R"({"/m":{"a.mp3":{"title":"T","artist":null,"album":null,"year":null,"track":null,"genre":null,"duration":18446744073709551615,"hasPicture":false,"extension":".mp3"}}})",
       "/m", false},
      {R"({"/m":{"a.mp3":)" + entry + "}}x", "/m", false},
      {R"({"/m":[1,2]})", "/m", false},
  };
  // Flattens each item's id, tags, duration and picture source into one line, so the two readings
  // can be compared as text.
  auto describe = [](const MusicItems& items) {
    std::string out;
    for (const auto& item : items) {
      const Tags& t = item->tags();
      out += item->id() + "|" + t.title.value_or("-") + "|" + t.artist.value_or("-") + "|" +
             t.album.value_or("-") + "|" + t.year.value_or("-") + "|" + t.track.value_or("-") +
             "|" + t.genre.value_or("-") + "|" + std::to_string(item->duration().count()) + "|";
      if (t.picture && t.picture->source())
        out += std::to_string(static_cast<int>(t.picture->source()->kind)) + ":" +
               t.picture->source()->path;
      out += "\n";
    }
    return out;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " in " + c.folder);
    test::writeFile(cache.path(), c.text);
    auto folder = cache.getCachedFolder(c.folder);
    auto info = cache.getCachedInfo();
    // The full parse through getCachedInfo is the reference: the folder must be found exactly when
    // the parsed object has its key, and must then match it in size and in the items built.
    auto expected = info.find(fileNameKey(c.folder));
    ASSERT_EQ(folder.found, expected != info.end());
    if (!folder.found) continue;
    EXPECT_EQ(folder.entries.has_value(), c.straight);
    EXPECT_EQ(folder.size(), expected->size());
    std::vector<std::string> inFolder;
    // substr(2) strips "/m", placing every name in the folder under test; for "/f2", "/m/a.mp3"
    // becomes "/f2/a.mp3".
    for (const auto& f : files) inFolder.push_back(c.folder + f.substr(2));
    // Both counters start equal and are compared after the two calls, so the direct read must
    // leave the same count as the parsed one.
    std::size_t fresh = 1, freshExpected = 1;
    EXPECT_EQ(describe(getMusicItemsWithCache(inFolder, folder, &fresh)),
              describe(getMusicItemsWithCache(inFolder, *expected, &freshExpected)));
    EXPECT_EQ(fresh, freshExpected);
  }
}

TEST_F(TrackInfoCacheTest, KeepsAtMostFiveFoldersDroppingTheEarliest) {
  for (int i = 1; i <= 5; ++i)
    cache.writeCachedInfoToFile({track("/f" + std::to_string(i) + "/a.mp3", i)},
                                "/f" + std::to_string(i));
  // Rewriting a folder keeps its place in the order.
  cache.writeCachedInfoToFile({track("/f1/a.mp3", 9)}, "/f1");
  // /f6 is a sixth folder, so the earliest, /f1, is dropped even though it was the one written
  // most recently.
  cache.writeCachedInfoToFile({track("/f6/a.mp3", 6)}, "/f6");
  std::vector<std::string> folders;
  auto info = cache.getCachedInfo();
  // The expected list relies on getCachedInfo giving the folder keys back in the order they stand
  // in the file.
  for (auto& [key, _] : info.items()) folders.push_back(key);
  EXPECT_EQ(folders, (std::vector<std::string>{"/f2", "/f3", "/f4", "/f5", "/f6"}));
}

// Each damaged text, from an unclosed brace to arrays nested 100,000 deep, reads as an empty
// cache. The next write then replaces it with a file from which the new entry reads back.
TEST_F(TrackInfoCacheTest, DamagedFileCountsAsEmptyAndIsRewritten) {
  const std::string deep = "{\"/m\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  for (std::string damaged :
       {std::string("{"), std::string("[1,2]"), std::string(), std::string("null"), deep}) {
    test::writeFile(cache.path(), damaged);
    EXPECT_TRUE(cache.getCachedInfo().empty()) << damaged.substr(0, 20);
    EXPECT_TRUE(cache.writeCachedInfoToFile({track("/m/a.mp3", 5)}, "/m"));
    EXPECT_EQ(cache.getCachedInfo()["/m"]["a.mp3"]["duration"], 5);
  }
}

// A duration update succeeds only when both the folder and the file already have an entry. When
// nothing is cached it does not create the file.
TEST_F(TrackInfoCacheTest, UpdatesOneDurationOnlyForKnownEntries) {
  auto a = track("/m/a.mp3", 0);
  EXPECT_FALSE(cache.updateCachedInfoMiDuration(*a, "/m"));  // nothing cached yet
  EXPECT_FALSE(std::filesystem::exists(cache.path()));
  cache.writeCachedInfoToFile({a}, "/m");
  a->setDuration(std::chrono::milliseconds(187900));
  EXPECT_TRUE(cache.updateCachedInfoMiDuration(*a, "/m"));
  // 187900 ms is stored as 187 whole seconds, with the fraction dropped.
  EXPECT_EQ(cache.getCachedInfo()["/m"]["a.mp3"]["duration"], 187);
  EXPECT_FALSE(cache.updateCachedInfoMiDuration(*track("/m/other.mp3", 3), "/m"));
  EXPECT_FALSE(cache.updateCachedInfoMiDuration(*a, "/elsewhere"));
}

TEST_F(TrackInfoCacheTest, NamesThatAreNotUtf8KeepTheirOwnKeys) {
  // Two names that differ only in a byte that is not UTF-8, in a folder whose name has one too.
  const std::string folder = "/m\xFF";
  auto e9 = track(folder + "/caf\xE9.mp3", 9);
  auto e8 = track(folder + "/caf\xE8.mp3", 8);
  ASSERT_TRUE(cache.writeCachedInfoToFile({e9, e8}, folder));
  auto info = cache.getCachedInfo();
  ASSERT_EQ(info.size(), 1u);
  // Both the folder and the file names go through fileNameKey before lookup, because their raw
  // bytes are not valid UTF-8.
  const auto& entries = info[fileNameKey(folder)];
  EXPECT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[fileNameKey("caf\xE9.mp3")]["duration"], 9);
  EXPECT_EQ(entries[fileNameKey("caf\xE8.mp3")]["duration"], 8);
  e8->setDuration(std::chrono::seconds(80));
  EXPECT_TRUE(cache.updateCachedInfoMiDuration(*e8, folder));
  EXPECT_EQ(cache.getCachedInfo()[fileNameKey(folder)][fileNameKey("caf\xE8.mp3")]["duration"], 80);
  // Valid names are their own keys, and no key of a bad name meets a good one.
  EXPECT_EQ(fileNameKey("Ünï cödé.mp3"), "Ünï cödé.mp3");
  // The invalid byte 0xE9 becomes a NUL followed by the hex digits "E9", giving "caf", NUL and
  // "E9.mp3", ten bytes in all.
  EXPECT_EQ(fileNameKey("caf\xE9.mp3"), std::string("caf\0E9.mp3", 10));
}

// Hand-written durations are taken only from 0 up to 31536000 seconds; values above that, negative
// ones, and those at or past the 64-bit limits all read as 0.
TEST_F(TrackInfoCacheTest, DamagedDurationsCountAsUnknown) {
  struct Case {
    std::string duration;
    long long seconds;
  };
  const std::vector<Case> cases = {
      {"245", 245},
      {"31536000", 31'536'000},  // a year: the longest taken
      {"31536001", 0},
      {"-5", 0},
      {"9223372036854775807", 0},
      {"18446744073709551615", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.duration);
    test::writeFile(cache.path(),
                    R"({"/m":{"a.mp3":{"title":"T","duration":)" + c.duration + "}}}");
    // The entry has only a title and a duration, so a partial entry still yields one item.
    auto items = getMusicItemsWithCache({"/m/a.mp3"}, cache.getCachedInfo()["/m"]);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->durationInSeconds(), c.seconds);
  }
}

// The first delete removes the file written just before; the second finds nothing and returns
// false.
TEST_F(TrackInfoCacheTest, DeletingTwiceFailsTheSecondTime) {
  cache.writeCachedInfoToFile({track("/m/a.mp3", 1)}, "/m");
  EXPECT_TRUE(cache.deleteCachedInfoFile());
  EXPECT_FALSE(cache.deleteCachedInfoFile());
}

}  // namespace
}  // namespace tw
