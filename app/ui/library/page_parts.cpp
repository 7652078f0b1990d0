/*
 * Builds the smaller parts of a music page: action buttons, the page header, and each section as a
 * horizontally scrolling grid of tiles. A SectionView rebuilds its grid from the section
 * description whenever its width changes by at least 8 px, and does the rebuild in an idle
 * callback tied to its lifetime. Its left and right buttons appear only while the grid overflows,
 * and they animate the horizontal adjustment by whole visible columns. Tiles share the section's
 * selection set, which redraws the view when the selection changes.
 */
#include "ui/library/page_parts.h"

#include <glibmm/main.h>
#include <gtkmm/adjustment.h>
#include <gtkmm/grid.h>
#include <gtkmm/label.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/async/main_loop.h"
#include "core/texts/lang.h"
#include "input/selection_state.h"
#include "ui/home/layout_rules.h"
#include "ui/library/picture_view.h"
#include "ui/library/tile.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"
#include "ui/widget_utils.h"

namespace tw::ui {

Gtk::Button* makeActionButton(const ActionBtnDescr& descr) {
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->get_style_context()->add_class("tw-flat");
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  box->set_halign(Gtk::ALIGN_CENTER);
  // Icon and text are each optional, so a description with neither gives an empty button that
  // still gets an accessible name below.
  if (descr.icon)
    box->pack_start(*icons::makeIcon(icons::forIconName(*descr.icon), 20), false, false);
  if (descr.text && !descr.text->empty())
    box->pack_start(*Gtk::make_managed<Gtk::Label>(*descr.text), false, false);
  button->add(*box);
  // The accessible name falls back in order: non-empty text, then the explicit name, then the
  // icon's name, then the literal "action".
  button->get_accessible()->set_name(descr.text && !descr.text->empty() ? *descr.text
                                     : descr.name                       ? *descr.name
                                     : descr.icon ? std::string(toString(*descr.icon))
                                                  : std::string("action"));
  // The callback is copied into the handler, and an empty one makes clicks do nothing.
  auto onTap = descr.onTap;
  button->signal_clicked().connect([onTap] {
    if (onTap) onTap();
  });
  return button;
}

PageHeader::PageHeader(const PageHeaderDescr& header) : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 16) {
  set_margin_start(16);
  set_margin_end(16);
  set_margin_top(12);
  set_margin_bottom(8);
  if (header.hasPicture()) {
    auto* picture = Gtk::make_managed<PictureView>(150, kCoverRadius);
    // The cache key is "header:" plus the title, so two headers with the same title share one
    // decoded picture.
    picture->setPicture("header:" + header.title, header.picture);
    pack_start(*picture, false, false);
  }
  auto* texts = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  texts->set_valign(Gtk::ALIGN_CENTER);
  // This reserved title is replaced by the localised word for favourites; any other title is shown
  // as given.
  auto* title = Gtk::make_managed<Gtk::Label>(header.title == "__favourites__" ? lang().Favourites
                                                                               : header.title);
  title->get_style_context()->add_class("tw-page-title");
  title->set_xalign(0);
  title->set_lines(2);
  title->set_line_wrap(true);
  title->set_ellipsize(Pango::ELLIPSIZE_END);
  texts->pack_start(*title, false, false);
  if (header.subtitle && !header.subtitle->empty()) {
    auto* subtitle = Gtk::make_managed<Gtk::Label>(*header.subtitle);
    subtitle->get_style_context()->add_class("tw-page-subtitle");
    subtitle->get_style_context()->add_class("tw-subtitle");
    subtitle->set_xalign(0);
    subtitle->set_ellipsize(Pango::ELLIPSIZE_END);
    texts->pack_start(*subtitle, false, false);
  }
  if (header.actionBtnDescr) {
    auto* button = makeActionButton(*header.actionBtnDescr);
    button->set_halign(Gtk::ALIGN_START);
    texts->pack_start(*button, false, false);
  }
  pack_start(*texts, true, true);
}

SectionView::SectionView(const SectionDescr& section, int sectionIndex, bool wide)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 4), section_(section), sectionIndex_(sectionIndex) {
  if (wide) get_style_context()->add_class("tw-wide");
  auto* header = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  header->set_margin_start(16);
  header->set_margin_end(8);
  header->set_margin_top(12);
  auto* texts = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  if (section.header && section.header->title) {
    auto* title = Gtk::make_managed<Gtk::Label>(*section.header->title);
    title->get_style_context()->add_class("tw-section-title");
    title->set_xalign(0);
    title->set_ellipsize(Pango::ELLIPSIZE_END);
    texts->pack_start(*title, false, false);
  }
  if (section.header && section.header->subtitle) {
    auto* subtitle = Gtk::make_managed<Gtk::Label>(*section.header->subtitle);
    subtitle->get_style_context()->add_class("tw-section-subtitle");
    subtitle->get_style_context()->add_class("tw-subtitle");
    subtitle->set_xalign(0);
    texts->pack_start(*subtitle, false, false);
  }
  header->pack_start(*texts, true, true);
  if (section.header && section.header->actionBtnDescr)
    header->pack_start(*makeActionButton(*section.header->actionBtnDescr), false, false);
  left_ = Gtk::make_managed<Gtk::Button>();
  left_->set_image(*icons::makeIcon("go-previous-symbolic"));
  right_ = Gtk::make_managed<Gtk::Button>();
  right_->set_image(*icons::makeIcon("go-next-symbolic"));
  for (auto* b : {left_, right_}) {
    b->get_style_context()->add_class("tw-flat");
    // no_show_all keeps show_all() from revealing these buttons; only updateScrollButtons()
    // decides whether they are visible.
    b->set_no_show_all(true);
    header->pack_start(*b, false, false);
  }
  left_->get_accessible()->set_name("<");
  right_->get_accessible()->set_name(">");
  left_->signal_clicked().connect([this] { scrollBy(-1); });
  right_->signal_clicked().connect([this] { scrollBy(1); });
  pack_start(*header, false, false);

  // Horizontal scrolling only: the height is set explicitly in buildGrid() from the row count.
  scroller_.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  scroller_.set_overlay_scrolling(true);
  // Both a range change (a rebuilt grid or a resize) and a scroll move can change whether each
  // button is visible and sensitive.
  scroller_.get_hadjustment()->signal_changed().connect([this] { updateScrollButtons(); });
  scroller_.get_hadjustment()->signal_value_changed().connect([this] { updateScrollButtons(); });
  pack_start(scroller_, false, false);
  if (hasCtx() && ctx().selection)
    set_ = ctx().selection->makeSet(sectionIndex_, [this] { queue_draw(); });
}

SectionView::~SectionView() {
  // Stops a running scroll animation so its timeout stops driving the adjustment once the view is
  // destroyed.
  scrollAnimation_.disconnect();
  if (set_) set_->removeSelf();
}

void SectionView::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::Box::on_size_allocate(allocation);
  const int width = allocation.get_width();
  // Column widths follow the available width; rebuild only when it changed.
  if (std::abs(width - builtWidth_) < 8) return;
  builtWidth_ = width;
  // The rebuild runs later, outside the allocation pass, because it replaces the scroller's child;
  // the lifetime token ties the callback to this view.
  whenIdle(lifetime_.token(), [this, width] { buildGrid(width); });
}

void SectionView::buildGrid(int availableWidth) {
  if (auto* old = scroller_.get_child()) discard(scroller_, old);
  tiles_.clear();
  // rowsCount is at least 1, so the division and modulo below never see zero.
  const int rows = std::max(1, section_.rowsCount);
  const int count = int(section_.itemlist.size());
  const int columns = gridColumns(count, rows);
  // 16 px are taken off the available width before the column width is worked out; the grid itself
  // starts 8 px in.
  columnWidth_ = gridColumnWidth(availableWidth - 16, columns, section_.isBigTile);
  const int rowHeight = section_.isBigTile ? 170 : kItemRowHeight;
  auto* grid = Gtk::make_managed<Gtk::Grid>();
  grid->set_margin_start(8);
  for (int i = 0; i < count; ++i) {
    const auto& item = section_.itemlist[i];
    // A big tile is used only in big-tile sections and only for group items; other items there get
    // a normal tile, but the row height is still 170.
    const bool big = section_.isBigTile && dynamic_cast<GroupItem*>(item.get());
    auto* tile =
        Gtk::make_managed<Tile>(item, Tile::Place{i, section_.uid, sectionIndex_}, big, set_);
    tile->set_size_request(int(columnWidth_), rowHeight);
    // Column by column: item i goes to row i % rows of column i / rows.
    grid->attach(*tile, i / rows, i % rows);
    tiles_.push_back(tile);
  }
  scroller_.add(*grid);
  // The scroller is sized to hold every row plus 12 px, for example 2 rows of 170 give 352 px.
  scroller_.set_size_request(-1, rows * rowHeight + 12);
  scroller_.show_all();
  updateScrollButtons();
}

void SectionView::updateScrollButtons() {
  auto adj = scroller_.get_hadjustment();
  // A 1 px tolerance keeps rounding from showing the buttons when the content just fits.
  const bool overflow = adj->get_upper() > adj->get_page_size() + 1;
  left_->set_visible(overflow);
  right_->set_visible(overflow);
  left_->set_sensitive(adj->get_value() > 0);
  // Right is disabled once the visible window reaches within 1 px of the end.
  right_->set_sensitive(adj->get_value() + adj->get_page_size() < adj->get_upper() - 1);
}

void SectionView::scrollBy(int direction) {
  auto adj = scroller_.get_hadjustment();
  if (columnWidth_ <= 0) return;
  // For example, a 700 px page with 160 px columns gives 4 columns, a 640 px step. A page narrower
  // than one column still moves one column.
  const double visibleColumns = std::max(1.0, std::floor(adj->get_page_size() / columnWidth_));
  const double from = adj->get_value();
  const double to = std::clamp(from + direction * visibleColumns * columnWidth_, 0.0,
                               adj->get_upper() - adj->get_page_size());
  // A new scroll replaces the running one and starts from wherever the adjustment is now.
  scrollAnimation_.disconnect();
  const auto start = std::chrono::steady_clock::now();
  scrollAnimation_ = Glib::signal_timeout().connect(
      [adj, from, to, start] {
        // Progress goes from 0 to 1 over 0.5 s, on a timeout of about 16 ms.
        const double t = std::min(
            1.0,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 0.5);
        // Ease-out cubic: half-way in time (t = 0.5), the position is already 87.5 % of the way.
        const double eased = 1 - std::pow(1 - t, 3);
        adj->set_value(from + (to - from) * eased);
        // Returning false at t = 1 ends the timeout after the final position has been set.
        return t < 1.0;
      },
      16);
}

}  // namespace tw::ui
