// Paths named by plugins stay inside their folder: relative, no "..", no
// link out.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/confined_path.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

TEST(ConfinedPath, AcceptsPathsInsideAndRefusesEveryWayOut) {
  test::TempDir dir;
  const fs::path root = dir / "plugin";
  fs::create_directories(root / "sub");
  test::writeFile(root / "sub" / "a.txt", "a");
  test::writeFile(dir / "secret.txt", "s");
  // "out" points back at the temporary folder, so "out/secret.txt" reaches a file beside root.
  // "in" points to a folder inside root and, as the checks below expect, may still be followed.
  fs::create_symlink(dir.path(), root / "out");
  fs::create_symlink(root / "sub", root / "in");

  EXPECT_EQ(confinedPath(root, "sub/a.txt"), fs::canonical(root / "sub" / "a.txt"));
  EXPECT_EQ(confinedPath(root, "in/a.txt"), fs::canonical(root / "sub" / "a.txt"));
  // A file that does not exist yet is accepted. weakly_canonical builds the expected path because
  // canonical throws for a missing file.
  EXPECT_EQ(confinedPath(root, "./new.txt"), fs::weakly_canonical(root / "new.txt"));

  struct Case {
    const char* path;
    const char* error;
  } cases[] = {{"", "empty"},
               {"/etc/passwd", "is absolute"},
               {"../secret.txt", "(\"..\")"},
               {"sub/../../secret.txt", "(\"..\")"},
               {"out/secret.txt", "through a link"},
               {"out", "through a link"}};
  for (const auto& c : cases) {
    try {
      // Each entry must throw std::invalid_argument with a message that contains the entry's error
      // text; a normal return is reported as a failure.
      confinedPath(root, c.path);
      ADD_FAILURE() << c.path << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos)
          << c.path << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace tw
