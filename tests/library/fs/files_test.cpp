/*
 * Exercises the folder helpers against real files in temporary folders. It checks which entries
 * count as music files and playlists, how extensions are taken from a path, writing, appending and
 * deleting files, deleting several at once on the main loop, and watching plugin subfolders for
 * script changes. Several helpers report failures on standard output, so tests capture it and look
 * for those messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/async/main_loop.h"
#include "library/fs/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace tw {
namespace {

// Only the folder's own files ending exactly in ".mp3" or ".m4a" count. a.MP3, d.mp3.txt,
// sub/e.mp3 and the folder named folder.mp3 are left out, while the symlink to c.m4a counts as a
// file of its own, giving three.
TEST(Files, MusicFilesAreTheFolderOwnMp3ThenM4aWithExactExtensions) {
  test::TempDir dir;
  for (auto name : {"b.mp3", "a.MP3", "c.m4a", "d.mp3.txt", "list.m3u", "Other.m3u"})
    test::writeFile(dir / name, "x");
  fs::create_directory(dir / "sub");
  test::writeFile(dir / "sub" / "e.mp3", "x");
  fs::create_directory(dir / "folder.mp3");  // a folder is not a file
  fs::create_symlink(dir / "c.m4a", dir / "link.m4a");

  auto files = fetchMusicFiles(dir.str());
  std::vector<std::string> names;
  for (auto& f : files) names.push_back(lastSegment(f));
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], "b.mp3");  // the mp3 group comes first
  EXPECT_EQ(std::count(names.begin(), names.end(), "link.m4a"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "c.m4a"), 1);

  // Playlist names are the .m3u files' names without the extension; the test does not rely on
  // their order, hence the sort.
  auto playlists = fetchPlaylistBasenames(dir.str());
  std::sort(playlists.begin(), playlists.end());
  EXPECT_EQ(playlists, (std::vector<std::string>{"Other", "list"}));
}

// The listing failure is raised as FetchDirectoryFilesException, whose message starts with the
// class name, and a line about it is printed first.
TEST(Files, UnlistableFolderRaisesWithItsClassName) {
  ::testing::internal::CaptureStdout();
  try {
    fetchMusicFiles("/nonexistent/folder");
    FAIL() << "no exception";
  } catch (const FetchDirectoryFilesException& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("FetchDirectoryFilesException: "));
  }
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("Exeption in fetchFilesFromDir(): "),
            std::string::npos);
}

// The extension comes from the last dot in the final path segment only, so a dot in a folder name
// or a leading dot gives none.
TEST(Files, Extensions) {
  struct Case {
    const char* path;
    const char* ext;
  };
  for (auto c : std::vector<Case>{{"/a/b.mp3", ".mp3"},
                                  {"/a.b/c", ""},
                                  {"song.tar.gz", ".gz"},
                                  {"/a/.hidden", ""},
                                  {"noext", ""}})
    EXPECT_EQ(getExtension(c.path), c.ext) << c.path;
}

TEST(Files, AppendAndDeleteNeedAnExistingFile) {
  test::TempDir dir;
  auto path = (dir / "p.m3u").string();
  ::testing::internal::CaptureStdout();
  // Appending needs the file to exist already and does not create it.
  EXPECT_FALSE(appendToFile(path, "x"));
  EXPECT_FALSE(existsFile(path));
  EXPECT_TRUE(writeToFile(path, "#EXTM3U"));
  EXPECT_TRUE(appendToFile(path, "\nrecord\n"));
  EXPECT_EQ(test::readFile(path), "#EXTM3U\nrecord\n");
  EXPECT_TRUE(deleteFile(path));
  EXPECT_FALSE(deleteFile(path));  // already gone

  test::writeFile(dir / "a", "1");
  // The batch deletes what it can, resolves to false because one path is missing, and prints a
  // line naming that path.
  auto all = deleteFilesAsync({(dir / "a").string(), (dir / "missing").string()});
  EXPECT_FALSE(runUntilDone(all));
  EXPECT_FALSE(fs::exists(dir / "a"));
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Not ok while deleting " + (dir / "missing").string()), std::string::npos);
}

// The 300 and 1900 ms waits add up to 2200 ms, past the quiet period, before the late writes.
// Those two writes together lead to exactly one callback.
TEST(Files, WatchSubDirsReactsToScriptsAfterTheQuietPeriod) {
  test::TempDir dir;
  fs::create_directory(dir / "plugin");
  int calls = 0;
  ::testing::internal::CaptureStdout();
  auto watch = watchSubDirs(dir.str(), [&] { ++calls; });
  ASSERT_TRUE(watch);
  test::writeFile(dir / "plugin" / "script.js", "early");  // inside the first 2000 ms: ignored
  iterateMainLoopUntil([] { return false; }, 300ms);
  EXPECT_EQ(calls, 0);
  iterateMainLoopUntil([] { return false; }, 1900ms);
  test::writeFile(dir / "plugin" / "notes.txt", "not a script");
  test::writeFile(dir / "plugin" / "script.js", "late");
  EXPECT_TRUE(iterateMainLoopUntil([&] { return calls > 0; }, 3s));
  iterateMainLoopUntil([] { return false; }, 200ms);
  EXPECT_EQ(calls, 1);  // one burst, one reload
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Watching directory: " + (dir / "plugin").string()), std::string::npos);
  ::testing::internal::CaptureStdout();
  // A missing directory yields no watch and a printed message.
  EXPECT_FALSE(watchSubDirs((dir / "missing").string(), [] {}));
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("Directory does not exist."),
            std::string::npos);
}

}  // namespace
}  // namespace tw
