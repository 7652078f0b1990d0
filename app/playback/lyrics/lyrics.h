#pragma once
// Timed (LRC) lines parsed from lyrics for the lyrics view: which line is
// current, where to scroll.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/lyrics_obj.h"

namespace tw {

struct LyricsLine {
  std::chrono::milliseconds time{0};
  // Trimmed; empty for an instrumental pause.
  std::string text;
  // Pixels the line takes in the view.
  int height = 0;

  bool operator==(const LyricsLine&) const = default;
};

// The pixel height of a non-empty line's text as the view lays it out.
using LyricsMeasure = std::function<int(const std::string& text)>;

inline constexpr int kEmptyLyricsLineHeight = 40;
// Space around a line's text inside its row.
inline constexpr int kLyricsLinePadding = 10;

// The first "[m:s.f]" tag anywhere in `line` and the text after it; none for
// lines without one (metadata such as "[ar:Name]", plain text) or with an
// empty field. The fraction counts hundredths whatever its length. Later
// tags stay in the text.
std::optional<LyricsLine> lyricsLineOrNull(std::string_view line, const LyricsMeasure& measure);

// Timed lines in file order (not sorted); other lines are dropped.
std::vector<LyricsLine> parseLyrics(std::string_view text, const LyricsMeasure& measure);

// The line playing at `position`: the last line whose time has come, −1
// before the first. Fewer than two lines never highlight.
int currentLyricsLineIdx(const std::vector<LyricsLine>& lines, std::chrono::milliseconds position);

// Scroll offset that puts line `idx` third from the top: the heights of the
// lines above it except the two just before it.
int lyricsScrollTarget(const std::vector<LyricsLine>& lines, int idx);

}  // namespace tw
