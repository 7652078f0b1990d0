#pragma once
// The item-actions menu: an action list shown as a centred dialog, a bottom
// sheet or a context menu at the pointer. Every presentation is a layer on
// the window's overlay, so it stays inside the window and assistive
// technologies see its rows as push buttons. One menu is open at a time.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/page.h"

namespace Gtk {
class Button;
class EventBox;
class Widget;
}  // namespace Gtk

namespace tw {
class DialogFuncs;
}

namespace tw::ui {

enum class ActionsLayout { dialog, bottomSheet, contextMenu };

inline constexpr int kContextMenuRowHeight = 35;
inline constexpr int kContextMenuPadding = 8;
inline constexpr int kBottomSheetOpenMs = 120;
inline constexpr int kBottomSheetCloseMs = 80;

// Where the top edge of a context menu with `actionCount` rows goes when
// opened at `pointerY`: at the pointer, or moved up by its height when it
// would run past the bottom of the window.
double contextMenuTop(double pointerY, int actionCount, double windowHeight);

// Shows `actions` (replacing an open menu, whose onExit runs). Pressing a row
// runs its action with `funcs`; the action decides whether the menu closes.
// `at` is the pointer position for the context menu, in window coordinates.
void openActionsMenu(std::vector<ItemAction> actions, std::shared_ptr<DialogFuncs> funcs,
                     std::function<void()> onExit, ActionsLayout layout, double atX = 0,
                     double atY = 0);
// Closes the open menu, gives the keyboard focus back to where it was and
// runs onExit. `result` says why (logged). A bottom sheet slides away unless
// `atOnce` (a dialog is about to show over it).
void closeActionsMenu(const std::string& result = "closed", bool atOnce = false);
// Nothing when no menu is open.
std::optional<ActionsLayout> openActionsLayout();

// The row the keyboard is on. The dialog and the bottom sheet highlight it;
// the context menu does not. An index outside the rows highlights nothing.
void setActionsFocusIndex(int index);
int actionsFocusIndex();
// The open menu's actions and dialog functions (empty / null when closed).
const std::vector<ItemAction>& openActions();
std::shared_ptr<DialogFuncs> openDialogFuncs();
// Runs the action of row `index` as pressing that row does.
void runAction(int index);

// The open menu's rows in order, and the panel holding them (empty / null
// when no menu is open).
std::vector<Gtk::Button*> actionsMenuRows();
Gtk::Widget* actionsMenuPanel();

// Told when a menu opens (true) or closes (false); one listener, for the
// keyboard layer.
void setActionsMenuListener(std::function<void(bool open)> listener);

// A full-size layer on the overlay holding `content` (centred unless the
// caller aligns it); dimmed or clear. A click on the layer outside `content`
// or Escape runs `onDismiss`. Used by the menus and the small dialogs beside
// them.
Gtk::EventBox* addOverlayLayer(Gtk::Widget& content, bool dim, std::function<void()> onDismiss);
// Takes the layer off the overlay once the current event is handled, so it
// may be called from the layer's own handlers.
void removeOverlayLayer(Gtk::Widget* layer, int delayMs = 0);

// A menu row: the icon and the text in a flat button named by the text.
Gtk::Button* makeActionRow(const std::string& text, const char* iconName);

}  // namespace tw::ui
