// The queue sheet of the narrow playback page: its tabs, taps on its strip,
// dragging it (real pointer events), and what it shows, over a real music
// folder, queue and playback.
#include <gtkmm/button.h>

#include <memory>
#include <string>
#include <vector>

#include "core/async/main_loop.h"
#include "core/texts/lang.h"
#include "input/selection_state.h"
#include "playback/playback.h"
#include "state/app_state.h"
#include "state/playback_state.h"
#include "ui/playback/playback_controls_body.h"
#include "ui/queue/draggable_queue.h"
#include "ui/queue/queue_list.h"
#include "ui/queue/queue_or_lyrics.h"
#include "ui/ui_fixture.h"

namespace tw::ui {
namespace {

using test::UiFixture;

// A pointer event on `widget`'s window at the root point (rootX, rootY).
void sendPointer(Gtk::Widget& widget, GdkEventType type, double rootX, double rootY, guint32 time) {
  // GDK event coordinates are relative to the window, so they are derived by subtracting the
  // window origin from the root point; for example, root (150, 400) with origin (100, 50) gives
  // (50, 350).
  GdkWindow* window = widget.get_window()->gobj();
  int ox = 0, oy = 0;
  gdk_window_get_origin(window, &ox, &oy);
  GdkEvent* e = gdk_event_new(type);
  GdkDevice* pointer =
      gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
  gdk_event_set_device(e, pointer);
  if (type == GDK_MOTION_NOTIFY) {
    // gdk_event_free releases the event's window reference, so one is taken here to keep the
    // widget's window alive after the event is freed.
    e->motion.window = GDK_WINDOW(g_object_ref(window));
    e->motion.time = time;
    e->motion.x = rootX - ox;
    e->motion.y = rootY - oy;
    e->motion.x_root = rootX;
    e->motion.y_root = rootY;
    // Motion carries the button-1 mask, so the receiver sees the button held down during the move.
    e->motion.state = GDK_BUTTON1_MASK;
  } else {
    e->button.window = GDK_WINDOW(g_object_ref(window));
    e->button.time = time;
    e->button.x = rootX - ox;
    e->button.y = rootY - oy;
    e->button.x_root = rootX;
    e->button.y_root = rootY;
    e->button.button = 1;
    // A press reports no button held yet, and the release reports button 1 as still held, as GDK
    // reports the state from before the event.
    e->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
  }
  // The event is dispatched synchronously through GTK's main handler, as if it came from the
  // window system.
  gtk_main_do_event(e);
  gdk_event_free(e);
}

// Presses at (xShare, yShare) of `widget`, moves by dy in steps a second
// apart (no fling) and lets go.
void dragBy(Gtk::Widget& widget, double xShare, double yShare, double dy) {
  int ox = 0, oy = 0;
  widget.get_window()->get_origin(ox, oy);
  Gtk::Allocation a = widget.get_allocation();
  const double x = ox + a.get_width() * xShare;
  const double y = oy + a.get_height() * yShare;
  // A single timestamp is shared by every drag, so event times only ever increase; the 10000 ms
  // jump puts each press far from the previous drag's events.
  static guint32 time = 1000;
  time += 10000;
  sendPointer(widget, GDK_BUTTON_PRESS, x, y, time);
  // The move is made in four equal steps: for dy = -400 the pointer goes to y-100, y-200, y-300
  // and y-400, each 1000 ms after the last.
  for (int step = 1; step <= 4; ++step) {
    time += 1000;
    sendPointer(widget, GDK_MOTION_NOTIFY, x, y + dy * step / 4, time);
  }
  time += 1000;
  sendPointer(widget, GDK_BUTTON_RELEASE, x, y + dy, time);
}

// Truth table for tabTapMove: a closed sheet always opens; an open sheet collapses when the tapped
// tab matches what is showing, and otherwise the tap only switches content, so the move is none.
TEST(SheetTapRulesTest, TabsOpenCollapseOrSwitch) {
  const struct {
    bool open, lyricsShowing, lyricsTab;
    SheetMove move;
  } cases[] = {
      {false, false, false, SheetMove::open},    {false, true, false, SheetMove::open},
      {false, false, true, SheetMove::open},     {false, true, true, SheetMove::open},
      {true, false, false, SheetMove::collapse}, {true, true, true, SheetMove::collapse},
      {true, true, false, SheetMove::none},      {true, false, true, SheetMove::none},
  };
  // The three flags are streamed so that a failing row can be identified.
  for (const auto& c : cases)
    EXPECT_EQ(tabTapMove(c.open, c.lyricsShowing, c.lyricsTab), c.move)
        << c.open << c.lyricsShowing << c.lyricsTab;

  // stripTapMove opens at openness 0.5 and below and collapses above it, so exactly half open
  // still opens.
  const struct {
    double openness;
    SheetMove move;
  } strip[] = {{0, SheetMove::open},
               {0.3, SheetMove::open},
               {0.5, SheetMove::open},
               {0.51, SheetMove::collapse},
               {1, SheetMove::collapse}};
  for (const auto& c : strip) EXPECT_EQ(stripTapMove(c.openness), c.move) << c.openness;
}

class DraggableQueueTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // The fixture library supplies the music page that tracks() reads its items from.
    loadFixtureLibrary();
  }
  void TearDown() override {
    // The queue is emptied and listeners notified before settling, so nothing is left playing when
    // the base teardown runs.
    if (playbackState) {
      playback().load({});
      playbackState->notifyListeners();
    }
    settle();
    UiFixture::TearDown();
  }

  Playback& playback() { return playbackState->playback(); }
  std::vector<std::shared_ptr<MusicItem>> tracks() {
    std::vector<std::shared_ptr<MusicItem>> out;
    // The current page is taken as a music page, and only the entries that are MusicItems are
    // kept.
    auto page = std::dynamic_pointer_cast<MusicPageDescr>(appState->currPage());
    for (const auto& item : page->firstItemlistOrEmpty())
      if (auto track = std::dynamic_pointer_cast<MusicItem>(item)) out.push_back(track);
    return out;
  }
  void play(std::vector<std::shared_ptr<MusicItem>> list, int index) {
    playback().load(std::move(list));
    auto playing = playback().playByIdx_n(index);
    runUntilDone(playing);
    // The helper waits for the play call and then for processing to end, so later steps see a
    // track that has started.
    ASSERT_TRUE(pumpUntil([&] { return !playback().isProcessing(); }));
  }
  // The playback page at 400×800 with its sheet.
  DraggableQueue& showPage() {
    page = Gtk::make_managed<PlaybackControlsBody>(context, [] {});
    page->setScreenSize(400, 800);
    show(*page, 400, 800);
    auto& sheet = page->queueSheet();
    // 68 px is the collapsed height (8.5 % of 800); waiting for it means the first layout is done.
    EXPECT_TRUE(pumpUntil([&] { return sheet.get_allocated_height() == 68; }))
        << sheet.get_allocated_height();
    return sheet;
  }
  bool settled(DraggableQueue& sheet) {
    // The sheet counts as settled once its animation has stopped and its allocation matches
    // sheetHeight() rounded to whole pixels.
    return pumpUntil([&] { return !sheet.isAnimating(); }) && pumpUntil([&] {
             return sheet.get_allocated_height() == int(std::lround(sheet.sheetHeight()));
           });
  }
  // The tw-chosen style class marks the selected tab.
  static bool chosen(Gtk::Widget& w) { return w.get_style_context()->has_class("tw-chosen"); }

  PlaybackControlsBody* page = nullptr;
};

TEST_F(DraggableQueueTest, StartsCollapsedAndIsTheActiveSheet) {
  auto& sheet = showPage();
  EXPECT_EQ(DraggableQueue::active(), &sheet);
  EXPECT_TRUE(sheet.isCollapsed());
  EXPECT_EQ(sheet.collapsedHeight(), 68) << "8.5 % of 800";
  EXPECT_EQ(sheet.openHeight(), 800);
  EXPECT_EQ(page->queueSlot().get_allocated_height(), 68);
  EXPECT_FALSE(appState->isQueueSheetOpen);
  EXPECT_FALSE(sheet.lyricsTab().get_visible()) << "no lyrics plugin";
  EXPECT_TRUE(chosen(sheet.queueTab()));
  EXPECT_FALSE(sheet.content().get_mapped()) << "nothing drawn below the strip";
  EXPECT_FALSE(sheet.content().queueList().isLive());

  // A top inset of 40 lowers the open height to 800 - 40 = 760.
  sheet.setTopInset(40);
  EXPECT_EQ(sheet.openHeight(), 760);
  sheet.open();
  ASSERT_TRUE(settled(sheet));
  EXPECT_EQ(sheet.get_allocated_height(), 760);
  EXPECT_TRUE(appState->isQueueSheetOpen);
  // The queue list becomes live only while the sheet is open; the content fills the open height
  // minus the 68 px strip.
  EXPECT_TRUE(sheet.content().queueList().isLive());
  EXPECT_EQ(sheet.content().get_allocated_height(), 760 - 68);

  // Back closes it through the application state.
  ASSERT_TRUE(appState->closeQueueSheet);
  EXPECT_TRUE(appState->canBack());
  appState->back();
  ASSERT_TRUE(settled(sheet));
  EXPECT_TRUE(sheet.isCollapsed());
  EXPECT_FALSE(appState->isQueueSheetOpen);
}

TEST_F(DraggableQueueTest, TabTapsOpenCollapseAndSwitchBetweenQueueAndLyrics) {
  // The plugin flag is set and listeners notified before the page is built, so the lyrics tab is
  // visible from the start.
  appState->isLyricsPluginLoaded = true;
  appState->notifyListeners();
  auto& sheet = showPage();
  EXPECT_TRUE(sheet.lyricsTab().get_visible());
  // The steps run in order, each starting from the state the previous one left, and state the
  // expected open state and whether lyrics is shown.
  const struct {
    const char* step;
    bool lyricsTab;
    bool open, lyrics;
  } steps[] = {
      {"queue opens", false, true, false},
      {"lyrics switches", true, true, true},
      {"lyrics again collapses", true, false, true},
      {"queue opens on the queue", false, true, false},
      {"queue again collapses", false, false, false},
      {"lyrics opens on the lyrics", true, true, true},
      {"queue switches", false, true, false},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    (s.lyricsTab ? sheet.lyricsTab() : sheet.queueTab()).clicked();
    ASSERT_TRUE(settled(sheet));
    EXPECT_EQ(appState->isQueueSheetOpen, s.open);
    EXPECT_EQ(sheet.isOpen(), s.open);
    EXPECT_EQ(sheet.isCollapsed(), !s.open);
    EXPECT_EQ(appState->isLyricsShown, s.lyrics);
    EXPECT_EQ(chosen(sheet.lyricsTab()), s.lyrics);
    EXPECT_EQ(chosen(sheet.queueTab()), !s.lyrics);
  }
  // Clearing both flags and notifying hides the lyrics tab on the live sheet.
  appState->isLyricsPluginLoaded = false;
  appState->isLyricsShown = false;
  appState->notifyListeners();
  EXPECT_FALSE(sheet.lyricsTab().get_visible());
}

TEST_F(DraggableQueueTest, DraggingTheStripSnapsToAnEndAndATapToggles) {
  auto& sheet = showPage();
  // The range is 800 - 68 = 732 px of travel, and each step's dy is a fraction of it on either
  // side of the halfway snap point.
  const double range = sheet.openHeight() - sheet.collapsedHeight();
  const struct {
    const char* step;
    double dy;  // up is negative
    bool open;
  } steps[] = {
      {"a short pull falls back", -0.3 * range, false},
      {"past half opens", -0.6 * range, true},
      {"a short push stays open", 0.3 * range, true},
      {"past half collapses", 0.7 * range, false},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    // The drag presses at 5 % across and half the height of the strip, away from the tabs.
    dragBy(sheet.strip(), 0.05, 0.5, s.dy);
    ASSERT_TRUE(settled(sheet));
    EXPECT_EQ(sheet.isOpen(), s.open);
    EXPECT_EQ(sheet.isCollapsed(), !s.open);
    EXPECT_EQ(appState->isQueueSheetOpen, s.open);
  }

  // A tap on the strip beside the tabs opens, the next one collapses.
  dragBy(sheet.strip(), 0.05, 0.5, 0);
  ASSERT_TRUE(settled(sheet));
  EXPECT_TRUE(sheet.isOpen());
  dragBy(sheet.strip(), 0.05, 0.5, 0);
  ASSERT_TRUE(settled(sheet));
  EXPECT_TRUE(sheet.isCollapsed());
}

TEST_F(DraggableQueueTest, TheSheetShowsTheQueueAndItsSelectionBar) {
  const auto all = tracks();
  ASSERT_EQ(all.size(), 3u);
  auto& sheet = showPage();
  // Three fixture tracks are queued, yet the collapsed sheet's list still has no rows.
  play(all, 0);
  auto& list = sheet.content().queueList();
  EXPECT_EQ(list.rowCount(), 0) << "a collapsed sheet does not follow the queue";

  sheet.queueTab().clicked();
  ASSERT_TRUE(settled(sheet));
  EXPECT_EQ(sheet.content().shownName(), "queue");
  EXPECT_EQ(list.rowCount(), 3);

  EXPECT_FALSE(sheet.selectionBar().get_visible());
  // A long press selects the row, which shows the selection bar.
  list.longPressRow(1);
  EXPECT_TRUE(sheet.selectionBar().get_visible());
  // The test waits for a real allocation before measuring the bar's position.
  ASSERT_TRUE(pumpUntil([&] { return sheet.selectionBar().get_allocated_height() > 1; }));
  // Floats above the sheet's bottom edge.
  int x = 0, y = 0;
  sheet.selectionBar().translate_coordinates(sheet, 0, 0, x, y);
  // The gap between the bar's bottom and the sheet's bottom must equal kSelectionBarLift.
  EXPECT_EQ(sheet.get_allocated_height() - (y + sheet.selectionBar().get_allocated_height()),
            DraggableQueue::kSelectionBarLift);
  selection->unselectAll();
  EXPECT_FALSE(sheet.selectionBar().get_visible());
}

TEST_F(DraggableQueueTest, SwipingAwayTheLastEntryCollapsesTheSheet) {
  const auto all = tracks();
  auto& sheet = showPage();
  play({all[0], all[1]}, 0);
  sheet.queueTab().clicked();
  ASSERT_TRUE(settled(sheet));
  auto& list = sheet.content().queueList();
  ASSERT_EQ(list.rowCount(), 2);

  // Swiping row 0 removes the track that is playing.
  list.swipeRow(0);
  ASSERT_TRUE(pumpUntil([&] { return list.rowCount() == 1; }));
  // Removing the current track starts the next one; while it starts, removing
  // that one is refused by design, so wait as a user would see it play.
  ASSERT_TRUE(pumpUntil([&] { return !playback().isProcessing(); }));
  settle();
  EXPECT_TRUE(sheet.isOpen()) << "one entry is left";

  list.swipeRow(0);
  // The second swipe empties the queue, and an empty queue collapses the sheet and clears
  // isQueueSheetOpen.
  ASSERT_TRUE(pumpUntil([&] { return playback().queue.isEmpty(); }));
  ASSERT_TRUE(settled(sheet));
  EXPECT_TRUE(sheet.isCollapsed());
  EXPECT_FALSE(appState->isQueueSheetOpen);
}

}  // namespace
}  // namespace tw::ui
