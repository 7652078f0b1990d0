/*
 * Formats durations, the line under a title, and byte sizes as display text.
 */
#include "core/utils/format.h"

#include <array>
#include <cstdio>

namespace tw {

std::string formatDuration(std::chrono::microseconds duration) {
  const long long seconds =
      duration.count() < 0 ? 0 : std::chrono::duration_cast<std::chrono::seconds>(duration).count();
  char buffer[32];
  // Minutes are not wrapped, so 3725 s prints as "62:05".
  std::snprintf(buffer, sizeof buffer, "%lld:%02lld", seconds / 60, seconds % 60);
  return buffer;
}

std::string formatBottomLine(std::string_view time, std::string_view text) {
  // "0:00" counts as no time, so only the text is shown.
  if (time == "0:00") return std::string(text);
  std::string out(time);
  out += " · ";
  out += text;
  return out;
}

std::string formatBytes(uint64_t n) {
  if (n == 0) return "0 Bytes";
  static constexpr std::array<const char*, 5> kUnits{"B", "KB", "MB", "GB", "TB"};
  double value = static_cast<double>(n);
  size_t unit = 0;
  // The loop stops at TB, so larger sizes stay in TB; 1536 gives "1.50 KB".
  while (value >= 1024 && unit + 1 < kUnits.size()) {
    value /= 1024;
    ++unit;
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f %s", value, kUnits[unit]);
  return buffer;
}

}  // namespace tw
