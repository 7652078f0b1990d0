/*
 * Draws a fixed-height list of item rows in a tree view whose cells ask the owner's Hooks for each
 * row's picture, markup, checks and loading state. The columns are picture, text, a remove mark,
 * check boxes that replace the mark while selecting, and a drag handle. The count may include one
 * footer row, whose index equals rows_. Button presses and releases become taps, removals or
 * handle drags, and a drag draws a drop line over the rows. A capture-phase drag gesture decides
 * early whether a drag is a sideways swipe. A swipe claims the gesture and records this list in a
 * file-wide pointer that other widgets can query.
 */
#include "ui/queue/track_rows_view.h"

#include <gtkmm/window.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/theme/palette.h"
#include "library/cache/thumbnail_cache.h"
#include "ui/library/picture_view.h"
#include "ui/library/thumbnail_loader.h"
#include "ui/theme/css_colour.h"
#include "ui/theme/theme_css.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {
constexpr int kMarkWidth = 40;
// This is the one list whose row is being swiped sideways. It is set only when a drag locks
// horizontal and is cleared on end, cancel and destruction.
const TrackRowsView* gSwiping = nullptr;
// A drag must move this many pixels before its axis is decided.
constexpr int kAxisLockPx = 8;
constexpr int kDropLineWidth = 2;
}  // namespace

// With a 400-pixel row, the threshold is 140. So dx -150 with dy 20 removes the row, while dx 150
// with dy 160 does not. A zero width never removes.
bool TrackRowsView::isSwipeRemoval(double dx, double dy, double rowWidth) {
  return rowWidth > 0 && std::abs(dx) >= kSwipeShare * rowWidth && std::abs(dx) > std::abs(dy);
}

TrackRowsView::TrackRowsView(UiContext& context, Hooks hooks, int rowHeight, int pictureSize)
    : RowNumberList(context),
      hooks_(std::move(hooks)),
      rowHeight_(rowHeight),
      picture_(pictureSize, kThumbnailRadius) {
  set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  const auto fixed = &RowNumberList::setFixedWidth;
  colPicture_.pack_start(picture_, false);
  fixed(colPicture_, pictureSize + 16);
  colPicture_.set_cell_data_func(
      picture_, [this](Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& it) {
        const int row = rowOf(it);
        setRowBackground(cell, row);
        // The one renderer draws every row, so the loading layer is reset before each row sets its
        // own.
        picture_.setLoading(false);
        if (isFooter(row)) {
          picture_.setPicture(hooks_.footerIcon ? hooks_.footerIcon() : nullptr);
          return;
        }
        auto track = hooks_.itemAt(row);
        picture_.setLoading(track && hooks_.isLoading && hooks_.isLoading(row));
        // The cache keeps the pixbuf alive while the row is drawn.
        const Pixbuf decoded = track ? rowPicture(*track, rowHeight_) : nullptr;
        picture_.setPicture(decoded.get());
      });

  text_.property_ellipsize() = Pango::ELLIPSIZE_END;
  // Every row has this height; scroll positions are computed from it.
  text_.set_fixed_size(-1, rowHeight_);
  colText_.pack_start(text_, true);
  colText_.set_expand(true);
  colText_.set_sizing(Gtk::TREE_VIEW_COLUMN_FIXED);
  colText_.set_cell_data_func(
      text_, [this](Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& it) {
        const int row = rowOf(it);
        setRowBackground(cell, row);
        if (isFooter(row)) {
          text_.property_markup() = hooks_.footerMarkup ? hooks_.footerMarkup() : std::string();
          return;
        }
        auto track = hooks_.itemAt(row);
        text_.property_markup() = track ? hooks_.markup(row, *track) : std::string();
      });

  const auto mark = [this](Gtk::CellRendererText& cell, Gtk::TreeViewColumn& column,
                           std::function<std::string(int)> text) {
    cell.property_xalign() = 0.5;
    column.pack_start(cell, true);
    column.set_sizing(Gtk::TREE_VIEW_COLUMN_FIXED);
    column.set_fixed_width(kMarkWidth);
    column.set_cell_data_func(
        cell, [this, &cell, text](Gtk::CellRenderer*, const Gtk::TreeModel::iterator& it) {
          const int row = rowOf(it);
          setRowBackground(&cell, row);
          if (isFooter(row)) {
            cell.property_markup() = std::string();
            return;
          }
          // Without a theme, the default palette gives the mark its colour.
          const auto palette = context_.theme ? context_.theme->palette() : theme::Palette{};
          cell.property_markup() = "<span size='14000' foreground='" +
                                   markupColour(palette.subtitle) + "'>" + text(row) + "</span>";
        });
  };
  // The remove mark shows under the pointer only, and never while selecting.
  mark(remove_, colRemove_, [this](int row) {
    return row == hoverRow_ && !selecting() ? std::string("\u2715") : std::string();
  });
  mark(handle_, colHandle_, [](int) { return std::string("\u2630"); });
  // This is only the initial state; refreshMode() later hides the mark while selecting.
  colRemove_.set_visible(bool(hooks_.onRemove));

  // The check only shows isChecked(); clicks on it do not toggle anything here.
  check_.set_activatable(false);
  colCheck_.pack_start(check_, true);
  colCheck_.set_sizing(Gtk::TREE_VIEW_COLUMN_FIXED);
  colCheck_.set_fixed_width(kMarkWidth);
  colCheck_.set_cell_data_func(
      check_, [this](Gtk::CellRenderer*, const Gtk::TreeModel::iterator& it) {
        const int row = rowOf(it);
        setRowBackground(&check_, row);
        check_.property_visible() = !isFooter(row);
        check_.set_active(!isFooter(row) && hooks_.isChecked && hooks_.isChecked(row));
      });
  colCheck_.set_visible(false);

  finishTree({&colPicture_, &colText_, &colRemove_, &colCheck_, &colHandle_});
  // Captured before the rows' own handlers; claimed only once the drag is
  // clearly horizontal, so taps, long presses and scrolling stay theirs.
  swipe_ = Gtk::GestureDrag::create(tree_);
  swipe_->set_propagation_phase(Gtk::PHASE_CAPTURE);
  swipe_->signal_drag_begin().connect([this](double x, double y) { swipeBegin(x, y); });
  swipe_->signal_drag_update().connect([this](double dx, double dy) { swipeUpdate(dx, dy); });
  swipe_->signal_drag_end().connect([this](double dx, double dy) { swipeEnd(dx, dy); });
  // Taken over by another gesture: the row stays.
  swipe_->signal_cancel().connect([this](GdkEventSequence*) {
    // Only this list's own claim is released.
    if (gSwiping == this) gSwiping = nullptr;
    swipeRow_ = -1;
    swipeAxis_ = 0;
    swipeDx_ = 0;
    tree_.queue_draw();
  });
  // After the rows: the drop line lies over them.
  tree_.signal_draw().connect(
      [this](const Cairo::RefPtr<Cairo::Context>& cr) { return drawDropLine(cr); }, true);
  // The first reload runs after all columns and hooks are in place.
  reload();
}

void TrackRowsView::setDropIndicator(std::optional<int> to) {
  if (to == dropTo_) return;
  dropTo_ = to;
  tree_.queue_draw();
}

int TrackRowsView::dropLineY() const {
  if (!dropTo_ || rows_ == 0) return -1;
  // A position past the last row is drawn at the bottom of the last row. With 5 rows, dropTo_ 5
  // uses row 4's area and its bottom edge.
  const int row = std::min(*dropTo_, rows_ - 1);
  Gdk::Rectangle area;
  const_cast<Gtk::TreeView&>(tree_).get_background_area(
      Gtk::TreeModel::Path(std::to_string(row)), const_cast<Gtk::TreeViewColumn&>(colText_), area);
  const int binY = *dropTo_ >= rows_ ? area.get_y() + area.get_height() : area.get_y();
  int wx = 0, wy = 0;
  const_cast<Gtk::TreeView&>(tree_).convert_bin_window_to_widget_coords(0, binY, wx, wy);
  // The line is centred on the row boundary.
  return wy - kDropLineWidth / 2;
}

bool TrackRowsView::drawDropLine(const Cairo::RefPtr<Cairo::Context>& cr) {
  const int y = dropLineY();
  if (y < -kDropLineWidth) return false;
  const auto primary = (context_.theme ? context_.theme->palette() : theme::Palette{}).primary;
  // The palette colour is read as 0xRRGGBB, and each byte is scaled to 0..1.
  cr->set_source_rgba(((primary >> 16) & 0xFF) / 255.0, ((primary >> 8) & 0xFF) / 255.0,
                      (primary & 0xFF) / 255.0, 1.0);
  cr->rectangle(0, y, tree_.get_allocated_width(), kDropLineWidth);
  cr->fill();
  return false;
}

TrackRowsView::~TrackRowsView() {
  if (gSwiping == this) gSwiping = nullptr;
}

bool TrackRowsView::isAnySwiping() {
  return gSwiping != nullptr;
}

void TrackRowsView::onLongPress(double x, double y) {
  int bx = 0, by = 0;
  tree_.convert_widget_to_bin_window_coords(int(x), int(y), bx, by);
  const int row = rowAt(bx, by);
  // Long presses on the footer, during a handle drag or during a swipe are ignored.
  if (row < 0 || row >= rows_ || dragFrom_ >= 0 || swipingRow() >= 0) return;
  // This marks the press so its release is not taken as a tap.
  longPressed_ = true;
  longPressRow(row);
}

void TrackRowsView::reload() {
  const int count = hooks_.count ? std::max(0, hooks_.count()) : 0;
  footer_ = hooks_.hasFooter && hooks_.hasFooter();
  // The model gets an extra footer row, but rows_ counts only the items. With 3 items and a
  // footer, the model has 4 rows and the footer is row 3.
  setRowCount(count + (footer_ ? 1 : 0));
  rows_ = count;
  // With 3 items and no footer, a hoverRow_ of 3 is cleared, because that row no longer exists.
  if (hoverRow_ > count || (hoverRow_ == count && !footer_)) hoverRow_ = -1;
  if (swipeRow_ >= count) swipeRow_ = -1;
  refreshMode();
}

void TrackRowsView::refreshMode() {
  const bool checks = selecting();
  colCheck_.set_visible(checks);
  colRemove_.set_visible(bool(hooks_.onRemove) && !checks);
  tree_.queue_draw();
}

void TrackRowsView::tapRow(int row) {
  if (row >= 0 && row < rows_ && hooks_.onTap) hooks_.onTap(row);
}

void TrackRowsView::longPressRow(int row) {
  if (row >= 0 && row < rows_ && hooks_.onLongPress) hooks_.onLongPress(row);
}

void TrackRowsView::removeRow(int row) {
  if (row >= 0 && row < rows_ && hooks_.onRemove && !selecting()) hooks_.onRemove(row);
}

void TrackRowsView::swipeRow(int row) {
  if (row >= 0 && row < rows_ && hooks_.onSwipe && !selecting()) hooks_.onSwipe(row);
}

void TrackRowsView::tapFooter() {
  if (footer_ && hooks_.onFooterTap) hooks_.onFooterTap();
}

void TrackRowsView::swipeBegin(double x, double y) {
  swipeRow_ = -1;
  swipeAxis_ = 0;
  swipeDx_ = 0;
  swiped_ = false;
  // Denying the sequence here hands the drag back to the rows' own handlers.
  if (!hooks_.onSwipe || selecting()) {
    swipe_->set_state(Gtk::EVENT_SEQUENCE_DENIED);
    return;
  }
  int bx = 0, by = 0;
  tree_.convert_widget_to_bin_window_coords(int(x), int(y), bx, by);
  Gtk::TreeViewColumn* column = nullptr;
  const int row = rowAt(bx, by, &column);
  // The handle drags rows up and down.
  if (row < 0 || row >= rows_ || column == &colHandle_) {
    swipe_->set_state(Gtk::EVENT_SEQUENCE_DENIED);
    return;
  }
  // The sequence is left unclaimed until swipeUpdate() decides the axis.
  swipeRow_ = row;
}

void TrackRowsView::swipeUpdate(double dx, double dy) {
  if (swipeRow_ < 0) return;
  if (swipeAxis_ == 0) {
    // With dx 10 and dy 3, the drag locks horizontal and is claimed. With dx 3 and dy 10, it locks
    // vertical and is denied. With dx 5 and dy 5, it stays undecided.
    if (std::abs(dx) > kAxisLockPx && std::abs(dx) > std::abs(dy)) {
      swipeAxis_ = 1;
      swiped_ = true;
      gSwiping = this;
      swipe_->set_state(Gtk::EVENT_SEQUENCE_CLAIMED);
    } else if (std::abs(dy) > kAxisLockPx) {
      swipeAxis_ = 2;
      swipeRow_ = -1;
      swipe_->set_state(Gtk::EVENT_SEQUENCE_DENIED);
      return;
    }
  }
  if (swipeAxis_ != 1) return;
  swipeDx_ = dx;
  tree_.queue_draw();
}

void TrackRowsView::swipeEnd(double dx, double dy) {
  // Swipe state is cleared before the hook runs, so the row repaints without the swipe colour.
  const int row = swipeRow_;
  const bool horizontal = swipeAxis_ == 1;
  if (gSwiping == this) gSwiping = nullptr;
  swipeRow_ = -1;
  swipeAxis_ = 0;
  swipeDx_ = 0;
  if (!horizontal) return;
  tree_.queue_draw();
  // The final offsets decide the removal, so dragging back under the threshold before letting go
  // keeps the row.
  if (isSwipeRemoval(dx, dy, tree_.get_allocated_width())) swipeRow(row);
}

void TrackRowsView::dropRow(int from, int to) {
  // Dropping a row just before or just after itself leaves it in place.
  if (from < 0 || from >= rows_ || to < 0 || to > rows_ || to == from || to == from + 1) return;
  if (hooks_.onMove) hooks_.onMove(from, to);
}

std::optional<int> TrackRowsView::dropPosition(double x, double y) const {
  if (rows_ == 0) return std::nullopt;
  const int row = rowAt(x, y);
  // A point outside the rows counts as the start when it is above them and as the end otherwise.
  if (row < 0) return y < 0 ? 0 : rows_;
  if (isFooter(row)) return rows_;
  Gdk::Rectangle area;
  const_cast<Gtk::TreeView&>(tree_).get_background_area(
      Gtk::TreeModel::Path(std::to_string(row)), const_cast<Gtk::TreeViewColumn&>(colText_), area);
  // The upper half of a row drops before it and the lower half after it. With 68-pixel rows from y
  // 0, y 150 in row 2 gives 2, and y 180 gives 3.
  return y < area.get_y() + area.get_height() / 2.0 ? row : row + 1;
}

void TrackRowsView::setRowBackground(Gtk::CellRenderer* cell, int row) {
  std::optional<std::uint32_t> colour;
  if (row == swipingRow()) {
    // Reddens as the swipe nears the point where letting go removes the row.
    const double width = std::max(1, tree_.get_allocated_width());
    // With a 400-pixel width, the threshold is 140. A dx of 70 gives progress 0.5, a quarter blend
    // toward the error colour. Any dx of 140 or more gives the full error colour.
    const double progress = std::min(1.0, std::abs(swipeDx_) / (kSwipeShare * width));
    colour = progress >= 1 ? theme::kErrorColour
                           : theme::blend(hoverColour(), theme::kErrorColour, 0.5 * progress);
  } else if (row == focusIndex_) {
    colour = focusColour();
  } else if (row == hoverRow_) {
    colour = hoverColour();
  }
  paintCell(cell, colour);
}

bool TrackRowsView::onMotion(GdkEventMotion* event) {
  // During a handle drag, motion only moves the drop line and is consumed, so hover does not
  // change.
  if (dragFrom_ >= 0) {
    if (auto to = dropPosition(event->x, event->y)) setDropIndicator(to);
    return true;
  }
  setHoverRow(rowAt(event->x, event->y));
  return false;
}

bool TrackRowsView::onButtonPress(GdkEventButton* event) {
  // A double press is swallowed; other non-single presses are passed on.
  if (event->type != GDK_BUTTON_PRESS) return event->type == GDK_2BUTTON_PRESS;
  Gtk::TreeViewColumn* column = nullptr;
  const int row = rowAt(event->x, event->y, &column);
  // A right press is consumed even off the rows. The position is made relative to the window's
  // origin, or left in root coordinates without a window.
  if (event->button == 3) {
    if (row >= 0 && row < rows_ && hooks_.onSecondaryTap) {
      int ox = 0, oy = 0;
      if (context_.window && context_.window->get_window())
        context_.window->get_window()->get_origin(ox, oy);
      hooks_.onSecondaryTap(row, TapPos{event->x_root - ox, event->y_root - oy});
    }
    return true;
  }
  if (event->button != 1) return false;
  longPressed_ = false;
  pressRow_ = row;
  // A press on the handle starts a drag and is consumed, so the tree does not act on it.
  if (row >= 0 && row < rows_ && column == &colHandle_ && hooks_.onMove) {
    dragFrom_ = row;
    return true;
  }
  return false;
}

bool TrackRowsView::onButtonRelease(GdkEventButton* event) {
  if (event->button != 1) return false;
  if (swiped_) {
    swiped_ = false;
    pressRow_ = -1;
    return true;
  }
  if (dragFrom_ >= 0) {
    const int from = dragFrom_;
    dragFrom_ = -1;
    setDropIndicator(std::nullopt);
    // The landing point comes from the release point; with no rows, nothing moves.
    if (auto to = dropPosition(event->x, event->y)) dropRow(from, *to);
    return true;
  }
  Gtk::TreeViewColumn* column = nullptr;
  const int row = rowAt(event->x, event->y, &column);
  const int pressed = pressRow_;
  pressRow_ = -1;
  // A tap needs the release on the same row as the press, with no long press in between. Returning
  // false leaves the event to later handlers.
  if (longPressed_ || row < 0 || row != pressed) return false;
  if (isFooter(row)) {
    tapFooter();
    return true;
  }
  if (column == &colRemove_ && hooks_.onRemove && !selecting()) {
    removeRow(row);
    return true;
  }
  // A release on the handle never counts as a tap.
  if (column == &colHandle_) return true;
  tapRow(row);
  return false;
}

}  // namespace tw::ui
