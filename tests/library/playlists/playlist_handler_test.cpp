/*
 * Tests PlaylistHandler, which ties the FsPlaylist files in the music folder to the
 * configuration's list of recent playlists, the open Playlist and three callbacks. The fixture
 * makes three tracks, a, b and c, each 60 seconds long, with only b carrying a picture. Calls to
 * the first two callbacks are counted, and the texts passed to the third are collected as notices.
 * Each test checks file contents, returned tracks, settings and notices together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/config/config.h"
#include "library/playlists/playlist_handler.h"
#include "support/configured_test.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace tw {
namespace {

class PlaylistHandlerTest : public test::ConfiguredTest {
 protected:
  void SetUp() override {
    // The base SetUp runs first, because it provides the config and dir used below.
    ConfiguredTest::SetUp();
    fs::create_directories(music);
    for (auto name : {"a", "b", "c"}) {
      Tags tags;
      tags.title = std::string("Song ") + name;
      tags.artist = "Artist";
      if (std::string(name) == "b") tags.picture = PictureRef(PictureTag::fromBytes("cover-b"));
      auto t = MusicItem::fromFile((music / (std::string(name) + ".mp3")).string(), tags);
      t->setDuration(std::chrono::seconds(60));
      all.push_back(t);
    }
    // The handler takes the music folder as a string. The callbacks count loads and updates and
    // collect notice texts.
    handler = std::make_unique<PlaylistHandler>(
        config, music.string(), [this] { ++loads; }, [this] { ++updates; },
        [this](const std::string& text) { notices.push_back(text); });
  }
  std::string file(const std::string& name) { return test::readFile(music / (name + ".m3u")); }

  fs::path music = dir / "music";
  PlaylistHandler::Tracks all;
  std::unique_ptr<PlaylistHandler> handler;
  int loads = 0, updates = 0;
  std::vector<std::string> notices;
};

TEST_F(PlaylistHandlerTest, LikeCreatesTheFavouritesWithOneRecordAndUnlikeRemovesIt) {
  // Liking a track when no favourites file exists yet creates __favourites__ holding exactly that
  // one record.
  handler->favouritesAddMis_n({all[0]});
  EXPECT_EQ(file("__favourites__"), "#EXTM3U\n#EXTINF:60, Artist - Song a\na.mp3\n");
  EXPECT_TRUE(handler->favouritesMiExists(*all[0]));
  EXPECT_FALSE(handler->favouritesMiExists(*all[1]));
  handler->favouritesDeleteMis_n({all[0]});
  EXPECT_FALSE(handler->favouritesMiExists(*all[0]));
  // Each of like and unlike triggers both callbacks; GE leaves room for extra calls.
  EXPECT_GE(loads, 2);
  EXPECT_GE(updates, 2);
}

TEST_F(PlaylistHandlerTest, RecentPlaylistsComeFirstAndNeverTheFavourites) {
  // Only writes of tracks put a playlist among the recent names, so Rock, which was only created,
  // is offered after them. Favourites is saved in the settings but never offered.
  for (auto name : {"Rock", "Jazz", "Pop"}) handler->createPlaylist(name);
  handler->favouritesAddMis_n({all[0]});
  handler->addItemlistToPlaylist_n({all[1]}, "Pop");
  handler->addItemlistToPlaylist_n({all[2]}, "Jazz");
  auto offered = handler->getRecentPlaylistsNamesWithPictures(all);
  ASSERT_EQ(offered.size(), 3u);
  EXPECT_EQ(offered[0].first, "Jazz");
  EXPECT_EQ(offered[1].first, "Pop");
  EXPECT_EQ(offered[2].first, "Rock");
  ASSERT_TRUE(offered[1].second);  // Pop's first track has a picture
  EXPECT_EQ(*offered[1].second->get()->bytes, "cover-b");
  // Rock holds no tracks, so it has no picture.
  EXPECT_FALSE(offered[2].second);
  // Saved in the settings, most recent first.
  EXPECT_EQ(config.get(settings::recentPlaylistsNames),
            (std::vector<std::string>{"Jazz", "Pop", "__favourites__"}));
}

TEST_F(PlaylistHandlerTest, OpeningAPlaylistDropsEntriesWhoseFilesWentMissing) {
  // gone.mp3 has no file in the folder. On opening it is dropped, and the file is rewritten with
  // fresh records from the current tags, replacing the stale "old - old" line and adding the
  // record a.mp3 lacked.
  test::writeFile(music / "Mix.m3u",
                  "#EXTM3U\n#EXTINF:1, x - y\ngone.mp3\n\n#EXTINF:5, old - old\nc.mp3\na.mp3\n");
  auto tracks = handler->playlistTracks("Mix", all);
  ASSERT_EQ(tracks.size(), 2u);
  // The order of the tracks follows the file, not the all vector.
  EXPECT_EQ(tracks[0], all[2]);
  EXPECT_EQ(tracks[1], all[0]);
  EXPECT_EQ(
      file("Mix"),
      "#EXTM3U\n\n#EXTINF:60, Artist - Song c\nc.mp3\n\n#EXTINF:60, Artist - Song a\na.mp3\n");
}

TEST_F(PlaylistHandlerTest, RenamingReorderingAndEditingTheOpenPlaylist) {
  // Saving with an old name renames the playlist: the new file is written and Old.m3u is removed.
  handler->savePlaylistFromTracklist("Old", {all[0], all[1]});
  Playlist edited("New", {all[1], all[0]});
  EXPECT_TRUE(handler->savePlaylist(edited, std::string("Old")));
  EXPECT_FALSE(fs::exists(music / "Old.m3u"));
  EXPECT_EQ(handler->playlistTracks("New", all), (PlaylistHandler::Tracks{all[1], all[0]}));
  // With the old one gone already, saving still saves.
  EXPECT_TRUE(handler->savePlaylist(edited, std::string("Old")));
  // Neither save gives a notice, even though the second found no Old to remove.
  EXPECT_TRUE(notices.empty());

  // Once the playlist is loaded, the open playlist follows tracks added under its name.
  // deleteItemFromPlaylist edits it and saves the file, and index 9 is out of range, so it returns
  // false.
  handler->loadPlaylist("New", {all[1], all[0]});
  handler->addItemlistToPlaylist_n({all[2]}, "New");
  EXPECT_EQ(handler->openPlaylist()->items.size(), 3u);
  EXPECT_TRUE(handler->deleteItemFromPlaylist(0));
  EXPECT_EQ(handler->playlistTracks("New", all), (PlaylistHandler::Tracks{all[0], all[2]}));
  EXPECT_FALSE(handler->deleteItemFromPlaylist(9));
}

TEST_F(PlaylistHandlerTest, ARenameThatCannotBeWrittenLosesNothingAndIsReported) {
  handler->savePlaylistFromTracklist("Mix", {all[0], all[1]});
  const std::string before = file("Mix");
  fs::create_directory(music / "Taken.m3u");  // the file system refuses this name
  // Two names that cannot be written: one of 300 characters, and Taken, whose file path is a
  // directory. Each failed save leaves Mix byte for byte as it was and gives exactly one notice.
  for (const std::string& name : {std::string(300, 'M'), std::string("Taken")}) {
    SCOPED_TRACE(name.size());
    notices.clear();
    EXPECT_FALSE(handler->savePlaylist(Playlist(name, {all[2]}), std::string("Mix")));
    EXPECT_EQ(file("Mix"), before);
    EXPECT_EQ(notices, (std::vector<std::string>{"Couldn't save the playlist \"" + name + "\""}));
  }
  // Nothing of the attempts is left behind.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(music)) names.push_back(entry.path().filename());
  // Sorting makes the comparison independent of directory order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Mix.m3u", "Taken.m3u"}));
}

TEST_F(PlaylistHandlerTest, TracksWhoseNamesCannotBeEntriesAreLeftOutAndReported) {
  // A line break in a file name cannot be an entry line. That track is left out of both the append
  // and the save, the others are written, and each call gives the notice once.
  auto broken = MusicItem::fromFile((music / "two\nlines.mp3").string(), Tags{});
  handler->createPlaylist("Mix");
  handler->addItemlistToPlaylist_n({all[0], broken, all[1]}, "Mix");
  handler->savePlaylistFromTracklist("Saved", {broken, all[2]});
  EXPECT_EQ(handler->playlistTracks("Mix", all), (PlaylistHandler::Tracks{all[0], all[1]}));
  EXPECT_EQ(handler->playlistTracks("Saved", all), (PlaylistHandler::Tracks{all[2]}));
  const std::string notice =
      "\"two\nlines.mp3\" can't go into a playlist: its file name has a line break";
  EXPECT_EQ(notices, (std::vector<std::string>{notice, notice}));
}

TEST_F(PlaylistHandlerTest, OpeningNeverDropsWhatItCouldNotFullyRead) {
  // In each case, at least one entry cannot be shown to have lost its file. It lies outside the
  // folder, in a subfolder, or is a file that is no track; or the read was not complete. So
  // opening must leave the text unchanged.
  fs::create_directories(music / "sub");
  test::writeFile(music / "there.mp3", "a file, but not one of the tracks");
  std::string manyOutside = "#EXTM3U\n";
  // One hundred thousand absolute entries, none of them in the music folder.
  for (int i = 0; i < 100'000; ++i) manyOutside += "/elsewhere/" + std::to_string(i) + ".mp3\n";
  struct Case {
    const char* what;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"outside the folder", "#EXTM3U\na.mp3\n/elsewhere/x.mp3\n"},
      {"escaping the folder", "#EXTM3U\na.mp3\n../x.mp3\n"},
      {"in a subfolder", "#EXTM3U\na.mp3\nsub/x.mp3\n"},
      {"a file that is no track", "#EXTM3U\na.mp3\nthere.mp3\n"},
      {"a line it does not know", "#EXTM3U\na.mp3\n#hash.mp3\ngone.mp3\n"},
      {"control characters", "#EXTM3U\na.mp3\ngo\x01ne.mp3\n"},
      {"100,000 entries elsewhere", manyOutside},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::writeFile(music / "Kept.m3u", c.text);
    handler->playlistTracks("Kept", all);
    EXPECT_EQ(file("Kept"), c.text);
  }
  // Nor when the folder cannot be listed: it says nothing about the files.
  M3uRead read{{"/nowhere/a.mp3"}, true};
  // mayDropEntries takes a read and the entries proposed for dropping. For a folder that cannot be
  // listed it answers false; for a missing file inside the music folder it answers true.
  EXPECT_FALSE(FsPlaylist("/nowhere").mayDropEntries(read, {"/nowhere/a.mp3"}));
  EXPECT_TRUE(FsPlaylist(music.string())
                  .mayDropEntries({{(music / "gone.mp3").string()}, true},
                                  {(music / "gone.mp3").string()}));
}

TEST_F(PlaylistHandlerTest, NamesWithASlashTouchNothing) {
  // Each call gets a slashed or dot name. None may create or remove a file, and none is recorded
  // among the recent playlists.
  fs::create_directories(music / "sub");
  handler->createPlaylist_n("sub/evil");
  handler->addItemlistToPlaylist_n({all[0]}, "../evil");
  handler->deletePlaylist_n("..");
  EXPECT_FALSE(fs::exists(music / "sub" / "evil.m3u"));
  EXPECT_FALSE(fs::exists(dir / "evil.m3u"));
  EXPECT_FALSE(config.get(settings::recentPlaylistsNames));
}

}  // namespace
}  // namespace tw
