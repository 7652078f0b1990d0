/*
 * Exercises the M4A tag reader from the byte level up, checking tags, cover art, durations, tree
 * shape and exact error messages. Small helpers assemble atom images: atom adds a size-and-name
 * header, dataAtom and textItem build list items, meta, hdlr and moovWithItems nest them under
 * moov.udta.meta.ilst, and timeHeader and trak supply duration and handler atoms. These images go
 * straight to AtomData, Atom and M4aTagsHandler, or are written by the fixture into a temporary
 * directory and read back through readM4aFile and readM4aPicture. Shared constants such as kFtyp
 * and kTaggedMoov are built at static initialisation from helpers defined above them, so each must
 * come after what it uses.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "library/tags/m4a/atom.h"
#include "library/tags/m4a/atom_data.h"
#include "library/tags/m4a/m4a_exception.h"
#include "library/tags/m4a/m4a_file.h"
#include "library/tags/m4a/m4a_tags_handler.h"
#include "support/hostile_files.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using namespace std::chrono_literals;
using std::chrono::microseconds;

// ---- Byte images --------------------------------------------------------

std::string be32(std::uint32_t v) {
  return test::bigEndian32(v);
}

std::string be64(std::uint64_t v) {
  return test::bigEndian64(v);
}

// The size field counts the 8-byte header (4 size bytes and 4 name bytes) plus the payload, so
// atom("free", "1234") gets size 12.
std::string atom(std::string_view name, std::string_view payload) {
  return be32(static_cast<std::uint32_t>(8 + payload.size())) + std::string(name) +
         std::string(payload);
}

// An atom whose size field says `size`, whatever the payload.
std::string rawAtom(std::uint32_t size, std::string_view name, std::string_view payload = "") {
  // Nothing ties the size to the payload length, so callers can write sizes below the header or
  // past the end to reach the parser's error paths.
  return be32(size) + std::string(name) + std::string(payload);
}

std::string atom64(std::string_view name, std::string_view payload) {
  // A size field of 1 means a 64-bit size follows the name, which makes the header 16 bytes;
  // atom64("mdat", "ab") therefore carries a 64-bit size of 18.
  return be32(1) + std::string(name) + be64(16 + payload.size()) + std::string(payload);
}

std::string dataAtom(std::uint32_t type, std::string_view value) {
  // The data payload is a 4-byte type indicator, a zero locale word, then the value. The tests use
  // type 1 for text, 13 and 14 for JPEG and PNG covers, and other types for covers that are not
  // recognised.
  return atom("data", be32(type) + be32(0) + std::string(value));
}

std::string textItem(std::string_view name, std::string_view value) {
  // An ilst item named `name` whose only child is a type-1 data atom.
  return atom(name, dataAtom(1, value));
}

std::string hdlr(std::string_view type) {
  // Layout: version/flags word, a zero word, the 4-character handler type, 12 reserved zero bytes,
  // then a one-character name and its terminator. The handler type is what hasAudioTrack tells
  // apart ("soun" versus "vide").
  return atom("hdlr", be32(0) + be32(0) + std::string(type) + std::string(12, '\0') +
                          std::string("x\0", 2));
}

std::string meta(std::string_view children) {
  // The leading zero word is meta's version/flags word; the parser starts meta's children after it
  // (headerOffset 4 in BuildsAndSearchesTheTree).
  return atom("meta", be32(0) + std::string(children));
}

// "moov" with the given other children, then udta.meta.ilst holding `items`.
std::string moovWithItems(std::string_view items, std::string_view before = "") {
  // `before` is placed ahead of udta, so an mvhd or trak atoms can precede the tags inside moov.
  return atom("moov", std::string(before) + atom("udta", meta(hdlr("mdir") + atom("ilst", items))));
}

// Movie and media headers share their layout.
std::string timeHeader(std::string_view name, int version, std::uint32_t timescale,
                       std::uint64_t duration) {
  std::string payload;
  // Version 1 uses 64-bit creation, modification and duration fields; any other version goes
  // through the 32-bit branch, so version 2 yields a header whose version byte the reader does not
  // know. The 80 trailing zero bytes only lengthen the atom.
  if (version == 1) {
    // 0x01000000 puts version 1 in the top byte of the version/flags word, with all flags zero.
    payload = be32(0x01000000) + be64(0) + be64(0) + be32(timescale) + be64(duration);
  } else {
    payload = be32(static_cast<std::uint32_t>(version) << 24) + be32(0) + be32(0) +
              be32(timescale) + be32(static_cast<std::uint32_t>(duration));
  }
  return atom(name, payload + std::string(80, '\0'));
}

std::string trak(std::string_view handlerType, std::string_view mdhd) {
  // The tkhd is all zeros. mdia holds the given mdhd, which may be empty, followed by an hdlr
  // carrying handlerType.
  return atom("trak", atom("tkhd", std::string(84, '\0')) +
                          atom("mdia", std::string(mdhd) + hdlr(handlerType)));
}

// Major brand, a zero minor version, then the compatible brands.
const std::string kFtyp = atom("ftyp", "M4A " + be32(0) + "M4A mp42isom");
const std::string kTitle(m4a::kTitle);
const std::string kArtist(m4a::kArtist);
const std::string kAlbum(m4a::kAlbum);
const std::string kYear(m4a::kYear);
const std::string kGenre(m4a::kGenre);

// Five text items plus a trkn whose data holds 8 raw bytes; expectText requires that track stays
// unset for it.
const std::string kAllItems = textItem(kTitle, "Tïtle ♪") + textItem(kArtist, "Artist") +
                              textItem(kAlbum, "Album") + textItem(kYear, "2021") +
                              textItem(kGenre, "Jazz") + textItem("trkn", be32(3) + be32(0));

// All five text fields must be present, even when empty: missing tags come back as "" rather than
// nullopt (see MissingTagsAreEmptyText).
void expectText(const Tags& tags, std::string_view title, std::string_view artist,
                std::string_view album, std::string_view year, std::string_view genre) {
  EXPECT_EQ(tags.title, std::optional<std::string>(title));
  EXPECT_EQ(tags.artist, std::optional<std::string>(artist));
  EXPECT_EQ(tags.album, std::optional<std::string>(album));
  EXPECT_EQ(tags.year, std::optional<std::string>(year));
  EXPECT_EQ(tags.genre, std::optional<std::string>(genre));
  EXPECT_FALSE(tags.track.has_value());
}

std::string repeated(const std::string& bytes, std::size_t count) {
  std::string out;
  // Reserving up front avoids repeated regrowth when building the 30,000-atom case.
  out.reserve(bytes.size() * count);
  for (std::size_t i = 0; i < count; ++i) out += bytes;
  return out;
}

// Tags but no track.
const std::string kTaggedMoovForTracks = moovWithItems(textItem(kTitle, "No tracks"));

// Returns the M4aException message, or "(no error)" when construction succeeds, so an accepted
// file shows up as a readable mismatch in EXPECT_EQ.
std::string parseError(const std::string& bytes) {
  try {
    M4aTagsHandler handler(bytes);
  } catch (const M4aException& e) {
    return e.message();
  }
  return "(no error)";
}

// ---- AtomData -------------------------------------------------------------

TEST(M4aAtomDataTest, ReadsNumbersAndDataPayloads) {
  // Bytes 0–3 read as 13, bytes 4–7 as 0x01020304, and content starts after those 8 header bytes.
  // getUint32(10) needs bytes 10–13 of a 13-byte payload, so it throws.
  AtomData data(be32(13) + be32(0x01020304) + "value");
  EXPECT_EQ(data.getUint32(0), 13u);
  EXPECT_EQ(data.getUint32(4), 0x01020304u);
  EXPECT_EQ(data.getUtfStringOfContent(), "value");
  EXPECT_EQ(data.getBytesOfContent(), "value");
  EXPECT_THROW(data.getUint32(10), std::out_of_range);
  EXPECT_THROW(data.getUint32(100), std::out_of_range);

  // slice takes begin and end offsets: (4, 9) gives 5 bytes, a reversed range gives an empty
  // slice, and an end past the size is clamped, so (8, 1000) leaves "value".
  AtomData sliced = data.slice(4, 9);
  EXPECT_EQ(sliced.size(), 5u);
  EXPECT_EQ(sliced.getUint32(0), 0x01020304u);
  EXPECT_TRUE(data.slice(9, 4).empty());
  EXPECT_EQ(data.slice(8, 1000).view(), "value");

  // A payload with nothing after type and locale has no value.
  AtomData headerOnly(be32(1) + be32(0));
  EXPECT_EQ(headerOnly.getUtfStringOfContent(), "");
  EXPECT_EQ(headerOnly.getBytesOfContent(), "");
  // A payload shorter than the 8-byte header yields empty text rather than an exception.
  EXPECT_EQ(AtomData("abc").getUtfStringOfContent(), "");
}

TEST(M4aAtomDataTest, TextIsAlwaysValidUtf8) {
  const std::string kBad = "\xEF\xBF\xBD";
  struct Case {
    std::string in;
    std::string out;
  };
  // Valid multi-byte text passes through unchanged. Each invalid sequence becomes as many copies
  // of kBad as its case lists, for example one copy for a cut-off sequence and two for the
  // overlong pair.
  const std::vector<Case> cases = {
      {"plain", "plain"},
      {"\xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xB5", "\xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xB5"},
      {"caf\xE9", "caf" + kBad},  // Latin-1 byte
      {"a\xE2\x82"
       "b",
       "a" + kBad + "b"},                               // cut-off sequence
      {"\xC0\xAF", kBad + kBad},                        // overlong
      {"\xED\xA0\x80", kBad + kBad + kBad},             // surrogate
      {"\xF4\x90\x80\x80", kBad + kBad + kBad + kBad},  // above U+10FFFF
      {"end\xF0\x9F", "end" + kBad},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    // The type-1 header comes first so that getUtfStringOfContent reads c.in as the content.
    EXPECT_EQ(AtomData(be32(1) + be32(0) + c.in).getUtfStringOfContent(), c.out);
  }
}

// ---- Atom -----------------------------------------------------------------

TEST(M4aAtomTest, NamesHaveFourCharacters) {
  // Names must be exactly four bytes. The 5-byte UTF-8 form of the title name is refused, while
  // kTitle itself, four bytes, is accepted.
  for (std::string name : {"", "abc", "abcde", "\xC2\xA9nam"}) {
    SCOPED_TRACE(name);
    try {
      Atom atom(name);
      ADD_FAILURE() << "accepted";
    } catch (const M4aException& e) {
      EXPECT_EQ(e.message(), "Atoms must have name length of 4");
    }
  }
  EXPECT_NO_THROW({ Atom title(kTitle); });
  Atom root("root");
  // addChild and ensureChild both check the name length; ensureChild checks every dotted segment,
  // and "udt" has only three characters.
  EXPECT_THROW(root.addChild("toolong"), M4aException);
  EXPECT_THROW(root.ensureChild("moov.udt"), M4aException);
}

TEST(M4aAtomTest, BuildsAndSearchesTheTree) {
  Atom root("root");
  // ensureChild creates each missing atom along the dotted path and returns the last one. A second
  // call walks the existing atoms, so root keeps a single child.
  Atom& ilst = root.ensureChild("moov.udta.meta.ilst");
  EXPECT_EQ(ilst.name(), "ilst");
  EXPECT_EQ(&root.ensureChild("moov.udta.meta.ilst"), &ilst);  // reused, not added again
  ASSERT_EQ(root.children().size(), 1u);

  Atom* meta = ilst.parent();
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->name(), "meta");
  // meta's children begin 4 bytes into its payload, past the version word; every other atom here
  // starts at 0.
  EXPECT_EQ(meta->headerOffset(), 4u);
  EXPECT_EQ(ilst.headerOffset(), 0u);
  EXPECT_EQ(meta->parent()->parent()->parent(), &root);
  EXPECT_EQ(root.parent(), nullptr);

  // Duplicate names are allowed. getChildIdx and getChild return the first match, so the later
  // kTitle is never found by name.
  Atom& first = ilst.addChild(kTitle);
  ilst.addChild("covr");
  Atom& duplicate = ilst.addChild(kTitle);
  EXPECT_EQ(ilst.getChildIdx(kTitle), 0);
  EXPECT_EQ(ilst.getChildIdx("covr"), 1);
  EXPECT_EQ(ilst.getChildIdx("nope"), -1);
  EXPECT_EQ(ilst.getChild(kTitle), &first);
  EXPECT_NE(ilst.getChild(kTitle), &duplicate);
  EXPECT_EQ(ilst.getChild("nope"), nullptr);
  EXPECT_TRUE(ilst.hasChild("covr"));
  EXPECT_FALSE(ilst.hasChild("\xC2\xA9na"));
  // The four-byte internal name converts to its 5-byte UTF-8 form.
  EXPECT_EQ(atomNameToUtf8(kTitle), "\xC2\xA9nam");
}

TEST(M4aAtomTest, ReleasesDeepTreesWithoutRecursing) {
  // Parsing refuses such depths (see TreesStopAtTheirDepthAndCountBounds);
  // a tree built in code may still be this deep.
  const int depth = 200000;
  auto root = std::make_unique<Atom>("root");
  Atom* atom = root.get();
  // Each addChild returns the new child, so the loop builds a single chain 200,000 atoms deep.
  for (int i = 0; i < depth; ++i) atom = &atom->addChild("nest");
  int levels = 0;
  for (const Atom* a = root.get(); !a->children().empty(); a = a->children().front().get())
    ++levels;
  EXPECT_EQ(levels, depth);
  // The test passes only if destruction completes; a stack overflow here means the destructor
  // recursed once per level.
  root.reset();  // one level at a time would overflow the stack
}

// ---- Parsing and tags -----------------------------------------------------

TEST(M4aTagsHandlerTest, ReadsCommonTags) {
  // ftyp, mdat and moov give exactly three top-level children, in file order.
  const std::string file = kFtyp + atom("mdat", std::string(64, '\x55')) +
                           moovWithItems(kAllItems, timeHeader("mvhd", 0, 1000, 2000));
  M4aTagsHandler handler(file);
  Tags tags = handler.getCommonTags();
  expectText(tags, "Tïtle ♪", "Artist", "Album", "2021", "Jazz");
  EXPECT_FALSE(tags.picture.has_value());

  // The tree mirrors the file.
  ASSERT_EQ(handler.root().children().size(), 3u);
  EXPECT_EQ(handler.root().children()[1]->name(), "mdat");
  // mdat's payload is kept as raw data on the atom, not parsed into children.
  EXPECT_EQ(handler.root().children()[1]->data()->view(), std::string(64, '\x55'));
  // ensureChild on an existing path returns the parsed atom without adding one.
  Atom& ilst = handler.root().ensureChild(m4a::kTagListPath);
  EXPECT_EQ(ilst.children().size(), 6u);
  // getDataAtom returns the payload of the named item's data child, header included, so offset 0
  // holds the type indicator; an absent item gives nullopt.
  std::optional<AtomData> title = handler.getDataAtom(ilst, kTitle);
  ASSERT_TRUE(title);
  EXPECT_EQ(title->getUint32(0), 1u);  // type indicator: UTF-8
  EXPECT_FALSE(handler.getDataAtom(ilst, "covr"));
}

TEST(M4aTagsHandlerTest, MissingTagsAreEmptyText) {
  struct Case {
    const char* what;
    std::string file;
  };
  // Each case lacks tags in a different way, down to zero bytes of input, and none of them throws.
  const std::vector<Case> cases = {
      {"no moov", kFtyp + atom("mdat", "abcdefgh")},
      {"empty ilst", kFtyp + moovWithItems("")},
      {"no udta", kFtyp + atom("moov", timeHeader("mvhd", 0, 1000, 1000))},
      {"item without data", kFtyp + moovWithItems(atom(kTitle, "") + atom(kArtist, "xyz"))},
      {"empty value", kFtyp + moovWithItems(textItem(kTitle, "") + textItem(kAlbum, ""))},
      {"empty file", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Tags tags = M4aTagsHandler(c.file).getCommonTags();
    expectText(tags, "", "", "", "", "");
    EXPECT_FALSE(tags.picture.has_value());
  }
}

TEST(M4aTagsHandlerTest, CoverTypes) {
  const std::string image = "\x89PNG-or-JPEG bytes";
  struct Case {
    std::uint32_t type;
    std::string payload;
    std::optional<std::string> mime;
  };
  // Only types 13 and 14 map to a MIME type. Any other type, or type 13 with no image bytes, gives
  // no picture, and the title is still read.
  const std::vector<Case> cases = {
      {13, image, "image/jpeg"}, {14, image, "image/png"}, {27, image, std::nullopt},  // BMP
      {0, image, std::nullopt},  {1, image, std::nullopt}, {13, "", std::nullopt},     // no bytes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    M4aTagsHandler handler(
        kFtyp + moovWithItems(textItem(kTitle, "T") + atom("covr", dataAtom(c.type, c.payload))));
    std::optional<PictureTag> picture = handler.getPicture();
    EXPECT_EQ(handler.getPictureMimeType(), c.mime);
    Tags tags = handler.getCommonTags();
    EXPECT_EQ(tags.title, "T");
    if (!c.mime) {
      EXPECT_FALSE(picture);
      EXPECT_FALSE(tags.picture);
      continue;
    }
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->mimeType, *c.mime);
    EXPECT_EQ(*picture->bytes, image);
    ASSERT_TRUE(tags.picture);
    EXPECT_TRUE(tags.picture->isLoaded());
  }
}

// Sizes 0 and 1 get their own message; sizes 2 to 7 are below the 8-byte header. The expected
// texts are compared exactly, character for character.
TEST(M4aTagsHandlerTest, RejectsSizesBelowTheHeader) {
  struct Case {
    std::uint32_t size;
    std::string message;
  };
  std::vector<Case> cases = {
      {0, "0 and 1 length not supported. Tag \"\xC2\xA9nam\" [0]"},
      {1, "0 and 1 length not supported. Tag \"\xC2\xA9nam\" [1]"},
  };
  for (std::uint32_t size = 2; size <= 7; ++size) {
    cases.push_back(
        {size, "Erorr in mpeg encoding. Tag \"\xC2\xA9nam\" [" + std::to_string(size) + "]"});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    EXPECT_EQ(parseError(kFtyp + moovWithItems(rawAtom(c.size, kTitle, "12345678"))), c.message);
  }
  // At the top level too, and the reason reaches standard output.
  testing::internal::CaptureStdout();
  EXPECT_EQ(parseError(kFtyp + rawAtom(5, "free", "12345678")),
            "Erorr in mpeg encoding. Tag \"free\" [5]");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("M4aTagsHandler: Erorr in mpeg encoding. Tag \"free\" [5]"), std::string::npos)
      << out;
}

// Bytes that cannot form an atom (a size past the parent, a name containing a space or control
// byte, or fewer than 8 bytes) are stored as the parent's data instead of throwing. Too-small
// sizes, by contrast, throw.
TEST(M4aTagsHandlerTest, BytesThatAreNoAtomBecomeData) {
  struct Case {
    const char* what;
    std::string items;  // ilst payload
  };
  const std::vector<Case> cases = {
      {"size past the end", rawAtom(1000, kTitle, "short")},
      {"name with a space", atom("na m", "12345678")},
      {"name with a control byte", atom(std::string("na\0m", 4), "12345678")},
      {"fewer than 8 bytes", "1234567"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    M4aTagsHandler handler(kFtyp + moovWithItems(c.items));
    Atom& ilst = handler.root().ensureChild(m4a::kTagListPath);
    EXPECT_TRUE(ilst.children().empty());
    ASSERT_TRUE(ilst.data());
    EXPECT_EQ(ilst.data()->view(), c.items);
    expectText(handler.getCommonTags(), "", "", "", "", "");
  }
  // Children before the first non-atom are kept; the rest is data.
  const std::string rest = "\x01\x02\x03";
  M4aTagsHandler handler(kFtyp + moovWithItems(textItem(kTitle, "Kept") + rest));
  Atom& ilst = handler.root().ensureChild(m4a::kTagListPath);
  EXPECT_EQ(ilst.children().size(), 1u);
  EXPECT_EQ(ilst.data()->view(), rest);
  EXPECT_EQ(handler.getCommonTags().title, "Kept");
}

TEST(M4aTagsHandlerTest, MetaChildrenStartAfterItsVersionWord) {
  // With the version word present, meta's children are hdlr and ilst, in that order.
  M4aTagsHandler withVersion(kFtyp + moovWithItems(textItem(kTitle, "Found")));
  EXPECT_EQ(withVersion.getCommonTags().title, "Found");
  const Atom& meta = withVersion.root().ensureChild("moov.udta.meta");
  ASSERT_EQ(meta.children().size(), 2u);
  EXPECT_EQ(meta.children()[0]->name(), "hdlr");

  // Without the word the first 4 bytes of "hdlr" are skipped and nothing lines up.
  M4aTagsHandler withoutVersion(
      kFtyp + atom("moov", atom("udta", atom("meta", hdlr("mdir") +
                                                         atom("ilst", textItem(kTitle, "Lost"))))));
  EXPECT_EQ(withoutVersion.getCommonTags().title, "");

  // Another atom of the same layout gets no such offset: its first word is read as a size.
  M4aTagsHandler other(atom("moov", atom("udta", atom("mdir", be32(0) + hdlr("mdir")))));
  const Atom& mdir = other.root().ensureChild("moov.udta.mdir");
  EXPECT_TRUE(mdir.children().empty());
  EXPECT_EQ(mdir.data()->size(), 4 + hdlr("mdir").size());

  // A "meta" too short for the word holds nothing.
  M4aTagsHandler tiny(atom("moov", atom("meta", "")));
  EXPECT_TRUE(tiny.root().ensureChild("moov.meta").children().empty());
}

TEST(M4aTagsHandlerTest, SampleGroupPayloadIsNotSplit) {
  // Version 0 then grouping type "roll": read as atoms this is a size-0 "roll".
  const std::string group = be32(0) + "roll" + be32(1) + be32(10) + be32(1);
  const std::string stbl = atom("stbl", atom("sbgp", group));
  // The second moov holds a title, yet getCommonTags returns "", so tags are read only from the
  // first moov.
  M4aTagsHandler handler(atom("moov", trak("soun", "") + stbl) +
                         moovWithItems(textItem(kTitle, "ignored second moov")));
  const Atom& sbgp = handler.root().ensureChild("moov.stbl.sbgp");
  EXPECT_TRUE(sbgp.children().empty());
  ASSERT_TRUE(sbgp.data());
  EXPECT_EQ(sbgp.data()->view(), group);
  // The first "moov" is the one that counts.
  EXPECT_EQ(handler.getCommonTags().title, "");

  EXPECT_EQ(parseError(atom("moov", atom("sgpd", group))),
            "0 and 1 length not supported. Tag \"roll\" [0]");
}

TEST(M4aTagsHandlerTest, TreesStopAtTheirDepthAndCountBounds) {
  // kMaxAtomDepth atoms nested below the root are read, one more is refused.
  auto nested = [](std::size_t depth) {
    std::string bytes;
    // Sizes shrink by 8 per level so each atom exactly covers the headers nested in it; depth 3
    // gives sizes 24, 16 and 8, with the innermost atom empty.
    for (std::size_t i = 0; i < depth; ++i)
      bytes += rawAtom(static_cast<std::uint32_t>(8 * (depth - i)), "nest");
    return bytes;
  };
  M4aTagsHandler deepest(nested(kMaxAtomDepth));
  const Atom* node = &deepest.root();
  std::size_t depth = 0;
  for (; !node->children().empty(); ++depth) node = node->children().front().get();
  EXPECT_EQ(depth, kMaxAtomDepth);
  EXPECT_EQ(parseError(nested(kMaxAtomDepth + 1)),
            "Atoms nested deeper than 32 levels. Tag \"nest\"");

  // kMaxAtomCount atoms in all are read, one more is refused.
  const std::string frees = repeated(rawAtom(8, "free"), kMaxAtomCount - 1);
  EXPECT_EQ(M4aTagsHandler(atom("moov", frees)).root().children().front()->children().size(),
            kMaxAtomCount - 1);
  EXPECT_EQ(parseError(atom("moov", frees + rawAtom(8, "free"))),
            "More than 20000 atoms. Tag \"free\"");
}

TEST(M4aTagsHandlerTest, AudioTracks) {
  // True when any trak's handler type is "soun". Video-only tracks, a moov holding only tags, or
  // no moov at all give false.
  EXPECT_TRUE(
      M4aTagsHandler(kFtyp + atom("moov", trak("vide", "") + trak("soun", ""))).hasAudioTrack());
  EXPECT_FALSE(M4aTagsHandler(kFtyp + atom("moov", trak("vide", ""))).hasAudioTrack());
  EXPECT_FALSE(M4aTagsHandler(kFtyp + kTaggedMoovForTracks).hasAudioTrack());
  EXPECT_FALSE(M4aTagsHandler(kFtyp + atom("mdat", "audio")).hasAudioTrack());
}

TEST(M4aTagsHandlerTest, Durations) {
  struct Case {
    const char* what;
    std::string moovChildren;
    std::optional<microseconds> duration;
  };
  // Duration is duration ÷ timescale. 88641/44100 s gives 2010 ms; 5e9/1000 gives 5,000,000 s;
  // mvhd's 300/600 gives 500 ms, ahead of mdhd. Otherwise the first audio track's mdhd gives
  // 96000/48000 = 2 s, skipping the video track and the later audio track. A zero or 0xFFFFFFFF
  // mvhd duration falls back to mdhd's 15/10 = 1500 ms. A zero timescale, an unknown version, a
  // truncated header, or no audio track give nullopt.
  const std::vector<Case> cases = {
      {"mvhd v0", timeHeader("mvhd", 0, 44100, 88200 + 441), 2010ms},
      {"mvhd v1 beyond 32 bits", timeHeader("mvhd", 1, 1000, 5'000'000'000ull), 5'000'000s},
      {"mvhd wins over mdhd",
       timeHeader("mvhd", 0, 600, 300) + trak("soun", timeHeader("mdhd", 0, 1, 9)), 500ms},
      {"mdhd of the first audio track",
       trak("vide", timeHeader("mdhd", 0, 1, 7)) +
           trak("soun", timeHeader("mdhd", 1, 48000, 96000)) +
           trak("soun", timeHeader("mdhd", 0, 1, 8)),
       2s},
      {"zero mvhd falls back",
       timeHeader("mvhd", 0, 1000, 0) + trak("soun", timeHeader("mdhd", 0, 10, 15)), 1500ms},
      {"unknown mvhd falls back",
       timeHeader("mvhd", 0, 1000, 0xFFFFFFFF) + trak("soun", timeHeader("mdhd", 0, 10, 15)),
       1500ms},
      {"zero timescale", timeHeader("mvhd", 0, 0, 1000), std::nullopt},
      {"unknown version", timeHeader("mvhd", 2, 1000, 1000), std::nullopt},
      {"truncated mvhd", atom("mvhd", std::string(10, '\0')), std::nullopt},
      {"no audio track", trak("vide", timeHeader("mdhd", 0, 1, 7)), std::nullopt},
      {"nothing", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(M4aTagsHandler(kFtyp + atom("moov", c.moovChildren)).getDuration(), c.duration);
  }
  // ftyp alone has no moov, so there is no duration.
  EXPECT_EQ(M4aTagsHandler(kFtyp).getDuration(), std::nullopt);
}

// ---- Files ----------------------------------------------------------------

class M4aFileTest : public testing::Test {
 protected:
  // Writes the bytes under this test's own directory and returns the path for the file-level
  // readers.
  std::string write(const std::string& name, const std::string& bytes) {
    auto path = dir_ / name;
    test::writeFile(path, bytes);
    return path.string();
  }

  test::TempDir dir_;
};

// Stored as a type-13 cover, so it is reported as image/jpeg.
const std::string kCover = "\xFF\xD8\xFF\xE0 jpeg image bytes";
const std::string kTaggedMoov = moovWithItems(kAllItems + atom("covr", dataAtom(13, kCover)),
                                              timeHeader("mvhd", 0, 1000, 3500));

TEST_F(M4aFileTest, ReadsOnlyMoovWhereverItIs) {
  // Audio that would not parse as atoms: a file-level parse of it would throw.
  const std::string audio = rawAtom(0, "junk", std::string(4096, '\x11'));
  struct Case {
    const char* what;
    std::string file;
    bool wholeFileParses;
  };
  // The cases place moov before or after mdat, with a 64-bit mdat size, with a size-0 mdat running
  // to end of file, with a second moov, and with trailing bytes. In each one readM4aFile must
  // reach the first moov by walking the top-level headers.
  const std::vector<Case> cases = {
      {"moov first", kFtyp + kTaggedMoov + atom("free", "") + atom("mdat", audio), false},
      {"moov last", kFtyp + atom("free", "1234") + atom("mdat", audio) + kTaggedMoov, false},
      {"moov last, plain audio", kFtyp + atom("mdat", std::string(5000, '\x11')) + kTaggedMoov,
       true},
      {"64-bit mdat", kFtyp + atom64("mdat", audio) + kTaggedMoov, false},
      {"mdat up to the end", kFtyp + kTaggedMoov + rawAtom(0, "mdat", audio), false},
      {"second moov ignored", kFtyp + kTaggedMoov + moovWithItems(textItem(kTitle, "Other")), true},
      {"trailing bytes", kFtyp + kTaggedMoov + "\x01\x02\x03\x04\x05\x06\x07\x08\x09", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path = write("song.m4a", c.file);
    // The second argument asks for the cover bytes to be loaded now.
    M4aFileInfo info = readM4aFile(path, true);
    expectText(info.tags, "Tïtle ♪", "Artist", "Album", "2021", "Jazz");
    EXPECT_EQ(info.duration, 3500ms);
    EXPECT_TRUE(info.hasPicture);
    ASSERT_TRUE(info.tags.picture);
    EXPECT_TRUE(info.tags.picture->isLoaded());
    if (c.wholeFileParses) {
      Tags whole = M4aTagsHandler(c.file).getCommonTags();
      EXPECT_EQ(info.tags.title, whole.title);
      EXPECT_EQ(info.tags.genre, whole.genre);
      EXPECT_TRUE(whole.picture);
    } else {
      EXPECT_THROW(M4aTagsHandler{c.file}, M4aException);
    }
  }
}

TEST_F(M4aFileTest, StepsOverAudioBeyondFourGigabytes) {
  // 5 GiB plus 3 bytes, so the mdat size needs the 64-bit form; moov is reachable only by skipping
  // by that size.
  const std::uint64_t audioBytes = (5ull << 30) + 3;
  auto path = dir_ / "large.m4a";
  {
    std::ofstream out(path, std::ios::binary);
    out << kFtyp << be32(1) << "mdat" << be64(16 + audioBytes);
  }
  // Extending the file adds zero bytes for the audio without writing them one by one.
  std::filesystem::resize_file(path, std::filesystem::file_size(path) + audioBytes);  // sparse
  {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << kTaggedMoov;
  }
  M4aFileInfo info = readM4aFile(path.string(), false);
  EXPECT_EQ(info.tags.title, "Tïtle ♪");
  EXPECT_EQ(info.duration, 3500ms);
}

TEST_F(M4aFileTest, PictureIsLoadedOrOnlyReferred) {
  std::string path = write("song.m4a", kFtyp + atom("mdat", "x") + kTaggedMoov);

  // With loading off, the picture is only a reference: its source records M4aCovr and the path,
  // and readM4aPicture fetches the bytes later.
  M4aFileInfo lazy = readM4aFile(path, false);
  EXPECT_TRUE(lazy.hasPicture);
  ASSERT_TRUE(lazy.tags.picture);
  EXPECT_FALSE(lazy.tags.picture->isLoaded());
  EXPECT_EQ(lazy.tags.picture->source(), (PictureSource{PictureSource::Kind::M4aCovr, path}));
  EXPECT_EQ(lazy.tags.title, "Tïtle ♪");

  std::optional<PictureTag> picture = readM4aPicture(path);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->mimeType, "image/jpeg");
  EXPECT_EQ(*picture->bytes, kCover);

  // An unknown cover type is no picture either way.
  std::string bmp = write("bmp.m4a", kFtyp + moovWithItems(atom("covr", dataAtom(27, kCover))));
  for (bool load : {false, true}) {
    M4aFileInfo info = readM4aFile(bmp, load);
    EXPECT_FALSE(info.hasPicture);
    EXPECT_FALSE(info.tags.picture);
  }
  EXPECT_FALSE(readM4aPicture(bmp));
}

TEST_F(M4aFileTest, FilesWithoutTags) {
  struct Case {
    const char* what;
    std::string file;
  };
  // A moov whose size runs past the end, and bytes that are not atoms at all, give empty tags
  // rather than an error, both from file and from memory.
  const std::vector<Case> cases = {
      {"no moov", kFtyp + atom("mdat", "audio")},
      {"moov past the end", kFtyp + rawAtom(5000, "moov", kTaggedMoov)},
      {"not atoms at all", "ID3\x03\x01 definitely not mp4 data"},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path = write("plain.m4a", c.file);
    M4aFileInfo info = readM4aFile(path, true);
    expectText(info.tags, "", "", "", "", "");
    EXPECT_FALSE(info.hasPicture);
    EXPECT_FALSE(info.duration);
    expectText(M4aTagsHandler(c.file).getCommonTags(), "", "", "", "", "");
  }
}

TEST_F(M4aFileTest, Errors) {
  // A missing file raises std::runtime_error whose message contains the path; a directory passed
  // to readM4aPicture throws the same type.
  std::string missing = (dir_ / "missing.m4a").string();
  try {
    readM4aFile(missing, false);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
  }
  EXPECT_THROW(readM4aPicture(dir_.str()), std::runtime_error);

  struct Case {
    const char* what;
    std::string file;
    std::string message;
  };
  // A bad header anywhere at the top level throws, even after moov has been read, so every
  // top-level header is checked. A 64-bit size of 9 is below its 16-byte header. The top-level
  // count limit reports no tag name.
  const std::vector<Case> cases = {
      {"top-level size 3", kFtyp + rawAtom(3, "free", "12345678") + kTaggedMoov,
       "Erorr in mpeg encoding. Tag \"free\" [3]"},
      {"after moov too", kFtyp + kTaggedMoov + rawAtom(1, "free", "1234"),
       "0 and 1 length not supported. Tag \"free\" [1]"},
      {"inside moov", kFtyp + atom("moov", rawAtom(6, "udta", "12345678")),
       "Erorr in mpeg encoding. Tag \"udta\" [6]"},
      {"64-bit size below its header", kFtyp + be32(1) + "mdat" + be64(9) + kTaggedMoov,
       "Bad 64-bit length. Tag \"mdat\" [9]"},
      // Crafted to stop whatever reads the file after us.
      {"moov nested 50,000 deep", test::m4aNestedMoov(50'000),
       "Atoms nested deeper than 32 levels. Tag \"moov\""},
      {"moov of 200,000 atoms", test::m4aCrowdedMoov(200'000),
       "More than 20000 atoms. Tag \"free\""},
      {"30,000 top-level atoms", kFtyp + repeated(rawAtom(8, "free"), 30'000) + kTaggedMoov,
       "More than 20000 top-level atoms"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path = write("bad.m4a", c.file);
    try {
      readM4aFile(path, false);
      ADD_FAILURE() << "no error";
    } catch (const M4aException& e) {
      EXPECT_EQ(e.message(), c.message);
    }
  }
}

// A file made by a real encoder, when one is installed.
TEST_F(M4aFileTest, ReadsAnEncodedFile) {
  // The test is skipped unless the command is found on the shell path. It then makes a 16x16 PNG
  // and encodes a 2-second sine with that image attached and five text tags.
  if (std::system("command -v ffmpeg >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "ffmpeg is not installed";
  const std::string cover = (dir_ / "cover.png").string();
  const std::string out = (dir_ / "encoded.m4a").string();
  const std::string ff = "ffmpeg -nostdin -hide_banner -loglevel error -y ";
  ASSERT_EQ(
      std::system((ff + "-f lavfi -i color=c=red:s=16x16 -frames:v 1 '" + cover + "'").c_str()), 0);
  ASSERT_EQ(std::system((ff + "-f lavfi -i sine=frequency=440:duration=2 -i '" + cover +
                         "' -map 0 -map 1 -c:a aac -c:v copy -disposition:v attached_pic "
                         "-metadata title='Sïne ♪' -metadata artist=Tone -metadata album=Tests "
                         "-metadata date=2020 -metadata genre=Ambient '" +
                         out + "'")
                            .c_str()),
            0);

  M4aFileInfo info = readM4aFile(out, false);
  expectText(info.tags, "Sïne ♪", "Tone", "Tests", "2020", "Ambient");
  ASSERT_TRUE(info.duration);
  // The duration is checked within a window rather than being equal to exactly 2 s.
  EXPECT_GT(*info.duration, 1900ms);
  EXPECT_LT(*info.duration, 2200ms);
  EXPECT_TRUE(info.hasPicture);

  std::optional<PictureTag> picture = readM4aPicture(out);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->mimeType, "image/png");
  // The cover must come back byte for byte as the PNG written earlier.
  EXPECT_EQ(*picture->bytes, test::readFile(cover));

  // Same as parsing everything.
  Tags whole = M4aTagsHandler(test::readFile(out)).getCommonTags();
  EXPECT_EQ(whole.title, info.tags.title);
  EXPECT_EQ(whole.year, info.tags.year);
}

}  // namespace
}  // namespace tw
