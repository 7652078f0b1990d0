/*
 * Implements the sort button, shown only on filesystem-source pages whose props contain sortItems,
 * and its pop-up menu. The constructor hooks a left-button release to open the menu at the pointer
 * in window coordinates. It also subscribes to the application state, so visibility follows
 * isOffered(). openMenu() builds one row per sort item from the filesystem source, marks the
 * current order and adds the card as an overlay layer. closeMenu() removes that layer and forgets
 * the rows; choosing a row closes the menu before setting the order.
 */
#include "ui/home/sort_button.h"

#include <gtkmm/label.h>

#include <gtkmm/window.h>
#include <algorithm>

#include <gtkmm/eventbox.h>
#include "core/log/logger.h"
#include "state/app_state.h"
#include "core/texts/lang.h"
#include "library/fs_source/fs_source.h"

#include "ui/actions/item_actions.h"
#include "ui/home/layout_rules.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"
#include "ui/widget_utils.h"

namespace tw::ui {

SortButton::SortButton(UiContext& context) : context_(context) {
  get_style_context()->add_class("tw-flat");
  set_image(*icons::makeIcon(icons::kSort, 20));
  get_accessible()->set_name(lang().Sort);
  set_tooltip_text(lang().Sort);
  set_no_show_all(true);
  signal_button_release_event().connect(
      [this](GdkEventButton* event) {
        // Only the primary button opens the menu; returning false lets the button's own handling
        // go on.
        if (event->button != 1) return false;
        int ox = 0, oy = 0;
        // Root coordinates minus the window's origin give window-relative coordinates; without a
        // realized window the origin stays 0,0.
        if (context_.window && context_.window->get_window())
          context_.window->get_window()->get_origin(ox, oy);
        openMenu(event->x_root - ox, event->y_root - oy);
        return false;
      },
      false);
  appSub_ = Subscription(*context_.appState, [this] { refresh(); });
  refresh();
}

bool SortButton::isOffered() const {
  auto& app = *context_.appState;
  if (app.currAppPage != Pages::source || app.currentSource().sourceId() != "FsSource")
    return false;
  auto page = app.currPage();
  // A page qualifies only when its props are a JSON object with a sortItems key; a null page gives
  // false.
  return page && page->props.is_object() && page->props.contains("sortItems");
}

void SortButton::refresh() {
  set_visible(isOffered());
}

void SortButton::closeMenu() {
  removeOverlayLayer(layer_);
  layer_ = nullptr;
  rows_.clear();
}

void SortButton::openMenu(double pointerX, double pointerY) {
  if (!isOffered()) return;
  // Any previous layer is removed first, so only one menu exists at a time.
  closeMenu();
  auto& fs = context_.appState->fsSource();
  auto* card = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  card->get_style_context()->add_class("tw-popup");
  card->get_style_context()->add_class("tw-card");
  card->set_halign(Gtk::ALIGN_START);
  card->set_valign(Gtk::ALIGN_START);
  const auto current = fs.getSortBy();
  const auto items = fs.buildSortItems();
  for (const auto& [value, text] : items) {
    const auto name = std::string(toString(value));
    // A value whose name ends in Asc gets the ascending icon; any other name, including one
    // shorter than three characters, gets the descending icon.
    const bool ascending = name.size() >= 3 && name.compare(name.size() - 3, 3, "Asc") == 0;
    auto* row = makeActionRow(text, ascending ? icons::kSortAsc : icons::kSortDesc);
    if (current && *current == value) row->get_style_context()->add_class("tw-chosen");
    // The value is copied into the lambda, and the menu is closed before the order changes.
    row->signal_clicked().connect([this, value = value] {
      closeMenu();
      gLogger.view(std::string("sort: ") + std::string(toString(value)));
      context_.appState->fsSource().setSortItem(value);
    });
    card->pack_start(*row, false, false);
    rows_.push_back(row);
  }
  // Below the pointer, or above it at the window's bottom edge.
  const int height = context_.window ? context_.window->get_height() : 720;
  const int width = context_.window ? context_.window->get_width() : 1280;
  // Estimated height is 35 per row plus 8; for example, four items give 148.
  const int menuHeight = int(items.size()) * 35 + 8;
  const int menuWidth = 220;
  // When the menu opens above, top is the pointer minus the height, and it is clamped to 0 so the
  // card never starts above the window.
  const int top = sortMenuOpensAbove(pointerY, height) ? int(pointerY) - menuHeight : int(pointerY);
  card->set_margin_top(std::max(0, top));
  // Centres the card on the pointer: x 100 with width 220 gives −10, which is clamped to 0; the
  // upper bound keeps the right edge inside the window.
  card->set_margin_start(
      std::clamp(int(pointerX) - menuWidth / 2, 0, std::max(0, width - menuWidth)));
  card->set_size_request(menuWidth, -1);
  // Dismissing the layer runs closeMenu(), so layer_ and rows_ are reset either way.
  layer_ = addOverlayLayer(*card, false, [this] { closeMenu(); });
}

}  // namespace tw::ui
