/*
 * Base of the long lists: the list store holds only row numbers, and subclasses read their own
 * data per row while cells are drawn. A subclass builds its columns, then calls finishTree(),
 * which attaches the model and routes pointer events to its handlers. Hover and focus rows are
 * tracked here and redrawn by touching single rows or queueing a redraw. Row pictures come from
 * the thumbnail loader or cache, with redraws guarded by the list's lifetime.
 */
#include "ui/library/row_number_list.h"

#include <gtkmm/adjustment.h>

#include <cstdio>

#include "ui/library/picture_view.h"
#include "ui/library/thumbnail_loader.h"
#include "ui/theme/css_colour.h"
#include "ui/theme/theme_css.h"
#include "ui/ui_context.h"

namespace tw::ui {

std::string markupColour(std::uint32_t argb) {
  char buf[8];
  // Alpha is masked off; for example, 0x80112233 gives "#112233". The buffer holds exactly seven
  // characters and the terminator.
  std::snprintf(buf, sizeof buf, "#%06X", argb & 0xFFFFFF);
  return buf;
}

RowNumberList::RowNumberList(UiContext& context) : context_(context) {
  set_hexpand(true);
  set_vexpand(true);
  store_ = Gtk::ListStore::create(columns_);
  tree_.get_style_context()->add_class("tw-list");
  tree_.set_headers_visible(false);
  tree_.set_enable_search(false);
  // The tree's own selection is off; rows are highlighted only by the focus and hover colours the
  // subclasses paint.
  tree_.get_selection()->set_mode(Gtk::SELECTION_NONE);
}

RowNumberList::~RowNumberList() = default;

void RowNumberList::setRowCount(int count) {
  const bool attached = bool(tree_.get_model());
  // Detaching first means the view does not handle one insert signal per row; a model that was
  // never attached stays detached.
  if (attached) tree_.unset_model();
  store_->clear();
  for (int i = 0; i < count; ++i) (*store_->append())[columns_.index] = i;
  if (attached) tree_.set_model(store_);
}

void RowNumberList::touchRow(int row) {
  // Out-of-range rows, including -1, are ignored, so callers can pass "no row" freely.
  if (row < 0 || row >= int(store_->children().size())) return;
  const Gtk::TreeModel::Path path(std::to_string(row));
  store_->row_changed(path, store_->get_iter(path));
}

void RowNumberList::setHoverRow(int row) {
  if (row == hoverRow_) return;
  const int previous = hoverRow_;
  hoverRow_ = row;
  // Both the old and the new hover rows must be redrawn so the old highlight disappears.
  touchRow(previous);
  touchRow(row);
}

int RowNumberList::rowAt(double binX, double binY, Gtk::TreeViewColumn** column) const {
  Gtk::TreeModel::Path path;
  Gtk::TreeViewColumn* col = nullptr;
  int cx = 0, cy = 0;
  if (!const_cast<Gtk::TreeView&>(tree_).get_path_at_pos(int(binX), int(binY), path, col, cx, cy))
    return -1;
  if (column) *column = col;
  // The store is flat, so the first path index is the row number.
  return path.empty() ? -1 : path[0];
}

void RowNumberList::setFixedWidth(Gtk::TreeViewColumn& column, int width) {
  column.set_sizing(Gtk::TREE_VIEW_COLUMN_FIXED);
  column.set_fixed_width(width);
}

void RowNumberList::finishTree(std::initializer_list<Gtk::TreeViewColumn*> columns) {
  for (auto* column : columns) tree_.append_column(*column);
  // Fixed-height mode is switched on after the columns are added, and it relies on fixed-width
  // columns like those set by setFixedWidth(). The tree then measures one row and uses that height
  // for all rows.
  tree_.set_fixed_height_mode(true);
  tree_.set_model(store_);
  add(tree_);

  tree_.add_events(Gdk::POINTER_MOTION_MASK | Gdk::LEAVE_NOTIFY_MASK | Gdk::BUTTON_PRESS_MASK |
                   Gdk::BUTTON_RELEASE_MASK);
  // Connecting with after = false runs these handlers before the tree's default ones, so a handler
  // that returns true stops the tree's handling.
  tree_.signal_button_press_event().connect(sigc::mem_fun(*this, &RowNumberList::onButtonPress),
                                            false);
  tree_.signal_button_release_event().connect(sigc::mem_fun(*this, &RowNumberList::onButtonRelease),
                                              false);
  tree_.signal_motion_notify_event().connect(sigc::mem_fun(*this, &RowNumberList::onMotion), false);
  // Before the tree's own handler, which stops the signal.
  tree_.signal_leave_notify_event().connect(
      [this](GdkEventCrossing*) {
        setHoverRow(-1);
        return false;
      },
      false);
  longPress_ = Gtk::GestureLongPress::create(tree_);
  // The long press is recognised only on the tree itself, not on its children.
  longPress_->set_propagation_phase(Gtk::PHASE_TARGET);
  longPress_->signal_pressed().connect([this](double x, double y) { onLongPress(x, y); });
}

double RowNumberList::scrollOffset() const {
  // get_vadjustment() is not const, which is why const is cast away here.
  return const_cast<RowNumberList*>(this)->get_vadjustment()->get_value();
}

double RowNumberList::viewportHeight() const {
  return const_cast<RowNumberList*>(this)->get_vadjustment()->get_page_size();
}

void RowNumberList::jumpTo(double offset) {
  get_vadjustment()->set_value(offset);
}

void RowNumberList::setFocusIndex(int index) {
  // Scrolling the row into view is the keyboard navigation's business: it
  // knows whether the move came from a key or from the user's scrolling.
  if (index == focusIndex_) return;
  focusIndex_ = index;
  // Redraws the whole tree, which clears the old focus row and draws the new one.
  tree_.queue_draw();
}

Pixbuf RowNumberList::rowPicture(const Item& item, int size) {
  // Items without a picture never reach the loader or the cache.
  if (!item.hasPicture()) return nullptr;
  if (context_.thumbnailLoader)
    return context_.thumbnailLoader->request(pictureKey(item), *item.picture(), size,
                                             [alive = lifetime_.token(), this] {
                                               if (alive) tree_.queue_draw();
                                             });
  if (context_.thumbnails) return context_.thumbnails->get(pictureKey(item), *item.picture(), size);
  return nullptr;
}

void RowNumberList::paintCell(Gtk::CellRenderer* cell, std::optional<std::uint32_t> argb) {
  if (argb) cell->property_cell_background_rgba() = Gdk::RGBA(theme::cssColour(*argb));
  // Clearing only the "set" flag is enough to remove the background; the old colour left in the
  // property is then ignored.
  cell->property_cell_background_set() = argb.has_value();
}

std::uint32_t RowNumberList::focusColour() const {
  // Without a theme, the colours come from a default palette.
  return theme::derive(context_.theme ? context_.theme->palette() : theme::Palette{}).focus;
}

std::uint32_t RowNumberList::hoverColour() const {
  return theme::derive(context_.theme ? context_.theme->palette() : theme::Palette{}).hover;
}

}  // namespace tw::ui
