/*
 * Tests FsPlaylist, which keeps each named playlist as a "<name>.m3u" file in one folder, and the
 * in-memory Playlist editor. The fixture makes MusicItem tracks whose paths lie inside the
 * temporary folder, so their entries are written relative to it. It then reads the files back as
 * raw text so that exact bytes can be compared. Output is captured from SetUp to TearDown, so
 * messages printed by the code under test stay out of the test log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "library/playlists/fs_playlist.h"
#include "support/captured_output.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace tw {
namespace {

class FsPlaylistTest : public ::testing::Test {
 protected:
  void SetUp() override { test::beginCapture(); }
  void TearDown() override { test::endCapture(); }

  // Builds a track at dir/name with the given artist and title. With picture set, the picture
  // bytes are "img-" plus the name, so a test can tell which track a picture came from.
  std::shared_ptr<MusicItem> track(const std::string& name, const std::string& artist,
                                   const std::string& title, int seconds, bool picture = false) {
    Tags tags;
    tags.artist = artist;
    tags.title = title;
    if (picture) tags.picture = PictureRef(PictureTag::fromBytes("img-" + name));
    auto t = MusicItem::fromFile((dir / name).string(), tags);
    // This duration is the number written after #EXTINF: 245 seconds gives "#EXTINF:245".
    t->setDuration(std::chrono::seconds(seconds));
    return t;
  }
  std::string file(const std::string& name) { return test::readFile(dir / (name + ".m3u")); }

  test::TempDir dir;
  // Declared after dir so that the folder already exists when FsPlaylist is built on its path,
  // because members are initialised in declaration order.
  FsPlaylist playlists{dir.str()};
};

TEST_F(FsPlaylistTest, WritesAppendsAndReadsBack) {
  auto a = track("a.mp3", "AC-DC", "Back", 245);
  auto b = track("sub/b.mp3", "Band", "Song", 3);
  ASSERT_TRUE(playlists.createPlaylist("Mix"));
  // A new playlist holds only the header, with no line break after it.
  EXPECT_EQ(file("Mix"), "#EXTM3U");
  ASSERT_TRUE(playlists.addToPlaylist("Mix", {a}));
  // Each record starts with its own line break, so appending it to a header that has none adds no
  // blank line. 'AC-DC' is written in quotes, while "Band" below is not.
  EXPECT_EQ(file("Mix"), "#EXTM3U\n#EXTINF:245, 'AC-DC' - Back\na.mp3\n");
  // Saving replaces the whole file in the given order. The header is written with its own line
  // break, so a blank line comes before each record.
  ASSERT_TRUE(playlists.savePlaylist("Mix", {b, a}));
  EXPECT_EQ(file("Mix"),
            "#EXTM3U\n\n#EXTINF:3, Band - Song\nsub/b.mp3\n\n#EXTINF:245, 'AC-DC' - Back\na.mp3\n");
  // Entries read back as full paths, equal to each track's filepath.
  EXPECT_EQ(playlists.getPlaylistFilepaths("Mix"),
            (std::vector<std::string>{*b->filepath(), *a->filepath()}));
  EXPECT_EQ(playlists.getPlaylists(), (std::vector<std::string>{"Mix"}));
  EXPECT_TRUE(playlists.deletePlaylist("Mix"));
  // The second delete finds no file and reports false.
  EXPECT_FALSE(playlists.deletePlaylist("Mix"));
}

TEST_F(FsPlaylistTest, AddingToAVanishedPlaylistWritesNothing) {
  // Appending never creates the file of a playlist that was not made first.
  EXPECT_FALSE(playlists.addToPlaylist("Gone", {track("a.mp3", "A", "T", 1)}));
  EXPECT_FALSE(fs::exists(dir / "Gone.m3u"));
}

TEST_F(FsPlaylistTest, NamesThatAreNotFileNamesAreRefused) {
  fs::create_directory(dir / "x");
  // Each name either reaches outside the folder or is not a file name of its own. "x/evil" would
  // land inside the existing subfolder x, which must survive untouched.
  for (std::string bad : {"x/evil", "..", ".", ""}) {
    EXPECT_FALSE(playlists.createPlaylist(bad)) << bad;
    EXPECT_FALSE(playlists.savePlaylist(bad, {})) << bad;
    EXPECT_FALSE(playlists.deletePlaylist(bad)) << bad;
  }
  EXPECT_FALSE(fs::exists(dir / "x" / "evil.m3u"));
  // "." with ".m3u" added would be "..m3u".
  EXPECT_FALSE(fs::exists(dir / "..m3u"));
  EXPECT_TRUE(fs::exists(dir / "x"));
}

TEST_F(FsPlaylistTest, FavouritesRemoveTheRecordTheTrackWouldBeWrittenAsNow) {
  auto a = track("a.mp3", "A", "One", 10);
  auto b = track("b.mp3", "B", "Two", 20);
  // Without an argument, existsPlaylist becomes true only once kFavourites has been created.
  EXPECT_FALSE(playlists.existsPlaylist());
  playlists.createPlaylist(FsPlaylist::kFavourites);
  playlists.addToPlaylist(FsPlaylist::kFavourites, {a, b, a});
  EXPECT_TRUE(playlists.existsPlaylist());
  EXPECT_TRUE(playlists.removeFromPlaylist({a}));  // the first occurrence only
  EXPECT_EQ(file(FsPlaylist::kFavourites),
            "#EXTM3U\n#EXTINF:20, B - Two\nb.mp3\n\n#EXTINF:10, A - One\na.mp3\n");
  // Removal matches the record the track would be written as now, tags included. After this title
  // change, no record matches and the "B - Two" line stays.
  b->tags().title = "Renamed";  // its record no longer matches
  playlists.removeFromPlaylist({b});
  EXPECT_NE(file(FsPlaylist::kFavourites).find("B - Two"), std::string::npos);
}

TEST_F(FsPlaylistTest, PictureAndMissingEntries) {
  auto a = track("a.mp3", "A", "One", 10, false);
  auto b = track("b.mp3", "B", "Two", 20, true);
  // missing.mp3 matches none of the tracks; a comes before b.
  test::writeFile(dir / "P.m3u", "#EXTM3U\nmissing.mp3\na.mp3\nb.mp3\n");
  // The first matching entry decides, even without a picture.
  EXPECT_FALSE(playlists.getPlaylistPicture("P", {a, b}));
  test::writeFile(dir / "Q.m3u", "#EXTM3U\nb.mp3\na.mp3\n");
  // In Q, b comes first and carries the picture the fixture made for it.
  auto picture = playlists.getPlaylistPicture("Q", {a, b});
  ASSERT_TRUE(picture);
  EXPECT_EQ(*picture->get()->bytes, "img-b.mp3");

  // Entries that match no given track come back as a set of full paths.
  auto missing =
      playlists.getNotFoundMisFilesInPlaylist(playlists.getPlaylistFilepaths("P"), {a, b});
  EXPECT_EQ(missing, (std::set<std::string>{(dir / "missing.mp3").string()}));
}

TEST(Playlist, EditsInPlace) {
  auto make = [](const char* id) { return MusicItem::fromFile(id, Tags{}); };
  // Editing works on the items vector. moveItem(0, 2) turns a,b,c into b,c,a, deleting index 0
  // leaves c,a, and addItemList appends d.
  Playlist p("Mix", {make("a"), make("b"), make("c")});
  p.moveItem(0, 2);
  EXPECT_EQ(p[2]->id(), "a");
  p.deleteItem(0);
  p.addItemList({make("d")});
  std::vector<std::string> ids;
  for (auto& i : p.items) ids.push_back(i->id());
  EXPECT_EQ(ids, (std::vector<std::string>{"c", "a", "d"}));
  // An index past the end throws instead of being ignored.
  EXPECT_THROW(p.deleteItem(7), std::out_of_range);
}

}  // namespace
}  // namespace tw
