/*
 * Implements a drop-down: a button face showing the chosen label and an arrow, and a popover with
 * one row per element inside a scroller. choose() stores the value, updates the marking and label,
 * closes the list and calls onSelect; setValue() does only the first two. Before the list shows,
 * fitList() places the popover below or above the button and caps the scroller's height to the
 * room on that side.
 */
#include "ui/inputs/select_input.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/popover.h>
#include <gtkmm/scrolledwindow.h>

#include <algorithm>

#include "core/log/logger.h"
#include "ui/theme/icons.h"

namespace tw::ui {

namespace {
constexpr int kListMaxHeight = 400;
// The popover's own frame and arrow around its content, and a gap kept from
// the window's edge.
constexpr int kPopoverChrome = 40;
}  // namespace

SelectInput::SelectInput(SelectInputOptions options)
    : options_(std::move(options)), value_(options_.initial) {
  // An unset width gives -1, the natural width.
  set_size_request(options_.width.value_or(-1), options_.isDense ? kDenseHeight : kNormalHeight);
  set_valign(Gtk::ALIGN_CENTER);
  auto* face = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  label_ = Gtk::make_managed<Gtk::Label>();
  label_->set_xalign(0);
  label_->set_ellipsize(Pango::ELLIPSIZE_END);
  face->pack_start(*label_, true, true);
  face->pack_end(*icons::makeIcon(icons::kCollapse, 16), false, false);
  if (get_child()) remove();  // the button's own arrow: ours is in `face`
  add(*face);
  get_style_context()->add_class("tw-select");

  popover_ = Gtk::make_managed<Gtk::Popover>(*this);
  popover_->get_style_context()->add_class("tw-popup");
  auto* scroller = scroller_ = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  // Propagating the natural height lets a short list stay short, while the maximum content height
  // caps a long one.
  scroller->set_propagate_natural_height(true);
  scroller->set_max_content_height(kListMaxHeight);
  auto* list = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  list->set_border_width(4);
  for (size_t i = 0; i < options_.elements.size(); ++i) {
    const auto& element = options_.elements[i];
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    Row parts;
    parts.button = Gtk::make_managed<Gtk::Button>(element.label);
    parts.button->set_relief(Gtk::RELIEF_NONE);
    parts.button->get_style_context()->add_class("tw-flat");
    parts.button->get_style_context()->add_class("tw-menu-row");
    // Left-aligns the label that the text constructor placed inside the button.
    if (auto* text = dynamic_cast<Gtk::Label*>(parts.button->get_child())) text->set_xalign(0);
    parts.button->signal_clicked().connect([this, i] { choose(i); });
    row->pack_start(*parts.button, true, true);
    // A trailing button appears only when an icon is configured and the element's value is not the
    // integer 0.
    if (options_.trailingIcon && hasTrailingIcon(element.value)) {
      parts.trailing = Gtk::make_managed<Gtk::Button>();
      parts.trailing->set_image(*icons::makeIcon(options_.trailingIcon));
      parts.trailing->set_relief(Gtk::RELIEF_NONE);
      parts.trailing->get_style_context()->add_class("tw-flat");
      parts.trailing->signal_clicked().connect([this, i] {
        if (options_.onTrailingIcon) options_.onTrailingIcon(options_.elements[i].value);
      });
      row->pack_end(*parts.trailing, false, false);
    }
    rows_.push_back(parts);
    list->pack_start(*row, false, false);
  }
  scroller->add(*list);
  scroller->show_all();
  popover_->add(*scroller);
  set_popover(*popover_);
  signal_toggled().connect([this] {
    // Refits each time the menu button becomes active, covering openings by click as well as
    // through openList().
    if (get_active()) fitList();
  });
  markChosen();
}

void SelectInput::fitList() {
  auto* top = get_toplevel();
  // Without a realized widget inside a toplevel there is nothing to measure, and the popover keeps
  // its previous placement and height.
  if (!top || !top->get_is_toplevel() || !get_realized()) return;
  int x = 0, y = 0;
  if (!translate_coordinates(*top, 0, 0, x, y)) return;
  const int above = y - kPopoverChrome;
  // Example: window 800 high, button at y 600 and 40 high gives above = 560 and below = 800 − 600
  // − 40 − 40 = 120.
  const int below = top->get_allocated_height() - y - get_allocated_height() - kPopoverChrome;
  int wanted = 0, natural = 0;
  scroller_->get_child()->get_preferred_height(wanted, natural);
  wanted = std::min(natural, kListMaxHeight);
  // Continuing the example, a list needing 300 does not fit below (120) and below is smaller than
  // above, so it opens upward with height min(300, 560) = 300.
  const bool down = below >= wanted || below >= above;
  popover_->set_position(down ? Gtk::POS_BOTTOM : Gtk::POS_TOP);
  // Clamped to at least 1, so a negative amount of room never reaches the scroller.
  scroller_->set_max_content_height(std::max(1, std::min(wanted, down ? below : above)));
}

std::string SelectInput::text() const {
  return label_->get_text();
}

void SelectInput::setValue(const InputValue& value) {
  value_ = value;
  markChosen();
}

void SelectInput::choose(size_t index) {
  const InputValue value = options_.elements.at(index).value;
  gLogger.log("sel=" + inputValueText(value), "blue");
  setValue(value);
  closeList();
  // The callback runs after the list has closed and the new value is shown.
  if (options_.onSelect) options_.onSelect(value);
}

void SelectInput::openList() {
  fitList();
  popover_->popup();
}

void SelectInput::closeList() {
  popover_->popdown();
}

bool SelectInput::isListOpen() const {
  return popover_->get_visible();
}

bool SelectInput::hasTrailingIcon(const InputValue& value) {
  // Only the integer 0 is excluded; a string "0" or a floating 0.0 still gets an icon.
  return !(value.is_number_integer() && value.get<long long>() == 0);
}

void SelectInput::markChosen() {
  std::string text;
  for (size_t i = 0; i < rows_.size(); ++i) {
    auto style = rows_[i].button->get_style_context();
    // Uses JSON equality, so 1 and "1" differ. With no match the label becomes empty; with
    // duplicates every matching row is marked and the last matching label is shown.
    if (options_.elements[i].value == value_) {
      style->add_class("tw-chosen");
      text = options_.elements[i].label;
    } else {
      style->remove_class("tw-chosen");
    }
  }
  label_->set_text(text);
}

}  // namespace tw::ui
