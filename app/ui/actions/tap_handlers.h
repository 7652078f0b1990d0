#pragma once
// What happens when a row is activated, and the item-actions menus. These
// reach the state through the root screen, so key bindings and plugins can
// call them as well as screens.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/async/task.h"
#include "core/model/item.h"
#include "core/model/page.h"

namespace tw {
class FsSource;
class SelectionSet;
class SelectionState;
}  // namespace tw

namespace tw::ui {

// A pointer position in window coordinates.
struct TapPos {
  double x = 0;
  double y = 0;
};

// Plays the section's tracks from `index`, or opens the group at `index`.
// `sectionUid` -1 means the first section of the current page.
void onItemTapHandler(int index, int sectionUid);
// The menu of one row: default actions, "Clear queue", the source's own.
void showItemDialog(int index, std::shared_ptr<Item> item, int sectionIndex,
                    std::optional<TapPos> tapPos = {});
// The same, completing once the menu is shown.
Task<void> showItemDialogAsync(int index, std::shared_ptr<Item> item, int sectionIndex,
                               std::optional<TapPos> tapPos = {});
// The menu of the track that is playing.
void showCurrItemDialog(std::shared_ptr<MusicItem> item);
// Shows any action list: a dialog (wide layout) or a bottom sheet, or a
// context menu at `tapPos`.
void showActionsDialog(std::vector<ItemAction> actions, std::function<void()> onExit = {},
                       std::optional<TapPos> tapPos = {});
// Closes the open menu, if any.
void closeActions();
bool isActionsMenuOpen();
// The menu of a multiple selection: the default actions for all its tracks,
// and the source's own when they come from one source. `onDone` clears the
// selection.
void showMultiActions(SelectionMap selection, std::function<void()> onDone);
Task<void> showMultiActionsAsync(SelectionMap selection, std::function<void()> onDone);
// Makes the selection's act() open showMultiActions.
void connectSelectionActions(SelectionState& selection);
void shuffleAction();
void showCreatePlaylistDialog();
void reloadFsSource();

// Row gestures of the lists and grids (`set` is the list's selection set,
// null when the list has none): a primary tap plays or opens, or toggles the
// selection of a track while a selection exists; a long press toggles a
// track's selection; a secondary tap or the "more" button opens the menu,
// only while nothing is selected.
void onRowTap(int index, std::shared_ptr<Item> item, int sectionUid, SelectionSet* set);
void onRowLongPress(int index, std::shared_ptr<Item> item, SelectionSet* set);
void onRowSecondaryTap(int index, std::shared_ptr<Item> item, int sectionIndex,
                       std::optional<TapPos> tapPos = {});

// Wires a local source's menu and create-playlist hooks to these screens.
void connectSourceDialogs(FsSource& source);

}  // namespace tw::ui
