/*
 * Routes row gestures and builds the item-action menus. A single item's menu lists the default
 * actions (tracks only), then "Clear queue", then the source's own actions. A selection's menu
 * lists the default actions with a clear callback, plus the source's multi-item actions when the
 * tracks come from one source. showActionsDialog chooses the layout and opens it through
 * openActionsMenu with the dialog functions. The async steps run as detached tasks. When a
 * source's builder throws, the error is logged and the menu opens with the actions gathered so
 * far. The connect functions install these screens as hooks on the selection state and the local
 * source.
 */
#include "ui/actions/tap_handlers.h"

#include "core/log/logger.h"
#include "state/app_state.h"
#include "core/texts/lang.h"
#include "input/selection_state.h"
#include "core/model/dialog_funcs.h"
#include "library/fs_source/fs_source.h"
#include "library/source.h"
#include "playback/playback.h"
#include "ui/actions/dialog_funcs_impl.h"
#include "ui/actions/item_actions.h"
#include "ui/dialogs/dialogs.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

Logger& logger() {
  static Logger instance{"👆 TapHandlers: "};
  return instance;
}

// True for a MusicItem or a subclass of it; only such rows take part in selection below.
bool isTrack(const std::shared_ptr<Item>& item) {
  return dynamic_cast<const MusicItem*>(item.get()) != nullptr;
}

std::shared_ptr<Source> findSource(const std::string& sourceId) {
  const auto& sources = ctx().appState->sources();
  auto it = sources.find(sourceId);
  // Null when no source has this id.
  return it == sources.end() ? nullptr : it->second;
}

// Keeps only the MusicItems, in their original order.
PlaybackQueue::Items tracksOf(const std::vector<std::shared_ptr<Item>>& items) {
  PlaybackQueue::Items tracks;
  for (const auto& item : items)
    if (auto track = std::dynamic_pointer_cast<MusicItem>(item)) tracks.push_back(track);
  return tracks;
}

ItemAction clearQueueAction() {
  return {lang().Clear_queue,
          [](DialogFuncs& dialogs) -> Task<void> {
            // The menu closes before the queue is cleared.
            dialogs.closeActions();
            ctx().playback().clearQueue_n();
            co_return;
          },
          IconName::clear};
}

Task<void> shuffleAsync(PlaybackQueue::Items tracks) {
  auto shuffling = ctx().appState->commands().shuffleTracksAsync(std::move(tracks));
  co_await shuffling;
}

Task<void> createPlaylistAsync() {
  auto asking = showTextDialogAsync(lang().New_playlist, lang().Name);
  const auto name = co_await asking;
  // A cancelled dialog or an empty name creates nothing.
  if (!name || name->empty()) co_return;
  logger().log("createPlaylist: " + *name);
  ctx().appState->fsSource().playlistHandler().createPlaylist_n(*name);
}

}  // namespace

void onItemTapHandler(int index, int sectionUid) {
  ctx().appState->tapItemAsync(index, sectionUid).detach();
}

Task<void> showItemDialogAsync(int index, std::shared_ptr<Item> item, int sectionIndex,
                               std::optional<TapPos> tapPos) {
  // Without an item or a known source, no menu opens.
  if (!item) co_return;
  auto source = findSource(item->sourceId());
  if (!source) {
    logger().error("showItemDialog: no source \"" + item->sourceId() + "\"");
    co_return;
  }
  std::vector<ItemAction> actions;
  if (auto track = std::dynamic_pointer_cast<MusicItem>(item))
    actions = ctx().appState->getDefaultActions({track});
  actions.push_back(clearQueueAction());
  try {
    auto building = source->buildActionsAsync(IndexedItem{index, item}, sectionIndex);
    auto own = co_await building;
    for (auto& action : own) actions.push_back(std::move(action));
  } catch (const std::exception& e) {
    logger().error(std::string("buildActionsAsync failed: ") + e.what());
  }
  // An empty onExit, and the tap position decides the layout.
  showActionsDialog(std::move(actions), {}, tapPos);
}

void showItemDialog(int index, std::shared_ptr<Item> item, int sectionIndex,
                    std::optional<TapPos> tapPos) {
  showItemDialogAsync(index, std::move(item), sectionIndex, tapPos).detach();
}

void showCurrItemDialog(std::shared_ptr<MusicItem> item) {
  // Passes -1 for both index and section, and no tap position, so the menu opens as a dialog or a
  // bottom sheet.
  showItemDialog(-1, item, -1);
}

// For example, tapPos {120, 300} opens a context menu at (120, 300). Without a position, the wide
// layout gives a centred dialog, and otherwise a bottom sheet.
void showActionsDialog(std::vector<ItemAction> actions, std::function<void()> onExit,
                       std::optional<TapPos> tapPos) {
  if (tapPos) {
    openActionsMenu(std::move(actions), getDialogFuncs(), std::move(onExit),
                    ActionsLayout::contextMenu, tapPos->x, tapPos->y);
    return;
  }
  const auto layout = ctx().appState->isWide ? ActionsLayout::dialog : ActionsLayout::bottomSheet;
  openActionsMenu(std::move(actions), getDialogFuncs(), std::move(onExit), layout);
}

void closeActions() {
  closeActionsMenu("closeActions");
}

bool isActionsMenuOpen() {
  return ui::openActionsLayout().has_value();
}

// `clear` is onDone when given, else a call to unselectAll on the selection state. The source is
// the first track's, and its actions are added only when there is no selection state or the
// selection comes from one source.
Task<void> showMultiActionsAsync(SelectionMap selection, std::function<void()> onDone) {
  auto tracks = SelectionState::flattenMap(selection);
  if (tracks.empty()) co_return;
  auto* state = ctx().selection;
  std::function<void()> clear = onDone;
  if (!clear && state) clear = [state] { state->unselectAll(); };
  auto actions = ctx().appState->getDefaultActions(tracks, clear);
  auto source = findSource(tracks.front()->sourceId());
  if (source && (!state || state->isSingleSource())) {
    try {
      auto building = source->buildMultiActionsAsync(selection, clear);
      auto own = co_await building;
      for (auto& action : own) actions.push_back(std::move(action));
    } catch (const std::exception& e) {
      logger().error(std::string("buildMultiActionsAsync failed: ") + e.what());
    }
  }
  showActionsDialog(std::move(actions), {});
}

void showMultiActions(SelectionMap selection, std::function<void()> onDone) {
  showMultiActionsAsync(std::move(selection), std::move(onDone)).detach();
}

void connectSelectionActions(SelectionState& selection) {
  selection.showMultiActions = [](SelectionMap map, std::function<void()> onDone) {
    showMultiActions(std::move(map), std::move(onDone));
  };
}

// Shuffles only the first item list of the current page, and only when that page is a
// MusicPageDescr with at least one track.
void shuffleAction() {
  auto page = std::dynamic_pointer_cast<MusicPageDescr>(ctx().appState->currPage());
  if (!page) return;
  auto tracks = tracksOf(page->firstItemlistOrEmpty());
  if (tracks.empty()) return;
  shuffleAsync(std::move(tracks)).detach();
}

void showCreatePlaylistDialog() {
  createPlaylistAsync().detach();
}

void reloadFsSource() {
  ctx().appState->reloadFsSource().detach();
}

// While a selection exists, tapping a track row with a selection set selects it instead of
// playing. A non-track row, or a list without a set, still plays or opens.
void onRowTap(int index, std::shared_ptr<Item> item, int sectionUid, SelectionSet* set) {
  auto* selection = ctx().selection;
  if (set && selection && selection->count() > 0 && isTrack(item)) {
    set->selectItem(IndexedItem{index, item});
    return;
  }
  onItemTapHandler(index, sectionUid);
}

void onRowLongPress(int index, std::shared_ptr<Item> item, SelectionSet* set) {
  // Ignored for non-track rows and lists without a selection set.
  if (!set || !isTrack(item)) return;
  set->selectItem(IndexedItem{index, std::move(item)});
}

void onRowSecondaryTap(int index, std::shared_ptr<Item> item, int sectionIndex,
                       std::optional<TapPos> tapPos) {
  auto* selection = ctx().selection;
  // No menu opens while anything is selected.
  if (selection && selection->count() > 0) return;
  showItemDialog(index, std::move(item), sectionIndex, tapPos);
}

// The notice hook does nothing while no snack bar callback is set.
void connectSourceDialogs(FsSource& source) {
  source.setOpenItemDialog([](IndexedItem indexed, int sectionIndex) {
    showItemDialog(indexed.index, indexed.item, sectionIndex);
  });
  source.setOpenCreatePlaylistDialog([] { showCreatePlaylistDialog(); });
  source.setShowNotice([](const std::string& text) {
    if (ctx().showSnackBar) ctx().showSnackBar(text);
  });
}

}  // namespace tw::ui
