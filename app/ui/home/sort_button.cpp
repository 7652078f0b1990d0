#include "ui/home/sort_button.h"

#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include "core/log/logger.h"
#include "core/state/app_state.h"
#include "core/texts/lang.h"
#include "library/fs_source/fs_source.h"
#include "ui/home/layout_rules.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"
#include "ui/widget_utils.h"

namespace tw::ui {

SortButton::SortButton(UiContext& context) : context_(context), menu_(*this) {
  get_style_context()->add_class("tw-flat");
  set_image(*icons::makeIcon(icons::kSort, 20));
  get_accessible()->set_name(lang().Sort);
  set_tooltip_text(lang().Sort);
  set_no_show_all(true);
  menu_.get_style_context()->add_class("tw-popup");
  menu_.add(rows_);
  rows_.set_margin_top(4);
  rows_.set_margin_bottom(4);
  signal_button_release_event().connect(
      [this](GdkEventButton* event) {
        if (event->button != 1) return false;
        int ox = 0, oy = 0;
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
  return page && page->props.is_object() && page->props.contains("sortItems");
}

void SortButton::refresh() {
  set_visible(isOffered());
}

void SortButton::openMenu(double pointerX, double pointerY) {
  if (!isOffered()) return;
  auto& fs = context_.appState->fsSource();
  discardChildren(rows_);
  const auto current = fs.getSortBy();
  for (const auto& [value, text] : fs.buildSortItems()) {
    auto* row = Gtk::make_managed<Gtk::Button>();
    row->get_style_context()->add_class("tw-flat");
    row->get_style_context()->add_class("tw-menu-row");
    if (current && *current == value) row->get_style_context()->add_class("tw-chosen");
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    const auto name = std::string(toString(value));
    const bool ascending = name.size() >= 3 && name.compare(name.size() - 3, 3, "Asc") == 0;
    box->pack_start(*icons::makeIcon(ascending ? icons::kSortAsc : icons::kSortDesc, 16), false,
                    false);
    auto* label = Gtk::make_managed<Gtk::Label>(text);
    label->set_xalign(0);
    box->pack_start(*label, true, true);
    row->add(*box);
    row->signal_clicked().connect([this, value = value] {
      menu_.popdown();
      gLogger.view(std::string("sort: ") + std::string(toString(value)));
      context_.appState->fsSource().setSortItem(value);
    });
    rows_.pack_start(*row, false, false);
  }
  rows_.show_all();
  // Point at the pointer, in this button's coordinates.
  int bx = 0, by = 0;
  if (context_.window)
    context_.window->translate_coordinates(*this, int(pointerX), int(pointerY), bx, by);
  menu_.set_pointing_to(Gdk::Rectangle(bx, by, 1, 1));
  const int height = context_.window ? context_.window->get_height() : 720;
  menu_.set_position(sortMenuOpensAbove(pointerY, height) ? Gtk::POS_TOP : Gtk::POS_BOTTOM);
  menu_.popup();
}

}  // namespace tw::ui
