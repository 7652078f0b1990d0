// The item-actions menus (dialog, bottom sheet, context menu) and the dialog
// operations handed to actions, over real widgets in a shown window.
#include <atkmm/object.h>
#include <gdk/gdkkeysyms.h>
#include <gtkmm/button.h>
#include <gtkmm/dialog.h>
#include <gtkmm/entry.h>
#include <gtkmm/overlay.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/async/main_loop.h"
#include "core/model/dialog_funcs.h"
#include "core/texts/lang.h"
#include "input/selection_state.h"
#include "library/cache/thumbnail_cache.h"
#include "library/fs_source/fs_source.h"
#include "state/app_state.h"
#include "state/playback_state.h"
#include "support/music_fixtures.h"
#include "ui/actions/dialog_funcs_impl.h"
#include "ui/actions/item_actions.h"
#include "ui/actions/tap_handlers.h"
#include "ui/queue/add_to_playlist_dialog.h"
#include "ui/theme/theme_css.h"
#include "ui/ui_fixture.h"

namespace tw::ui {
namespace {

namespace fs = std::filesystem;
using test::UiFixture;

using test::buttonLabelled;
using test::walk;

// The shown modal dialog, if there is one.
Gtk::Dialog* shownDialog() {
  // Returns the first visible Gtk::Dialog among all toplevel windows, in the order GTK lists them.
  for (auto* window : Gtk::Window::list_toplevels())
    if (auto* dialog = dynamic_cast<Gtk::Dialog*>(window); dialog && dialog->get_visible())
      return dialog;
  return nullptr;
}

std::vector<std::string> namesOf(const std::vector<Gtk::Button*>& rows) {
  std::vector<std::string> names;
  // Each row's accessible name is its action's text.
  for (auto* row : rows) names.push_back(row->get_accessible()->get_name());
  return names;
}

bool isFocusedRow(Gtk::Button* row) {
  // The keyboard highlight is the tw-focused CSS class, checked apart from GTK's own focus.
  return row->get_style_context()->has_class("tw-focused");
}

// A press and release of the primary button at window coordinates.
void clickInWindow(Gtk::Window& window, int x, int y) {
  // The coordinates are relative to the window's own GdkWindow, with no translation here.
  GdkWindow* gdkWindow = window.get_window()->gobj();
  ASSERT_TRUE(gdk_test_simulate_button(gdkWindow, x, y, 1, GdkModifierType(0), GDK_BUTTON_PRESS));
  ASSERT_TRUE(gdk_test_simulate_button(gdkWindow, x, y, 1, GdkModifierType(0), GDK_BUTTON_RELEASE));
}

class ItemActionsTest : public UiFixture {
 protected:
  // Shows a focusable button as the page in a 1024×600 window, giving menus room and focus
  // somewhere to return to.
  void SetUp() override {
    UiFixture::SetUp();
    page = Gtk::make_managed<Gtk::Button>("page");
    show(*page, 1024, 600);
  }
  void TearDown() override {
    // Closes any leftover menu or add-to-playlist dialog and settles, so their widgets are gone
    // before the fixture tears the window down.
    closeActionsMenu("test end");
    AddToPlaylistDialog::close();
    settle();
    UiFixture::TearDown();
  }

  // Actions named by `texts` that only count their runs.
  std::vector<ItemAction> countingActions(const std::vector<std::string>& texts) {
    // Each action only appends its text to ran and finishes at once. Each captures `this`, so the
    // menu must not outlive the fixture.
    std::vector<ItemAction> actions;
    for (const auto& text : texts)
      actions.push_back({text, [this, text](DialogFuncs&) -> Task<void> {
                           ran.push_back(text);
                           co_return;
                         }});
    return actions;
  }

  // Opens `count` actions named "Action 0", "Action 1" and so on; each onExit bumps exits. x and y
  // are the pointer position, used by the context menu.
  void open(ActionsLayout layout, int count = 3, double x = 0, double y = 0) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back("Action " + std::to_string(i));
    openActionsMenu(
        countingActions(texts), getDialogFuncs(), [this] { ++exits; }, layout, x, y);
    settle();
  }

  Gtk::Button* page = nullptr;
  std::vector<std::string> ran;
  int exits = 0;
};

// The cases assume 35-pixel rows and an 8-pixel margin. 487 + 3 × 35 + 8 = 600 fits, while 488
// moves up by 105 to 383. With one row, 590 + 43 > 600 gives 555. Twenty rows (700) from y 50
// would go above the top, so the top is clamped to 0.
TEST(ContextMenuPlacement, MovesUpByItsHeightOnlyWhenItWouldPassTheBottom) {
  struct Case {
    double pointerY;
    int actions;
    double windowHeight;
    double top;
  } cases[] = {
      {100, 3, 600, 100},  // fits
      {487, 3, 600, 487},  // 487 + 105 + 8 == 600: still fits
      {488, 3, 600, 383},  // one pixel more: moved up by 3 x 35
      {590, 1, 600, 555}, {0, 0, 600, 0},
      {50, 20, 600, 0},  // taller than the room above: stays in the window
  };
  for (const auto& c : cases)
    EXPECT_EQ(contextMenuTop(c.pointerY, c.actions, c.windowHeight), c.top)
        << "y=" << c.pointerY << " n=" << c.actions;
}

TEST_F(ItemActionsTest, ContextMenuSitsAtThePointerWithRowsOfTheAssumedHeight) {
  struct Case {
    int x, y;
    int expectedTop;
  } cases[] = {{40, 100, 100}, {40, 500, 395}};
  for (const auto& c : cases) {
    open(ActionsLayout::contextMenu, 3, c.x, c.y);
    auto* panel = actionsMenuPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return panel->get_mapped(); }));
    int wx = -1, wy = -1;
    // The panel's origin in window coordinates must equal the pointer's x and the top computed as
    // above.
    ASSERT_TRUE(panel->translate_coordinates(*window, 0, 0, wx, wy));
    EXPECT_EQ(wx, c.x);
    EXPECT_EQ(wy, c.expectedTop);
    // The real row height must match the 35 pixels contextMenuTop assumes.
    for (auto* row : actionsMenuRows()) EXPECT_EQ(row->get_allocated_height(), 35);
    closeActionsMenu();
  }
}

TEST_F(ItemActionsTest, RowsAreNamedButtonsAndTheKeyboardRowIsHighlightedExceptInContextMenus) {
  struct Case {
    ActionsLayout layout;
    bool highlights;
  } cases[] = {{ActionsLayout::dialog, true},
               {ActionsLayout::bottomSheet, true},
               {ActionsLayout::contextMenu, false}};
  for (const auto& c : cases) {
    // Tags any failure with the layout's number.
    SCOPED_TRACE(int(c.layout));
    open(c.layout, 3, 30, 30);
    ASSERT_EQ(openActionsLayout(), c.layout);
    auto rows = actionsMenuRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(namesOf(rows), (std::vector<std::string>{"Action 0", "Action 1", "Action 2"}));
    for (auto* row : rows) {
      EXPECT_EQ(row->get_accessible()->get_role(), Atk::ROLE_PUSH_BUTTON);
      EXPECT_TRUE(pumpUntil([&] { return row->get_mapped(); }));
    }
    // The first row is the keyboard's at the start.
    EXPECT_EQ(actionsFocusIndex(), 0);
    EXPECT_EQ(isFocusedRow(rows[0]), c.highlights);
    // Moving the keyboard row moves both the highlight (where shown) and GTK focus.
    setActionsFocusIndex(2);
    EXPECT_FALSE(isFocusedRow(rows[0]));
    EXPECT_FALSE(isFocusedRow(rows[1]));
    EXPECT_EQ(isFocusedRow(rows[2]), c.highlights);
    // The keyboard's row is also where GTK's focus is, so Enter presses it.
    EXPECT_TRUE(rows[2]->is_focus());
    closeActionsMenu();
    // Evaluates false once no menu is open.
    EXPECT_FALSE(openActionsLayout());
  }
}

TEST_F(ItemActionsTest, ShowActionsDialogPicksThePresentationFromLayoutAndPointer) {
  struct Case {
    bool wide;
    std::optional<TapPos> tapPos;
    ActionsLayout expected;
  } cases[] = {{true, std::nullopt, ActionsLayout::dialog},
               {false, std::nullopt, ActionsLayout::bottomSheet},
               {true, TapPos{10, 10}, ActionsLayout::contextMenu},
               {false, TapPos{10, 10}, ActionsLayout::contextMenu}};
  for (const auto& c : cases) {
    // A tap position always gives a context menu; without one, wide windows get a dialog and
    // narrow ones a bottom sheet.
    appState->isWide = c.wide;
    showActionsDialog(countingActions({"a"}), {}, c.tapPos);
    EXPECT_TRUE(isActionsMenuOpen());
    EXPECT_EQ(openActionsLayout(), c.expected) << "wide=" << c.wide;
    closeActions();
    EXPECT_FALSE(isActionsMenuOpen());
  }
}

TEST_F(ItemActionsTest, PressingARowRunsItsActionAndClosingRunsOnExitOnce) {
  std::vector<ItemAction> actions = countingActions({"stay"});
  // This action closes the menu through the DialogFuncs it was handed.
  actions.push_back({"close", [this](DialogFuncs& dialogs) -> Task<void> {
                       ran.push_back("close");
                       dialogs.closeActions();
                       co_return;
                     }});
  openActionsMenu(
      std::move(actions), getDialogFuncs(), [this] { ++exits; }, ActionsLayout::dialog);
  settle();

  actionsMenuRows()[0]->clicked();
  settle();
  EXPECT_EQ(ran, std::vector<std::string>{"stay"});
  EXPECT_TRUE(isActionsMenuOpen()) << "an action that does not close leaves the menu";
  EXPECT_EQ(exits, 0);

  actionsMenuRows()[1]->clicked();
  settle();
  EXPECT_EQ(ran, (std::vector<std::string>{"stay", "close"}));
  EXPECT_FALSE(isActionsMenuOpen());
  EXPECT_EQ(exits, 1);
  // Closing an already closed menu does not run onExit again.
  closeActions();
  EXPECT_EQ(exits, 1);
}

TEST_F(ItemActionsTest, AnActionKeepsItsCapturesAfterClosingItsMenu) {
  // The result lives on the heap and is shared with the action, so the test can read it after the
  // menu and its actions are gone.
  auto result = std::make_shared<std::string>();
  const std::string captured(200, 'x');
  // The action closes its own menu, then resumes twice on later loop passes. It can still write
  // `captured` only if the coroutine keeps its captures alive.
  std::vector<ItemAction> actions{{"late", [captured, result](DialogFuncs& dialogs) -> Task<void> {
                                     dialogs.closeActions();
                                     auto later = yieldAsync();
                                     co_await later;
                                     auto again = yieldAsync();
                                     co_await again;
                                     *result = captured;
                                   }}};
  openActionsMenu(std::move(actions), getDialogFuncs(), {}, ActionsLayout::bottomSheet);
  settle();
  actionsMenuRows()[0]->clicked();
  ASSERT_TRUE(pumpUntil([&] { return !result->empty(); }));
  EXPECT_EQ(*result, captured);
  EXPECT_FALSE(isActionsMenuOpen());
}

TEST_F(ItemActionsTest, EscapeOrAClickOutsideClosesAndGivesTheFocusBack) {
  enum class Dismissal { escape, clickOnDimLayer, clickBesideContextMenu };
  struct Case {
    ActionsLayout layout;
    Dismissal how;
  } cases[] = {{ActionsLayout::dialog, Dismissal::escape},
               {ActionsLayout::bottomSheet, Dismissal::escape},
               {ActionsLayout::contextMenu, Dismissal::escape},
               {ActionsLayout::dialog, Dismissal::clickOnDimLayer},
               {ActionsLayout::bottomSheet, Dismissal::clickOnDimLayer},
               {ActionsLayout::contextMenu, Dismissal::clickBesideContextMenu}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.layout)) + "/" + std::to_string(int(c.how)));
    exits = 0;
    // The page holds focus first, so the test can check the menu takes it and gives it back.
    page->grab_focus();
    ASSERT_TRUE(page->is_focus());
    open(c.layout, 2, 300, 200);
    ASSERT_TRUE(isActionsMenuOpen());
    EXPECT_FALSE(page->is_focus()) << "the menu takes the keys";

    if (c.how == Dismissal::escape) {
      test::pressKey(*window, GDK_KEY_Escape);
    } else {
      // The top left corner is outside every panel.
      clickInWindow(*window, 5, 5);
      // Waits up to two seconds; the result is checked by the expectations below.
      pumpUntil([] { return !isActionsMenuOpen(); }, std::chrono::seconds(2));
    }
    EXPECT_FALSE(isActionsMenuOpen());
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(page->is_focus());
    EXPECT_TRUE(ran.empty());
    settle(std::chrono::milliseconds(150));  // the sheet finishes sliding away
  }
}

TEST_F(ItemActionsTest, AClickOnThePanelItselfKeepsTheMenu) {
  open(ActionsLayout::dialog, 2);
  auto* panel = actionsMenuPanel();
  ASSERT_TRUE(pumpUntil([&] { return panel->get_mapped(); }));
  int x = 0, y = 0;
  // The panel's padding, not a row.
  ASSERT_TRUE(panel->translate_coordinates(*window, 2, 2, x, y));
  clickInWindow(*window, x, y);
  settle();
  EXPECT_TRUE(isActionsMenuOpen());
  EXPECT_TRUE(ran.empty());
}

// Opening a second menu closes the first, running its onExit once and leaving only the second's
// rows.
TEST_F(ItemActionsTest, OnlyOneMenuIsOpenAtATime) {
  int firstExits = 0, secondExits = 0;
  openActionsMenu(
      countingActions({"first"}), getDialogFuncs(), [&] { ++firstExits; }, ActionsLayout::dialog);
  openActionsMenu(
      countingActions({"second a", "second b"}), getDialogFuncs(), [&] { ++secondExits; },
      ActionsLayout::bottomSheet);
  settle();
  EXPECT_EQ(firstExits, 1);
  EXPECT_EQ(secondExits, 0);
  EXPECT_EQ(namesOf(actionsMenuRows()), (std::vector<std::string>{"second a", "second b"}));
  // Only the second menu's rows are on the overlay.
  int rowsOnScreen = 0;
  // Counts mapped buttons under the overlay other than the page itself.
  walk(GTK_WIDGET(overlay->gobj()), [&](GtkWidget* widget) {
    if (GTK_IS_BUTTON(widget) && gtk_widget_get_mapped(widget) &&
        widget != GTK_WIDGET(page->gobj()))
      ++rowsOnScreen;
  });
  EXPECT_EQ(rowsOnScreen, 2);
  closeActions();
  EXPECT_EQ(secondExits, 1);
}

// answer waits for a dialog, presses its button with that label, then waits for the dialog to go.
// The last wait is not asserted.
class DialogFuncsTest : public ItemActionsTest {
 protected:
  // Presses the shown dialog's button with that text.
  void answer(const std::string& text) {
    ASSERT_TRUE(pumpUntil([] { return shownDialog() != nullptr; }));
    auto* button = buttonLabelled(*shownDialog(), text);
    ASSERT_NE(button, nullptr) << text;
    button->clicked();
    pumpUntil([] { return shownDialog() == nullptr; });
  }
};

TEST_F(DialogFuncsTest, ConfirmRunsOnConfirmForOkAndOnCancelOtherwise) {
  enum class Answer { ok, cancel, dismiss };
  struct Case {
    Answer answer;
    bool confirmed;
  } cases[] = {{Answer::ok, true}, {Answer::cancel, false}, {Answer::dismiss, false}};
  for (const auto& c : cases) {
    bool confirmed = false, cancelled = false;
    auto funcs = getDialogFuncs();
    // The confirmation dialog is shown asynchronously; answering happens below, after the funcs
    // are released.
    funcs->confirm(
        "Delete this?",
        [&confirmed]() -> Task<void> {
          confirmed = true;
          co_return;
        },
        [&cancelled] { cancelled = true; });
    funcs.reset();  // the open dialog keeps what it needs
    switch (c.answer) {
      case Answer::ok:
        answer(lang().Ok);
        break;
      case Answer::cancel:
        answer(lang().Cancel);
        break;
      case Answer::dismiss:
        ASSERT_TRUE(pumpUntil([] { return shownDialog() != nullptr; }));
        // DELETE_EVENT stands for closing the dialog's window, which must take the cancel path.
        shownDialog()->response(Gtk::RESPONSE_DELETE_EVENT);
        pumpUntil([] { return shownDialog() == nullptr; });
        break;
    }
    ASSERT_TRUE(pumpUntil([&] { return confirmed || cancelled; }));
    EXPECT_EQ(confirmed, c.confirmed);
    EXPECT_EQ(cancelled, !c.confirmed);
  }
}

TEST_F(DialogFuncsTest, AConfirmedActionClosesItsMenuThroughTheSameFuncs) {
  // The local source's delete actions: confirm first, then close the menu
  // through the funcs they were handed (asking closed it already: once).
  bool deleted = false;
  // The confirm callback keeps a pointer to the handed funcs and closes the menu there. Opening
  // the confirmation already closed it, so exits must stay at 1.
  std::vector<ItemAction> actions{{"Delete", [&deleted](DialogFuncs& dialogs) -> Task<void> {
                                     DialogFuncs* funcs = &dialogs;
                                     dialogs.confirm("Sure?",
                                                     [funcs, &deleted]() -> Task<void> {
                                                       funcs->closeActions();
                                                       deleted = true;
                                                       co_return;
                                                     },
                                                     {});
                                     co_return;
                                   }}};
  openActionsMenu(
      std::move(actions), getDialogFuncs(), [this] { ++exits; }, ActionsLayout::dialog);
  settle();
  actionsMenuRows()[0]->clicked();
  answer(lang().Ok);
  ASSERT_TRUE(pumpUntil([&] { return deleted; }));
  EXPECT_FALSE(isActionsMenuOpen());
  EXPECT_EQ(exits, 1);
}

// A confirmation never shows over the menu that asked it: the menu is gone,
// its layer hidden at once (no sheet sliding away under the dialog), in
// every presentation.
TEST_F(DialogFuncsTest, TheMenuIsGoneBeforeTheConfirmationShows) {
  for (auto layout :
       {ActionsLayout::bottomSheet, ActionsLayout::dialog, ActionsLayout::contextMenu}) {
    exits = 0;
    // Empty callbacks: only the showing of the confirmation matters here.
    std::vector<ItemAction> actions{{"Delete", [](DialogFuncs& dialogs) -> Task<void> {
                                       dialogs.confirm("Sure?", {}, {});
                                       co_return;
                                     }}};
    openActionsMenu(
        std::move(actions), getDialogFuncs(), [this] { ++exits; }, layout, 40, 40);
    settle();
    actionsMenuRows()[0]->clicked();
    ASSERT_TRUE(pumpUntil([] { return shownDialog() != nullptr; })) << int(layout);
    EXPECT_FALSE(isActionsMenuOpen()) << int(layout);
    EXPECT_EQ(exits, 1) << int(layout);
    // Every overlay child except the main one is a menu layer, and none may stay visible under the
    // dialog.
    for (auto* child : overlay->get_children()) {
      if (child == overlay->get_child()) continue;
      EXPECT_FALSE(child->get_visible())
          << "a menu layer stays under the dialog, layout " << int(layout);
    }
    // Cancels so the next layout starts with no dialog open.
    answer(lang().Cancel);
    settle();
  }
}

class AddToPlaylistTest : public DialogFuncsTest {
 protected:
  // Copies one fixture track into a fresh music directory, loads it, creates "Road" and adds the
  // track to favourites. The favourites list exists then, but the dialog must not show it.
  void SetUp() override {
    DialogFuncsTest::SetUp();
    musicDir = dir / "music";
    fs::create_directories(musicDir);
    fs::copy_file(test::mp3Fixture("cbr-v24-cover.mp3"), musicDir / "a.mp3");
    auto loading = appState->loadFromDirectoryAsync(musicDir.string());
    ASSERT_TRUE(runUntilDone(loading));
    auto& source = appState->fsSource();
    ASSERT_FALSE(source.musicItems().empty());
    track = source.musicItems().front();
    ASSERT_TRUE(source.playlistHandler().createPlaylist("Road"));
    source.playlistHandler().favouritesAddMis_n({track});
  }

  void openDialog() {
    auto funcs = getDialogFuncs();
    // The callbacks only record the playlist names they are given.
    funcs->showAddToPlaylist([this](const std::string& name) { added.push_back(name); },
                             [this](const std::string& name) { created.push_back(name); }, {track});
    settle();
  }

  fs::path musicDir;
  std::shared_ptr<MusicItem> track;
  std::vector<std::string> added, created;
};

TEST_F(AddToPlaylistTest, ListsThePlaylistsButNotTheFavouritesAndAddsToTheChosenOne) {
  ASSERT_TRUE(appState->fsSource().playlistHandler().createPlaylist("Morning"));
  openActionsMenu(
      countingActions({"Add to playlist"}), getDialogFuncs(), [this] { ++exits; },
      ActionsLayout::dialog);
  openDialog();
  ASSERT_TRUE(AddToPlaylistDialog::isOpen());
  const auto names = namesOf(AddToPlaylistDialog::rows());
  // The "New playlist" button is last; the playlists are compared as a set because their order is
  // not checked here.
  ASSERT_EQ(names.size(), 3u) << "two playlists and the button, no favourites";
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end() - 1),
            (std::set<std::string>{"Morning", "Road"}));
  EXPECT_EQ(names.back(), lang().New_playlist);

  // Index of "Road" among the rows, matching the rows() order.
  const auto road = std::find(names.begin(), names.end(), "Road") - names.begin();
  AddToPlaylistDialog::rows()[road]->clicked();
  settle();
  EXPECT_EQ(added, std::vector<std::string>{"Road"});
  EXPECT_FALSE(AddToPlaylistDialog::isOpen());
  EXPECT_FALSE(isActionsMenuOpen()) << "choosing a playlist also closes the item menu";
  EXPECT_EQ(exits, 1);

  // The playlist used last comes first next time.
  appState->fsSource().playlistHandler().addItemlistToPlaylist_n({track}, "Road");
  openDialog();
  EXPECT_EQ(namesOf(AddToPlaylistDialog::rows()).front(), "Road");
}

TEST_F(AddToPlaylistTest, NewPlaylistAsksForTheNameAndPassesItOn) {
  openDialog();
  // Opens the name prompt from the last row and fills its first entry. An empty button text means
  // closing the prompt with DELETE_EVENT instead of pressing a button.
  auto answerNewPlaylist = [&](const std::string& text, const std::string& button) {
    AddToPlaylistDialog::rows().back()->clicked();
    ASSERT_TRUE(pumpUntil([] { return shownDialog() != nullptr; }));
    Gtk::Entry* entry = nullptr;
    walk(GTK_WIDGET(shownDialog()->gobj()), [&](GtkWidget* widget) {
      if (!entry && GTK_IS_ENTRY(widget)) entry = Glib::wrap(GTK_ENTRY(widget));
    });
    ASSERT_NE(entry, nullptr);
    entry->set_text(text);
    if (button.empty())
      shownDialog()->response(GTK_RESPONSE_DELETE_EVENT);  // closed by the user
    else
      answer(button);
    ASSERT_TRUE(pumpUntil([] { return shownDialog() == nullptr; }));
    settle();
  };
  // An empty or cancelled answer leaves the dialog open.
  answerNewPlaylist("", lang().Submit);
  EXPECT_TRUE(AddToPlaylistDialog::isOpen());
  answerNewPlaylist("Evening", "");
  EXPECT_TRUE(AddToPlaylistDialog::isOpen());
  EXPECT_TRUE(created.empty());

  answerNewPlaylist("Evening", lang().Submit);
  EXPECT_EQ(created, std::vector<std::string>{"Evening"});
  EXPECT_TRUE(added.empty());
  EXPECT_FALSE(AddToPlaylistDialog::isOpen());
}

TEST(AddToPlaylistWidth, FollowsTheWindowUpTo600) {
  // Narrow windows give a narrower dialog (360 gives 320); from 640 up the width stays at 600.
  EXPECT_EQ(AddToPlaylistDialog::widthFor(360), 320);
  EXPECT_EQ(AddToPlaylistDialog::widthFor(640), 600);
  EXPECT_EQ(AddToPlaylistDialog::widthFor(1920), 600);
}

TEST_F(AddToPlaylistTest, DismissingLeavesTheItemMenuOpen) {
  openActionsMenu(
      countingActions({"Add to playlist"}), getDialogFuncs(), [this] { ++exits; },
      ActionsLayout::dialog);
  openDialog();
  // Escape closes only the add-to-playlist dialog; the item menu under it stays open and its
  // onExit does not run.
  test::pressKey(*window, GDK_KEY_Escape);
  settle();
  EXPECT_FALSE(AddToPlaylistDialog::isOpen());
  EXPECT_TRUE(isActionsMenuOpen());
  EXPECT_TRUE(added.empty());
  EXPECT_EQ(exits, 0);
}

}  // namespace
}  // namespace tw::ui
