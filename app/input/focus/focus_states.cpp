/*
 * Builds the key bindings of the five focus states and runs the few actions they own. Each binding
 * callback does its action and returns the state to switch to, or nullptr to stay. List moves come
 * from each state's SimpleListNavigator, whose bindings call the manager's update so observers
 * redraw the highlight. The body, queue and sidebar states also take the shared playback bindings,
 * appended after their own. Every constructor ends with namespaceKeyBindingsNames, so it must run
 * after keyBindings is fully filled; callbacks capture the state and the manager by reference, so
 * both must outlive the bindings.
 */
#include "input/focus/focus_states.h"

#include <cmath>

#include "core/config/config.h"
#include "core/log/logger.h"
#include "core/model/dialog_funcs.h"
#include "input/focus/focus_manager_state.h"
#include "input/key_binding.h"
#include "input/playback_keybindings.h"
#include "library/source.h"
#include "playback/playback.h"
#include "state/app_state.h"

namespace tw {

namespace {

using Kinds = std::vector<KeyEventType>;
// Default event kinds: a binding fires on key press only.
const Kinds kDown{KeyEventType::down};
// Release only: used by the search bindings.
const Kinds kUp{KeyEventType::up};

// Bindings made here react to key-down unless other kinds are passed.
std::shared_ptr<KeyBinding> bind(KeyboardAction action, KeyBinding::Callback callback,
                                 const Kinds& kinds = kDown) {
  return std::make_shared<KeyBinding>(action, std::move(callback), kinds);
}

// The first section of the current page, when it is a music page.
const SectionDescr* firstSection(AppState& app) {
  // Non-music pages fail the cast and give null. Null and an empty section list both end as
  // nullptr, which callers treat as "no rows".
  auto page = std::dynamic_pointer_cast<MusicPageDescr>(app.currPage());
  if (!page || page->sectionlist.empty()) return nullptr;
  return &page->sectionlist.front();
}

// Moves the pointers over, keeping order, so a state's own bindings come first, then the list
// moves, then the playback keys.
void append(std::vector<std::shared_ptr<KeyBinding>>& to,
            std::vector<std::shared_ptr<KeyBinding>> from) {
  for (auto& b : from) to.push_back(std::move(b));
}

// Tab moves follow the source's navigation: tabs or search tabs.
void moveTab(AppState& app, bool next) {
  // NavType::none leaves the tabs as they are.
  switch (app.currentSource().navType()) {
    case NavType::tabs:
      next ? app.toNextTab() : app.toPrevTab();
      break;
    case NavType::searchTabs:
      next ? app.toNextSearchTab() : app.toPrevSearchTab();
      break;
    case NavType::none:
      break;
  }
}

// "/" (on release) puts the keyboard into the search field.
std::shared_ptr<KeyBinding> focusSearchBinding(FocusManagerState& m) {
  // The callback returns nullptr, so the binding itself asks for no state switch.
  return bind(
      KeyboardAction::focus_search,
      [&m]() -> FocusState* {
        m.focusSearch();
        return nullptr;
      },
      kUp);
}

std::shared_ptr<KeyBinding> backBinding(FocusManagerState& m) {
  return bind(KeyboardAction::back, [&m]() -> FocusState* {
    // Without canBack, a back press on a page with no history does nothing.
    if (m.appState().canBack()) m.appState().back();
    return nullptr;
  });
}

}  // namespace

void FocusState::namespaceKeyBindingsNames() {
  for (auto& binding : keyBindings) binding->prefixName(name);
}

// The length getter reads the first section again on each call, so bounds follow the page shown;
// it is 0 when there is no music page.
BodyNavState::BodyNavState(FocusManagerState& manager, PlaybackKeybindings& playbackKeys)
    : FocusState("BodyNav"),
      listNav([&manager] {
        auto* section = firstSection(manager.appState());
        return section ? int(section->itemlist.size()) : 0;
      }),
      manager_(manager) {
  auto& m = manager_;
  keyBindings = {
      bind(KeyboardAction::choose,
           [this, &m]() -> FocusState* {
             auto* section = firstSection(m.appState());
             // Each guard can fail on its own: no music page, a stale focus index, or a screen
             // that set no tapItem.
             if (section && listNav.isInBounds(listNav.focusIdx) && m.screens().tapItem)
               m.screens().tapItem(listNav.focusIdx, section->uid);
             return nullptr;
           }),
      bind(KeyboardAction::focus_left_pane,
           [&m]() -> FocusState* { return m.sidebarNavState.get(); }),
      bind(KeyboardAction::focus_right_pane,
           [this, &m]() -> FocusState* {
             // The queue panel's setting; the panel toggle's when never set.
             bool open = true;
             // A missing wide-queue setting falls back to the panel toggle. Any exception from the
             // config leaves open at true, so the focus still moves to the queue.
             try {
               open = m.config()
                          .get(settings::isWideQueueOpen)
                          .value_or(m.config().value(settings::isRightPanelOpen));
             } catch (const std::exception&) {
             }
             return open ? static_cast<FocusState*>(m.queueNavState.get()) : this;
           }),
      bind(KeyboardAction::to_prev_tab,
           [&m]() -> FocusState* {
             moveTab(m.appState(), false);
             return nullptr;
           }),
      bind(KeyboardAction::to_next_tab,
           [&m]() -> FocusState* {
             moveTab(m.appState(), true);
             return nullptr;
           }),
      backBinding(m),
      bind(KeyboardAction::show_item_dialog,
           [this, &m]() -> FocusState* {
             auto* section = firstSection(m.appState());
             const int i = listNav.focusIdx;
             // Checks the bounds by hand, so an out-of-range index skips the dialog without a
             // warning. Body rows are passed as section 0.
             if (section && i >= 0 && i < int(section->itemlist.size()) &&
                 m.screens().showItemDialog)
               m.screens().showItemDialog(i, section->itemlist[i], 0);
             return nullptr;
           }),
      focusSearchBinding(m),
  };
  // update notifies the observers after a move that changed the row.
  append(keyBindings, listNav.getKeybindings([&m] { m.update(); }));
  append(keyBindings, playbackKeys.getKeybindings());
  namespaceKeyBindingsNames();
}

int BodyNavState::calcIndex(double scrollOffset) {
  // Without the flag the stored row is kept, so the row the user moved to survives redraws. The
  // flag is cleared after one recalculation. Example: offset 136 gives ceil(2.0) = 2; offset 137
  // gives ceil(2.01) = 3.
  if (!manager_.needsIndexRecalc) return listNav.focusIdx;
  listNav.focusIdx = int(std::ceil(scrollOffset / 68));
  manager_.needsIndexRecalc = false;
  return listNav.focusIdx;
}

bool BodyNavState::putFocusInScrollU(const ListNavigatorScrollProps& props) {
  // Observers are told only when the focus really moved.
  const bool moved = listNav.putFocusInScroll(props);
  if (moved) manager_.update();
  return moved;
}

// The length is the playback queue's, read on each check, so bounds follow the queue as it
// changes.
QueueNavState::QueueNavState(FocusManagerState& manager, PlaybackKeybindings& playbackKeys)
    : FocusState("QueueNav"),
      listNav([&manager] { return manager.playback().queue.length(); }),
      manager_(manager) {
  auto& m = manager_;
  keyBindings = {
      bind(KeyboardAction::choose,
           [this, &m]() -> FocusState* {
             if (listNav.isInBounds(listNav.focusIdx))
               m.playback().playByIdx_n(listNav.focusIdx).detach();
             return nullptr;
           }),
      bind(KeyboardAction::focus_left_pane, [&m]() -> FocusState* { return m.bodyNavState.get(); }),
      bind(KeyboardAction::show_item_dialog,
           [this, &m]() -> FocusState* {
             const auto& items = m.playback().queue.items();
             const int i = listNav.focusIdx;
             // Queue items are passed with section -1, which sets them apart from body rows
             // (section 0).
             if (i >= 0 && i < int(items.size()) && m.screens().showItemDialog)
               m.screens().showItemDialog(i, items[i], -1);
             return nullptr;
           }),
      focusSearchBinding(m),
  };
  append(keyBindings, listNav.getKeybindings([&m] { m.update(); }));
  append(keyBindings, playbackKeys.getKeybindings());
  namespaceKeyBindingsNames();
}

bool QueueNavState::putFocusInScrollU(const ListNavigatorScrollProps& props) {
  const bool moved = listNav.putFocusInScroll(props);
  if (moved) manager_.update();
  return moved;
}

// The length is the number of sidebar tap handlers, read again on each check.
SidebarNavState::SidebarNavState(FocusManagerState& manager, PlaybackKeybindings& playbackKeys)
    : FocusState("SidebarNav"),
      listNav([&manager] { return int(manager.appState().getSidebarButtonOnTaps().size()); }),
      manager_(manager) {
  auto& m = manager_;
  keyBindings = {
      bind(KeyboardAction::choose,
           [this]() -> FocusState* {
             chooseButton(listNav.focusIdx);
             return nullptr;
           }),
      bind(KeyboardAction::focus_right_pane,
           [this, &m]() -> FocusState* {
             // After a page button the focus stays in the sidebar (the state returns itself);
             // otherwise it moves to the body.
             return isPageChosen ? static_cast<FocusState*>(this) : m.bodyNavState.get();
           }),
      bind(
          KeyboardAction::focus_search,
          [this, &m]() -> FocusState* {
            // Release-only like the shared search binding, but it does nothing while a page button
            // is chosen.
            if (!isPageChosen) m.focusSearch();
            return nullptr;
          },
          kUp),
      backBinding(m),
  };
  append(keyBindings, listNav.getKeybindings([&m] { m.update(); }));
  append(keyBindings, playbackKeys.getKeybindings());
  namespaceKeyBindingsNames();
}

void SidebarNavState::chooseButton(int index) {
  // Works on a copy of the tap list. An out-of-range index goes to isInBounds only for its
  // warning, and the focus is left unchanged.
  auto taps = manager_.appState().getSidebarButtonOnTaps();
  if (index < 0 || index >= int(taps.size())) {
    listNav.isInBounds(index);  // logs the warning
    return;
  }
  listNav.focusIdx = index;
  // The tap runs before isPageChosen is set. Indices 0 to 3 count as pages and any higher index
  // does not.
  taps[index]();
  isPageChosen = index < 4;
  manager_.update();
}

// Only three bindings, with no list moves and no playback keys, so those actions have no binding
// here while an input has focus.
InputState::InputState(FocusManagerState& manager) : FocusState("Input") {
  keyBindings = {
      bind(KeyboardAction::unfocus,
           [this, &manager]() -> FocusState* {
             if (focusNode && manager.screens().unfocusInput)
               manager.screens().unfocusInput(focusNode);
             return nullptr;
           }),
      bind(KeyboardAction::prev_suggestion,
           []() -> FocusState* {
             // Placeholders that only log.
             gLogger.log("dummy - prev");
             return nullptr;
           }),
      bind(KeyboardAction::next_suggestion,
           []() -> FocusState* {
             gLogger.log("dummy - next");
             return nullptr;
           }),
  };
  namespaceKeyBindingsNames();
}

// The getter captures this, so the bounds follow whatever list update last stored.
ActionsState::ActionsState(FocusManagerState& manager)
    : FocusState("Actions"), listNav([this] { return int(actions.size()); }), manager_(manager) {
  keyBindings = {
      bind(KeyboardAction::choose,
           [this]() -> FocusState* {
             chooseFocused();
             return nullptr;
           }),
  };
  append(keyBindings, listNav.getKeybindings([&manager] { manager.update(); }));
  namespaceKeyBindingsNames();
}

void ActionsState::exit() {
  // onExit is optional; an unset callback makes exit a no-op.
  if (onExit) onExit();
}

void ActionsState::update(std::vector<ItemAction> newActions,
                          std::shared_ptr<DialogFuncs> newDialogFuncs,
                          std::function<void()> newOnExit) {
  // A new list starts with the focus on row 0, and observers are notified so the menu's highlight
  // redraws.
  actions = std::move(newActions);
  dialogFuncs = std::move(newDialogFuncs);
  onExit = std::move(newOnExit);
  listNav.focusIdx = 0;
  manager_.update();
}

namespace {
// Owns its copies: the action may close the menu (and replace the list and
// the dialog functions) while it runs.
Task<void> runAction(ItemAction action, std::shared_ptr<DialogFuncs> funcs) {
  // The onTap task is awaited inside this coroutine, so the copies it was given stay alive until
  // it ends. The *funcs dereference relies on chooseFocused having checked for null.
  auto running = action.onTap(*funcs);
  co_await running;
}
}  // namespace

void ActionsState::chooseFocused() {
  const int i = listNav.focusIdx;
  // Returns quietly when there is no dialog function set or the action has no onTap; an
  // out-of-range index also logs a warning.
  if (!listNav.isInBounds(i) || !dialogFuncs || !actions[i].onTap) return;
  // Copies of the action and the function set go to the detached task.
  runAction(actions[i], dialogFuncs).detach();
}

}  // namespace tw
