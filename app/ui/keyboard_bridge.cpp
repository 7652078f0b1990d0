#include "ui/keyboard_bridge.h"

#include <glibmm/main.h>
#include <gtkmm/entry.h>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/log/logger.h"
#include "input/key_codes.h"
#include "playback/playback.h"
#include "state/app_state.h"
#include "state/playback_state.h"
#include "ui/actions/item_actions.h"
#include "ui/actions/tap_handlers.h"
#include "ui/home/layout_rules.h"
#include "ui/home/main_page.h"
#include "ui/home/search_box.h"
#include "ui/home/sidebar.h"
#include "ui/inputs/input_focus.h"
#include "ui/library/items_list_view.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

bool isTextInput(Gtk::Widget* widget) {
  return dynamic_cast<Gtk::Entry*>(widget) != nullptr;
}

bool isTabKey(unsigned int keyval) {
  return keyval == GDK_KEY_Tab || keyval == GDK_KEY_ISO_Left_Tab || keyval == GDK_KEY_KP_Tab;
}

// Keys that use the control the toolkit's focus is on (move a slider, press
// a button, open a drop-down).
bool isControlKey(unsigned int keyval) {
  switch (keyval) {
    case GDK_KEY_Left:
    case GDK_KEY_Right:
    case GDK_KEY_Up:
    case GDK_KEY_Down:
    case GDK_KEY_Home:
    case GDK_KEY_End:
    case GDK_KEY_Page_Up:
    case GDK_KEY_Page_Down:
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_space:
      return true;
    default:
      return false;
  }
}

// Keys the focus states move with; the toolkit must not also move its own
// focus with them.
bool isNavigationKey(unsigned int keyval) {
  switch (keyval) {
    case GDK_KEY_Left:
    case GDK_KEY_Right:
    case GDK_KEY_Up:
    case GDK_KEY_Down:
      return true;
    default:
      return false;
  }
}

Gtk::Widget* gControlsPage = nullptr;

}  // namespace

void setControlsPage(Gtk::Widget* page) {
  gControlsPage = page;
}

Gtk::Widget* controlsPage() {
  return gControlsPage;
}

KeyboardBridge::KeyboardBridge(UiContext& context, Gtk::Window& window)
    : context_(context), window_(window) {
  bindings_ = std::make_unique<BindingsHandler>(context_.config->keyMappingsFilepath(), keyboard_);
  focus_ = std::make_unique<FocusManagerState>(*context_.appState, context_.playback(), *bindings_,
                                               *context_.config);
  context_.focus = focus_.get();
  focus_->init(screens());

  // Text inputs: while one has the focus only the Input bindings are active.
  auto listener = focus_->getInputFocusListener();
  setInputFocusListener([this, listener](bool hasFocus) {
    listener(hasFocus ? static_cast<void*>(window_.get_focus()) : nullptr, hasFocus);
  });
  focus_->setSuggestionMoves(
      [] {
        if (auto* search = SearchBox::active()) search->moveHighlight(false);
      },
      [] {
        if (auto* search = SearchBox::active()) search->moveHighlight(true);
      });
  // The item menus switch to and from the Actions state.
  setActionsMenuListener([this](bool open) {
    if (open) {
      focus_->focusActions();
      focus_->actionsState->update(openActions(), openDialogFuncs(), {});
    } else if (&focus_->current() == focus_->actionsState.get()) {
      focus_->_swapState(focus_->actionsState->prevState ? *focus_->actionsState->prevState
                                                         : *focus_->bodyNavState);
    }
  });

  window_.add_events(Gdk::KEY_PRESS_MASK | Gdk::KEY_RELEASE_MASK);
  press_ = window_.signal_key_press_event().connect(
      [this](GdkEventKey* event) { return onKey(event, true); }, false);
  release_ = window_.signal_key_release_event().connect(
      [this](GdkEventKey* event) { return onKey(event, false); }, false);
  // Focus moved by anything but a key (a click, a page that went away) ends
  // walking the controls with Tab: the keys go back to the panes.
  click_ = window_.signal_set_focus().connect([this](Gtk::Widget* widget) {
    GdkEvent* event = gtk_get_current_event();
    const bool byKey = event && event->type == GDK_KEY_PRESS;
    if (event) gdk_event_free(event);
    if (!widget || !byKey) tabbing_ = false;
  });

  focusSub_ = Subscription(*focus_, [this] { refreshHighlights(); });
  // A new page lands the body focus on its first visible row.
  appSub_ = Subscription(*context_.appState,
                         [this] { whenIdle(lifetime_.token(), [this] { refreshHighlights(); }); });
}

KeyboardBridge::~KeyboardBridge() {
  press_.disconnect();
  release_.disconnect();
  click_.disconnect();
  setActionsMenuListener({});
  setInputFocusListener({});
  focusSub_.reset();
  appSub_.reset();
  context_.focus = nullptr;
}

FocusManagerState::Screens KeyboardBridge::screens() {
  FocusManagerState::Screens s;
  s.tapItem = [](int index, int sectionUid) { onItemTapHandler(index, sectionUid); };
  s.showItemDialog = [](int index, std::shared_ptr<Item> item, int sectionIndex) {
    showItemDialog(index, std::move(item), sectionIndex);
  };
  s.showCurrItemDialog = [this] {
    if (auto track = context_.playback().getCurrentMusicItem()) showCurrItemDialog(track);
  };
  s.isSearchFocused = [] {
    auto* search = SearchBox::active();
    return search && search->entry().has_focus();
  };
  s.focusSearchField = [this] { focusSearchField(); };
  s.unfocusInput = [this](void* node) {
    if (!node || window_.get_focus() == static_cast<Gtk::Widget*>(node)) window_.unset_focus();
  };
  s.closeActionsMenu = [] {
    if (isActionsMenuOpen()) closeActionsMenu("dismissed");
  };
  return s;
}

void KeyboardBridge::focusSearchField() {
  auto& app = *context_.appState;
  if (app.currAppPage != Pages::source) return;
  // The narrow layout shows its field only while the search is open.
  if (!app.isWide && !app.isSearchOpen) {
    app.isSearchOpen = true;
    app.notifyListeners();
  }
  Glib::signal_idle().connect_once([] {
    if (auto* search = SearchBox::active())
      if (search->entry().is_visible()) search->entry().grab_focus();
  });
}

std::optional<bool> KeyboardBridge::controlsPageKey(GdkEventKey* event, bool press) {
  if (!gControlsPage || !gControlsPage->get_mapped()) return std::nullopt;
  Gtk::Widget* focused = window_.get_focus();
  if (isTextInput(focused)) return std::nullopt;
  const auto key = event->keyval;
  const bool backTab = key == GDK_KEY_ISO_Left_Tab;
  const bool tab = (key == GDK_KEY_Tab || backTab) && !(event->state & GDK_CONTROL_MASK);
  const bool inside = focused && (focused == gControlsPage || focused->is_ancestor(*gControlsPage));
  if (!inside) {
    if (!tab) return std::nullopt;
    if (press) gControlsPage->child_focus(backTab ? Gtk::DIR_TAB_BACKWARD : Gtk::DIR_TAB_FORWARD);
    return true;
  }
  switch (key) {
    case GDK_KEY_Escape:
      if (press) window_.unset_focus();
      return true;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_space:
    case GDK_KEY_Up:
    case GDK_KEY_Down:
    case GDK_KEY_Left:
    case GDK_KEY_Right:
      return false;
    default:
      if (tab) return false;
      return std::nullopt;
  }
}

bool KeyboardBridge::onKey(GdkEventKey* event, bool press) {
  // The controls page's keys work its controls, not the bindings.
  if (auto taken = controlsPageKey(event, press)) return *taken;
  KeyEvent key;
  key.keyval = event->keyval;
  key.modifierState = event->state;
  key.hardwareKeycode = event->hardware_keycode;
  if (press) {
    // The toolkit reports auto-repeat as presses without releases.
    key.type = held_.count(event->hardware_keycode) ? KeyEventType::repeat : KeyEventType::down;
    held_.insert(event->hardware_keycode);
  } else {
    key.type = KeyEventType::up;
    held_.erase(event->hardware_keycode);
  }
  keyboard_.lastKeyCodesNotifier(key);
  // Keys typed into a text field run only the field's own bindings (leave
  // it, move through suggestions), whether or not the field reported its
  // focus: a field that took the focus while hidden never does.
  Gtk::Widget* focused = window_.get_focus();
  const bool inField = isTextInput(focused);
  if (inField && &focus_->current() != focus_->inputState.get())
    focus_->onFocusInput(focused);
  else if (!inField && &focus_->current() == focus_->inputState.get())
    focus_->onUnfocusInput();
  const auto code = keyCodeOf(key.type, key.keyval, key.modifierState, false);
  const bool bound = keyboard_.isRegistered(code);
  // Tab and Shift+Tab, when no binding takes them, walk the toolkit's own
  // focus chain over every control; the keys that use a control then go to
  // it until Escape (or a click) hands the keyboard back to the panes.
  if (!inField && !bound && isTabKey(event->keyval)) {
    if (press) tabbing_ = true;
    return false;
  }
  if (tabbing_ && focused && !inField) {
    if (event->keyval == GDK_KEY_Escape) {
      if (press) {
        tabbing_ = false;
        window_.unset_focus();
      }
      return true;
    }
    if (isControlKey(event->keyval)) return false;
  }
  keyboard_.keyboardHandle(key);
  if (inField) return false;
  // Outside text fields the arrows and Tab belong to the focus states, and a
  // key a binding used must not also press the focused button.
  return isNavigationKey(event->keyval) || (bound && press);
}

void KeyboardBridge::refreshHighlights() {
  auto& f = *focus_;
  const std::string& state = f.currentName();
  if (auto* list = ItemsListView::mainList()) {
    auto& nav = f.bodyNavState->listNav;
    if (!nav.scrollPropsGetter)
      nav.scrollPropsGetter = [] {
        std::optional<SimpleListNavigator::Scroller> scroller;
        if (auto* l = ItemsListView::mainList())
          scroller = SimpleListNavigator::Scroller{
              {double(kItemRowHeight), l->scrollOffset(), l->viewportHeight()}, [](double offset) {
                if (auto* l2 = ItemsListView::mainList()) l2->jumpTo(offset);
              }};
        return scroller;
      };
    const int index = state == "BodyNav" ? nav.focusIdx : -1;
    if (list->focusIndex() != index) list->setFocusIndex(index);
  }
  // In the narrow layout the sidebar lives in the drawer: it opens when the
  // keyboard moves onto it, and when it closes under the keyboard (a page
  // was chosen) the keyboard goes back to the page.
  const bool onSidebar = state == "SidebarNav";
  const bool cameToSidebar = onSidebar && !wasOnSidebar_;
  wasOnSidebar_ = onSidebar;
  if (auto* page = MainPage::active()) {
    if (cameToSidebar && !page->isDrawerOpen()) {
      page->openDrawer();
      drawerOpenedByKeys_ = true;
    } else if (onSidebar && !cameToSidebar && !page->isDrawerOpen()) {
      drawerOpenedByKeys_ = false;
      f._swapState(*f.bodyNavState);
      return;
    } else if (!onSidebar && drawerOpenedByKeys_) {
      drawerOpenedByKeys_ = false;
      if (page->isDrawerOpen()) page->closeDrawer();
    }
  }
  if (auto* sidebar = Sidebar::active()) {
    const int index = state == "SidebarNav" ? f.sidebarNavState->listNav.focusIdx : -1;
    if (sidebar->focusIndex() != index) sidebar->setFocusIndex(index);
  }
  if (state == "Actions") setActionsFocusIndex(f.actionsState->listNav.focusIdx);
}

}  // namespace tw::ui
