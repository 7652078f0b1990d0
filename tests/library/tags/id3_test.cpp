/*
 * Tests the ID3 reading pieces one at a time: the ID3v1 genre table and the bracketed-index
 * resolver, the fixed-offset ID3v1 block and its text rule, finding that block at the end of a
 * file and the errors when it cannot, and readMp3Tags, which prefers ID3v2 and fills gaps from
 * ID3v1. Picture loading versus referencing, MIME normalisation and joinTags are covered too. Tags
 * come either from the shared MP3 fixtures or from bytes built here by id3v23Tag and id3v1Block
 * and written into a temporary folder. Fields flattens a record's six text fields so a whole
 * record compares in one EXPECT_EQ and prints readably on failure.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "library/tags/id3/genres.h"
#include "library/tags/id3/id3_tags_v1.h"
#include "library/tags/id3/id3_tags_v2.h"
#include "library/tags/id3/mp3_reader.h"
#include "support/music_fixtures.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using std::nullopt;
using std::optional;
using std::string;

fs::path fixture(const string& name) { return test::mp3Fixture(name); }

// The text fields of a Tags record, for comparing in one go.
struct Fields {
  optional<string> title, artist, album, year, track, genre;
  bool operator==(const Fields&) const = default;
};
Fields fieldsOf(const Tags& t) {
  return {t.title, t.artist, t.album, t.year, t.track, t.genre};
}
// Lets gtest print a Fields value when a comparison fails: present fields quoted, absent ones as
// "-".
std::ostream& operator<<(std::ostream& out, const Fields& f) {
  auto show = [&](const char* name, const optional<string>& v) {
    out << name << "=" << (v ? "\"" + *v + "\"" : string("-")) << " ";
  };
  show("title", f.title);
  show("artist", f.artist);
  show("album", f.album);
  show("year", f.year);
  show("track", f.track);
  show("genre", f.genre);
  return out;
}

// An ID3v2.3 tag holding the given frames (id, body).
string id3v23Tag(const std::vector<std::pair<string, string>>& frames) {
  // Each frame is its id, a plain big-endian 32-bit size and two zero flag bytes, then the
  // content. The header has version 3, revision 0, no flags and a synchsafe body size; one TIT2
  // holding textFrame("T") gives a 12-byte body and a 22-byte tag.
  string body;
  for (const auto& [id, content] : frames) {
    auto size = static_cast<uint32_t>(content.size());
    body += id;
    body += {char(size >> 24), char(size >> 16), char(size >> 8), char(size), 0, 0};
    body += content;
  }
  auto size = static_cast<uint32_t>(body.size());
  string header = "ID3";
  header += {3,
             0,
             0,
             char((size >> 21) & 0x7F),
             char((size >> 14) & 0x7F),
             char((size >> 7) & 0x7F),
             char(size & 0x7F)};
  return header + body;
}
// The body of a Latin-1 text frame.
string textFrame(const string& text) {
  // The leading zero is the encoding byte; the text bytes follow unconverted.
  return string(1, '\0') + text;
}

// --- Genres -----------------------------------------------------------------

TEST(Id3v1Genres, NamesSitAtTheirIndices) {
  // Index 192 is one past the table, and 255 and -1 are out of range as well; all three give no
  // name.
  const struct {
    int index;
    optional<string> name;
  } cases[] = {
      {0, "Blues"},       {13, "Pop"},       {17, "Rock"},      {59, "Gangsta Rap"},
      {62, "Pop / Funk"}, {79, "Hard Rock"}, {80, "Folk"},      {125, "Dance Hall"},
      {126, "Goa"},       {147, "Synthpop"}, {148, "Abstract"}, {191, "Psybient"},
      {192, nullopt},     {255, nullopt},    {-1, nullopt},
  };
  // The table holds 192 names, indices 0 to 191.
  EXPECT_EQ(id3v1Genres().size(), 192u);
  for (const auto& c : cases) EXPECT_EQ(id3v1GenreName(c.index), c.name) << c.index;
}

// Only a whole string "(digits)" with an index below 192 is replaced by a name, leading zeros
// included, as "(013)" shows; absent and empty inputs give absent, and every other text comes back
// unchanged.
TEST(ToGenreName, ResolvesOnlyABracketedIndexInRange) {
  const struct {
    optional<string> text;
    optional<string> expected;
  } cases
      [] =
          {
              {nullopt, nullopt},     {"", nullopt},
              {"(13)", "Pop"},        {"(0)", "Blues"},
              {"(191)", "Psybient"},  {"(013)", "Pop"},
              {"(192)", "(192)"},  // out of range: kept as written
              {"(200)", "(200)"},     {"(-1)", "(-1)"},
              {"(13)Pop", "(13)Pop"},  // a name after the bracket: kept as written
              {"Pop(13)", "Pop(13)"}, {"(1a)", "(1a)"},
              {"()", "()"},           {"13", "13"},
              {"Rock", "Rock"},       {"Électro", "Électro"},
          };
  for (const auto& c : cases)
    EXPECT_EQ(toGenreName(c.text), c.expected) << (c.text ? *c.text : "(absent)");
}

// --- ID3v1 ------------------------------------------------------------------

// The 125 bytes after "TAG"; each text is cut or zero-filled to its width.
string id3v1Block(const string& title, const string& artist, const string& album,
                  const string& year, const string& comment, unsigned char track,
                  unsigned char genre) {
  // Cuts a longer text to the width or fills a shorter one with zero bytes.
  auto field = [](string s, size_t width) {
    s.resize(width, '\0');
    return s;
  };
  // 30+30+30+4+28 field bytes, a zero byte, the track byte and the genre byte make the 125 bytes.
  return field(title, 30) + field(artist, 30) + field(album, 30) + field(year, 4) +
         field(comment, 28) + '\0' + char(track) + char(genre);
}

// id3v1Text drops every zero and 0xFF byte wherever it stands, reads what is left as Latin-1 into
// UTF-8, and gives absent when nothing is left; "a\0b\xFFc" becomes "abc".
TEST(ID3TagsV1, TextFieldsDropZeroAndFFBytesAndReadLatin1) {
  const struct {
    string field;
    optional<string> expected;
  } cases[] = {
      {"abc" + string(27, '\0'), "abc"},
      {string(30, '\xFF'), nullopt},
      {string(30, '\0'), nullopt},
      {string("a\0b\xFF"
              "c",
              5),
       "abc"},  // dropped wherever they stand
      {"\xFF\xFFxy", "xy"},
      {"\xE9t\xE9", "été"},  // Latin-1 0xE9
      {"\xA9 \xFE", "© þ"},
      {"ab  ", "ab  "},  // spaces are kept
  };
  for (const auto& c : cases) {
    EXPECT_EQ(id3v1Text(c.field), c.expected) << testing::PrintToString(c.field);
    // The same rule holds in every text field of a block.
    ID3TagsV1 v1(id3v1Block(c.field, c.field, c.field, "", "", 0, 255));
    EXPECT_EQ(v1.tags().title, c.expected);
    EXPECT_EQ(v1.tags().album, c.expected);
  }
}

TEST(ID3TagsV1, ReadsEachFieldAtItsOffset) {
  ID3TagsV1 v1(id3v1Block("Title", "Artist", "Album", "1987", "a comment", 12, 17));
  // Track byte 12 reads as the text "12", and genre 17 resolves to "Rock" through the genre table.
  EXPECT_EQ(fieldsOf(v1.tags()), (Fields{"Title", "Artist", "Album", "1987", "12", "Rock"}));
  EXPECT_FALSE(v1.tags().picture);
  // A block one byte short is rejected by the constructor.
  EXPECT_THROW(ID3TagsV1(string(124, 'x')), std::invalid_argument);
}

// Track 0 means no track and any other value is written in decimal; genre 0 is "Blues", not
// absent, while 192 and 255 are absent.
TEST(ID3TagsV1, TrackZeroAndUnknownGenresAreAbsent) {
  const struct {
    unsigned char track, genre;
    optional<string> expectedTrack, expectedGenre;
  } cases[] = {
      {0, 0, nullopt, "Blues"}, {1, 191, "1", "Psybient"},     {255, 192, "255", nullopt},
      {9, 255, "9", nullopt},   {0, 79, nullopt, "Hard Rock"},
  };
  for (const auto& c : cases) {
    ID3TagsV1 v1(id3v1Block("t", "", "", "", "", c.track, c.genre));
    EXPECT_EQ(v1.tags().track, c.expectedTrack) << int(c.track);
    EXPECT_EQ(v1.tags().genre, c.expectedGenre) << int(c.genre);
  }
}

TEST(ReadId3v1Tags, ReadsTheBlockAtTheEndOfAFile) {
  EXPECT_EQ(fieldsOf(readId3v1Tags(fixture("v1-only.mp3"))),
            (Fields{"Old Title", "Old Artist", "Old Album", "1999", "7", "Hard Rock"}));

  // A file that is nothing but the block, and one where "TAG" also appears
  // before the last 128 bytes.
  test::TempDir dir;
  // A file made of nothing but the 128-byte block.
  string block = "TAG" + id3v1Block("Only", "", "", "", "", 0, 0);
  test::writeFile(dir / "exact.mp3", block);
  EXPECT_EQ(readId3v1Tags((dir / "exact.mp3").string()).title, "Only");
  // An earlier "TAG" is ignored: the block is read from the last 128 bytes.
  test::writeFile(dir / "late.mp3", "TAG" + string(200, 'x') + block);
  EXPECT_EQ(readId3v1Tags((dir / "late.mp3").string()).title, "Only");
}

TEST(ReadId3v1Tags, WithoutBlockGivesOnlyTheFileName) {
  // Without a block the title still falls back to the file name.
  Tags tags = readId3v1Tags(fixture("untagged.mp3"));
  EXPECT_EQ(fieldsOf(tags), (Fields{"untagged.mp3", nullopt, nullopt, nullopt, nullopt, nullopt}));
}

TEST(ReadId3v1Tags, ShortOrMissingFilesThrow) {
  test::TempDir dir;
  test::writeFile(dir / "short.mp3", "TAG" + string(100, 'a'));
  // A 103-byte file cannot hold a 128-byte block. Each rfind(prefix, 0) == 0 checks that the
  // message starts with the prefix, which differs between a short file and a missing one.
  try {
    readId3v1Tags((dir / "short.mp3").string());
    ADD_FAILURE() << "a 103-byte file was read";
  } catch (const MusicFileReadError& e) {
    EXPECT_EQ(string(e.what()).rfind("Unexpected exception while reading music file ", 0), 0u)
        << e.what();
  }
  try {
    readId3v1Tags((dir / "missing.mp3").string());
    ADD_FAILURE() << "a missing file was read";
  } catch (const MusicFileReadError& e) {
    EXPECT_EQ(string(e.what()).rfind("FileSystemException while reading music file", 0), 0u)
        << e.what();
  }
}

// --- ID3v2 and the merged read ----------------------------------------------

TEST(ReadMp3Tags, TakesId3v2AndFillsGapsFromId3v1) {
  // Each fixture is read with the picture only referenced, and its six text fields are compared as
  // one record.
  const struct {
    const char* file;
    Fields expected;
  } cases[] = {
      // Complete ID3v2 tags: the ID3v1 block is not read, so its year is not
      // used (the file's ID3v1 block does hold 2001).
      {"cbr-v24-cover.mp3", {"Sine Song", "Test Artist", "Test Album", nullopt, "3/12", "Rock"}},
      // ID3v2.3 text in UTF-16 with a byte order mark.
      {"v23-utf16.mp3",
       {"Привет, мир", "日本語のアーティスト", "Ünïcödé Album 🎵", nullopt, "5", "Électro"}},
      {"v1-only.mp3", {"Old Title", "Old Artist", "Old Album", "1999", "7", "Hard Rock"}},
      // An ID3v2 title in front of a full ID3v1 block: the ID3v2 title wins.
      {"v2-title-v1-rest.mp3", {"New Title", "Old Artist", "Old Album", "1999", "7", "Hard Rock"}},
      {"untagged.mp3", {"untagged.mp3", nullopt, nullopt, nullopt, nullopt, nullopt}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fieldsOf(readMp3Tags(fixture(c.file), false)), c.expected) << c.file;
  }
  // Shows the year the merged read left unused is really in the ID3v1 block.
  EXPECT_EQ(readId3v1Tags(fixture("cbr-v24-cover.mp3")).year, "2001");
}

TEST(ID3TagsV2, GenreIsResolvedFromTheTextAsWritten) {
  const struct {
    const char* file;
    const char* expected;
  } cases[] = {
      {"genre-paren13.mp3", "Pop"},    {"genre-paren13-v24.mp3", "Pop"},
      {"genre-paren200.mp3", "(200)"}, {"genre-paren13pop.mp3", "(13)Pop"},
      {"genre-rock.mp3", "Rock"},
  };
  // The v2.3 and v2.4 TCON texts follow the same rules as toGenreName.
  for (const auto& c : cases) EXPECT_EQ(ID3TagsV2(fixture(c.file)).getTags().genre, c.expected);
}

TEST(ReadMp3Tags, ShortFilesNeedACompleteId3v2Tag) {
  test::TempDir dir;
  // Title, artist, album and genre are all present; year and track are not, yet the read succeeds
  // without any ID3v1 block.
  string complete = id3v23Tag({{"TIT2", textFrame("T")},
                               {"TPE1", textFrame("A")},
                               {"TALB", textFrame("B")},
                               {"TCON", textFrame("(17)")}});
  // Keeps the tag shorter than an ID3v1 block, so the file has no room for one.
  ASSERT_LT(complete.size(), 128u);
  test::writeFile(dir / "complete.mp3", complete);
  EXPECT_EQ(fieldsOf(readMp3Tags((dir / "complete.mp3").string(), true)),
            (Fields{"T", "A", "B", nullopt, nullopt, "Rock"}));

  // Without a genre the ID3v1 block is needed, and a file this short has none.
  test::writeFile(dir / "incomplete.mp3", id3v23Tag({{"TIT2", textFrame("T")}}));
  // With the genre missing the reader needs the ID3v1 block, which a file this short cannot hold,
  // so the read throws; a 50-byte file of zeros and a missing file throw the same error.
  EXPECT_THROW(readMp3Tags((dir / "incomplete.mp3").string(), true), MusicFileReadError);
  test::writeFile(dir / "tiny.mp3", string(50, '\0'));
  EXPECT_THROW(readMp3Tags((dir / "tiny.mp3").string(), true), MusicFileReadError);
  EXPECT_THROW(readMp3Tags((dir / "missing.mp3").string(), true), MusicFileReadError);
}

TEST(ReadMp3Tags, PictureIsLoadedOrOnlyReferenced) {
  string withCover = fixture("cbr-v24-cover.mp3");
  string cover = test::readFile(fs::path(withCover).parent_path() / "cover.jpg");
  ASSERT_FALSE(cover.empty());

  // With true the picture bytes are loaded and no source is kept; with false only a reference of
  // kind Id3Apic to this file is kept.
  Tags loaded = readMp3Tags(withCover, true);
  ASSERT_TRUE(loaded.picture);
  ASSERT_TRUE(loaded.picture->isLoaded());
  EXPECT_FALSE(loaded.picture->source());

  Tags lazy = readMp3Tags(withCover, false);
  ASSERT_TRUE(lazy.picture);
  EXPECT_FALSE(lazy.picture->isLoaded());
  EXPECT_EQ(lazy.picture->source(), (PictureSource{PictureSource::Kind::Id3Apic, withCover}));

  // readId3v2Picture returns the bytes of the cover.jpg that sits beside the fixture.
  auto picture = readId3v2Picture(withCover);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->mimeType, "image/jpeg");
  EXPECT_EQ(*picture->bytes, cover);

  // Files without an APIC frame give no picture either way, nor through readId3v2Picture.
  for (const char* name : {"untagged.mp3", "v23-utf16.mp3", "v1-only.mp3"}) {
    string path = fixture(name);
    EXPECT_FALSE(readMp3Tags(path, true).picture) << name;
    EXPECT_FALSE(readMp3Tags(path, false).picture) << name;
    EXPECT_FALSE(readId3v2Picture(path)) << name;
  }
}

// "image/jpg" and an empty MIME type become "image/jpeg"; other types are kept, and the picture
// bytes come back unchanged in every case.
TEST(ID3TagsV2, PictureMimeTypeIsNormalised) {
  const struct {
    string mime;
    string expected;
  } cases[] = {
      {"image/jpg", "image/jpeg"},
      {"", "image/jpeg"},
      {"image/png", "image/png"},
      {"image/jpeg", "image/jpeg"},
  };
  test::TempDir dir;
  string audio = test::readFile(fixture("untagged.mp3"));
  // A fixed 48 bytes of picture data, the same for every MIME type.
  string data = string("\x89PNG\r\n\x1A\n", 8) + string(40, '\x07');
  for (const auto& c : cases) {
    // encoding, MIME type, picture type (front cover), empty description, data
    string apic = string(1, '\0') + c.mime + '\0' + '\x03' + '\0' + data;
    // The same path is rewritten for each case, before the untagged audio.
    fs::path path = dir / "picture.mp3";
    test::writeFile(path, id3v23Tag({{"TIT2", textFrame("x")}, {"APIC", apic}}) + audio);
    ID3TagsV2 v2(path.string());
    ASSERT_TRUE(v2.hasPicture()) << c.mime;
    auto picture = v2.getPicture();
    ASSERT_TRUE(picture) << c.mime;
    EXPECT_EQ(picture->mimeType, c.expected) << c.mime;
    EXPECT_EQ(*picture->bytes, data) << c.mime;
  }
}

// Each text field comes from the first record when present there, otherwise from the second. The
// picture set on the first record does not carry over into the result.
TEST(JoinTags, EachFieldFromTheFirstWherePresent) {
  Tags v2;
  v2.title = "v2 title";
  v2.year = "2020";
  v2.genre = "Jazz";
  v2.picture = PictureRef(PictureTag::fromBytes("x"));
  Tags v1;
  v1.title = "v1 title";
  v1.artist = "v1 artist";
  v1.album = "v1 album";
  v1.year = "1990";
  v1.track = "4";
  Tags joined = joinTags(v2, v1);
  EXPECT_EQ(fieldsOf(joined), (Fields{"v2 title", "v1 artist", "v1 album", "2020", "4", "Jazz"}));
  EXPECT_FALSE(joined.picture);
}

}  // namespace
}  // namespace tw
