/*
 * Tests the M3U text functions on their own. They build one record from a track's duration, tags
 * and path, and parse the entries out of playlist text. They also read a playlist file into full
 * canonical paths and check playlist names and entry paths. For sync, they add a prefix to entry
 * paths or remove it. Writing and reading are checked against each other, so that every path
 * m3uRecord accepts reads back as itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/texts/lang.h"
#include "library/playlists/m3u.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

// A path is made relative only when "/m" is a whole folder at its start. In these cases an artist
// or title containing a hyphen, a comma or a leading # is quoted. Missing tags become fixed
// placeholder words. Text with a line break leaves out the #EXTINF line and keeps only the entry.
TEST(M3u, RecordsQuoteAndRelativise) {
  struct Case {
    long long seconds;
    std::optional<std::string> artist, title;
    std::string path, expected;
  };
  std::vector<Case> cases = {
      {245, "AC-DC", "Back", "/m/x/y.mp3", "\n#EXTINF:245, 'AC-DC' - Back\nx/y.mp3\n"},
      {3, "A, B", "#1", "/m/a.mp3", "\n#EXTINF:3, 'A, B' - '#1'\na.mp3\n"},
      {0, std::nullopt, std::nullopt, "/m/a.mp3",
       "\n#EXTINF:0, Unknown artist - Unknown Title\na.mp3\n"},
      {10, "A", "T", "/elsewhere/a.mp3", "\n#EXTINF:10, A - T\n/elsewhere/a.mp3\n"},
      {10, "A", "T", "/music/a.mp3",
       "\n#EXTINF:10, A - T\n/music/a.mp3\n"},  // "/m" is no folder of it
      {10, "Line\nbreak", "T", "/m/a.mp3", "\na.mp3\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(m3uRecord(c.seconds, c.artist, c.title, c.path, "/m"), c.expected) << c.expected;
}

// Entries are the lines after an exact "#EXTM3U" first line, trimmed, with blank and # lines
// skipped. CR, LF and CRLF each end a line, and "sub/../c.mp3" is kept as written. Any other first
// line, including the byte-order-mark case or a trailing blank, yields no entries.
TEST(M3u, EntriesNeedTheExactHeader) {
  struct Case {
    std::string text;
    std::vector<std::string> entries;
  };
  std::vector<Case> cases = {
      {"#EXTM3U\n\n#EXTINF:1, a - b\n  a.mp3  \r\n/m/b.mp3\rsub/../c.mp3",
       {"a.mp3", "/m/b.mp3", "sub/../c.mp3"}},
      {"\xEF\xBB\xBF#EXTM3U\na.mp3", {}},  // byte-order mark
      {"#EXTM3U \na.mp3", {}},             // blank after the header
      {"", {}},
      {"#EXTM3U", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(m3uEntries(c.text), c.entries) << c.text;
}

TEST(M3u, CanonicalEntriesFromFile) {
  test::TempDir dir;
  // Relative entries are joined to the folder and normalised, so " sub/../c.mp3" becomes
  // dir/c.mp3, while the absolute entry stays as it is.
  test::writeFile(dir / "mix.m3u",
                  "#EXTM3U\n  a.mp3 \n" + (dir / "b.mp3").string() + "\n sub/../c.mp3\n");
  auto entries = getPlaylistFilepathsCanonical("mix", dir.str());
  EXPECT_EQ(entries, (std::vector<std::string>{(dir / "a.mp3").string(), (dir / "b.mp3").string(),
                                               (dir / "c.mp3").string()}));
  ::testing::internal::CaptureStdout();
  EXPECT_TRUE(getPlaylistFilepathsCanonical("missing", dir.str()).empty());
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("Exception while reading: "),
            std::string::npos);
}

TEST(M3u, PlaylistNamesAreFileNames) {
  // A valid name is exactly one file-name component. Empty, dot-only and slashed names are
  // refused, while inner dots and non-ASCII letters are accepted.
  for (auto bad : {"", ".", "..", "a/b", "/x"}) EXPECT_FALSE(isValidPlaylistName(bad)) << bad;
  for (auto good : {"Mix", "__favourites__", "a.b", "Рок"}) EXPECT_TRUE(isValidPlaylistName(good));
  // With ".m3u" and the temporary's suffix it must still be a file name.
  EXPECT_TRUE(isValidPlaylistName(std::string(kMaxPlaylistNameBytes, 'x')));
  EXPECT_FALSE(isValidPlaylistName(std::string(kMaxPlaylistNameBytes + 1, 'x')));
  // The explicit length 7 keeps the NUL and the slash after it inside the string, and the name is
  // refused.
  EXPECT_FALSE(isValidPlaylistName(std::string("a\0/../b", 7)));
}

// Entry lines that would read back differently get a "./" prefix: a leading # would make a
// comment, and leading white space would be trimmed. A # in the middle or inside a subfolder needs
// nothing. A path that contains the folder only further in stays absolute.
TEST(M3u, EveryNameThatCanBeWrittenReadsBackAsItself) {
  test::TempDir dir;
  struct Case {
    std::string path, written;  // the entry line
  };
  const std::string m = dir.str();
  const std::vector<Case> cases = {
      {m + "/#hash.mp3", "./#hash.mp3"},  // else a comment
      {m + "/ lead.mp3", "./ lead.mp3"},  // else trimmed
      {m + "/\tTab.mp3", "./\tTab.mp3"},
      {m + "/mid #dle.mp3", "mid #dle.mp3"},
      {m + "/sub/#x.mp3", "sub/#x.mp3"},
      {"/elsewhere" + m + "/a.mp3", "/elsewhere" + m + "/a.mp3"},  // the folder, not at the start
  };
  std::string text = "#EXTM3U\n";
  std::vector<std::string> paths;
  for (const auto& c : cases) {
    const std::string record = m3uRecord(1, "A", "T", c.path, m);
    EXPECT_EQ(record, "\n#EXTINF:1, A - T\n" + c.written + "\n") << c.path;
    text += record;
    paths.push_back(c.path);
  }
  test::writeFile(dir / "mix.m3u", text);
  // Reading all the records back yields exactly the original full paths, in order.
  EXPECT_EQ(getPlaylistFilepathsCanonical("mix", m), paths);

  // A line break would split the entry, white space at its end would go.
  for (auto bad : {"/m/a\nb.mp3", "/m/a\rb.mp3", "/m/a.mp3 ", ""}) {
    // A path that cannot survive a round trip, the empty path among them, is refused both by
    // isM3uPath and by m3uRecord, which throws.
    EXPECT_FALSE(isM3uPath(bad)) << bad;
    EXPECT_THROW(m3uRecord(1, "A", "T", bad, "/m"), std::invalid_argument) << bad;
  }
}

// complete is true here only for lines of the kinds the writer itself produces: the header, blank
// lines, #EXTINF records and plain entries, with CRLF allowed. Foreign directives, unescaped #
// names, a second header, control characters and invalid UTF-8 each clear it, while the readable
// entries are still returned. Without an exact header there are none at all.
TEST(M3u, ReadingTellsWhetherTheWholeFileWasUnderstood) {
  test::TempDir dir;
  struct Case {
    const char* what;
    std::string text;
    std::size_t entries;
    bool complete;
  };
  const std::vector<Case> cases = {
      {"our own records", "#EXTM3U\n\n#EXTINF:1, a - b\na.mp3\n", 1, true},
      {"CRLF and blanks", "#EXTM3U\r\n  a.mp3  \r\n\r\n/x/b.mp3\r\n", 2, true},
      {"a directive of another program", "#EXTM3U\n#EXTALB:Album\na.mp3\n", 1, false},
      {"a name written before it was escaped", "#EXTM3U\n#hash.mp3\na.mp3\n", 1, false},
      {"a second header", "#EXTM3U\na.mp3\n#EXTM3U\n", 1, false},
      {"a byte-order mark", "\xEF\xBB\xBF#EXTM3U\na.mp3\n", 0, false},
      {"no header", "a.mp3\n", 0, false},
      {"control characters",
       "#EXTM3U\na\x01"
       "b.mp3\n",
       1, false},
      {"not UTF-8", "#EXTM3U\ncaf\xE9.mp3\n", 1, false},
      {"binary garbage", "#EXTM3U\n" + std::string("\x00\xFF\x7F garbage\x02", 12), 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::writeFile(dir / "p.m3u", c.text);
    M3uRead read = readPlaylistCanonical("p", dir.str());
    EXPECT_EQ(read.entries.size(), c.entries);
    EXPECT_EQ(read.complete, c.complete);
  }
  ::testing::internal::CaptureStdout();
  // A missing file reads as incomplete, not as a complete empty playlist.
  EXPECT_FALSE(readPlaylistCanonical("missing", dir.str()).complete);
  ::testing::internal::GetCapturedStdout();
}

// prefixM3uPaths puts "../music/" before relative entries, dropping their leading spaces.
// unPrefixM3uPaths removes that prefix. The header, #EXTINF lines, absolute paths and the trailing
// blank line pass through unchanged.
TEST(M3u, PrefixConversionsForSync) {
  std::string text = "#EXTM3U\n#EXTINF:1, a - b\n  a.mp3\n/abs/b.mp3\n\n";
  auto sent =
      unPrefixM3uPaths("#EXTM3U\n#EXTINF:1, a - b\n../music/a.mp3\n/abs/b.mp3\n", "../music/");
  EXPECT_FALSE(sent.error);
  EXPECT_EQ(sent.text, "#EXTM3U\n#EXTINF:1, a - b\na.mp3\n/abs/b.mp3\n");
  auto received = prefixM3uPaths(text, "../music/");
  EXPECT_FALSE(received.error);
  EXPECT_EQ(received.text, "#EXTM3U\n#EXTINF:1, a - b\n../music/a.mp3\n/abs/b.mp3\n\n");
  // Both functions refuse text without the header, giving the error "Bad m3uHeader" and empty
  // text.
  for (auto* fn : {&unPrefixM3uPaths, &prefixM3uPaths}) {
    auto bad = fn("not a playlist\na.mp3", "p/");
    EXPECT_EQ(bad.error, "Bad m3uHeader");
    EXPECT_EQ(bad.text, "");
  }
}

}  // namespace
}  // namespace tw
