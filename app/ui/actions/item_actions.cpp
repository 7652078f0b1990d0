/*
 * Keeps at most one item-actions menu open, in gMenu, shown as a centered dialog, a bottom sheet
 * sliding up, or a context menu at the pointer, each inside a full-window overlay layer that
 * dismisses on an outside click or Escape. openActionsMenu builds the rows, remembers the previous
 * keyboard focus through a weak pointer and installs the layer. closeActionsMenu moves gMenu out
 * first, restores focus, removes the layer (after the sheet's slide when animated) and calls
 * onExit and the listener. Signal handlers carry the menu id and check isCurrent, so a closed or
 * replaced menu's widgets do nothing. If the window destroys the layer first, onLayerDestroyed
 * clears the menu and still calls onExit.
 */
#include "ui/actions/item_actions.h"

#include <atkmm/object.h>
#include <gdk/gdkkeysyms.h>
#include <glibmm/main.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>
#include <gtkmm/overlay.h>
#include <gtkmm/revealer.h>
#include <gtkmm/window.h>

#include <algorithm>

#include "core/async/task.h"
#include "core/log/logger.h"
#include "core/model/dialog_funcs.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

Logger& logger() {
  static Logger instance{"🧾 ItemActions: "};
  return instance;
}

// State of the one open menu; rows[i] is the button for actions[i], and the widgets are managed by
// GTK, not owned here.
struct Menu {
  int id = 0;
  std::vector<ItemAction> actions;
  std::shared_ptr<DialogFuncs> funcs;
  std::function<void()> onExit;
  ActionsLayout layout = ActionsLayout::dialog;
  int focusIndex = 0;
  Gtk::EventBox* layer = nullptr;
  Gtk::Revealer* revealer = nullptr;
  Gtk::Widget* panel = nullptr;
  std::vector<Gtk::Button*> rows;
  // Where the keyboard focus was before the menu took it; a weak pointer.
  GtkWidget* prevFocus = nullptr;
};

std::unique_ptr<Menu> gMenu;
// Grows with each menu opened, so callbacks of an older menu can tell they are stale.
int gLastMenuId = 0;
// Called with true on open and false on close.
std::function<void(bool)> gListener;
// The address handed to the layer's destroy notification.
int gDestroyToken = 0;

bool isCurrent(int id) {
  return gMenu && gMenu->id == id;
}

void forgetPrevFocus(Menu& menu) {
  // The weak pointer is removed first; otherwise GTK would later write null into a Menu that no
  // longer exists.
  if (menu.prevFocus)
    g_object_remove_weak_pointer(G_OBJECT(menu.prevFocus),
                                 reinterpret_cast<gpointer*>(&menu.prevFocus));
  menu.prevFocus = nullptr;
}

// The window went away with the menu still open: nothing is left to close.
void* onLayerDestroyed(void*) {
  if (!gMenu) return nullptr;
  // Moved out first so isCurrent is false while onExit runs.
  auto menu = std::move(gMenu);
  forgetPrevFocus(*menu);
  logger().view("didPop: destroyed");
  if (menu->onExit) menu->onExit();
  return nullptr;
}

void highlight(Menu& menu) {
  for (std::size_t i = 0; i < menu.rows.size(); ++i) {
    auto style = menu.rows[i]->get_style_context();
    // Context menus never show a focused row; an index outside rows marks none.
    if (menu.layout != ActionsLayout::contextMenu && int(i) == menu.focusIndex)
      style->add_class("tw-focused");
    else
      style->remove_class("tw-focused");
  }
}

Task<void> runActionAsync(std::shared_ptr<ItemAction> action, std::shared_ptr<DialogFuncs> funcs) {
  // The copy held here keeps the action's captures alive while it runs, even
  // after it closed its menu.
  try {
    auto running = action->onTap(*funcs);
    co_await running;
  } catch (const std::exception& e) {
    logger().error("Action \"" + action->text + "\" failed: " + e.what());
  }
}

// Built once and shared by every row.
Glib::RefPtr<Gtk::CssProvider> rowCss() {
  static Glib::RefPtr<Gtk::CssProvider> provider = [] {
    auto css = Gtk::CssProvider::create();
    // Rows are exactly as high as the context menu's placement assumes.
    css->load_from_data("button { padding: 0 12px; min-height: 35px; }");
    return css;
  }();
  return provider;
}

// The card with the rows `padding` inside its edge. (A border width would
// move the card itself inwards, away from where it is placed.)
Gtk::Box* makePanel(Menu& menu, int padding) {
  auto* panel = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  panel->get_style_context()->add_class("tw-popup");
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  box->set_margin_start(padding);
  box->set_margin_end(padding);
  box->set_margin_top(padding);
  box->set_margin_bottom(padding);
  panel->pack_start(*box, true, true);
  for (std::size_t i = 0; i < menu.actions.size(); ++i) {
    const auto& action = menu.actions[i];
    auto* row = makeActionRow(action.text, icons::forIconName(action.icon));
    const int id = menu.id, index = int(i);
    // A click on a row of a closed or replaced menu does nothing.
    row->signal_clicked().connect([id, index] {
      if (isCurrent(id)) runAction(index);
    });
    row->signal_focus_in_event().connect([id, index](GdkEventFocus*) {
      // Focus moved by the keyboard updates focusIndex; returning false lets GTK go on handling
      // the event.
      if (isCurrent(id) && gMenu->focusIndex != index) {
        gMenu->focusIndex = index;
        highlight(*gMenu);
      }
      return false;
    });
    box->pack_start(*row, false, false);
    menu.rows.push_back(row);
  }
  return panel;
}

}  // namespace

double contextMenuTop(double pointerY, int actionCount, double windowHeight) {
  const double height = double(kContextMenuRowHeight) * actionCount;
  // With row height 35, padding 4, three actions and pointerY 500 in a 560-high window, 500 + 105
  // + 4 > 560, so the top is 395; near the top edge it is clamped to 0.
  if (pointerY + height + kContextMenuPadding > windowHeight)
    return std::max(0.0, pointerY - height);
  return pointerY;
}

Gtk::Button* makeActionRow(const std::string& text, const char* iconName) {
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_relief(Gtk::RELIEF_NONE);
  auto style = button->get_style_context();
  style->add_class("tw-flat");
  style->add_class("tw-menu-row");
  // One step above application priority, so these row sizes win over the app's own stylesheet.
  style->add_provider(rowCss(), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 14);
  box->pack_start(*icons::makeIcon(iconName, 18), false, false);
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  box->pack_start(*label, true, true);
  button->add(*box);
  // The box hides the label from the button's own accessible name.
  button->get_accessible()->set_name(text);
  return button;
}

Gtk::EventBox* addOverlayLayer(Gtk::Widget& content, bool dim, std::function<void()> onDismiss) {
  auto* layer = Gtk::make_managed<Gtk::EventBox>();
  layer->set_halign(Gtk::ALIGN_FILL);
  layer->set_valign(Gtk::ALIGN_FILL);
  if (dim) layer->get_style_context()->add_class("tw-overlay-dark");
  layer->add_events(Gdk::BUTTON_PRESS_MASK | Gdk::KEY_PRESS_MASK);
  // Presses anywhere on the layer dismiss; presses on the content never get here because of the
  // guard below.
  layer->signal_button_press_event().connect([onDismiss](GdkEventButton*) {
    onDismiss();
    return true;
  });
  layer->signal_key_press_event().connect([onDismiss](GdkEventKey* event) {
    // Other keys are passed on, e.g. to the rows.
    if (event->keyval != GDK_KEY_Escape) return false;
    onDismiss();
    return true;
  });

  // Clicks on the content itself must not reach the layer: a guard box takes
  // the content's place (alignment and margins) and swallows them.
  auto* guard = Gtk::make_managed<Gtk::EventBox>();
  guard->add_events(Gdk::BUTTON_PRESS_MASK);
  guard->signal_button_press_event().connect([](GdkEventButton*) { return true; });
  guard->set_halign(content.get_halign());
  guard->set_valign(content.get_valign());
  guard->set_margin_start(content.get_margin_start());
  guard->set_margin_top(content.get_margin_top());
  guard->set_margin_end(content.get_margin_end());
  guard->set_margin_bottom(content.get_margin_bottom());
  // The content's margins now sit on the guard, so they are not applied twice.
  content.set_margin_start(0);
  content.set_margin_top(0);
  content.set_margin_end(0);
  content.set_margin_bottom(0);
  guard->add(content);
  layer->add(*guard);

  ctx().overlay->add_overlay(*layer);
  layer->show_all();
  return layer;
}

void removeOverlayLayer(Gtk::Widget* layer, int delayMs) {
  if (!layer) return;
  // Held at the C level: the wrapper may be gone (window closed) before the
  // removal runs.
  GtkWidget* widget = layer->gobj();
  // The extra reference keeps the widget alive until drop runs; without a delay it is hidden at
  // once so it disappears right away.
  g_object_ref(widget);
  if (delayMs <= 0) gtk_widget_hide(widget);
  auto drop = [widget] {
    // The widget may already be detached, so it is removed only if it still has a parent; the
    // extra reference is released either way.
    if (GtkWidget* parent = gtk_widget_get_parent(widget))
      gtk_container_remove(GTK_CONTAINER(parent), widget);
    g_object_unref(widget);
  };
  if (delayMs <= 0)
    Glib::signal_idle().connect_once(drop);
  else
    Glib::signal_timeout().connect_once(drop, unsigned(delayMs));
}

void openActionsMenu(std::vector<ItemAction> actions, std::shared_ptr<DialogFuncs> funcs,
                     std::function<void()> onExit, ActionsLayout layout, double atX, double atY) {
  // Opening a menu while one is open closes that one first, with its onExit.
  if (gMenu) closeActionsMenu("replaced");
  auto menu = std::make_unique<Menu>();
  menu->id = ++gLastMenuId;
  menu->actions = std::move(actions);
  menu->funcs = std::move(funcs);
  menu->onExit = std::move(onExit);
  menu->layout = layout;

  auto& context = ctx();
  if (GtkWidget* focus = gtk_window_get_focus(context.window->gobj())) {
    menu->prevFocus = focus;
    // The weak pointer becomes null if the focused widget is destroyed while the menu is open.
    g_object_add_weak_pointer(G_OBJECT(focus), reinterpret_cast<gpointer*>(&menu->prevFocus));
  }

  const int padding = layout == ActionsLayout::contextMenu ? 4 : 8;
  auto* panel = makePanel(*menu, padding);
  const int id = menu->id;
  auto dismiss = [id] {
    if (isCurrent(id)) closeActionsMenu("dismissed");
  };
  Gtk::Widget* content = nullptr;
  switch (layout) {
    case ActionsLayout::dialog: {
      panel->get_style_context()->add_class("tw-card");
      panel->set_size_request(300, -1);
      panel->set_halign(Gtk::ALIGN_CENTER);
      panel->set_valign(Gtk::ALIGN_CENTER);
      content = panel;
      break;
    }
    case ActionsLayout::bottomSheet: {
      panel->get_style_context()->add_class("tw-bottom-sheet");
      auto* revealer = Gtk::make_managed<Gtk::Revealer>();
      revealer->set_transition_type(Gtk::REVEALER_TRANSITION_TYPE_SLIDE_UP);
      revealer->set_transition_duration(kBottomSheetOpenMs);
      revealer->set_reveal_child(false);
      revealer->set_halign(Gtk::ALIGN_FILL);
      revealer->set_valign(Gtk::ALIGN_END);
      revealer->add(*panel);
      menu->revealer = revealer;
      content = revealer;
      break;
    }
    case ActionsLayout::contextMenu: {
      panel->get_style_context()->add_class("tw-card");
      panel->set_size_request(220, -1);
      int x = int(atX), y = int(atY), ox = x, oy = y;
      // Pointer coordinates are window-relative and are turned into overlay coordinates; if the
      // translation fails, the raw values stay.
      context.window->translate_coordinates(*context.overlay, x, y, ox, oy);
      const int height = context.overlay->get_allocated_height();
      panel->set_halign(Gtk::ALIGN_START);
      panel->set_valign(Gtk::ALIGN_START);
      panel->set_margin_start(std::max(0, ox));
      panel->set_margin_top(int(contextMenuTop(oy, int(menu->actions.size()), height)));
      content = panel;
      break;
    }
  }
  menu->panel = panel;
  // Only the context menu is left without dimming.
  menu->layer = addOverlayLayer(*content, layout != ActionsLayout::contextMenu, dismiss);
  // The token's address names this callback, so closeActionsMenu can remove it again.
  menu->layer->add_destroy_notify_callback(&gDestroyToken, &onLayerDestroyed);
  // Revealed only after the layer is in place, so the slide-up animation plays.
  if (menu->revealer) menu->revealer->set_reveal_child(true);

  gMenu = std::move(menu);
  highlight(*gMenu);
  if (gMenu->layout == ActionsLayout::contextMenu || gMenu->rows.empty()) {
    // Takes the keys (Escape) without showing a row as focused.
    gMenu->layer->set_can_focus(true);
    gMenu->layer->grab_focus();
  } else {
    gMenu->rows.front()->grab_focus();
  }
  if (gListener) gListener(true);
}

void closeActionsMenu(const std::string& result, bool atOnce) {
  if (!gMenu) return;
  auto menu = std::move(gMenu);
  // Removed so that taking the layer away does not run onLayerDestroyed and a second onExit.
  menu->layer->remove_destroy_notify_callback(&gDestroyToken);
  if (menu->prevFocus) {
    GtkWidget* prev = menu->prevFocus;
    forgetPrevFocus(*menu);
    // Focus goes back only to a widget that is still in the main window and visible.
    if (gtk_widget_get_toplevel(prev) == GTK_WIDGET(ctx().window->gobj()) &&
        gtk_widget_is_visible(prev))
      gtk_widget_grab_focus(prev);
  }
  if (menu->revealer && !atOnce) {
    // Let the sheet slide down; meanwhile clicks go to what is beneath.
    ctx().overlay->set_overlay_pass_through(*menu->layer, true);
    menu->revealer->set_transition_duration(kBottomSheetCloseMs);
    menu->revealer->set_reveal_child(false);
    // The layer goes 40 ms after the slide-down ends.
    removeOverlayLayer(menu->layer, kBottomSheetCloseMs + 40);
  } else {
    removeOverlayLayer(menu->layer);
  }
  logger().view("didPop: " + result);
  // gMenu is already empty here, so onExit may open a new menu.
  if (menu->onExit) menu->onExit();
  if (gListener) gListener(false);
}

std::optional<ActionsLayout> openActionsLayout() {
  if (!gMenu) return std::nullopt;
  return gMenu->layout;
}

const std::vector<ItemAction>& openActions() {
  static const std::vector<ItemAction> none;
  return gMenu ? gMenu->actions : none;
}

std::shared_ptr<DialogFuncs> openDialogFuncs() {
  return gMenu ? gMenu->funcs : nullptr;
}

void setActionsFocusIndex(int index) {
  if (!gMenu) return;
  gMenu->focusIndex = index;
  highlight(*gMenu);
  if (index >= 0 && index < int(gMenu->rows.size())) gMenu->rows[index]->grab_focus();
}

int actionsFocusIndex() {
  return gMenu ? gMenu->focusIndex : -1;
}

void runAction(int index) {
  if (!gMenu || index < 0 || index >= int(gMenu->actions.size())) return;
  // A copy, because the action may close the menu and free gMenu's actions while it runs.
  auto action = std::make_shared<ItemAction>(gMenu->actions[index]);
  // An action without onTap, or a menu without dialog operations, runs nothing.
  if (!action->onTap || !gMenu->funcs) return;
  logger().view("action: " + action->text);
  runActionAsync(std::move(action), gMenu->funcs).detach();
}

std::vector<Gtk::Button*> actionsMenuRows() {
  return gMenu ? gMenu->rows : std::vector<Gtk::Button*>{};
}

Gtk::Widget* actionsMenuPanel() {
  return gMenu ? gMenu->panel : nullptr;
}

void setActionsMenuListener(std::function<void(bool open)> listener) {
  gListener = std::move(listener);
}

}  // namespace tw::ui
