#include <gtest/gtest.h>

#include <filesystem>

#include "core/stores/file_cache.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace tw {
namespace {

TEST(FileCache, StoresLooksUpReplacesAndExpires) {
  test::TempDir dir;
  FileCache cache((dir / "files").string(), std::chrono::hours(1));
  EXPECT_FALSE(cache.getFile("https://x/cover?id=1"));

  auto path = cache.putFile("https://x/cover?id=1", "jpegbytes", "jpeg");
  ASSERT_TRUE(path);
  EXPECT_TRUE(path->ends_with(".jpeg"));
  EXPECT_EQ(cache.getFile("https://x/cover?id=1"), path);
  EXPECT_EQ(test::readFile(*path), "jpegbytes");

  auto replaced = cache.putFile("https://x/cover?id=1", "pngbytes", "png");
  ASSERT_TRUE(replaced);
  EXPECT_EQ(cache.getFile("https://x/cover?id=1"), replaced);
  EXPECT_FALSE(fs::exists(*path));  // one file per key

  // An old file is gone at the next lookup.
  fs::last_write_time(*replaced, fs::file_time_type::clock::now() - std::chrono::hours(2));
  EXPECT_FALSE(cache.getFile("https://x/cover?id=1"));
  EXPECT_FALSE(fs::exists(*replaced));
}

// Two stores of one key may run at once on workers: neither may take the
// other's half-written temporary for the stored file.
TEST(FileCache, AnotherWritersTemporaryIsNeitherFoundNorRemoved) {
  test::TempDir dir;
  FileCache cache((dir / "files").string(), std::chrono::hours(1));
  auto path = cache.putFile("k", "done", "png");
  ASSERT_TRUE(path);
  const std::string temporary = *path + ".tmp-Ab12Cd";
  test::writeFile(temporary, "half");
  ASSERT_TRUE(cache.removeFile("k"));
  EXPECT_TRUE(fs::exists(temporary));
  EXPECT_FALSE(cache.getFile("k"));
  auto again = cache.putFile("k", "again", "png");
  ASSERT_TRUE(again);
  EXPECT_EQ(cache.getFile("k"), again);
  EXPECT_EQ(test::readFile(temporary), "half");
}

TEST(FileCache, RemoveAndEmpty) {
  test::TempDir dir;
  FileCache cache((dir / "files").string(), std::chrono::hours(1));
  cache.putFile("a", "1", "png");
  cache.putFile("b", "2", "png");
  EXPECT_TRUE(cache.removeFile("a"));
  EXPECT_FALSE(cache.removeFile("a"));
  EXPECT_TRUE(cache.getFile("b"));
  EXPECT_TRUE(cache.emptyCache());
  EXPECT_FALSE(cache.getFile("b"));
  EXPECT_TRUE(cache.emptyCache());  // nothing left is fine
}

}  // namespace
}  // namespace tw
