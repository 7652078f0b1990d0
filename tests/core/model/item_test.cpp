/*
 * Tests MusicItem, GroupItem and IndexedItem. JSON output is checked byte for byte, with keys in a
 * fixed order and nulls for gaps. fromJson is checked for what it reads back, the defaults it
 * fills in, and the std::invalid_argument messages that name the bad field and the JSON type
 * found. Displayed values fall back to words from a global language table, so the fixture sets
 * English before and after each test. fromJson takes the source id from its caller even when the
 * JSON carries one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/texts/lang.h"
#include "core/model/item.h"

namespace tw {
namespace {

using namespace std::chrono_literals;

class ItemTest : public ::testing::Test {
 protected:
  // The fallbacks come from the current table; other tests may switch it.
  void SetUp() override { setGlobalLang(enLang()); }
  void TearDown() override { setGlobalLang(enLang()); }

  // Sets every field, so its JSON has no nulls. The 187.9 s duration is written as 187 whole
  // seconds.
  static MusicItem fullTrack() {
    MusicItem::Fields f;
    f.id = "/music/Song.mp3";
    f.extension = ".mp3";
    f.subtitle = "Sub";
    f.filepath = "/music/Song.mp3";
    f.url = "https://h/s";
    f.thumbnailUrl = "https://h/s.jpg";
    f.props = Json{{"k", 1}};
    f.duration = 187s + 900ms;
    f.tags.title = "Title";
    f.tags.artist = "Artist";
    f.tags.album = "Album";
    f.tags.year = "2001";
    f.tags.track = "3";
    f.tags.genre = "Rock";
    // A picture made from bytes makes hasPicture true in the JSON.
    f.tags.picture = PictureRef(PictureTag::fromBytes("img"));
    f.sourceId = "src";
    f.artistId = "ar1";
    f.albumId = "al1";
    return MusicItem(std::move(f));
  }
};

// Keys come in a fixed order. Artist and album are nested objects with id and title, while year,
// track and genre sit at the top level.
const char* const kFullTrackJson =
    R"({"id":"/music/Song.mp3","sourceId":"src","title":"Title","subtitle":"Sub",)"
    R"("artist":{"id":"ar1","title":"Artist"},"album":{"id":"al1","title":"Album"},)"
    R"("year":"2001","track":"3","genre":"Rock","duration":187,"hasPicture":true,)"
    R"("filepath":"/music/Song.mp3","url":"https://h/s","thumbnailUrl":"https://h/s.jpg",)"
    R"("extension":".mp3","props":{"k":1}})";

TEST_F(ItemTest, MusicItemJsonIsByteExact) {
  EXPECT_EQ(fullTrack().toJson().dump(), kFullTrackJson);
  // The dummy's gaps are JSON nulls, but its source id is the string "null", its extension is
  // empty and its duration is 0.
  EXPECT_EQ(MusicItem::dummy()->toJson().dump(),
            R"({"id":"dummy.mp3","sourceId":"null","title":null,"subtitle":null,)"
            R"("artist":{"id":null,"title":null},"album":{"id":null,"title":null},)"
            R"("year":null,"track":null,"genre":null,"duration":0,"hasPicture":false,)"
            R"("filepath":null,"url":null,"thumbnailUrl":null,"extension":"","props":null})");
}

TEST_F(ItemTest, FromJsonReadsBackWhatJsonCarries) {
  auto back = MusicItem::fromJson(Json::parse(kFullTrackJson), "other");
  // Tags not carried in JSON and the picture stay empty; the caller's source wins.
  EXPECT_EQ(back->toJson().dump(),
            R"({"id":"/music/Song.mp3","sourceId":"other","title":"Title","subtitle":"Sub",)"
            R"("artist":{"id":"ar1","title":"Artist"},"album":{"id":"al1","title":"Album"},)"
            R"("year":null,"track":null,"genre":null,"duration":187,"hasPicture":false,)"
            R"("filepath":"/music/Song.mp3","url":"https://h/s","thumbnailUrl":"https://h/s.jpg",)"
            R"("extension":".mp3","props":{"k":1}})");
}

TEST_F(ItemTest, FromJsonDefaults) {
  struct Case {
    const char* json;
    std::string extension;
    std::chrono::microseconds duration;
    std::optional<std::string> artist;
  };
  // Extension falls back to ".mp3" when missing or null, but an explicit empty string is kept.
  // Duration is in seconds and may be fractional: 1.5 → 1500 ms. A null artist or an empty album
  // object leaves no artist.
  const std::vector<Case> cases = {
      {R"({"id":"x"})", ".mp3", 0us, std::nullopt},
      {R"({"id":"x","extension":""})", "", 0us, std::nullopt},
      {R"({"id":"x","extension":null})", ".mp3", 0us, std::nullopt},
      {R"({"id":"x","extension":".m4a","duration":null})", ".m4a", 0us, std::nullopt},
      {R"({"id":"x","duration":187})", ".mp3", 187s, std::nullopt},
      {R"({"id":"x","duration":1.5})", ".mp3", 1500ms, std::nullopt},
      {R"({"id":"x","artist":null,"album":{}})", ".mp3", 0us, std::nullopt},
      {R"({"id":"x","artist":{"title":"A"}})", ".mp3", 0us, "A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto mi = MusicItem::fromJson(Json::parse(c.json), "mine");
    EXPECT_EQ(mi->id(), "x");
    EXPECT_EQ(mi->sourceId(), "mine");
    EXPECT_EQ(mi->extension(), c.extension);
    EXPECT_EQ(mi->duration(), c.duration);
    EXPECT_EQ(mi->tags().artist, c.artist);
    // An artist title without an id leaves artistId empty.
    EXPECT_EQ(mi->artistId(), std::nullopt);
    EXPECT_EQ(mi->props(), std::nullopt);
  }
  EXPECT_EQ(MusicItem::fromJson(Json::parse(R"({"id":"x","sourceId":"evil"})"), "mine")->sourceId(),
            "mine");
}

TEST_F(ItemTest, FromJsonRejectsWrongTypesNamingTheField) {
  struct Case {
    const char* json;
    std::string message;
  };
  // A null id counts as missing. Nested fields are named with a dot, as in "album.id", and a
  // negative duration reports the value it got.
  const std::vector<Case> cases = {
      {R"({})", R"(MusicItem.fromJson: "id" is missing)"},
      {R"({"id":null})", R"(MusicItem.fromJson: "id" is missing)"},
      {R"({"id":5})", R"(MusicItem.fromJson: "id" must be a string, got number)"},
      {R"([1])", R"(MusicItem.fromJson: expected an object, got array)"},
      {R"({"id":"x","title":5})", R"(MusicItem.fromJson: "title" must be a string, got number)"},
      {R"({"id":"x","artist":"A"})",
       R"(MusicItem.fromJson: "artist" must be an object, got string)"},
      {R"({"id":"x","album":{"id":7}})",
       R"(MusicItem.fromJson: "album.id" must be a string, got number)"},
      {R"({"id":"x","extension":1})",
       R"(MusicItem.fromJson: "extension" must be a string, got number)"},
      {R"({"id":"x","duration":"3:07"})",
       R"(MusicItem.fromJson: "duration" must be a number of seconds, got string)"},
      {R"({"id":"x","duration":-1})",
       R"(MusicItem.fromJson: "duration" must not be negative, got -1)"},
      {R"({"id":"x","url":true})", R"(MusicItem.fromJson: "url" must be a string, got boolean)"},
      {R"({"id":"x","props":[]})", R"(MusicItem.fromJson: "props" must be an object, got array)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      MusicItem::fromJson(Json::parse(c.json), "s");
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST_F(ItemTest, DerivedValuesAndFallbacks) {
  struct Case {
    std::optional<std::string> artist;
    std::chrono::microseconds duration;
    std::optional<std::string> subtitle;
    std::string time;
    std::string expectedSubtitle;
    long long seconds;
  };
  // time shows minutes and seconds with fractions cut, and minutes are not rolled into hours:
  // 187.999 s → 3:07, 3725 s → 62:05. The shown subtitle is the explicit one if set, otherwise
  // time · artist. The time part is left out when whole seconds are zero: 999 ms → "Artist".
  const std::vector<Case> cases = {
      {std::nullopt, 0us, std::nullopt, "0:00", "Unknown artist", 0},
      {"Artist", 187s, std::nullopt, "3:07", "3:07 · Artist", 187},
      {std::nullopt, 187s + 999ms, std::nullopt, "3:07", "3:07 · Unknown artist", 187},
      {"Artist", 3725s, std::nullopt, "62:05", "62:05 · Artist", 3725},
      {"Artist", 999ms, std::nullopt, "0:00", "Artist", 0},
      {"Artist", 187s, "Explicit", "3:07", "Explicit", 187},
  };
  for (const auto& c : cases) {
    MusicItem mi;
    mi.tags().artist = c.artist;
    mi.setDuration(c.duration);
    mi.setSubtitle(c.subtitle);
    EXPECT_EQ(mi.time(), c.time);
    EXPECT_EQ(mi.subtitle(), c.expectedSubtitle);
    EXPECT_EQ(mi.durationInSeconds(), c.seconds);
  }
  // A bare item shows fallback words from the language table for title, artist and album.
  MusicItem bare;
  EXPECT_EQ(bare.title(), "Unknown Title");
  EXPECT_EQ(bare.artistName(), "Unknown artist");
  EXPECT_EQ(bare.album(), "Unknown Album");
  // Only the shown values fall back; the JSON keeps the gaps.
  EXPECT_TRUE(bare.toJson()["title"].is_null());

  // Switching the table changes the fallback straight away; TearDown restores English.
  setGlobalLang(ruLang());
  EXPECT_EQ(bare.title(), ruLang().Unknown_Title);
}

TEST_F(ItemTest, FromFileAndDummy) {
  Tags tags;
  tags.artist = "Artist";
  tags.album = "Album";
  // Id and filepath are the given path and the source is "FsSource". The artist and album ids copy
  // the tag names. The extension is taken from the last dot of the file name: "My.Song.m4a" →
  // ".m4a".
  auto mi = MusicItem::fromFile("/music/dir/My.Song.m4a", tags);
  EXPECT_EQ(mi->id(), "/music/dir/My.Song.m4a");
  EXPECT_EQ(mi->filepath(), "/music/dir/My.Song.m4a");
  EXPECT_EQ(mi->sourceId(), "FsSource");
  EXPECT_EQ(mi->artistId(), "Artist");
  EXPECT_EQ(mi->albumId(), "Album");
  EXPECT_EQ(mi->extension(), ".m4a");
  EXPECT_EQ(mi->duration(), 0us);
  // A file name without a dot gives an empty extension.
  EXPECT_EQ(MusicItem::fromFile("/music/noext", {})->extension(), "");

  auto d = MusicItem::dummy();
  EXPECT_EQ(d->id(), "dummy.mp3");
  EXPECT_EQ(d->sourceId(), "null");
  EXPECT_EQ(d->extension(), "");
  // Each dummy() call returns a separate object, so the two pointers differ.
  EXPECT_NE(d, MusicItem::dummy());
}

TEST_F(ItemTest, PicturePresence) {
  struct Case {
    std::optional<PictureRef> picture;
    bool has;
  };
  // An empty PictureRef counts as no picture even though the optional holds one. A reference to an
  // ID3 picture inside a file counts without any bytes loaded. Either way the optional is stored
  // as given.
  const std::vector<Case> cases = {
      {std::nullopt, false},
      {PictureRef(), false},
      {PictureRef(PictureTag::fromBytes("x")), true},
      {PictureRef(PictureSource{PictureSource::Kind::Id3Apic, "/m/a.mp3"}), true},
  };
  for (const auto& c : cases) {
    MusicItem mi;
    mi.setPicture(c.picture);
    EXPECT_EQ(mi.hasPicture(), c.has);
    EXPECT_EQ(mi.tags().picture.has_value(), c.picture.has_value());
    // MusicItem and GroupItem report presence in their JSON by the same rule.
    EXPECT_EQ(mi.toJson()["hasPicture"], c.has);
    GroupItem g;
    g.setPicture(c.picture);
    EXPECT_EQ(g.toJson()["hasPicture"], c.has);
  }
}

TEST_F(ItemTest, SetCopiesEveryFieldAndKeepsIdentity) {
  auto target = MusicItem::dummy();
  const MusicItem* before = target.get();
  const MusicItem source = fullTrack();
  // set copies into the existing object, so whoever holds the pointer sees the new values. It also
  // carries the tags and the sub-second duration that the JSON leaves out.
  target->set(source);
  EXPECT_EQ(target.get(), before);
  EXPECT_EQ(target->toJson(), source.toJson());
  EXPECT_EQ(target->tags().year, "2001");
  EXPECT_EQ(target->duration(), 187s + 900ms);
}

TEST_F(ItemTest, FilepathKeyMap) {
  // The key is the file name alone, and the value keeps only the tags, duration, picture presence
  // and extension.
  EXPECT_EQ(fullTrack().toFilepathKeyMap().dump(),
            R"({"Song.mp3":{"title":"Title","artist":"Artist","album":"Album","year":"2001",)"
            R"("track":"3","genre":"Rock","duration":187,"hasPicture":true,"extension":".mp3"}})");
  EXPECT_EQ(MusicItem::fromFile("plain.m4a", {})->toFilepathKeyMap().dump(),
            R"({"plain.m4a":{"title":null,"artist":null,"album":null,"year":null,)"
            R"("track":null,"genre":null,"duration":0,"hasPicture":false,"extension":".m4a"}})");
  // The dummy has no filepath, so it has no key and the call throws std::logic_error.
  EXPECT_THROW(MusicItem::dummy()->toFilepathKeyMap(), std::logic_error);
}

TEST_F(ItemTest, GroupItemJson) {
  // Fields takes designated initializers; fields left out, like subtitle below, come out as null.
  GroupItem full(GroupItem::Fields{.id = "g1",
                                   .title = "Album",
                                   .subtitle = "3 songs",
                                   .thumbnailUrl = "https://h/t.jpg",
                                   .props = Json{{"a", "b"}},
                                   .picture = PictureRef(PictureTag::fromBytes("p")),
                                   .sourceId = "src"});
  const std::string fullJson =
      R"({"id":"g1","title":"Album","subtitle":"3 songs","thumbnailUrl":"https://h/t.jpg",)"
      R"("hasPicture":true,"props":{"a":"b"}})";
  EXPECT_EQ(full.toJson().dump(), fullJson);
  // toString is the JSON dump behind a "GroupItem: " prefix.
  EXPECT_EQ(full.toString(), "GroupItem: " + fullJson);
  EXPECT_EQ(GroupItem(GroupItem::Fields{.id = "g", .title = "T"}).toJson().dump(),
            R"({"id":"g","title":"T","subtitle":null,"thumbnailUrl":null,"hasPicture":false,)"
            R"("props":null})");

  // Reading back takes the caller's source id and drops the picture, as MusicItem does.
  auto back = GroupItem::fromJson(Json::parse(fullJson), "mine");
  EXPECT_EQ(back->sourceId(), "mine");
  EXPECT_EQ(back->subtitle(), "3 songs");
  EXPECT_EQ(back->props(), (Json{{"a", "b"}}));
  EXPECT_FALSE(back->hasPicture());
}

TEST_F(ItemTest, GroupItemFromJsonRejectsBadFields) {
  struct Case {
    const char* json;
    std::string message;
  };
  // Unlike MusicItem, a group needs a title as well as an id.
  const std::vector<Case> cases = {
      {R"({"title":"T"})", R"(GroupItem.fromJson: "id" is missing)"},
      {R"({"id":"g"})", R"(GroupItem.fromJson: "title" is missing)"},
      {R"({"id":"g","title":1})", R"(GroupItem.fromJson: "title" must be a string, got number)"},
      {R"({"id":"g","title":"T","thumbnailUrl":{}})",
       R"(GroupItem.fromJson: "thumbnailUrl" must be a string, got object)"},
      {R"({"id":"g","title":"T","props":"p"})",
       R"(GroupItem.fromJson: "props" must be an object, got string)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      GroupItem::fromJson(Json::parse(c.json), "s");
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST_F(ItemTest, IndexedItemsCompareByIndexAndObjectIdentity) {
  auto a = MusicItem::fromJson(Json{{"id", "same"}}, "s");
  auto lookAlike = MusicItem::fromJson(Json{{"id", "same"}}, "s");
  ASSERT_EQ(a->toJson(), lookAlike->toJson());

  struct Case {
    IndexedItem left, right;
    bool equal;
  };
  // Equality needs the same index and the same object. Equal JSON, as with lookAlike, is not
  // enough.
  const std::vector<Case> cases = {
      {{1, a}, {1, a}, true},
      {{1, a}, {1, lookAlike}, false},
      {{1, a}, {2, a}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.left == c.right, c.equal);
    if (c.equal) {
      // Equal items must hash alike so the set can merge them.
      EXPECT_EQ(std::hash<IndexedItem>{}(c.left), std::hash<IndexedItem>{}(c.right));
    }
  }
  std::unordered_set<IndexedItem> set{{1, a}, {1, a}, {1, lookAlike}, {2, a}};
  // Four entries, one a repeat of {1, a}, leave three.
  EXPECT_EQ(set.size(), 3u);
  // The JSON wraps the index and the item's own JSON.
  EXPECT_EQ((IndexedItem{4, a}.toJson()["index"]), 4);
  EXPECT_EQ((IndexedItem{4, a}.toJson()["item"]), a->toJson());
}

}  // namespace
}  // namespace tw
