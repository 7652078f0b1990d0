/*
 * Owns the five focus states and switches between them, keeping active only the key bindings in
 * the current state's namespace. init builds the states and wraps every binding callback so that a
 * state it returns becomes the current one. It then hands the loaded key table to the bindings
 * handler. After that, clicks, input focus changes and key callbacks all switch state through
 * _swapState. Before init, most entry points do nothing.
 */
#include "input/focus/focus_manager_state.h"

#include "core/config/config.h"
#include "state/app_state.h"
#include "input/bindings_handler.h"
#include "input/key_binding.h"
#include "input/playback_keybindings.h"
#include "core/model/item.h"
#include "playback/playback.h"

namespace tw {

FocusManagerState::FocusManagerState(AppState& appState, Playback& playback,
                                     BindingsHandler& bindings, Config& config)
    : appState_(appState), playback_(playback), bindings_(bindings), config_(config) {}

FocusManagerState::~FocusManagerState() {
  // Bindings registered with the keyboard point into the states.
  for (FocusState* state :
       {static_cast<FocusState*>(bodyNavState.get()), static_cast<FocusState*>(queueNavState.get()),
        static_cast<FocusState*>(sidebarNavState.get()), static_cast<FocusState*>(inputState.get()),
        static_cast<FocusState*>(actionsState.get())})
    if (state)
      for (auto& binding : state->keyBindings) binding->deactivate();
}

void FocusManagerState::init(Screens screens) {
  screens_ = std::move(screens);
  isInitialized_ = true;
  // Built first because the three navigation states take it by reference; the dialog hook is
  // checked each time the callback runs.
  playbackKeys_ = std::make_unique<PlaybackKeybindings>(playback_, [this] {
    if (screens_.showCurrItemDialog) screens_.showCurrItemDialog();
  });
  bodyNavState = std::make_unique<BodyNavState>(*this, *playbackKeys_);
  queueNavState = std::make_unique<QueueNavState>(*this, *playbackKeys_);
  sidebarNavState = std::make_unique<SidebarNavState>(*this, *playbackKeys_);
  inputState = std::make_unique<InputState>(*this);
  actionsState = std::make_unique<ActionsState>(*this);
  // Callbacks are wrapped and combinations mapped before any namespace is activated, so activated
  // bindings already carry their keys.
  wrapAndMap();
  focusState_ = bodyNavState.get();
  // The body state becomes current without enter(); only its namespace is switched on.
  bindings_.activate(bodyNavState->name);
  notifyListeners();
}

void FocusManagerState::wrapAndMap() {
  std::vector<BindingsHandler::BindingPtr> all;
  for (FocusState* state :
       {static_cast<FocusState*>(bodyNavState.get()), static_cast<FocusState*>(queueNavState.get()),
        static_cast<FocusState*>(sidebarNavState.get()), static_cast<FocusState*>(inputState.get()),
        static_cast<FocusState*>(actionsState.get())})
    for (auto& binding : state->keyBindings) all.push_back(binding);
  // Every callback may name the state to switch to.
  for (auto& binding : all) {
    // Captured by value, so the wrapper keeps the original after binding->callback is reassigned.
    auto original = binding->callback;
    binding->callback = [this, original]() -> FocusState* {
      FocusState* next = original ? original() : nullptr;
      // Names are compared, not pointers, so a callback that returns the current state causes no
      // swap.
      if (next && focusState_ && next->name != focusState_->name) _swapState(*next);
      return next;
    };
  }
  bindings_.addMappedBindingsByName(bindings_.mappings(), all);
}

void FocusManagerState::_swapState(FocusState& next) {
  FocusState* current = focusState_;
  logger_.debug("Swap state to: \"" + next.name + "\"");
  // The old state exits before the new one enters with it as its previous state; bindings change
  // only afterwards, so the old namespace is still active during enter.
  if (current) current->exit();
  next.enter(current);
  if (current) bindings_.deactivate(current->name);
  focusState_ = &next;
  bindings_.activate(next.name);
  notifyListeners();
}

void FocusManagerState::focusBody() {
  // Skipped when the body state is already current, whereas focusActions swaps even from the
  // actions state itself.
  if (isInitialized_ && focusState_ != bodyNavState.get()) _swapState(*bodyNavState);
}

void FocusManagerState::focusActions() {
  if (isInitialized_) _swapState(*actionsState);
}

void FocusManagerState::unfocusActions() {
  // The menu is asked to close even before init or when the actions state is not current.
  if (screens_.closeActionsMenu) screens_.closeActionsMenu();
  if (!isInitialized_ || focusState_ != actionsState.get()) return;
  // Goes back to the state the actions state recorded, or to the body when it has none.
  _swapState(actionsState->prevState ? *actionsState->prevState : *bodyNavState);
}

void FocusManagerState::onSidebarClick(int index) {
  if (!isInitialized_) {
    auto taps = appState_.getSidebarButtonOnTaps();
    // Before init, a click runs the sidebar button's tap directly; an index out of range does
    // nothing.
    if (index >= 0 && index < int(taps.size())) taps[index]();
    return;
  }
  if (focusState_ != sidebarNavState.get()) _swapState(*sidebarNavState);
  sidebarNavState->chooseButton(index);
}

void FocusManagerState::focusSearch() {
  // Does nothing when search already has focus; each screen hook is optional.
  if (screens_.isSearchFocused && screens_.isSearchFocused()) return;
  logger_.debug("focus search");
  if (screens_.focusSearchField) screens_.focusSearchField();
}

void FocusManagerState::onFocusInput(void* node) {
  if (!isInitialized_) return;
  // The node is stored even when the input state is already current, so moving between fields
  // updates it without a swap.
  inputState->focusNode = node;
  if (focusState_ != inputState.get()) _swapState(*inputState);
}

void FocusManagerState::onUnfocusInput() {
  if (!isInitialized_ || focusState_ != inputState.get()) return;
  _swapState(inputState->prevState ? *inputState->prevState : *bodyNavState);
}

std::function<void(void*, bool)> FocusManagerState::getInputFocusListener() {
  // Each listener gets its own number, 1, 2 and so on, used only in its log lines.
  const int id = ++inputListenerCount_;
  return [this, id](void* node, bool hasFocus) {
    const auto name = std::to_string(id);
    logger_.debug("focusNode \"" + name + "\" hasFocus: " + (hasFocus ? "true" : "false"));
    if (hasFocus) {
      logger_.debug(name + ": Focus");
      onFocusInput(node);
    } else {
      logger_.debug(name + ": UnFocus");
      onUnfocusInput();
    }
  };
}

void FocusManagerState::setSuggestionMoves(std::function<void()> prev, std::function<void()> next) {
  // Before init, the input state does not exist yet.
  if (!isInitialized_) return;
  // The wrapped callbacks call the originals through these.
  auto install = [this](const char* action, std::function<void()> move) {
    for (auto& binding : inputState->keyBindings)
      if (binding->getName() == action) {
        // The new callback returns nullptr, so these keys never switch state.
        binding->callback = [move]() -> FocusState* {
          if (move) move();
          return nullptr;
        };
      }
  };
  install("prev_suggestion", std::move(prev));
  install("next_suggestion", std::move(next));
}

}  // namespace tw
