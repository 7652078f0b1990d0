#include "core/utils/paths.h"

#include <string>

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(IsValidAbsolutePath, AcceptsFolderPaths) {
  const char* valid[] = {
      "/home/user/Music",
      "/home/user/Музыка",
      "/home/user/音楽/ǅ",  // other and titlecase letters
      "C:\\Music",
      "c:/music",
      "Ж:x",
      "/a b/c-d_e.(f)'\"g",
      "//",
      "/0",
      "/ʰ",  // modifier letter
  };
  for (const char* path : valid) EXPECT_TRUE(isValidAbsolutePath(path)) << path;
}

TEST(IsValidAbsolutePath, RejectsEverythingElse) {
  const std::string invalid[] = {
      "",
      "/",
      "C:",
      "relative/x",
      "1:/x",   // drive must be a letter
      "CD:/x",  // one letter only
      "/a&b",
      "/a+b",
      "/a[b]",
      "/a,b",
      "/a:b",
      "/a\nb",
      "/a\tb",
      "/a~b",
      "/a·b",       // punctuation outside ASCII
      "/a\u0301",   // combining mark is not a letter
      "/١٢",        // non-ASCII digits are not word characters here
      "/a\xff",     // invalid UTF-8
      "/\xc3",      // truncated sequence
      "/\xc0\xaf",  // overlong "/"
      std::string("/a\0b", 4),
  };
  for (const std::string& path : invalid) EXPECT_FALSE(isValidAbsolutePath(path)) << path;
}

TEST(RemoveTrailingSlash, RemovesOneSlash) {
  EXPECT_EQ(removeTrailingSlash("/music/"), "/music");
  EXPECT_EQ(removeTrailingSlash("/music"), "/music");
  EXPECT_EQ(removeTrailingSlash("/music//"), "/music/");
  EXPECT_EQ(removeTrailingSlash("/"), "");
  EXPECT_EQ(removeTrailingSlash(""), "");
}

}  // namespace
}  // namespace tw
