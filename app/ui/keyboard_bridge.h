#pragma once
// Connects the window's keyboard to the key bindings and the focus states:
// every key event becomes a key code for the bindings of the current focus
// state, text inputs switch to the Input state while they have the focus,
// and the panes draw the focus highlight of the current state.

#include <gtkmm/window.h>

#include <memory>
#include <optional>
#include <set>

#include "core/async/lifetime.h"
#include "input/bindings_handler.h"
#include "input/focus/focus_manager_state.h"
#include "input/keyboard_handler.h"
#include "ui/observe.h"

namespace tw::ui {

struct UiContext;

// A page of ordinary controls (the sync page) registers itself while it
// exists: Tab moves the toolkit's focus into it, and while the focus is
// inside, Tab, the arrows, Enter and Space work its controls and Escape
// leaves it. Null: none.
void setControlsPage(Gtk::Widget* page);
Gtk::Widget* controlsPage();

class KeyboardBridge {
 public:
  KeyboardBridge(UiContext& context, Gtk::Window& window);
  ~KeyboardBridge();

  KeyboardHandler& keyboard() { return keyboard_; }
  BindingsHandler& bindings() { return *bindings_; }
  FocusManagerState& focus() { return *focus_; }

  // Handles one key event as the window does; true when the toolkit must
  // not see it.
  bool onKey(GdkEventKey* event, bool press);

 private:
  FocusManagerState::Screens screens();
  void refreshHighlights();
  void focusSearchField();
  // What the controls page does with the key, if it takes it: whether the
  // toolkit must not see it.
  std::optional<bool> controlsPageKey(GdkEventKey* event, bool press);

  UiContext& context_;
  Gtk::Window& window_;
  KeyboardHandler keyboard_;
  std::unique_ptr<BindingsHandler> bindings_;
  std::unique_ptr<FocusManagerState> focus_;
  std::set<unsigned int> held_;
  bool drawerOpenedByKeys_ = false;
  bool wasOnSidebar_ = false;
  Subscription focusSub_;
  Subscription appSub_;
  sigc::connection press_, release_, click_;
  // The keyboard walks the controls with Tab (the toolkit's focus chain).
  bool tabbing_ = false;
  Lifetime lifetime_;
};

}  // namespace tw::ui
