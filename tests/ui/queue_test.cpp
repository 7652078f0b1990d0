// The queue list (taps, swipes, reordering, the autoplay row), the
// queue-or-lyrics switch and the playlist editor over a real music folder,
// the real queue and playback, and real playlist files.
#include <atkmm/object.h>
#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/texts/lang.h"
#include "input/bindings_handler.h"
#include "input/focus/focus_manager_state.h"
#include "input/keyboard_handler.h"
#include "input/selection_state.h"
#include "library/fs_source/fs_source.h"
#include "library/playlists/playlist_handler.h"
#include "playback/lyrics/lyrics_provider.h"
#include "playback/playback.h"
#include "state/app_state.h"
#include "state/playback_state.h"
#include "support/captured_output.h"
#include "support/music_fixtures.h"
#include "ui/actions/dialog_funcs_impl.h"
#include "ui/actions/tap_handlers.h"
#include "ui/inputs/text_input.h"
#include "ui/lyrics/lyrics_view.h"
#include "ui/queue/autoplay_tile.h"
#include "ui/queue/modify_playlist.h"
#include "ui/queue/queue_list.h"
#include "ui/queue/queue_or_lyrics.h"
#include "ui/ui_fixture.h"

namespace tw::ui {
namespace {

namespace fs = std::filesystem;
using test::UiFixture;

// A pointer event on the rows' window of `list` at (x, y) in its rows'
// coordinates.
void sendRowsPointer(TrackRowsView& list, GdkEventType type, double x, double y, guint32 time) {
  // Events go to the tree view's bin window, which holds the rows, so x and y are row coordinates.
  // The root coordinates add that window's screen origin.
  auto bin = list.treeView().get_bin_window();
  GdkWindow* window = bin->gobj();
  int ox = 0, oy = 0;
  gdk_window_get_origin(window, &ox, &oy);
  GdkEvent* e = gdk_event_new(type);
  // Gives the event the default seat's pointer as its device.
  gdk_event_set_device(
      e, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
  if (type == GDK_MOTION_NOTIFY) {
    // gdk_event_free drops a reference on the event's window, so one is taken here.
    e->motion.window = GDK_WINDOW(g_object_ref(window));
    e->motion.time = time;
    e->motion.x = x;
    e->motion.y = y;
    e->motion.x_root = ox + x;
    e->motion.y_root = oy + y;
    // Motion carries button 1 as held, as in a drag.
    e->motion.state = GDK_BUTTON1_MASK;
  } else {
    e->button.window = GDK_WINDOW(g_object_ref(window));
    e->button.time = time;
    e->button.x = x;
    e->button.y = y;
    e->button.x_root = ox + x;
    e->button.y_root = oy + y;
    e->button.button = 1;
    // The press has no button in its state; the release reports button 1, which was down before
    // it.
    e->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
  }
  // Dispatches at once, so the list has handled the event when this returns.
  gtk_main_do_event(e);
  gdk_event_free(e);
}

// Until the view has laid out its rows (it does so when it draws), no
// point is over a row.
bool rowsLaidOut(TrackRowsView& list) {
  // The last row counts the autoplay footer when shown: 3 entries plus the footer give last = 3.
  const int last = list.rowCount() + (list.hasFooterRow() ? 1 : 0) - 1;
  // Laid out once a point 10 px in, at the middle of the last row after scrolling, falls on that
  // row. An empty list counts as laid out at once.
  return iterateMainLoopUntil([&] {
    Gtk::TreeModel::Path path;
    Gtk::TreeViewColumn* column = nullptr;
    int cx = 0, cy = 0;
    return last < 0 || (list.treeView().get_path_at_pos(
                            10, int((last + 0.5) * list.rowHeight() - list.scrollOffset()), path,
                            column, cx, cy) &&
                        !path.empty() && path[0] == last);
  });
}

// Drags row `row` of `list` from a third of its width by (dx, dy).
// `swipingAtRelease`: whether a list reported a swipe just before the release.
void swipe(TrackRowsView& list, int row, double dx, double dy, bool* swipingAtRelease = nullptr) {
  ASSERT_TRUE(rowsLaidOut(list));
  // The press starts a third of the way across, at the middle of the row.
  const double x = list.treeView().get_allocated_width() / 3.0;
  const double y = (row + 0.5) * list.rowHeight() - list.scrollOffset();
  // Each swipe starts 10 s of event time after the previous one, so times keep rising across calls
  // and tests.
  static guint32 time = 1000;
  time += 10000;
  sendRowsPointer(list, GDK_BUTTON_PRESS, x, y, time);
  // Four moves 50 ms apart reach the full offset at step 4: dx = 200 gives 50, 100, 150 and 200.
  for (int step = 1; step <= 4; ++step)
    sendRowsPointer(list, GDK_MOTION_NOTIFY, x + dx * step / 4, y + dy * step / 4, time += 50);
  // Read after the last move and before the release, while a swipe would still be under way.
  if (swipingAtRelease) *swipingAtRelease = TrackRowsView::isAnySwiping();
  sendRowsPointer(list, GDK_BUTTON_RELEASE, x + dx, y + dy, time += 50);
}

class QueueTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // A music folder with the fixture tracks; tests expect 3 on the opened page.
    musicDir = loadFixtureLibrary();
    connectSourceDialogs(appState->fsSource());
  }
  void TearDown() override {
    closeActions();
    // Empties the queue and tells listeners, so the views see no entries before the fixture goes.
    if (playbackState) {
      playback().load({});
      playbackState->notifyListeners();
    }
    settle();
    UiFixture::TearDown();
  }

  Playback& playback() { return playbackState->playback(); }
  std::shared_ptr<MusicPageDescr> page() {
    return std::dynamic_pointer_cast<MusicPageDescr>(appState->currPage());
  }
  std::vector<std::shared_ptr<MusicItem>> tracks() {
    std::vector<std::shared_ptr<MusicItem>> out;
    for (const auto& item : page()->firstItemlistOrEmpty())
      if (auto track = std::dynamic_pointer_cast<MusicItem>(item)) out.push_back(track);
    return out;
  }
  // Loads `list` and plays entry `index`, as a tap on a page row does.
  void play(std::vector<std::shared_ptr<MusicItem>> list, int index) {
    playback().load(std::move(list));
    appState->invalidateQueueScrollOffset();
    // Waits for the play call, then for playback to stop processing.
    auto playing = playback().playByIdx_n(index);
    runUntilDone(playing);
    ASSERT_TRUE(pumpUntil([&] { return !playback().isProcessing(); }));
  }
  bool marked(QueueList& list, int row) {
    const auto markup = list.rowMarkup(row, *playback().queue.items().at(row));
    return markup.find("\u25B6") != std::string::npos;
  }
  // Every marked row; with one current entry, the tests expect exactly one.
  std::vector<int> markedRows(QueueList& list) {
    std::vector<int> rows;
    for (int i = 0; i < list.rowCount(); ++i)
      if (marked(list, i)) rows.push_back(i);
    return rows;
  }

  // What the player logged so far in this test.
  std::string logged() {
    // endCapture returns what was printed since capture began. Appending it and starting again
    // makes each call return everything logged so far in the test.
    log += test::endCapture();
    test::beginCapture();
    return log;
  }

  fs::path musicDir;
  std::string log;
};

TEST_F(QueueTest, RowsAndCurrentMarkFollowTheQueue) {
  auto* view = Gtk::make_managed<QueueOrLyrics>(context);
  show(*view, 400, 500);
  auto& list = view->queueList();
  // With no queue the view shows its "empty" page.
  EXPECT_EQ(view->shownName(), "empty");
  EXPECT_EQ(list.rowCount(), 0);

  const auto all = tracks();
  ASSERT_EQ(all.size(), 3u);
  play(all, 0);
  EXPECT_EQ(view->shownName(), "queue");
  EXPECT_EQ(list.rowCount(), 3);
  EXPECT_EQ(markedRows(list), std::vector<int>{0});

  // Moving to the next entry moves the mark to row 1.
  auto next = playback().playNext();
  runUntilDone(next);
  ASSERT_TRUE(pumpUntil([&] { return !playback().isProcessing(); }));
  EXPECT_EQ(markedRows(list), std::vector<int>{1});

  // Removing the playing entry starts the one that took its place.
  list.removeRow(1);
  ASSERT_TRUE(pumpUntil([&] { return list.rowCount() == 2; }));
  ASSERT_TRUE(pumpUntil([&] { return !playback().isProcessing(); }));
  EXPECT_EQ(playback().getCurrentMusicItem(), all[2]);
  EXPECT_EQ(markedRows(list), std::vector<int>{1});

  // Waits for the queue to empty and the view to switch back to "empty".
  playback().clearQueue_n();
  list.removeRow(0);
  ASSERT_TRUE(pumpUntil([&] { return playback().queue.isEmpty(); }));
  ASSERT_TRUE(pumpUntil([&] { return view->shownName() == "empty"; }));
  EXPECT_EQ(list.rowCount(), 0);
}

TEST_F(QueueTest, LyricsReplaceTheQueueOnlyWhenLoadedAndChosen) {
  auto* view = Gtk::make_managed<QueueOrLyrics>(context);
  show(*view, 400, 500);
  play(tracks(), 0);
  // Each of the first three cases lacks one condition and keeps the queue; only all three together
  // show the lyrics.
  const struct {
    bool withView, loaded, chosen;
    const char* shown;
  } cases[] = {
      {false, true, true, "queue"},
      {true, false, true, "queue"},
      {true, true, false, "queue"},
      {true, true, true, "lyrics"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    // A managed label stands in as the lyrics widget, or nullptr for none.
    view->setLyricsView(c.withView ? Gtk::make_managed<Gtk::Label>("lyrics") : nullptr);
    appState->isLyricsPluginLoaded = c.loaded;
    appState->isLyricsShown = c.chosen;
    appState->notifyListeners();
    EXPECT_EQ(view->shownName(), c.shown);
  }
  view->setLyricsView(nullptr);

  // With the plugin's provider the view is made when lyrics are chosen.
  struct NoLyrics : LyricsProvider {
    // A provider that finds no lyrics; it lets the view build its own LyricsView.
    Task<std::optional<LyricsObj>> getLyricsAsync(std::shared_ptr<MusicItem>) override {
      co_return std::nullopt;
    }
  } provider;
  // The plugin is still loaded and lyrics still chosen from the last case, so setting a provider
  // shows lyrics.
  appState->lyricsProvider = &provider;
  appState->notifyListeners();
  ASSERT_EQ(view->shownName(), "lyrics");
  EXPECT_TRUE(dynamic_cast<LyricsView*>(view->get_visible_child()));
  appState->isLyricsShown = false;
  appState->notifyListeners();
  EXPECT_EQ(view->shownName(), "queue");

  // Resets the shared app state, so TearDown and later tests see no lyrics.
  appState->isLyricsPluginLoaded = false;
  appState->lyricsProvider = nullptr;
  view->setLyricsView(nullptr);
  settle();
}

TEST_F(QueueTest, TapsPlayOrToggleTheSelection) {
  auto* list = Gtk::make_managed<QueueList>(context);
  show(*list, 400, 500);
  const auto all = tracks();
  play(all, 0);

  // With no selection, a tap plays the tapped entry.
  list->tapRow(2);
  ASSERT_TRUE(pumpUntil([&] { return playback().queue.currentIdx() == 2; }));
  ASSERT_TRUE(pumpUntil([&] { return !playback().isProcessing(); }));
  // The list's selection set is the one the selection state keeps for the queue.
  EXPECT_EQ(selection->queueSet().get(), list->selectionSet());

  // With a selection taps and long presses toggle rows; nothing plays and
  // rows cannot be removed.
  list->longPressRow(0);
  EXPECT_EQ(selection->count(), 1);
  list->tapRow(1);
  EXPECT_EQ(selection->count(), 2);
  EXPECT_TRUE(list->selectionSet()->contains({1, all[1]}));
  // Ignored while rows are selected; the tap after it unselects row 1, leaving one row selected.
  list->removeRow(1);
  list->tapRow(1);
  settle();
  EXPECT_EQ(selection->count(), 1);
  EXPECT_EQ(playback().queue.length(), 3);
  // Nothing played while selecting, so entry 2 stays current.
  EXPECT_EQ(playback().queue.currentIdx(), 2);
  selection->unselectAll();
}

TEST(SwipeRuleTest, MostlySidewaysPastTheShareOfTheWidth) {
  const struct {
    double dx, dy, width;
    bool removes;
  } cases[] = {
      {140, 0, 400, true},    {-140, 0, 400, true}, {139, 0, 400, false}, {200, 150, 400, true},
      {200, 210, 400, false}, {0, 300, 400, false}, {10, 0, 0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TrackRowsView::isSwipeRemoval(c.dx, c.dy, c.width), c.removes)
        << c.dx << "," << c.dy << " of " << c.width;
}

TEST_F(QueueTest, SwipingARowSidewaysRemovesIt) {
  auto* list = Gtk::make_managed<QueueList>(context);
  int closed = 0;
  // Counts calls made when the last entry is swiped away.
  list->setOnLastSwipedAway([&] { ++closed; });
  show(*list, 400, 500);
  const auto all = tracks();
  // all[0] is queued twice, so the removal shows which row goes, not which track.
  play({all[0], all[1], all[2], all[0]}, 0);
  ASSERT_EQ(list->rowCount(), 4);
  const double width = list->treeView().get_allocated_width();

  // Too short or mostly vertical: nothing goes.
  bool swiping = true;
  // 20% of the width is too short.
  swipe(*list, 3, 0.2 * width, 0);
  // Half the width sideways, but 60% downward, is mostly vertical, so no swipe is reported even
  // before the release.
  swipe(*list, 3, 0.5 * width, 0.6 * width, &swiping);
  settle();
  EXPECT_EQ(playback().queue.length(), 4);
  EXPECT_FALSE(swiping);

  // While a row is swiped the drawers around the list leave the drag alone.
  swipe(*list, 3, 0.5 * width, 0, &swiping);
  EXPECT_TRUE(swiping);
  EXPECT_FALSE(TrackRowsView::isAnySwiping());
  ASSERT_TRUE(pumpUntil([&] { return list->rowCount() == 3; }));
  // Row 3, the second all[0], went; the first one stays.
  EXPECT_EQ(playback().queue.items(), all);
  // A leftward swipe removes too; the current entry stays at 0.
  swipe(*list, 1, -0.5 * width, 0);
  ASSERT_TRUE(pumpUntil([&] { return list->rowCount() == 2; }));
  EXPECT_EQ(playback().queue.items(), (PlaybackQueue::Items{all[0], all[2]}));
  EXPECT_EQ(playback().queue.currentIdx(), 0);

  // While rows are selected they cannot be swiped.
  list->longPressRow(1);
  ASSERT_EQ(selection->count(), 1);
  // A swipe by pointer and swipeRow are both ignored while a row is selected.
  swipe(*list, 0, 0.5 * width, 0);
  list->swipeRow(0);
  settle();
  EXPECT_EQ(playback().queue.length(), 2);
  selection->unselectAll();

  // Swiping the playing entry starts the one that took its place.
  swipe(*list, 0, 0.5 * width, 0);
  ASSERT_TRUE(pumpUntil([&] { return list->rowCount() == 1; }));
  ASSERT_TRUE(pumpUntil([&] { return !playback().isProcessing(); }));
  EXPECT_EQ(playback().getCurrentMusicItem(), all[2]);
  EXPECT_EQ(playback().queue.currentIdx(), 0);
  EXPECT_EQ(markedRows(*list), std::vector<int>{0});
  // One entry is left, so the screen stays open.
  EXPECT_EQ(closed, 0);

  // The last one closes the screen around the list.
  swipe(*list, 0, 0.5 * width, 0);
  ASSERT_TRUE(pumpUntil([&] { return playback().queue.isEmpty(); }));
  EXPECT_EQ(closed, 1);
}

TEST_F(QueueTest, TheAutoplayRowAppearsOnceASourceRegistersAndPicksFromItsMenu) {
  auto* list = Gtk::make_managed<QueueList>(context);
  show(*list, 400, 500);
  play(tracks(), 0);
  auto& tile = list->autoplayTile();
  auto& sources = appState->autoplaySources();
  // With only the Off entry registered, no footer row is shown.
  EXPECT_FALSE(list->hasFooterRow()) << "only the Off entry";
  EXPECT_FALSE(tile.shown());

  sources.add_n("radio", "Radio");
  EXPECT_TRUE(list->hasFooterRow());
  // The footer row is not counted in rowCount.
  EXPECT_EQ(list->rowCount(), 3) << "the row is not an entry";
  EXPECT_EQ(tile.text(), lang().Autoplay + ": Radio") << "the first source is chosen";
  EXPECT_STREQ(tile.iconName(), AutoplayTile::kIconOn);
  EXPECT_NE(tile.icon(), nullptr);
  // A second source; the chosen one stays Radio.
  sources.add_n("mix", "Mix");

  // A click on the row, below the entries, opens the menu of every entry.
  ASSERT_TRUE(rowsLaidOut(*list));
  // 3.5 row heights is the middle of the footer, just below the three entries.
  const double y = 3.5 * QueueList::kRowHeight - list->scrollOffset();
  sendRowsPointer(*list, GDK_BUTTON_PRESS, 100, y, 1);
  sendRowsPointer(*list, GDK_BUTTON_RELEASE, 100, y, 2);
  ASSERT_TRUE(tile.isMenuOpen());
  // The menu lists Off, Radio and Mix, and the chosen one carries tw-chosen.
  ASSERT_EQ(tile.menuRows().size(), 3u);
  EXPECT_EQ(tile.menuRows()[0]->get_accessible()->get_name(), lang().Off);
  EXPECT_TRUE(tile.menuRows()[1]->get_style_context()->has_class("tw-chosen"));
  EXPECT_EQ(playback().queue.currentIdx(), 0) << "the row plays nothing";

  // Picking an entry closes the menu and shows the new source.
  tile.menuRows()[2]->clicked();
  EXPECT_FALSE(tile.isMenuOpen());
  EXPECT_EQ(sources.currentSourceId(), "mix");
  EXPECT_EQ(tile.text(), lang().Autoplay + ": Mix");

  // Choosing Off switches the tile to the off icon.
  tile.openMenu();
  tile.menuRows()[0]->clicked();
  EXPECT_EQ(sources.currentSourceId(), AutoplaySources::kOff);
  EXPECT_EQ(tile.text(), lang().Autoplay + ": " + lang().Off);
  EXPECT_STREQ(tile.iconName(), AutoplayTile::kIconOff);

  // With its sources removed, only Off is left, and the footer row goes.
  sources.remove_n("radio");
  sources.remove_n("mix");
  EXPECT_FALSE(list->hasFooterRow());
  EXPECT_EQ(list->rowCount(), 3);
}

TEST_F(QueueTest, DroppingAHandleMovesTheEntryAndKeepsTheCurrentOne) {
  auto* list = Gtk::make_managed<QueueList>(context);
  show(*list, 400, 500);
  const auto all = tracks();
  play(all, 0);
  // Any change to the queue raises this counter.
  const int counter = playback().queue.changeCounter();

  // Onto itself: nothing moves.
  list->dropRow(0, 0);
  list->dropRow(0, 1);
  EXPECT_EQ(playback().queue.changeCounter(), counter);

  // Row 0 goes to the end, and the current entry follows it to index 2.
  list->dropRow(0, 3);
  EXPECT_EQ(playback().queue.items(), (PlaybackQueue::Items{all[1], all[2], all[0]}));
  EXPECT_EQ(playback().queue.currentIdx(), 2);
  EXPECT_EQ(markedRows(*list), std::vector<int>{2});
  // Row 2 dropped before row 0 restores the first order.
  list->dropRow(2, 0);
  EXPECT_EQ(playback().queue.items(), all);
  EXPECT_EQ(markedRows(*list), std::vector<int>{0});
}

// While a row is dragged by its handle a line in the primary colour shows
// where it will land; it goes when the row is dropped there.
TEST_F(QueueTest, DraggingAHandleShowsWhereTheRowWillLand) {
  auto* list = Gtk::make_managed<QueueList>(context);
  show(*list, 400, 500);
  const auto all = tracks();
  play(all, 0);
  ASSERT_TRUE(rowsLaidOut(*list));
  // The handle is the view's last column; the press lands in its middle.
  auto* handle = list->treeView().get_columns().back();
  const double x = handle->get_x_offset() + handle->get_width() / 2.0;
  const double h = list->rowHeight();
  guint32 time = 900000;
  sendRowsPointer(*list, GDK_BUTTON_PRESS, x, 0.5 * h, time);
  // The lower half of the second row: the row goes after it.
  sendRowsPointer(*list, GDK_MOTION_NOTIFY, x, 1.5 * h + 4, time += 50);
  settle();
  ASSERT_EQ(list->dropIndicator(), std::optional<int>(2));
  int wx = 0, wy = 0;
  // The line's y in row coordinates is translated into the window to read a pixel.
  ASSERT_TRUE(list->treeView().translate_coordinates(*window, 0, list->dropLineY(), wx, wy));
  // Only the low 24 bits, the RGB part, of the theme's primary colour are compared.
  const std::uint32_t primary = theme->palette().primary & 0xFFFFFF;
  std::uint32_t seen = 0;
  // Reads one pixel 120 px in and 1 px below the line, and retries until drawing has caught up.
  // The bytes are taken as R, G, B.
  EXPECT_TRUE(pumpUntil([&] {
    GdkPixbuf* shot =
        gdk_pixbuf_get_from_window(window->get_window()->gobj(), wx + 120, wy + 1, 1, 1);
    if (!shot) return false;
    const guint8* p = gdk_pixbuf_get_pixels(shot);
    seen = (p[0] << 16) | (p[1] << 8) | p[2];
    g_object_unref(shot);
    return seen == primary;
  })) << "no drop line: the pixel is "
      << std::hex << seen;
  // The release clears the indicator and moves row 0 after row 1.
  sendRowsPointer(*list, GDK_BUTTON_RELEASE, x, 1.5 * h + 4, time += 50);
  EXPECT_FALSE(list->dropIndicator());
  EXPECT_EQ(playback().queue.items(), (PlaybackQueue::Items{all[1], all[0], all[2]}));
}

TEST_F(QueueTest, OpensAtTheCurrentEntryAndReturnsToItAfterScrolling) {
  const auto all = tracks();
  std::vector<std::shared_ptr<MusicItem>> many;
  // 18 entries, six runs of the 3 tracks; a 300 px window cannot show them all, so the list
  // scrolls.
  for (int i = 0; i < 6; ++i) many.insert(many.end(), all.begin(), all.end());
  play(many, 5);

  auto* list = Gtk::make_managed<QueueList>(context);
  // A short delay, so the return to the current entry happens within the wait.
  list->setReturnDelay(std::chrono::milliseconds(100));
  show(*list, 400, 300);
  const double current = 5.0 * QueueList::kRowHeight;
  // The list opens with the current entry, index 5, at the top: 5 row heights.
  ASSERT_TRUE(pumpUntil([&] { return list->scrollOffset() == current; })) << list->scrollOffset();
  EXPECT_NE(logged().find("First queue init"), std::string::npos);

  list->get_vadjustment()->set_value(10);  // the user scrolls
  // A scroll by the user is stored in the app state and starts the return timer.
  ASSERT_TRUE(pumpUntil([&] { return appState->queueScrollOffset == 10; }));
  EXPECT_TRUE(list->isReturnPending());
  ASSERT_TRUE(pumpUntil([&] { return list->scrollOffset() == current; })) << list->scrollOffset();
  EXPECT_NE(logged().find("Put scroll on current mi"), std::string::npos);

  // A rebuilt list opens where the user left it.
  overlay->remove();
  delete list;
  // A stored offset of 2 rows is where the next list opens, instead of at the current entry.
  appState->queueScrollOffset = 2.0 * QueueList::kRowHeight;
  auto* again = Gtk::make_managed<QueueList>(context);
  show(*again, 400, 300);
  ASSERT_TRUE(pumpUntil([&] { return again->scrollOffset() == 2.0 * QueueList::kRowHeight; }))
      << again->scrollOffset();
}

TEST_F(QueueTest, FocusHighlightFollowsTheQueuePane) {
  KeyboardHandler keyboard;
  BindingsHandler bindings(config.keyMappingsFilepath(), keyboard);
  // A real focus manager over the key bindings file; the list reads it through context.focus.
  FocusManagerState focus(*appState, playback(), bindings, config);
  focus.init({});
  context.focus = &focus;
  play(tracks(), 0);
  {
    auto* list = Gtk::make_managed<QueueList>(context);
    show(*list, 400, 500);
    auto& nav = focus.queueNavState->listNav;
    // Focus index 1 is set on the queue's navigation state, which is not yet current.
    nav.focusIdx = 1;
    focus.update();
    EXPECT_EQ(list->focusIndex(), -1) << "the queue pane is not current";

    // With the queue pane current, the list shows its focus index.
    focus._swapState(*focus.queueNavState);
    focus.update();
    EXPECT_EQ(list->focusIndex(), 1);
    ASSERT_TRUE(nav.scrollPropsGetter);
    // The pane gives the focus manager the list's row height and a viewport height for scrolling.
    auto scroller = nav.scrollPropsGetter();
    ASSERT_TRUE(scroller);
    EXPECT_EQ(scroller->props.itemHeight, QueueList::kRowHeight);
    EXPECT_GT(scroller->props.viewportHeight, 0);

    // Another pane taking the focus clears the list's highlight.
    focus._swapState(*focus.bodyNavState);
    focus.update();
    EXPECT_EQ(list->focusIndex(), -1);
    overlay->remove();
    delete list;
  }
  // Freeing the list leaves no active queue list.
  EXPECT_EQ(QueueList::active(), nullptr);
  // focus is a local that ends with this test, so the context drops it.
  context.focus = nullptr;
}

TEST(PlaylistNameTest, AcceptsLettersOfAnyScriptDigitsAndSeparators) {
  const struct {
    const char* name;
    bool valid;
  } cases[] = {
      {"Road trip", true},  {"rock_2-1", true}, {"Плейлист", true}, {"日本の歌", true},
      {"Ärger über", true}, {"", false},        {"a/b", false},     {"a.b", false},
      {"tab\there", false}, {"line\n", false},  {"x!", false},      {"\xff\xfe", false},
      {"١٢٣", false},  // non-ASCII digits are not word characters
  };
  for (const auto& c : cases) EXPECT_EQ(isValidPlaylistName(c.name), c.valid) << c.name;
}

class ModifyPlaylistTest : public QueueTest {
 protected:
  // Opens the playlist "Road" with all tracks, then its editor, as the
  // playlist page's menu does.
  void openEditor() {
    auto& source = appState->fsSource();
    // Saves "Road" from the page's 3 tracks; the editor opens on that file.
    ASSERT_TRUE(source.playlistHandler().savePlaylistFromTracklist("Road", tracks()));
    const auto tabs = source.getTabs();
    // The Playlists tab is found by its title.
    auto tab =
        std::find_if(tabs.begin(), tabs.end(), [](auto& t) { return t.title == lang().Playlists; });
    ASSERT_NE(tab, tabs.end());
    auto choosing = appState->chooseTabAsync(int(tab - tabs.begin()));
    runUntilDone(choosing);
    std::shared_ptr<GroupItem> road;
    for (const auto& item : page()->firstItemlistOrEmpty())
      if (item->title() == "Road") road = std::dynamic_pointer_cast<GroupItem>(item);
    ASSERT_NE(road, nullptr);
    auto opening = appState->chooseGroupAsync(road);
    runUntilDone(opening);
    // Builds the row actions for the Road group at index 0; the editor comes from the Modify
    // playlist action.
    auto building = source.buildActionsAsync(IndexedItem{0, road}, -1);
    auto actions = runUntilDone(building);
    auto modify = std::find_if(actions.begin(), actions.end(),
                               [](auto& a) { return a.text == lang().Modify_playlist; });
    ASSERT_NE(modify, actions.end());
    auto dialogs = getDialogFuncs();
    auto tapping = modify->onTap(*dialogs);
    runUntilDone(tapping);
    // Tapping the action turns the current page into the editor.
    ASSERT_TRUE(page()->isModifyPlaylist);
  }
  fs::path m3u(const std::string& name) {
    // Playlists are stored as name.m3u in the handler's playlist folder.
    return fs::path(appState->fsSource().playlistHandler().fsPlaylist().dir()) / (name + ".m3u");
  }
};

TEST_F(ModifyPlaylistTest, SaveRenamesAndReordersThePlaylistFile) {
  openEditor();
  auto editorPage = page();
  const auto before = tracks();
  auto* editor = Gtk::make_managed<ModifyPlaylist>(context, editorPage);
  show(*editor, 500, 500);
  ASSERT_NE(editor->nameInput(), nullptr);
  EXPECT_EQ(editor->nameInput()->text(), "Road");
  EXPECT_EQ(editor->trackRows().rowCount(), 3);

  // Moving the first down to the end and removing the new first.
  editor->moveTrack(0, 3);
  EXPECT_EQ(editor->playlist().items,
            (std::vector<std::shared_ptr<MusicItem>>{before[1], before[2], before[0]}));
  EXPECT_EQ(editorPage->firstItemlistOrEmpty().size(), 3u);
  EXPECT_EQ(editorPage->firstItemlistOrEmpty().front(), before[1]);
  // Removes before[1], which is now first.
  editor->removeTrack(0);
  EXPECT_EQ(editor->trackRows().rowCount(), 2);

  // An invalid name shows the error and saves nothing.
  editor->nameInput()->entry().set_text("Road/trip");
  EXPECT_FALSE(editor->isNameValid());
  EXPECT_TRUE(editor->errorLabel().get_visible());
  editor->saveButton().clicked();
  settle();
  EXPECT_TRUE(fs::exists(m3u("Road")));
  EXPECT_TRUE(page()->isModifyPlaylist);

  // A valid name hides the error, and the page title follows at once.
  editor->nameInput()->entry().set_text("Поездка");
  EXPECT_TRUE(editor->isNameValid());
  EXPECT_FALSE(editor->errorLabel().get_visible());
  EXPECT_EQ(editorPage->wrapper->title, "Поездка");
  // Saving writes the renamed file, deletes the old one and leaves the editor.
  editor->saveButton().clicked();
  ASSERT_TRUE(pumpUntil([&] { return fs::exists(m3u("Поездка")); }));
  EXPECT_FALSE(fs::exists(m3u("Road")));
  EXPECT_FALSE(page()->isModifyPlaylist) << "saving goes back to the playlist";
  // The kept tracks in their new order; the removed one is gone.
  const auto& files = appState->fsSource().playlistHandler().fsPlaylist();
  const auto written = test::readFile(m3u("Поездка"));
  // recordOf gives the text the playlist writes for a track; its position in the file shows the
  // saved order.
  const auto first = written.find(files.recordOf(*before[2]));
  const auto second = written.find(files.recordOf(*before[0]));
  EXPECT_NE(first, std::string::npos) << written;
  EXPECT_NE(second, std::string::npos) << written;
  EXPECT_LT(first, second) << written;
  EXPECT_EQ(written.find(files.recordOf(*before[1])), std::string::npos) << written;
}

TEST_F(ModifyPlaylistTest, TheFavouritesNameCannotBeEdited) {
  // A favourites page built by hand, titled with kFavourites.
  auto favourites = std::make_shared<MusicPageDescr>(lang().Modify_playlist);
  favourites->wrapper = PageHeaderDescr{.title = FsPlaylist::kFavourites};
  std::vector<std::shared_ptr<Item>> items;
  for (const auto& track : tracks()) items.push_back(track);
  favourites->setFirstItemlist(items);
  auto* editor = Gtk::make_managed<ModifyPlaylist>(context, favourites);
  show(*editor, 500, 500);
  EXPECT_TRUE(editor->isFavourites());
  // Favourites have no name field, their name always counts as valid, and their title stays
  // kFavourites.
  EXPECT_EQ(editor->nameInput(), nullptr);
  EXPECT_TRUE(editor->isNameValid());
  EXPECT_EQ(editor->playlist().title, FsPlaylist::kFavourites);
  EXPECT_EQ(editor->trackRows().rowCount(), 3);
}

}  // namespace
}  // namespace tw::ui
