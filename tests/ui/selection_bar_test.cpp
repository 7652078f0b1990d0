// The selection bar over real selection sets, the real queue and real tracks.
#include <atkmm/object.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/async/main_loop.h"
#include "state/app_state.h"
#include "core/texts/lang.h"
#include "input/selection_state.h"
#include "library/cache/thumbnail_cache.h"
#include "library/fs_source/fs_source.h"
#include "playback/playback.h"
#include "state/playback_state.h"
#include "support/music_fixtures.h"
#include "ui/actions/item_actions.h"
#include "ui/actions/selection_bar.h"
#include "ui/actions/tap_handlers.h"
#include "ui/theme/theme_css.h"
#include "ui/ui_fixture.h"

namespace tw::ui {
namespace {

namespace fs = std::filesystem;
using test::UiFixture;

// Fixture that copies two fixture mp3s into a music folder, loads them through the app state, and
// puts a SelectionInfo bar above a filler label. The column owns both widgets through
// make_managed, and bar points into that tree.
class SelectionBarTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    auto musicDir = dir / "music";
    fs::create_directories(musicDir);
    fs::copy_file(test::mp3Fixture("cbr-v24-cover.mp3"), musicDir / "a.mp3");
    fs::copy_file(test::mp3Fixture("v1-only.mp3"), musicDir / "b.mp3");
    auto loading = appState->loadFromDirectoryAsync(musicDir.string());
    // The load runs on the main loop, so it must finish before musicItems is read. The size check
    // guards every later use of tracks[0] and tracks[1].
    ASSERT_TRUE(runUntilDone(loading));
    tracks = appState->fsSource().musicItems();
    ASSERT_EQ(tracks.size(), 2u);

    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
    bar = Gtk::make_managed<SelectionInfo>();
    column->pack_start(*bar, false, false);
    column->pack_start(*Gtk::make_managed<Gtk::Label>("list"), true, true);
    show(*column);
  }
  // Closes any actions menu a test left open and drains pending main-loop work before the base
  // fixture tears down the window.
  void TearDown() override {
    closeActions();
    settle();
    UiFixture::TearDown();
  }

  Playback& playback() { return playbackState->playback(); }
  // The "tw-italic" style class on the count label is what the tests treat as a selection that
  // spans several sources.
  bool italic() { return bar->countLabel().get_style_context()->has_class("tw-italic"); }

  SelectionInfo* bar = nullptr;
  FsSource::Tracks tracks;
};

// makeSet(0, {}) creates an empty selection set, so the bar starts hidden. The clear button
// empties every set, not just this list's.
TEST_F(SelectionBarTest, ShownOnlyWhileSomethingIsSelected) {
  auto list = selection->makeSet(0, {});
  EXPECT_FALSE(bar->get_visible());

  list->selectItem({1, tracks[1]});
  EXPECT_TRUE(bar->get_visible());
  EXPECT_EQ(bar->countLabel().get_text(), "1");
  EXPECT_FALSE(italic());
  EXPECT_TRUE(bar->moreButton().get_visible());

  bar->clearButton().clicked();
  EXPECT_EQ(selection->count(), 0);
  EXPECT_FALSE(bar->get_visible());
}

// For add to queue, the existing queue [1] gets the selected items appended with the queue's own
// selection first, [1, 0], giving {1, 1, 0}.
TEST_F(SelectionBarTest, QueueAndListSelectionsGoToTheQueueQueueFirstAndAreCleared) {
  // The queue holds the second track; it is selected there, the first track
  // in the main list.
  struct Case {
    bool playNext;
    std::vector<int> expectedQueue;  // indexes into tracks
  } cases[] = {{false, {1, 1, 0}}, {true, {1, 0, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.playNext ? "play next" : "add to queue");
    // Reloading resets the queue on each pass, so both cases start from the same single track.
    playback().load({tracks[1]});
    auto list = selection->makeSet(0, {});
    list->selectItem({0, tracks[0]});
    // This selection lives in the queue's own set, separate from the list set. The count of "2"
    // shows that the bar sums over all sets.
    selection->queueSet()->selectItem({0, tracks[1]});
    EXPECT_EQ(bar->countLabel().get_text(), "2");

    (c.playNext ? bar->playNextButton() : bar->addToQueueButton()).clicked();

    std::vector<std::shared_ptr<MusicItem>> expected;
    for (int i : c.expectedQueue) expected.push_back(tracks[i]);
    EXPECT_EQ(playback().queue.items(), expected);
    EXPECT_EQ(selection->count(), 0);
    EXPECT_FALSE(bar->get_visible());
    // Dropping the list set lets the next pass create a fresh one with the same id.
    list->removeSelf();
  }
}

// These items are built directly, with only an id and differing source ids, so no files are
// involved.
TEST_F(SelectionBarTest, TracksOfSeveralSourcesShowTheCountInItalicsWithoutMore) {
  auto first = std::make_shared<MusicItem>(MusicItem::Fields{.id = "1", .sourceId = "alpha"});
  auto second = std::make_shared<MusicItem>(MusicItem::Fields{.id = "2", .sourceId = "beta"});
  auto list = selection->makeSet(0, {});
  list->selectItem({0, first});
  list->selectItem({1, second});
  EXPECT_EQ(bar->countLabel().get_text(), "2");
  EXPECT_TRUE(italic());
  EXPECT_FALSE(bar->moreButton().get_visible());

  // Selecting an already selected item again leaves only one source, so the count goes back to
  // normal style and More returns.
  list->selectItem({1, second});  // one source again
  EXPECT_FALSE(italic());
  EXPECT_TRUE(bar->moreButton().get_visible());
}

TEST_F(SelectionBarTest, MoreOpensTheMenuOfTheWholeSelection) {
  appState->isWide = true;
  auto list = selection->makeSet(0, {});
  list->selectItem({0, tracks[0]});
  list->selectItem({1, tracks[1]});
  bar->moreButton().clicked();
  // The menu opens through the main loop, hence the pumping.
  ASSERT_TRUE(pumpUntil([] { return isActionsMenuOpen(); }));
  auto rows = actionsMenuRows();
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0]->get_accessible()->get_name(), lang().Add_to_queue);
  EXPECT_EQ(rows[1]->get_accessible()->get_name(), lang().Play_next);

  rows[0]->clicked();
  // The queue reaching length 2 means both selected tracks were queued; the action completes
  // asynchronously.
  ASSERT_TRUE(pumpUntil([&] { return playback().queue.length() == 2; }));
  EXPECT_EQ(selection->count(), 0) << "the menu's actions clear the selection";
  EXPECT_FALSE(isActionsMenuOpen());
}

// Each icon-only button must expose the same translated text both as its accessible name and as
// its tooltip.
TEST_F(SelectionBarTest, IconButtonsCarryNamesForScreenReaders) {
  struct Case {
    Gtk::Button* button;
    std::string name;
  } cases[] = {{&bar->clearButton(), lang().Clear_selection},
               {&bar->addToQueueButton(), lang().Add_to_queue},
               {&bar->playNextButton(), lang().Play_next},
               {&bar->moreButton(), lang().More_actions}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.button->get_accessible()->get_name(), c.name);
    EXPECT_EQ(c.button->get_tooltip_text(), c.name);
  }
}

}  // namespace
}  // namespace tw::ui
