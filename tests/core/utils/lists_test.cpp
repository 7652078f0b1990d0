/*
 * Tests checkEveryNotNull over optionals, raw pointers and unique_ptrs, and checkAnyHasNewline
 * over lists of strings.
 */
#include "core/utils/lists.h"

#include <memory>

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(CheckEveryNotNull, Optionals) {
  // An empty vector counts as having every element present.
  EXPECT_TRUE(checkEveryNotNull(std::vector<std::optional<std::string>>{}));
  EXPECT_TRUE(checkEveryNotNull(std::vector<std::optional<std::string>>{"a", ""}));
  EXPECT_FALSE(checkEveryNotNull(std::vector<std::optional<std::string>>{"a", std::nullopt}));
  // A present false or zero is still present.
  EXPECT_TRUE(checkEveryNotNull(std::vector<std::optional<bool>>{false, false}));
  EXPECT_TRUE(checkEveryNotNull(std::vector<std::optional<int>>{0}));
}

TEST(CheckEveryNotNull, Pointers) {
  int a = 0;
  int b = 1;
  EXPECT_TRUE(checkEveryNotNull(std::vector<int*>{&a, &b}));
  EXPECT_FALSE(checkEveryNotNull(std::vector<int*>{&a, nullptr}));
  std::vector<std::unique_ptr<int>> owned;
  owned.push_back(std::make_unique<int>(0));
  EXPECT_TRUE(checkEveryNotNull(owned));
  // emplace_back() adds an empty unique_ptr, which makes the check fail.
  owned.emplace_back();
  EXPECT_FALSE(checkEveryNotNull(owned));
}

TEST(CheckAnyHasNewline, FindsLineBreaks) {
  EXPECT_FALSE(checkAnyHasNewline({}));
  EXPECT_FALSE(checkAnyHasNewline({"a", "b c", ""}));
  EXPECT_TRUE(checkAnyHasNewline({"a", "b\nc"}));
  EXPECT_TRUE(checkAnyHasNewline({"trailing\n"}));
  // A lone carriage return counts as a line break, while an empty list has none.
  EXPECT_TRUE(checkAnyHasNewline({"a", "b\rc"}));
}

}  // namespace
}  // namespace tw
