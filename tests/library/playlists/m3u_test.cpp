#include <gtest/gtest.h>

#include <string>

#include "core/texts/lang.h"
#include "library/playlists/m3u.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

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
  for (auto bad : {"", ".", "..", "a/b", "/x"}) EXPECT_FALSE(isValidPlaylistName(bad)) << bad;
  for (auto good : {"Mix", "__favourites__", "a.b", "Рок"}) EXPECT_TRUE(isValidPlaylistName(good));
}

TEST(M3u, PrefixConversionsForSync) {
  std::string text = "#EXTM3U\n#EXTINF:1, a - b\n  a.mp3\n/abs/b.mp3\n\n";
  auto sent =
      unPrefixM3uPaths("#EXTM3U\n#EXTINF:1, a - b\n../music/a.mp3\n/abs/b.mp3\n", "../music/");
  EXPECT_FALSE(sent.error);
  EXPECT_EQ(sent.text, "#EXTM3U\n#EXTINF:1, a - b\na.mp3\n/abs/b.mp3\n");
  auto received = prefixM3uPaths(text, "../music/");
  EXPECT_FALSE(received.error);
  EXPECT_EQ(received.text, "#EXTM3U\n#EXTINF:1, a - b\n../music/a.mp3\n/abs/b.mp3\n\n");
  for (auto* fn : {&unPrefixM3uPaths, &prefixM3uPaths}) {
    auto bad = fn("not a playlist\na.mp3", "p/");
    EXPECT_EQ(bad.error, "Bad m3uHeader");
    EXPECT_EQ(bad.text, "");
  }
}

}  // namespace
}  // namespace tw
