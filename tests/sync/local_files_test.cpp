/*
 * Unit tests for the local side of sync: which names may be synced, how an incoming file stays
 * invisible until it is committed and refuses to replace a file unless allowed, and how a folder's
 * own files are listed. Audio is described by name only, and playlists by the size and SHA-256 of
 * their normalised text. Each test works in its own TempDir, and `entries` lists that directory
 * exactly so that a stray temporary file fails the comparison.
 */
#include "sync/files/local_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "library/fs/files.h"
#include "support/temp_dir.h"
#include "sync/files/file_names.h"

namespace tw {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

// Sorted names of every entry, hidden ones included. directory_iterator gives no fixed order,
// hence the sort before exact comparisons.
std::vector<std::string> entries(const std::filesystem::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(SyncFileNames, AcceptOnlyPlainMusicAndPlaylistNames) {
  // Accepted names include non-ASCII UTF-8, a double dot inside the name and a backslash, which
  // does not count as a path separator here.
  for (const char* ok : {"a.mp3", "Song (live) - 2.m4a", "Ёлка.m3u", "a..b.mp3", "back\\slash.mp3"})
    EXPECT_TRUE(isSyncableName(ok)) << ok;
  // Refused names: empty, any slash or path, a leading dot, a wrong or trailing extension, control
  // bytes, an embedded NUL (the explicit length 7 keeps it), invalid UTF-8, and a 260-byte name.
  const std::vector<std::string> refused{"",
                                         "../x",
                                         "/etc/passwd",
                                         "a/b.mp3",
                                         ".hidden.mp3",
                                         "..",
                                         ".",
                                         "x.txt",
                                         ".mp3",
                                         "a.mp3.part",
                                         "tab\t.mp3",
                                         std::string("a\0b.mp3", 7),
                                         "bad\xff.mp3",
                                         std::string(256, 'a') + ".mp3"};
  for (const auto& name : refused) EXPECT_FALSE(isSyncableName(name)) << quotedName(name);
  // quotedName escapes control characters, so a newline shows as backslash-n inside quotes and
  // cannot break a log line.
  EXPECT_EQ(quotedName(std::string("a\nb", 3)), "\"a\\nb\"");
}

TEST(SyncIncomingFile, AppearsOnlyWhenCommitted) {
  TempDir dir;
  {
    IncomingFile file(dir.str(), "song.mp3");
    file.write("part");
    // Before commit the written data must not appear under any name in the folder.
    EXPECT_TRUE(entries(dir.path()).empty());  // not even a temporary name
  }
  // Destroying an uncommitted file discards what was written.
  EXPECT_TRUE(entries(dir.path()).empty());  // dropped: nothing remains

  IncomingFile file(dir.str(), "song.mp3");
  file.write("whole ");
  file.write("song");
  // The two writes are appended in order; false forbids replacing an existing file.
  file.commit(false);
  EXPECT_EQ(readFile(dir / "song.mp3"), "whole song");
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"song.mp3"});
}

TEST(SyncIncomingFile, NeverReplacesUnlessAllowed) {
  TempDir dir;
  writeFile(dir / "p.m3u", "old");
  IncomingFile refused(dir.str(), "p.m3u");
  refused.write("new");
  try {
    // An existing target makes commit(false) throw FileError of kind exists, and the old content
    // stays.
    refused.commit(false);
    ADD_FAILURE() << "replaced";
  } catch (const FileError& e) {
    EXPECT_EQ(e.kind(), FileErrorKind::exists);
  }
  EXPECT_EQ(readFile(dir / "p.m3u"), "old");

  IncomingFile allowed(dir.str(), "p.m3u");
  allowed.write("new");
  allowed.commit(true);
  EXPECT_EQ(readFile(dir / "p.m3u"), "new");
  // Replacing leaves exactly one entry and no temporary copy.
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"p.m3u"});

  // A folder that does not exist fails at construction, before any write.
  EXPECT_THROW(IncomingFile((dir / "missing").string(), "a.mp3"), FileError);
}

TEST(SyncOwnFiles, ListAudioByNameAndPlaylistsByNormalisedContent) {
  TempDir dir;
  writeFile(dir / "a.mp3", "x");
  writeFile(dir / "b.m4a", "y");
  writeFile(dir / "p.m3u", "#EXTM3U\r\n  ./a.mp3  \r\n/abs/b.mp3\r\n");
  writeFile(dir / "noheader.m3u", "a.mp3\n");
  // Playlists and music share one folder here, so the prefix is ./ and it is stripped from
  // playlist entries.
  const std::string prefix = playlistPrefix(dir.str(), dir.str());
  EXPECT_EQ(prefix, "./");

  // Only the given extension is listed. Audio entries carry size -1 and an empty hash, so audio is
  // compared by name alone.
  auto audio = listOwnFiles(dir.str(), ".mp3", prefix);
  ASSERT_EQ(audio.files.size(), 1u);
  EXPECT_EQ(audio.files[0], (FileInfo{"a.mp3", -1, {}}));

  auto lists = listOwnFiles(dir.str(), ".m3u", prefix);
  std::sort(lists.files.begin(), lists.files.end(),
            [](const FileInfo& x, const FileInfo& y) { return x.filename < y.filename; });
  ASSERT_EQ(lists.files.size(), 2u);
  EXPECT_EQ(lists.files[0].filename, "noheader.m3u");
  // A playlist without the #EXTM3U header counts as empty, so its size is 0.
  EXPECT_EQ(lists.files[0].size, 0);  // no header: an empty playlist
  // In normalising p.m3u, CRLF becomes LF, blanks around entries are trimmed, the ./ prefix goes
  // and the absolute path stays. That gives 8 + 6 + 11 = 25 bytes, and those bytes are hashed.
  const std::string normalised = "#EXTM3U\na.mp3\n/abs/b.mp3\n";
  EXPECT_EQ(lists.files[1].size, static_cast<std::int64_t>(normalised.size()));
  EXPECT_EQ(lists.files[1].hash, sha256(normalised));
  EXPECT_EQ(readNormalisedPlaylist((dir / "p.m3u").string(), prefix, true), normalised);

  // A missing folder raises FetchDirectoryFilesException rather than returning an empty list.
  EXPECT_THROW(listOwnFiles((dir / "missing").string(), ".mp3", prefix),
               FetchDirectoryFilesException);
}

}  // namespace
}  // namespace tw
