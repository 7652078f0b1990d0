/*
 * Parses LRC text line by line. In each line it finds the first well-formed time tag, converts the
 * tag's three digit fields, and trims and measures the text after it into a row height. The parsed
 * times then drive the current-line lookup, and the row heights are summed into the scroll offset.
 */
#include "playback/lyrics/lyrics.h"

#include <charconv>

namespace tw {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  auto first = s.find_first_not_of(kSpace);
  // Empty or all-whitespace input gives an empty view.
  if (first == std::string_view::npos) return {};
  auto last = s.find_last_not_of(kSpace);
  return s.substr(first, last - first + 1);
}

// Digits from `pos` on; advances `pos` past them.
std::string_view digitsAt(std::string_view s, std::size_t& pos) {
  auto start = pos;
  while (pos < s.size() && isDigit(s[pos])) ++pos;
  return s.substr(start, pos - start);
}

struct TimeTag {
  std::string_view minutes, seconds, fraction;
  std::size_t end = 0;  // just past the closing bracket
};

// The tag "[digits:digits.digits]" starting at `open`, if it is one.
std::optional<TimeTag> tagAt(std::string_view s, std::size_t open) {
  TimeTag tag;
  auto pos = open + 1;
  tag.minutes = digitsAt(s, pos);
  // Each of these checks also stops a scan that ran to the end: "[1:2" fails at the '.' check
  // because pos has reached the size.
  if (pos >= s.size() || s[pos] != ':') return std::nullopt;
  ++pos;
  tag.seconds = digitsAt(s, pos);
  if (pos >= s.size() || s[pos] != '.') return std::nullopt;
  ++pos;
  tag.fraction = digitsAt(s, pos);
  if (pos >= s.size() || s[pos] != ']') return std::nullopt;
  tag.end = pos + 1;
  return tag;
}

// An absurdly long field does not fit and makes the line untimed.
std::optional<std::int64_t> number(std::string_view digits) {
  std::int64_t value = 0;
  // At most twelve digits keeps each field below 10^12, so multiplying hundredths by 10 and
  // converting minutes to milliseconds stay within int64.
  if (digits.empty() || digits.size() > 12) return std::nullopt;
  auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || p != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<LyricsLine> lyricsLineOrNull(std::string_view line, const LyricsMeasure& measure) {
  std::optional<TimeTag> tag;
  // A '[' that does not start a tag, such as the one in "[ar:Name]", is skipped, and the search
  // continues from the next '['.
  for (auto open = line.find('['); open != std::string_view::npos && !tag;
       open = line.find('[', open + 1))
    tag = tagAt(line, open);
  if (!tag) return std::nullopt;
  auto minutes = number(tag->minutes);
  auto seconds = number(tag->seconds);
  auto hundredths = number(tag->fraction);
  if (!minutes || !seconds || !hundredths) return std::nullopt;

  LyricsLine out;
  out.time = std::chrono::minutes(*minutes) + std::chrono::seconds(*seconds) +
             std::chrono::milliseconds(*hundredths * 10);
  out.text = std::string(trim(line.substr(tag->end)));
  out.height = out.text.empty() ? kEmptyLyricsLineHeight : measure(out.text) + kLyricsLinePadding;
  return out;
}

std::vector<LyricsLine> parseLyrics(std::string_view text, const LyricsMeasure& measure) {
  std::vector<LyricsLine> lines;
  std::size_t start = 0;
  // Using <= means the empty piece after a trailing newline, or an entirely empty text, is still
  // passed to the parser, where it yields nothing.
  while (start <= text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    if (auto line = lyricsLineOrNull(text.substr(start, end - start), measure))
      lines.push_back(std::move(*line));
    start = end + 1;
  }
  return lines;
}

int currentLyricsLineIdx(const std::vector<LyricsLine>& lines, std::chrono::milliseconds position) {
  if (lines.size() < 2) return -1;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].time <= position && position < lines[i + 1].time) return int(i);
  if (position >= lines.back().time) return int(lines.size()) - 1;
  return -1;
}

int lyricsScrollTarget(const std::vector<LyricsLine>& lines, int idx) {
  int target = 0;
  for (int i = 0; i < idx - 2 && i < int(lines.size()); ++i) target += lines[i].height;
  return target;
}

}  // namespace tw
