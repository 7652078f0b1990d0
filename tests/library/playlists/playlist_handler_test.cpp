#include <gtest/gtest.h>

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
    handler = std::make_unique<PlaylistHandler>(
        config, music.string(), [this] { ++loads; }, [this] { ++updates; });
  }
  std::string file(const std::string& name) { return test::readFile(music / (name + ".m3u")); }

  fs::path music = dir / "music";
  PlaylistHandler::Tracks all;
  std::unique_ptr<PlaylistHandler> handler;
  int loads = 0, updates = 0;
};

TEST_F(PlaylistHandlerTest, LikeCreatesTheFavouritesWithOneRecordAndUnlikeRemovesIt) {
  handler->favouritesAddMis_n({all[0]});
  EXPECT_EQ(file("__favourites__"), "#EXTM3U\n#EXTINF:60, Artist - Song a\na.mp3\n");
  EXPECT_TRUE(handler->favouritesMiExists(*all[0]));
  EXPECT_FALSE(handler->favouritesMiExists(*all[1]));
  handler->favouritesDeleteMis_n({all[0]});
  EXPECT_FALSE(handler->favouritesMiExists(*all[0]));
  EXPECT_GE(loads, 2);
  EXPECT_GE(updates, 2);
}

TEST_F(PlaylistHandlerTest, RecentPlaylistsComeFirstAndNeverTheFavourites) {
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
  EXPECT_FALSE(offered[2].second);
  // Saved in the settings, most recent first.
  EXPECT_EQ(config.getStringList("recentPlaylistsNames"),
            (std::vector<std::string>{"Jazz", "Pop", "__favourites__"}));
}

TEST_F(PlaylistHandlerTest, OpeningAPlaylistDropsEntriesWhoseFilesWentMissing) {
  test::writeFile(music / "Mix.m3u",
                  "#EXTM3U\n#EXTINF:1, x - y\ngone.mp3\n\n#EXTINF:5, old - old\nc.mp3\na.mp3\n");
  auto tracks = handler->playlistTracks("Mix", all);
  ASSERT_EQ(tracks.size(), 2u);
  EXPECT_EQ(tracks[0], all[2]);
  EXPECT_EQ(tracks[1], all[0]);
  EXPECT_EQ(
      file("Mix"),
      "#EXTM3U\n\n#EXTINF:60, Artist - Song c\nc.mp3\n\n#EXTINF:60, Artist - Song a\na.mp3\n");
}

TEST_F(PlaylistHandlerTest, RenamingReorderingAndEditingTheOpenPlaylist) {
  handler->savePlaylistFromTracklist("Old", {all[0], all[1]});
  Playlist edited("New", {all[1], all[0]});
  EXPECT_TRUE(handler->savePlaylist(edited, std::string("Old")));
  EXPECT_FALSE(fs::exists(music / "Old.m3u"));
  EXPECT_EQ(handler->playlistTracks("New", all), (PlaylistHandler::Tracks{all[1], all[0]}));
  // The old one is gone: saving again under that previous name writes nothing.
  EXPECT_FALSE(handler->savePlaylist(edited, std::string("Old")));

  handler->loadPlaylist("New", {all[1], all[0]});
  handler->addItemlistToPlaylist_n({all[2]}, "New");
  EXPECT_EQ(handler->openPlaylist()->items.size(), 3u);
  EXPECT_TRUE(handler->deleteItemFromPlaylist(0));
  EXPECT_EQ(handler->playlistTracks("New", all), (PlaylistHandler::Tracks{all[0], all[2]}));
  EXPECT_FALSE(handler->deleteItemFromPlaylist(9));
}

TEST_F(PlaylistHandlerTest, NamesWithASlashTouchNothing) {
  fs::create_directories(music / "sub");
  handler->createPlaylist_n("sub/evil");
  handler->addItemlistToPlaylist_n({all[0]}, "../evil");
  handler->deletePlaylist_n("..");
  EXPECT_FALSE(fs::exists(music / "sub" / "evil.m3u"));
  EXPECT_FALSE(fs::exists(dir / "evil.m3u"));
  EXPECT_FALSE(config.getStringList("recentPlaylistsNames"));
}

}  // namespace
}  // namespace tw
