// Timed lyrics: reading LRC lines, choosing the current line and where the
// view scrolls for it.

#include "playback/lyrics/lyrics.h"

#include <gtest/gtest.h>

#include <unordered_set>

using namespace std::chrono_literals;

namespace tw {
namespace {

// One pixel per character keeps heights easy to predict.
int charsHigh(const std::string& text) {
  // std::string::size counts bytes, so the Cyrillic case is measured by its UTF-8 bytes.
  return int(text.size());
}

TEST(LyricsLineTest, ReadsTheFirstTimeTagOfALine) {
  struct Case {
    const char* line;
    std::chrono::milliseconds time;
    const char* text;
  };
  // Worked fractions: .123 adds 123 hundredths, so 5 s + 1.23 s = 6230 ms; .5 adds 5 hundredths
  // for 5050 ms; .500 adds 5 s for 10000 ms; [1:2.3] is 60 s + 2 s + 30 ms. Only the first tag is
  // read, so a second one stays in the text.
  const Case cases[] = {
      {"[01:02.50]Hello", 62500ms, "Hello"},
      {"[00:10.00][00:20.00]Hi", 10000ms, "[00:20.00]Hi"},
      // The fraction is hundredths whatever its length.
      {"[00:05.123]x", 6230ms, "x"},
      {"[00:05.5]x", 5050ms, "x"},
      {"[00:05.500]x", 10000ms, "x"},
      {"[1:2.3]short fields", 62030ms, "short fields"},
      {"[120:00.00]long track", 7200000ms, "long track"},
      // Text before the tag is ignored, the rest is trimmed.
      {"intro [00:03.00]  spaced out \t\r", 3000ms, "spaced out"},
      {"[ar:Someone] [00:04.00]after metadata", 4000ms, "after metadata"},
      {"[x][00:01.00]after a bracket", 1000ms, "after a bracket"},
      {"[00:02.00]Привет, мир", 2000ms, "Привет, мир"},
  };
  for (const auto& c : cases) {
    auto line = lyricsLineOrNull(c.line, charsHigh);
    ASSERT_TRUE(line) << c.line;
    EXPECT_EQ(line->time, c.time) << c.line;
    EXPECT_EQ(line->text, c.text) << c.line;
    // The height is the measured trimmed text plus kLyricsLinePadding.
    EXPECT_EQ(line->height, int(std::string(c.text).size()) + kLyricsLinePadding) << c.line;
  }
}

TEST(LyricsLineTest, AnEmptyLineIsFortyPixelsHighWithoutMeasuring) {
  int measured = 0;
  // The counter rises only if the measuring function is called; an empty text takes the fixed
  // empty height instead.
  auto line = lyricsLineOrNull("[00:07.00]   ", [&](const std::string&) { return ++measured; });
  ASSERT_TRUE(line);
  EXPECT_EQ(line->time, 7000ms);
  EXPECT_EQ(line->text, "");
  EXPECT_EQ(line->height, kEmptyLyricsLineHeight);
  EXPECT_EQ(measured, 0);
}

TEST(LyricsLineTest, LinesWithoutAUsableTimeTagGiveNothing) {
  // Metadata tags, missing or empty fields, non-digits, a missing ']', round brackets and a
  // 17-digit minutes field all yield no line.
  for (const char* text :
       {"", "plain words", "[ar:Artist]", "[ti:Title]", "[length:03:20]", "[offset:+100]",
        "[00:10]no fraction", "[:10.00]no minutes", "[00:.50]no seconds",
        "[00:10.]no fraction digits", "[00:10.00 unclosed", "[0a:10.00]letters", "(00:10.00)round",
        "[99999999999999999:00.00]too long"})
    EXPECT_FALSE(lyricsLineOrNull(text, charsHigh)) << text;
}

TEST(LyricsParseTest, KeepsTimedLinesInFileOrder) {
  const std::string lrc =
      "[ti:Song]\n[ar:Singer]\n\n[00:20.00]second in time\n[00:10.00]first in time\r\n"
      "untimed words\n[00:30.00]\n[00:40.00]last";
  auto lines = parseLyrics(lrc, charsHigh);
  ASSERT_EQ(lines.size(), 4u);
  // 14 and 13 are the byte counts of the two texts.
  EXPECT_EQ(lines[0], (LyricsLine{20000ms, "second in time", 14 + kLyricsLinePadding}));
  EXPECT_EQ(lines[1], (LyricsLine{10000ms, "first in time", 13 + kLyricsLinePadding}));
  EXPECT_EQ(lines[2], (LyricsLine{30000ms, "", kEmptyLyricsLineHeight}));
  EXPECT_EQ(lines[3], (LyricsLine{40000ms, "last", 4 + kLyricsLinePadding}));

  EXPECT_TRUE(parseLyrics("", charsHigh).empty());
  EXPECT_TRUE(parseLyrics("no tags\nat all\n", charsHigh).empty());
}

std::vector<LyricsLine> timedAt(std::initializer_list<int> secs) {
  std::vector<LyricsLine> lines;
  // Every line is 30 high and named by its second; only the times matter to currentLyricsLineIdx.
  for (int s : secs) lines.push_back({std::chrono::seconds(s), "l" + std::to_string(s), 30});
  return lines;
}

TEST(LyricsCurrentLineTest, FollowsThePosition) {
  struct Case {
    std::vector<LyricsLine> lines;
    std::chrono::milliseconds position;
    int expected;
  };
  const auto three = timedAt({5, 10, 20});
  // -1 means no line is current: before the first time, with no lines, or with a single line.
  const Case cases[] = {
      {{}, 0ms, -1},
      // A single line is never highlighted.
      {timedAt({0}), 0ms, -1},
      {timedAt({0}), 100000ms, -1},
      {three, 0ms, -1},
      {three, 4999ms, -1},
      {three, 5000ms, 0},
      {three, 9999ms, 0},
      {three, 10000ms, 1},
      {three, 19999ms, 1},
      {three, 20000ms, 2},
      {three, 600000ms, 2},
      // Unsorted lines: the first pair that brackets the position, else the
      // last line once its time has come.
      {timedAt({10, 5, 20}), 3000ms, -1},
      {timedAt({10, 5, 20}), 7000ms, 1},
      {timedAt({10, 5, 20}), 12000ms, 1},
      {timedAt({10, 5, 20}), 20000ms, 2},
      {timedAt({10, 20, 15}), 16000ms, 0},
      {timedAt({10, 20, 15}), 21000ms, 2},
  };
  // Worked unsorted cases: with times 10, 5, 20 at 7 s, the pair (10, 5) does not bracket 7 but
  // (5, 20) does, so the index is 1. With 10, 20, 15 at 21 s no pair brackets it and the last
  // line's 15 s has passed, so the index is 2.
  for (const auto& c : cases)
    EXPECT_EQ(currentLyricsLineIdx(c.lines, c.position), c.expected)
        << c.lines.size() << " lines at " << c.position.count() << " ms";
}

TEST(LyricsScrollTargetTest, PutsTheCurrentLineThirdFromTheTop) {
  // Heights are 10, 20, 40, 80 and 160, and the target is the total height of the lines before the
  // one two places above the current line. Index 3 scrolls by 10 and index 4 by 10 + 20 = 30;
  // indexes 0 to 2 and -1 stay at the top.
  std::vector<LyricsLine> lines = {
      {0ms, "a", 10}, {1000ms, "b", 20}, {2000ms, "c", 40}, {3000ms, "d", 80}, {4000ms, "e", 160}};
  const int expected[] = {0, 0, 0, 10, 30};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(lyricsScrollTarget(lines, i), expected[i]) << i;
  EXPECT_EQ(lyricsScrollTarget(lines, -1), 0);
}

TEST(LyricsObjTest, EqualityAndHashCoverEveryField) {
  // Each of the others differs from base in a single field, one of them by a missing source, so
  // all five land in the set as distinct values.
  const LyricsObj base{"[00:01.00]a", true, "from somewhere"};
  const LyricsObj others[] = {{"[00:01.00]b", true, "from somewhere"},
                              {"[00:01.00]a", false, "from somewhere"},
                              {"[00:01.00]a", true, std::nullopt},
                              {"[00:01.00]a", true, "elsewhere"}};
  EXPECT_EQ(base, (LyricsObj{"[00:01.00]a", true, "from somewhere"}));
  EXPECT_EQ(std::hash<LyricsObj>{}(base),
            std::hash<LyricsObj>{}(LyricsObj{"[00:01.00]a", true, "from somewhere"}));
  std::unordered_set<LyricsObj> set{base};
  for (const auto& other : others) {
    EXPECT_NE(base, other);
    set.insert(other);
  }
  EXPECT_EQ(set.size(), 5u);
}

}  // namespace
}  // namespace tw
