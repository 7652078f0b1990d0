#pragma once
// The five focus states: what each keyboard action means in the body list,
// the queue, the sidebar, a text input and an open item menu. A state's
// bindings are named "<state>.<action>" and are active only while it is the
// current state.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "input/focus/list_navigator.h"
#include "core/model/page.h"

namespace tw {

class AppState;
class Config;
class DialogFuncs;
class FocusManagerState;
class KeyBinding;
class Playback;
class PlaybackKeybindings;

class FocusState {
 public:
  explicit FocusState(std::string name) : name(std::move(name)) {}
  virtual ~FocusState() = default;
  FocusState(const FocusState&) = delete;
  FocusState& operator=(const FocusState&) = delete;

  virtual void enter(FocusState* /*previous*/) {}
  virtual void exit() {}
  // Prefixes every binding's name with the state's name and a dot.
  void namespaceKeyBindingsNames();

  std::vector<std::shared_ptr<KeyBinding>> keyBindings;
  const std::string name;
};

class BodyNavState : public FocusState {
 public:
  BodyNavState(FocusManagerState& manager, PlaybackKeybindings& playbackKeys);
  // After a page change the focus lands on the first fully visible row.
  int calcIndex(double scrollOffset);
  bool putFocusInScrollU(const ListNavigatorScrollProps& props);

  SimpleListNavigator listNav;

 private:
  FocusManagerState& manager_;
};

class QueueNavState : public FocusState {
 public:
  QueueNavState(FocusManagerState& manager, PlaybackKeybindings& playbackKeys);
  bool putFocusInScrollU(const ListNavigatorScrollProps& props);

  SimpleListNavigator listNav;

 private:
  FocusManagerState& manager_;
};

class SidebarNavState : public FocusState {
 public:
  SidebarNavState(FocusManagerState& manager, PlaybackKeybindings& playbackKeys);
  // Presses sidebar button `index`.
  void chooseButton(int index);

  SimpleListNavigator listNav;
  // The last button chosen was one of the four pages (not a source).
  bool isPageChosen = false;

 private:
  FocusManagerState& manager_;
};

class InputState : public FocusState {
 public:
  explicit InputState(FocusManagerState& manager);
  void enter(FocusState* previous) override { prevState = previous; }

  FocusState* prevState = nullptr;
  // The input that has the keyboard focus (a toolkit widget).
  void* focusNode = nullptr;
};

class ActionsState : public FocusState {
 public:
  explicit ActionsState(FocusManagerState& manager);
  void enter(FocusState* previous) override { prevState = previous; }
  void exit() override;
  void update(std::vector<ItemAction> actions, std::shared_ptr<DialogFuncs> dialogFuncs,
              std::function<void()> onExit);
  // Runs the focused action; nothing when the index is out of bounds.
  void chooseFocused();

  FocusState* prevState = nullptr;
  std::vector<ItemAction> actions;
  std::shared_ptr<DialogFuncs> dialogFuncs;
  std::function<void()> onExit;
  SimpleListNavigator listNav;

 private:
  FocusManagerState& manager_;
};

}  // namespace tw
