// Row activation, row gestures, the item menus the tap handlers assemble and
// the page guards, over a real music folder, the real queue and real state.
#include <atkmm/object.h>
#include <gtkmm/button.h>
#include <gtkmm/dialog.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "state/app_state.h"
#include "core/texts/lang.h"
#include "input/selection_state.h"
#include "library/cache/thumbnail_cache.h"
#include "library/fs_source/fs_source.h"
#include "playback/playback.h"
#include "state/playback_state.h"
#include "support/music_fixtures.h"
#include "ui/actions/item_actions.h"
#include "ui/actions/page_guards.h"
#include "ui/actions/tap_handlers.h"
#include "ui/loading_spinner.h"
#include "ui/observe.h"
#include "ui/theme/theme_css.h"
#include "ui/ui_fixture.h"

namespace tw::ui {
namespace {

namespace fs = std::filesystem;
using test::UiFixture;

using test::buttonLabelled;
using test::walk;

// Tests for the tap handlers and the page guards, run against a fixture music library, the real
// playback queue and the app state. TapHandlersTest loads the library and wires the source dialogs
// and selection actions before each test. Each test calls a handler, then pumps the main loop
// until the asynchronous effect shows up in the queue, the selection or the open actions menu.
// PageGuardsTest changes the app state step by step and wraps a body with addGuardsToPageBody to
// see which guard takes its place. The helpers read label, button and accessible-name texts out of
// widget trees; labelTexts skips accelerator labels and any label whose parent is a button, so
// button captions are not mixed into the page text.
std::vector<std::string> labelTexts(Gtk::Widget& root) {
  std::vector<std::string> texts;
  walk(root.gobj(), [&](GtkWidget* widget) {
    if (GTK_IS_LABEL(widget) && !GTK_IS_ACCEL_LABEL(widget) &&
        !GTK_IS_BUTTON(gtk_widget_get_parent(widget)))
      texts.push_back(gtk_label_get_text(GTK_LABEL(widget)));
  });
  return texts;
}

// Returns the first visible Gtk::Dialog among the toplevel windows, or nullptr when none is shown,
// so callers can pump until it appears.
Gtk::Dialog* shownDialog() {
  for (auto* window : Gtk::Window::list_toplevels())
    if (auto* dialog = dynamic_cast<Gtk::Dialog*>(window); dialog && dialog->get_visible())
      return dialog;
  return nullptr;
}

// Compares the open menu's rows by their accessible names, which is the text the expected lists
// below are built from.
std::vector<std::string> menuRowNames() {
  std::vector<std::string> names;
  for (auto* row : actionsMenuRows()) names.push_back(row->get_accessible()->get_name());
  return names;
}

// Flattens actions to their texts so actions built straight from the source can be compared with
// the rows of the menu.
std::vector<std::string> textsOf(const std::vector<ItemAction>& actions) {
  std::vector<std::string> texts;
  for (const auto& action : actions) texts.push_back(action.text);
  return texts;
}

class TapHandlersTest : public UiFixture {
 protected:
  // The library is loaded before the hooks are wired; the group-header test relies on
  // connectSourceDialogs to let the local source open its own menu.
  void SetUp() override {
    UiFixture::SetUp();
    musicDir = loadFixtureLibrary();
    connectSourceDialogs(appState->fsSource());
    connectSelectionActions(*selection);
    show(*Gtk::make_managed<Gtk::Label>("page"));
  }
  void TearDown() override {
    // Closes any menu a test left open and settles pending callbacks before the base fixture tears
    // down the window.
    closeActions();
    settle();
    UiFixture::TearDown();
  }

  Playback& playback() { return playbackState->playback(); }
  // Null whenever the current page is not a MusicPageDescr.
  std::shared_ptr<MusicPageDescr> page() {
    return std::dynamic_pointer_cast<MusicPageDescr>(appState->currPage());
  }
  std::vector<std::shared_ptr<Item>> firstItems() { return page()->firstItemlistOrEmpty(); }
  // Throws if index is out of range, and gives null if that item is not a MusicItem.
  std::shared_ptr<MusicItem> trackAt(int index) {
    return std::dynamic_pointer_cast<MusicItem>(firstItems().at(index));
  }
  // Matches on the visible tab title, so callers pass the lang() text; the tab's position in
  // getTabs() is the index passed to chooseTabAsync.
  void chooseTab(const std::string& title) {
    auto tabs = appState->fsSource().getTabs();
    auto it = std::find_if(tabs.begin(), tabs.end(), [&](auto& tab) { return tab.title == title; });
    ASSERT_NE(it, tabs.end()) << title;
    auto choosing = appState->chooseTabAsync(int(it - tabs.begin()));
    runUntilDone(choosing);
  }
  std::vector<std::shared_ptr<MusicItem>> firstTracks() {
    std::vector<std::shared_ptr<MusicItem>> tracks;
    for (const auto& item : firstItems())
      tracks.push_back(std::dynamic_pointer_cast<MusicItem>(item));
    return tracks;
  }

  fs::path musicDir;
};

// Runs once with section -1 and once with the first section's uid: both load all three tracks with
// the tapped one current.
TEST_F(TapHandlersTest, TappingATrackLoadsItsWholeSectionAndPlaysIt) {
  ASSERT_EQ(firstItems().size(), 3u);
  const int uid = page()->sectionlist.front().uid;
  for (int sectionId : {-1, uid}) {
    SCOPED_TRACE(sectionId);
    // Empties the queue each round so the equality checks only what this tap loaded.
    playback().load({});
    // A nonzero offset, so the reset to -1 by the tap can be seen.
    appState->queueScrollOffset = 120;
    onItemTapHandler(1, sectionId);
    EXPECT_EQ(playback().queue.items(), firstTracks());
    EXPECT_EQ(playback().queue.currentIdx(), 1);
    EXPECT_EQ(appState->queueScrollOffset, -1);
    // Waits for playback to stop processing before the next round reloads the queue.
    ASSERT_TRUE(pumpUntil([&] { return !playback().isProcessing(); }));
  }
}

TEST_F(TapHandlersTest, TappingAGroupOpensItsPage) {
  chooseTab(lang().Albums);
  auto album = std::dynamic_pointer_cast<GroupItem>(firstItems().at(0));
  ASSERT_NE(album, nullptr);
  // Opening a group must push exactly one page onto the current source's stack.
  const auto depth = appState->currentSource().currPageStack().size();
  onItemTapHandler(0, -1);
  ASSERT_TRUE(
      pumpUntil([&] { return appState->currentSource().currPageStack().size() == depth + 1; }));
  EXPECT_TRUE(playback().queue.isEmpty());
  ASSERT_TRUE(page()->wrapper);
  EXPECT_EQ(page()->wrapper->title, album->title());
}

TEST_F(TapHandlersTest, TapsOutsideTheSectionsDoNothing) {
  // The list has three items (indices 0 to 2), so each of these taps falls outside it and must
  // leave the queue empty and no menu open.
  onItemTapHandler(0, 987654);  // no such section
  onItemTapHandler(3, -1);      // past the end
  onItemTapHandler(-1, -1);
  settle();
  EXPECT_TRUE(playback().queue.isEmpty());
  EXPECT_FALSE(isActionsMenuOpen());
}

TEST_F(TapHandlersTest, WhileSelectingTapsToggleAndRightClicksOpenNothing) {
  auto set = selection->makeSet(0, {});
  auto group = std::make_shared<GroupItem>(
      GroupItem::Fields{.id = "Albums__Test Album", .title = "Test Album", .sourceId = "FsSource"});

  // A long press with no selection active starts one, with row 0 selected.
  onRowLongPress(0, trackAt(0), set.get());  // starts the selection
  EXPECT_EQ(selection->count(), 1);
  onRowTap(1, trackAt(1), -1, set.get());
  EXPECT_EQ(selection->count(), 2);
  EXPECT_TRUE(set->contains({1, trackAt(1)}));
  EXPECT_TRUE(playback().queue.isEmpty()) << "a tap while selecting does not play";
  // Tapping a selected row again removes it: 2 becomes 1.
  onRowTap(1, trackAt(1), -1, set.get());
  EXPECT_EQ(selection->count(), 1);

  // While selecting, a positioned secondary tap, a group's "more" (no position) and a long press
  // on a group all open nothing and leave the count at 1.
  onRowSecondaryTap(2, trackAt(2), 0, TapPos{50, 50});
  onRowSecondaryTap(0, group, 0, std::nullopt);  // a group row's "more"
  onRowLongPress(0, group, set.get());
  settle();
  EXPECT_FALSE(isActionsMenuOpen());
  EXPECT_EQ(selection->count(), 1);

  selection->unselectAll();
  // With the selection cleared, the same positioned secondary tap opens a menu, laid out as a
  // context menu.
  onRowSecondaryTap(2, trackAt(2), 0, TapPos{50, 50});
  ASSERT_TRUE(pumpUntil([] { return isActionsMenuOpen(); }));
  EXPECT_EQ(openActionsLayout(), ActionsLayout::contextMenu);
  closeActions();

  // With no selection active, a tap plays the row: index 2 becomes current and the selection count
  // stays 0.
  onRowTap(2, trackAt(2), -1, set.get());
  EXPECT_EQ(playback().queue.currentIdx(), 2);
  EXPECT_EQ(selection->count(), 0);
  ASSERT_TRUE(pumpUntil([&] { return !playback().isProcessing(); }));
}

TEST_F(TapHandlersTest, TrackMenuHasTheDefaultsClearQueueAndTheSourcesOwnActions) {
  auto track = trackAt(0);
  // The source's own actions are built separately so they can be compared with the rows that
  // follow the defaults.
  auto building = appState->fsSource().buildActionsAsync({0, track}, 0);
  auto own = textsOf(runUntilDone(building));
  ASSERT_FALSE(own.empty());

  // With the wide layout the item menu is expected as a dialog.
  appState->isWide = true;
  auto showing = showItemDialogAsync(0, track, 0);
  runUntilDone(showing);
  std::vector<std::string> expected{lang().Add_to_queue, lang().Play_next, lang().Clear_queue};
  expected.insert(expected.end(), own.begin(), own.end());
  EXPECT_EQ(menuRowNames(), expected);
  EXPECT_EQ(openActionsLayout(), ActionsLayout::dialog);

  actionsMenuRows()[0]->clicked();  // add to queue
  ASSERT_TRUE(pumpUntil([&] { return playback().queue.length() == 1; }));
  EXPECT_EQ(playback().queue.items().front(), track);
  EXPECT_FALSE(isActionsMenuOpen());

  auto again = showItemDialogAsync(0, track, 0);
  runUntilDone(again);
  // Row 2 is "Clear queue", following the order in expected above.
  actionsMenuRows()[2]->clicked();  // clear queue
  ASSERT_TRUE(pumpUntil([&] { return playback().queue.isEmpty(); }));
  EXPECT_FALSE(isActionsMenuOpen());
}

TEST_F(TapHandlersTest, GroupMenuFromThePageHeaderStartsWithClearQueue) {
  chooseTab(lang().Albums);
  auto album = std::dynamic_pointer_cast<GroupItem>(firstItems().at(0));
  // Index -1 builds the actions for the group itself, as its page header asks for them.
  auto building = appState->fsSource().buildActionsAsync({-1, album}, 0);
  auto own = textsOf(runUntilDone(building));
  auto opening = appState->chooseGroupAsync(album);
  runUntilDone(opening);
  ASSERT_TRUE(page()->wrapper && page()->wrapper->actionBtnDescr);

  // The local source asks for the menu through the hook wired in SetUp.
  page()->wrapper->actionBtnDescr->onTap();
  ASSERT_TRUE(pumpUntil([] { return isActionsMenuOpen(); }));
  std::vector<std::string> expected{lang().Clear_queue};
  expected.insert(expected.end(), own.begin(), own.end());
  EXPECT_EQ(menuRowNames(), expected);
  // From the page header only "Clear queue" comes before the source's actions, and the menu is a
  // bottom sheet.
  EXPECT_EQ(openActionsLayout(), ActionsLayout::bottomSheet);
}

TEST_F(TapHandlersTest, CurrentTrackMenuUsesTheQueueSection) {
  auto track = trackAt(1);
  // Built with index -1 and section -1, the queue section, which is what the current-track menu
  // uses; three default rows come before these.
  auto building = appState->fsSource().buildActionsAsync({-1, track}, -1);
  auto own = textsOf(runUntilDone(building));
  showCurrItemDialog(track);
  ASSERT_TRUE(pumpUntil([] { return isActionsMenuOpen(); }));
  auto names = menuRowNames();
  ASSERT_EQ(names.size(), 3 + own.size());
  EXPECT_EQ(std::vector<std::string>(names.begin() + 3, names.end()), own);
}

TEST_F(TapHandlersTest, MultiActionsOfOneSourceAddTheSourcesActions) {
  struct Case {
    bool oneSource;
    std::size_t extra;  // rows after the two defaults
  } cases[] = {{true, 0}, {false, 0}};
  // With empty arguments this still yields the source's multi-item actions; their count is the
  // extra rows expected when every selected item comes from that source.
  auto building = appState->fsSource().buildMultiActionsAsync({}, {});
  cases[0].extra = runUntilDone(building).size();
  ASSERT_GT(cases[0].extra, 0u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.oneSource);
    auto set = selection->makeSet(0, {});
    set->selectItem({0, trackAt(0)});
    if (c.oneSource) {
      set->selectItem({1, trackAt(1)});
    } else {
      // An item whose sourceId is "other" makes the selection mixed, so only the two defaults are
      // expected.
      auto foreign = std::make_shared<MusicItem>(MusicItem::Fields{.id = "x", .sourceId = "other"});
      set->selectItem({1, foreign});
    }
    // act() opens the actions menu for the selected items.
    selection->act();
    ASSERT_TRUE(pumpUntil([] { return isActionsMenuOpen(); }));
    auto names = menuRowNames();
    ASSERT_EQ(names.size(), 2 + c.extra);
    EXPECT_EQ(names[0], lang().Add_to_queue);
    EXPECT_EQ(names[1], lang().Play_next);

    // "Play next" on an empty queue queues both items with trackAt(0) first, clears the selection
    // and closes the menu.
    actionsMenuRows()[1]->clicked();  // play next
    ASSERT_TRUE(pumpUntil([&] { return playback().queue.length() == 2; }));
    EXPECT_EQ(playback().queue.items()[0], trackAt(0));
    EXPECT_EQ(selection->count(), 0);
    EXPECT_FALSE(isActionsMenuOpen());
    // Empties the queue and removes the set so the next case starts from scratch.
    playback().load({});
    set->removeSelf();
  }
}

TEST_F(TapHandlersTest, CreatePlaylistFromThePlaylistsPageWritesThePlaylist) {
  chooseTab(lang().Playlists);
  ASSERT_TRUE(page()->actionBtnDescr);
  // The Playlists page's action button opens the name dialog; submitting writes "<name>.m3u" into
  // the music folder.
  page()->actionBtnDescr->onTap();
  ASSERT_TRUE(pumpUntil([] { return shownDialog() != nullptr; }));
  Gtk::Entry* entry = nullptr;
  // Takes the first entry found in the dialog's tree.
  walk(GTK_WIDGET(shownDialog()->gobj()), [&](GtkWidget* widget) {
    if (!entry && GTK_IS_ENTRY(widget)) entry = Glib::wrap(GTK_ENTRY(widget));
  });
  ASSERT_NE(entry, nullptr);
  entry->set_text("Evening");
  buttonLabelled(*shownDialog(), lang().Submit)->clicked();
  ASSERT_TRUE(pumpUntil([&] { return fs::exists(musicDir / "Evening.m3u"); }));
  auto names = appState->fsSource().playlistHandler().fsPlaylist().getPlaylists();
  EXPECT_NE(std::find(names.begin(), names.end(), "Evening"), names.end());
}

TEST_F(TapHandlersTest, ShuffleLoadsTheFirstSectionInSomeOrder) {
  appState->queueScrollOffset = 30;
  shuffleAction();
  ASSERT_TRUE(pumpUntil([&] { return appState->queueScrollOffset == -1; }));
  const auto& queued = playback().queue.items();
  auto tracks = firstTracks();
  // Sets compare the contents whatever the order; the size check that follows catches a duplicate
  // or a dropped track.
  EXPECT_EQ(std::set(queued.begin(), queued.end()), std::set(tracks.begin(), tracks.end()));
  EXPECT_EQ(queued.size(), tracks.size());
  EXPECT_EQ(playback().queue.currentIdx(), 0);
}

class PageGuardsTest : public UiFixture {
 protected:
  // The guard for the current state, with the texts it shows; the widget is
  // dropped afterwards.
  struct Shown {
    std::vector<std::string> labels;
    std::vector<std::string> buttons;
    bool spinning = false;
    bool isBody = false;
  };
  // Wraps a fresh label body in the guards and records the labels, button captions and spinner
  // state of what comes back. If a guard took the body's place, the destroy notify must have
  // fired; otherwise the returned widget is the body itself.
  Shown build() {
    Shown shown;
    auto* body = Gtk::make_managed<Gtk::Label>("body");
    bool bodyDropped = false;
    body->add_destroy_notify_callback(&bodyDropped, [](void* flag) -> void* {
      *static_cast<bool*>(flag) = true;
      return nullptr;
    });
    Gtk::Widget* widget = addGuardsToPageBody(body);
    shown.isBody = widget == body;
    EXPECT_TRUE(shown.isBody || bodyDropped) << "a replaced body is not leaked";
    // The replaced body is already destroyed, so it is not touched again.
    if (!shown.isBody) body = nullptr;
    shown.labels = labelTexts(*widget);
    walk(widget->gobj(), [&](GtkWidget* w) {
      if (GTK_IS_BUTTON(w) && gtk_button_get_label(GTK_BUTTON(w)))
        shown.buttons.push_back(gtk_button_get_label(GTK_BUTTON(w)));
      // If there are several spinners, the last one walked decides the flag.
      if (auto* spinner = dynamic_cast<LoadingSpinner*>(Glib::wrap(w)))
        shown.spinning = spinner->active();
    });
    if (shown.isBody && body) body->remove_destroy_notify_callback(&bodyDropped);
    // The returned widget belongs to the caller and is deleted here, once its texts have been
    // read.
    delete widget;
    return shown;
  }
  // Presses the guard's button with that text.
  void press(const std::string& text) {
    // A null body is enough here, because only the guard's own button is wanted; the unique_ptr
    // frees the widget after the click.
    std::unique_ptr<Gtk::Widget> widget(addGuardsToPageBody(nullptr));
    auto* button = buttonLabelled(*widget, text);
    ASSERT_NE(button, nullptr) << text;
    button->clicked();
  }
  void loadFolder(const fs::path& path) {
    auto loading = appState->loadFromDirectoryAsync(path.string());
    ASSERT_TRUE(runUntilDone(loading));
  }
};

TEST_F(PageGuardsTest, GuardsApplyInTheirOrderAndStepAsideForTheBody) {
  // The fixture starts with access granted and the source ready, so each guard below is brought in
  // by changing one flag.
  ASSERT_TRUE(appState->isAudioAccessGranted) << "access needs no asking here";
  ASSERT_TRUE(appState->isSourceReady);

  // No folder chosen yet.
  EXPECT_EQ(currentPageGuard(), PageGuard::chooseMusicDir);
  auto shown = build();
  EXPECT_EQ(shown.labels, std::vector<std::string>{lang().Select_the_music_folder});
  EXPECT_EQ(shown.buttons, std::vector<std::string>{lang().Choose});

  // Audio access comes first; asking grants it and makes the screens redraw.
  appState->isAudioAccessGranted = false;
  // Audio access outranks the missing folder: with both unmet, the access guard is the one shown.
  EXPECT_EQ(currentPageGuard(), PageGuard::audioAccess);
  shown = build();
  EXPECT_EQ(shown.labels, std::vector<std::string>{lang().Grant_audio_permission});
  EXPECT_EQ(shown.buttons, std::vector<std::string>{lang().Grant});
  int notified = 0;
  // Counts app-state notifications, so the test can see that granting access makes listeners
  // redraw.
  Subscription sub(*appState, [&] { ++notified; });
  press(lang().Grant);
  EXPECT_TRUE(appState->isAudioAccessGranted);
  EXPECT_GE(notified, 1);

  // An empty folder: the source's message with "Reload".
  auto musicDir = dir / "music";
  fs::create_directories(musicDir);
  // Loading a folder with no music leaves a non-empty error text on the source, which the
  // sourceMessage guard shows.
  loadFolder(musicDir);
  const std::string message = appState->currentSource().errorText();
  ASSERT_FALSE(message.empty());
  EXPECT_EQ(currentPageGuard(), PageGuard::sourceMessage);
  shown = build();
  EXPECT_EQ(shown.labels, std::vector<std::string>{message});
  EXPECT_EQ(shown.buttons, std::vector<std::string>{lang().Reload});

  // A source that is not ready yet shows only a spinner, before any message.
  appState->isSourceReady = false;
  // sourceNotReady outranks the source message: only a spinner is shown, with no buttons.
  EXPECT_EQ(currentPageGuard(), PageGuard::sourceNotReady);
  shown = build();
  EXPECT_TRUE(shown.spinning);
  EXPECT_TRUE(shown.buttons.empty());
  appState->isSourceReady = true;

  // Music arrives; "Reload" finds it and the body shows.
  fs::copy_file(test::mp3Fixture("cbr-v24-cover.mp3"), musicDir / "a.mp3");
  // Reload rescans the folder, which now holds a.mp3, so the error text clears and the guard
  // becomes none.
  press(lang().Reload);
  ASSERT_TRUE(pumpUntil([&] { return appState->currentSource().errorText().empty(); }));
  EXPECT_EQ(currentPageGuard(), PageGuard::none);
  EXPECT_TRUE(build().isBody);
  // The factory overload builds the body only once no guard applies; the returned widget is owned
  // here.
  std::unique_ptr<Gtk::Widget> built(
      addGuardsToPageBody([] { return static_cast<Gtk::Widget*>(new Gtk::Label("lazy body")); }));
  EXPECT_EQ(labelTexts(*built), std::vector<std::string>{"lazy body"});
}

TEST_F(PageGuardsTest, AChosenFolderReplacesTheOldFoldersTracksInTheQueue) {
  auto first = dir / "first", second = dir / "second";
  fs::create_directories(first);
  fs::create_directories(second);
  fs::copy_file(test::mp3Fixture("cbr-v24-cover.mp3"), first / "a.mp3");
  fs::copy_file(test::mp3Fixture("v1-only.mp3"), second / "b.mp3");
  loadFolder(first);
  auto& playback = playbackState->playback();
  // The queue holds the one track from the first folder before the switch.
  playback.addAll_n(appState->fsSource().musicItems());
  ASSERT_EQ(playback.queue.length(), 1);

  // Applying the second folder empties the queue of the first folder's track and loads b.mp3, with
  // no snack bar.
  auto applying = applyMusicFolderAsync(second.string());
  runUntilDone(applying);
  EXPECT_TRUE(playback.queue.isEmpty());
  ASSERT_EQ(appState->fsSource().musicItems().size(), 1u);
  EXPECT_EQ(appState->fsSource().musicItems().front()->filepath(), (second / "b.mp3").string());
  EXPECT_TRUE(snackBars.empty());
}

TEST_F(PageGuardsTest, AFolderThatCannotBeSavedIsReportedAndChangesNothingInTheQueue) {
  auto first = dir / "first";
  fs::create_directories(first);
  fs::copy_file(test::mp3Fixture("cbr-v24-cover.mp3"), first / "a.mp3");
  loadFolder(first);
  auto& playback = playbackState->playback();
  playback.addAll_n(appState->fsSource().musicItems());

  // The settings file cannot be rewritten: a folder stands in its place.
  fs::remove(config.configFilepath());
  // A directory at the config path makes saving fail, so the folder change is reported with a
  // snack bar and the queue keeps its one track.
  fs::create_directory(config.configFilepath());
  auto applying = applyMusicFolderAsync((dir / "other").string());
  runUntilDone(applying);
  EXPECT_EQ(snackBars, std::vector<std::string>{lang().Failed_to_load_folder});
  EXPECT_EQ(playback.queue.length(), 1);
  // Removes the (empty) directory so the config path is free again for teardown.
  fs::remove(config.configFilepath());
}

}  // namespace
}  // namespace tw::ui
