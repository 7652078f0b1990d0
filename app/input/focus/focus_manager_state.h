#pragma once
// Which pane the keyboard drives: one focus state is current at a time, its
// key-binding namespace is the active one, and screens observe the manager to
// draw the focus highlight of the current pane.

#include <functional>
#include <memory>
#include <string>

#include "core/log/logger.h"
#include "core/utils/observable.h"
#include "input/focus/focus_states.h"

namespace tw {

class AppState;
class BindingsHandler;
class Config;
class Item;
class Playback;
class PlaybackKeybindings;

class FocusManagerState : public Observable {
 public:
  // What the focus states ask of the screens.
  struct Screens {
    // Row activation (plays a track list or opens a group).
    std::function<void(int index, int sectionUid)> tapItem;
    std::function<void(int index, std::shared_ptr<Item> item, int sectionIndex)> showItemDialog;
    std::function<void()> showCurrItemDialog;
    // The global search field.
    std::function<bool()> isSearchFocused;
    std::function<void()> focusSearchField;
    // Takes the keyboard focus away from an input.
    std::function<void(void* focusNode)> unfocusInput;
    // Closes the open item menu.
    std::function<void()> closeActionsMenu;
  };

  FocusManagerState(AppState& appState, Playback& playback, BindingsHandler& bindings,
                    Config& config);
  ~FocusManagerState() override;

  // Builds the states and hands their bindings to the bindings handler;
  // BodyNav becomes current.
  void init(Screens screens);
  bool isInitialized() const { return isInitialized_; }

  FocusState& current() const { return *focusState_; }
  const std::string& currentName() const { return focusState_->name; }

  void focusBody();
  void focusActions();
  void unfocusActions();
  void onSidebarClick(int index);
  void focusSearch();
  // A text input gained or lost the keyboard focus.
  void onFocusInput(void* node);
  void onUnfocusInput();
  // The listener every text input registers: logs and switches to and
  // from Input.
  std::function<void(void* node, bool hasFocus)> getInputFocusListener();
  // Replaces the dummy suggestion moves of the Input state.
  void setSuggestionMoves(std::function<void()> prev, std::function<void()> next);

  void update() { notifyListeners(); }
  void _swapState(FocusState& next);

  AppState& appState() { return appState_; }
  Playback& playback() { return playback_; }
  Config& config() { return config_; }
  const Screens& screens() const { return screens_; }

  bool needsIndexRecalc = false;
  std::unique_ptr<BodyNavState> bodyNavState;
  std::unique_ptr<QueueNavState> queueNavState;
  std::unique_ptr<SidebarNavState> sidebarNavState;
  std::unique_ptr<InputState> inputState;
  std::unique_ptr<ActionsState> actionsState;

 private:
  void wrapAndMap();

  AppState& appState_;
  Playback& playback_;
  BindingsHandler& bindings_;
  Config& config_;
  Screens screens_;
  std::unique_ptr<PlaybackKeybindings> playbackKeys_;
  FocusState* focusState_ = nullptr;
  bool isInitialized_ = false;
  int inputListenerCount_ = 0;
  Logger logger_{"🎯 Focus: "};
};

}  // namespace tw
