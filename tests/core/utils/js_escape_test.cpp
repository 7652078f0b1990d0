/*
 * Tests sanitize and sanitizeWithTicks. Each puts a backslash before every backslash, then before
 * apostrophes or backticks respectively, and leaves other quotes and ${} alone.
 */
#include "core/utils/js_escape.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(Sanitize, EscapesBackslashesThenApostrophes) {
  const struct {
    const char* in;
    const char* expected;
  } cases[] = {
      {"", ""},           {"plain `text` \"q\"", "plain `text` \"q\""},
      {"it's", "it\\'s"}, {"a\\b", "a\\\\b"},
      {"\\'", "\\\\\\'"},  // the added backslash is not doubled
      {"''", "\\'\\'"},   {"C:\\dir\\", "C:\\\\dir\\\\"},
  };
  // For "\'", the backslash is doubled first, then the apostrophe gets one, giving three
  // backslashes and the apostrophe.
  for (const auto& c : cases) EXPECT_EQ(sanitize(c.in), c.expected) << c.in;
}

TEST(SanitizeWithTicks, EscapesBackslashesThenBackticks) {
  const struct {
    const char* in;
    const char* expected;
  } cases[] = {
      {"", ""},
      {"it's \"q\" ${x}", "it's \"q\" ${x}"},
      {"`code`", "\\`code\\`"},
      {"a\\b", "a\\\\b"},
      {"\\`", "\\\\\\`"},
  };
  // Apostrophes pass through here, just as backticks pass through sanitize.
  for (const auto& c : cases) EXPECT_EQ(sanitizeWithTicks(c.in), c.expected) << c.in;
}

}  // namespace
}  // namespace tw
