/*
 * Checks that M4aTagsHandler rewrites MP4 files built by the test helpers. Each test parses the
 * bytes, sets Tags, serializes them with build2, then parses the result again to compare. The
 * fixtures vary the layout: the movie atom comes before or after the audio, the chunk offset
 * tables are 32- or 64-bit, and some files already hold a udta from another program. The checks
 * cover byte-exact round trips, the values the reader gets back, chunk offsets following moved
 * audio, foreign items that are kept, and single items after repeated saves. The last two tests
 * feed damaged trees and unwritable values and expect an M4aException or TagWriteError with a
 * telling message.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "library/tags/m4a/m4a_exception.h"
#include "library/tags/m4a/m4a_tag_writer.h"
#include "library/tags/m4a/m4a_tags_handler.h"
#include "library/tags/tag_write_error.h"
#include "support/m4a_bytes.h"

namespace tw {
namespace {

using test::atom;
using test::be32;
using test::dataAtom;
using test::metaAtom;
using test::movieFile;
using test::MovieParts;
using test::rawAtom;

// The eight-byte PNG signature followed by 300 filler bytes. The type is recognized from the start
// of the bytes, and at 308 bytes the cover alone makes any tagged file grow by more than the 300
// bytes checked below.
const std::string kPng = std::string("\x89PNG\r\n\x1A\n", 8) + std::string(300, '\x11');
const std::string kJpeg = std::string("\xFF\xD8\xFF\xE0", 4) + std::string(200, '\x22');

// An ilst item whose data atom has type 1 and the text as its value. As the "\xA9too" check in
// ExistingItemsAreReusedAndOthersKept shows, its payload reads back as be32(1), four zero bytes,
// then the text.
std::string textItem(std::string_view name, std::string_view value) {
  return atom(name, dataAtom(1, value));
}

// A "udta" as other programs write it: their own items, a freeform item
// whose name ("----") the reader does not split, and the 4-byte terminator
// some writers add.
std::string foreignUdta() {
  // The mean and name atoms each carry four zero bytes before their text; the tests only look for
  // the mean string surviving a save.
  const std::string freeform =
      atom("----", atom("mean", be32(0) + "com.apple.iTunes") + atom("name", be32(0) + "X") +
                       dataAtom(1, "freeform value"));
  // The handler payload is 8 zero bytes, "mdirappl", then 9 zero bytes, the same bytes the writer
  // is expected to produce when it creates the meta itself.
  const std::string hdlr = atom("hdlr", std::string(8, '\0') + "mdirappl" + std::string(9, '\0'));
  return atom("udta", metaAtom(hdlr + atom("ilst", textItem(m4a::kTitle, "Old title") +
                                                       textItem("\xA9too", "Lavf60") + freeform)) +
                          std::string(4, '\0'));
}

// The cover is always labelled image/jpeg whatever bytes are passed, so tests can show that the
// written type follows the bytes. Passing non-image or empty bytes builds values the writer must
// refuse.
Tags fullTags(const std::string& cover = kPng) {
  Tags tags;
  tags.title = "Привет, мир";
  tags.artist = "日本語のアーティスト";
  tags.album = "Album 🎵";
  tags.year = "2024";
  tags.track = "7";
  tags.genre = "Électro";
  tags.picture = PictureRef(PictureTag::fromBytes(cover, "image/jpeg"));
  return tags;
}

// One full save: parse, replace the tags, serialize. Chaining calls gives a later save of an
// earlier save's output.
std::string tagged(const std::string& file, const Tags& tags) {
  M4aTagsHandler handler(file);
  handler.setTags(tags);
  return handler.build2();
}

// The payload of the "data" atom of item `name`.
std::string itemPayload(const std::string& file, std::string_view name) {
  M4aTagsHandler handler(file);
  // When getDataAtom finds no item, "(none)" is returned, so a failed comparison prints instead of
  // dereferencing null.
  auto data = handler.getDataAtom(handler.root().ensureChild(m4a::kTagListPath), name);
  return data ? std::string(data->view()) : "(none)";
}

// Counts the tag list's direct children with that name, to prove a save reused an item instead of
// adding a second one.
int countItems(const std::string& file, std::string_view name) {
  M4aTagsHandler handler(file);
  int count = 0;
  for (const auto& item : handler.root().ensureChild(m4a::kTagListPath).children())
    count += item->name() == name;
  return count;
}

// Every chunk of the output starts with the same bytes as in the input, and
// the offsets moved by `shift`.
void expectChunksFollowed(const std::string& in, const std::string& out, std::int64_t shift) {
  // Offsets are compared in table order. Matching the first 64 bytes at each pair shows every
  // offset still points at the same audio.
  const auto before = test::chunkOffsets(in);
  const auto after = test::chunkOffsets(out);
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(static_cast<std::int64_t>(after[i]), static_cast<std::int64_t>(before[i]) + shift);
    EXPECT_EQ(out.substr(after[i], 64), in.substr(before[i], 64)) << "chunk " << i;
  }
  EXPECT_EQ(test::topLevelPayload(out, "mdat"), test::topLevelPayload(in, "mdat"));
}

TEST(M4aTagWriterTest, AnUnchangedTreeBuildsTheSameBytes) {
  for (bool moovFirst : {true, false}) {
    const std::string file = movieFile({.moovFirst = moovFirst, .udta = foreignUdta()});
    // With no setTags, building must return the input byte for byte, foreign udta and terminator
    // included, and the tree's computed length must equal the file size.
    EXPECT_EQ(M4aTagsHandler(file).build2(), file);
    EXPECT_EQ(atomByteLength(M4aTagsHandler(file).root()), file.size());
  }
}

TEST(M4aTagWriterTest, WritesEveryTagAsTheReaderReadsIt) {
  const std::string out = tagged(movieFile({}), fullTags());
  M4aTagsHandler reread(out);
  Tags tags = reread.getCommonTags();
  EXPECT_EQ(tags.title, "Привет, мир");
  EXPECT_EQ(tags.artist, "日本語のアーティスト");
  EXPECT_EQ(tags.album, "Album 🎵");
  EXPECT_EQ(tags.year, "2024");
  EXPECT_EQ(tags.genre, "Électro");
  ASSERT_TRUE(tags.picture && tags.picture->get());
  EXPECT_EQ(tags.picture->get()->mimeType, "image/png");
  EXPECT_EQ(*tags.picture->get()->bytes, kPng);

  // The cover's type comes from its bytes, whatever MIME type it was given.
  EXPECT_EQ(itemPayload(out, m4a::kCover).substr(0, 8), be32(14) + be32(0));
  EXPECT_EQ(itemPayload(tagged(movieFile({}), fullTags(kJpeg)), m4a::kCover).substr(0, 8),
            be32(13) + be32(0));
  // Track number: 40 bytes, the number at bytes 8-11.
  EXPECT_EQ(itemPayload(out, "trkn"), std::string(8, '\0') + be32(7) + std::string(28, '\0'));
  const Atom* hdlr = reread.root().ensureChild("moov.udta.meta").getChild("hdlr");
  ASSERT_NE(hdlr, nullptr);
  EXPECT_EQ(hdlr->data()->view(), std::string(8, '\0') + "mdirappl" + std::string(9, '\0'));
  // The movie header and track are untouched; the duration still reads.
  EXPECT_EQ(reread.getDuration(), std::chrono::seconds(2));
}

TEST(M4aTagWriterTest, ChunkOffsetsMoveByTheGrowthOnlyWhenTheMovieComesFirst) {
  struct Case {
    const char* name;
    MovieParts parts;
  };
  // With the movie first, the audio moves by exactly the file's growth, so every offset must shift
  // by it. With the movie last, the audio keeps its place, so "stco, movie last" expects a shift
  // of 0 whatever the growth.
  const std::vector<Case> cases = {
      {"stco, movie first, no udta", {.moovFirst = true}},
      {"stco, movie first, foreign udta", {.moovFirst = true, .udta = foreignUdta()}},
      {"co64, movie first", {.moovFirst = true, .use64BitOffsets = true}},
      {"stco, movie last", {.moovFirst = false}},
      {"co64, movie last", {.moovFirst = false, .use64BitOffsets = true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string in = movieFile(c.parts);
    const std::string out = tagged(in, fullTags());
    const auto growth = static_cast<std::int64_t>(out.size() - in.size());
    EXPECT_GT(growth, 300);
    expectChunksFollowed(in, out, c.parts.moovFirst ? growth : 0);
  }
}

TEST(M4aTagWriterTest, AShrinkingMovieMovesChunkOffsetsBack) {
  // The first save carries 5000 extra cover bytes, so re-saving with the 308-byte cover shrinks
  // the file and the expected shift is negative, about minus 5000.
  const std::string big = tagged(movieFile({}), fullTags(kPng + std::string(5000, '\x33')));
  const std::string small = tagged(big, fullTags());
  expectChunksFollowed(
      big, small, static_cast<std::int64_t>(small.size()) - static_cast<std::int64_t>(big.size()));
}

TEST(M4aTagWriterTest, ExistingItemsAreReusedAndOthersKept) {
  const std::string in = movieFile({.udta = foreignUdta()});
  Tags tags;
  tags.title = "New title";
  const std::string out = tagged(in, tags);
  EXPECT_EQ(countItems(out, m4a::kTitle), 1);
  EXPECT_EQ(M4aTagsHandler(out).getCommonTags().title, "New title");
  EXPECT_EQ(itemPayload(out, "\xA9too"), be32(1) + be32(0) + "Lavf60");
  // The freeform item and the terminator follow, byte for byte.
  const std::string udta(test::topLevelPayload(out, "moov")
                             .substr(test::topLevelPayload(out, "moov").find("udta") - 4));
  EXPECT_NE(udta.find("com.apple.iTunes"), std::string::npos);
  EXPECT_EQ(udta.substr(udta.size() - 4), std::string(4, '\0'));

  // Saving again leaves one item of each kind and the audio where it belongs.
  const std::string twice = tagged(tagged(out, fullTags()), fullTags());
  for (std::string_view name : {m4a::kTitle, m4a::kArtist, m4a::kCover, m4a::kTrackNumber})
    EXPECT_EQ(countItems(twice, name), 1) << atomNameToUtf8(name);
  expectChunksFollowed(in, twice, static_cast<std::int64_t>(twice.size() - in.size()));
}

TEST(M4aTagWriterTest, AnEmptyTitleIsAnEightByteDataAtom) {
  Tags tags;
  tags.title = "";
  const std::string out = tagged(movieFile({.udta = foreignUdta()}), tags);
  // An empty title still gets an item: a data atom that is only its 8-byte header, found verbatim
  // in the output.
  EXPECT_NE(out.find(atom(m4a::kTitle, atom("data", ""))), std::string::npos);
  EXPECT_EQ(M4aTagsHandler(out).getCommonTags().title, "");
}

TEST(M4aTagWriterTest, RefusesTreesItCannotChangeSafely) {
  MovieParts plain;
  const std::string file = movieFile(plain);
  // Subtracting moov's 8-byte header from its payload offset gives where the atom starts;
  // everything before it is the ftyp part.
  const std::size_t moovAt = test::topLevelPayloadOffset(file, "moov") - 8;
  const std::string moov = file.substr(moovAt, test::topLevelPayload(file, "moov").size() + 8);
  const std::string ftyp = file.substr(0, moovAt);
  const std::string mdat = atom("mdat", plain.audio);
  std::string noTable = file;
  // Renaming the atom leaves the track without a chunk offset table the writer recognizes.
  noTable.replace(noTable.find("stco"), 4, "stxx");
  std::string nearLimit = movieFile({.chunks = 1});
  // Twelve bytes past the start of the name skip the name, version and flags, and entry count,
  // landing on the only chunk offset. It is set to 0xFFFFFF00, 256 bytes below 4 GiB, so a growth
  // of over 300 bytes pushes it past what stco can hold.
  nearLimit.replace(nearLimit.find("stco") + 12, 4, be32(0xFFFFFF00));

  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  };
  // rawAtom writes a declared size that need not match its content: 0x7FFFFFFF runs far past the
  // data, 0 and 4 fall below an 8-byte header, and the trak declares 5000 bytes inside a moov that
  // ends sooner.
  const std::vector<Case> cases = {
      {"a web page", "<!DOCTYPE html><html><body>Not found</body></html>", "holds no atoms"},
      {"cut short", file.substr(0, file.size() - 100), "bytes are not a whole atom"},
      {"size past the end", ftyp + moov + rawAtom(0x7FFFFFFF, "mdat", plain.audio),
       "bytes are not a whole atom"},
      {"zero size", ftyp + moov + rawAtom(0, "mdat", plain.audio), "0 and 1 length not supported"},
      {"size below the header", ftyp + rawAtom(4, "free") + moov + mdat, "Erorr in mpeg encoding"},
      {"no movie", ftyp + mdat, "no \"moov\" atom"},
      {"a track past the movie's end",
       ftyp + atom("moov", moov.substr(8) + rawAtom(5000, "trak", "x")) + mdat, "\"moov\" holds"},
      {"a track without chunk offsets", noTable, "has no chunk offset table"},
      {"offsets past 4 GiB", nearLimit, "4 GiB"},
      {"a meta that is not atoms",
       movieFile({.udta = atom("udta", metaAtom("\x01\x02\x03\x04garbage"))}), "\"meta\" holds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      // Every case must throw instead of returning, and the M4aException message must contain the
      // case's fragment.
      tagged(c.bytes, fullTags());
      ADD_FAILURE() << "tagged";
    } catch (const M4aException& e) {
      EXPECT_NE(e.message().find(c.message), std::string::npos) << e.message();
    }
  }
}

TEST(M4aTagWriterTest, RefusesValuesItCannotWrite) {
  // Three values the writer cannot store: a cover that is not an image, a track of "3/12" rather
  // than a single number, and an empty cover.
  Tags notImage = fullTags("<html>a picture once</html>");
  Tags badTrack = fullTags();
  badTrack.track = "3/12";
  Tags empty = fullTags("");
  for (const Tags* tags : {&notImage, &badTrack, &empty}) {
    try {
      tagged(movieFile({}), *tags);
      ADD_FAILURE() << "tagged";
    } catch (const TagWriteError& e) {
      EXPECT_FALSE(std::string(e.what()).empty());
    }
  }
}

}  // namespace
}  // namespace tw
