/*
 * Lays out the buttons that paginationButtons() describes, one label or button for each, and
 * reports a click with that button's target page.
 */
#include "ui/library/pagination.h"

#include <gtkmm/button.h>
#include <gtkmm/label.h>

#include "ui/home/layout_rules.h"

namespace tw::ui {

Pagination::Pagination(int current, int count, std::function<void(int page)> onPage)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4) {
  set_halign(Gtk::ALIGN_CENTER);
  for (const auto& b : paginationButtons(current, count)) {
    // A target of 0 marks a non-clickable entry, shown as a plain label.
    if (b.target == 0) {
      pack_start(*Gtk::make_managed<Gtk::Label>(b.label), false, false);
      continue;
    }
    auto* button = Gtk::make_managed<Gtk::Button>(b.label);
    button->get_style_context()->add_class("tw-flat");
    if (b.isCurrent) button->get_style_context()->add_class("tw-chosen");
    // Each handler keeps its own page number, and a missing callback makes the click do nothing.
    button->signal_clicked().connect([onPage, page = b.target] {
      if (onPage) onPage(page);
    });
    pack_start(*button, false, false);
  }
}

}  // namespace tw::ui
