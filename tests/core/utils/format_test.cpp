/*
 * Tests the text formatters for durations, for the bottom line that joins a time and an artist,
 * and for byte sizes, with table-driven edge cases.
 */
#include "core/utils/format.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::seconds;

TEST(FormatDuration, WritesMinutesAndPaddedSeconds) {
  const struct {
    microseconds duration;
    const char* expected;
  } cases[] = {
      {microseconds(0), "0:00"},
      {seconds(5), "0:05"},
      {seconds(59), "0:59"},
      {seconds(60), "1:00"},
      {milliseconds(61999), "1:01"},  // partial seconds are dropped
      {seconds(3661), "61:01"},       // minutes are not wrapped into hours
      {seconds(600 * 60 + 9), "600:09"},
      {seconds(-30), "0:00"},
      {microseconds(-1), "0:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatDuration(c.duration), c.expected) << c.duration.count() << " us";
  }
}

TEST(FormatBottomLine, OmitsZeroTime) {
  EXPECT_EQ(formatBottomLine("0:00", "Artist"), "Artist");
  // A time of "0:00" is left out together with its separator, while an empty artist still keeps "
  // · ".
  EXPECT_EQ(formatBottomLine("3:07", "Artist"), "3:07 · Artist");
  EXPECT_EQ(formatBottomLine("0:01", ""), "0:01 · ");
}

TEST(FormatBytes, ScalesToLargestUnitUpToTerabytes) {
  constexpr uint64_t kKb = 1024;
  // 1024 to the fourth power, 1099511627776 bytes.
  constexpr uint64_t kTb = kKb * kKb * kKb * kKb;
  const struct {
    uint64_t n;
    const char* expected;
  } cases[] = {
      {0, "0 Bytes"},
      {1, "1.00 B"},
      {1023, "1023.00 B"},
      {1024, "1.00 KB"},
      {1536, "1.50 KB"},
      {kKb * kKb - 1, "1024.00 KB"},  // rounding does not move to the next unit
      {kKb * kKb, "1.00 MB"},
      {5 * kKb * kKb * kKb, "5.00 GB"},
      {kTb, "1.00 TB"},
      {2048 * kTb, "2048.00 TB"},  // no unit beyond TB
  };
  // Zero alone is written as "Bytes" with no decimals. 1048575 bytes is 1023.999 KB, which prints
  // as "1024.00 KB" because the unit is picked from the exact value.
  for (const auto& c : cases) EXPECT_EQ(formatBytes(c.n), c.expected) << c.n;
}

}  // namespace
}  // namespace tw
