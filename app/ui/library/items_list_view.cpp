/*
 * Shows a list of items in a fixed-height tree view whose rows are not stored in a model. Instead,
 * each column's cell data function maps the row to its item in items_, paints the focus background
 * and sets its cell's text, markup or picture. A width change re-lays the columns after the
 * allocation pass, and wide mode splits the text room among title, artist and album. Button
 * presses and releases, long presses and Enter become taps, secondary taps and long presses on the
 * row's item. The list for section -1 registers as the main list, and while the selection is
 * non-empty its check column replaces the trailing column.
 */
#include "ui/library/items_list_view.h"

#include "core/async/main_loop.h"
#include "ui/library/picture_view.h"
#include "ui/library/thumbnail_loader.h"
#include "ui/library/tile.h"

#include <glibmm/main.h>
#include <glibmm/markup.h>
#include <gtkmm/adjustment.h>
#include <gtkmm/window.h>

#include <algorithm>

#include "core/log/logger.h"
#include "core/texts/lang.h"
#include "input/selection_state.h"
#include "library/cache/thumbnail_cache.h"
#include "ui/actions/tap_handlers.h"
#include "ui/theme/css_colour.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme_css.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

// Shared by the duration/"more" column and the check column that takes its place, so swapping them
// keeps the layout.
constexpr int kTrailWidth = 48;
constexpr int kPictureColumnWidth = 66;

// Keeps a multi-line subtitle to a single line under the title.
std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

}  // namespace

namespace {
// Set by the list built with section -1 and cleared only by that same list's destructor, so it
// never points at a destroyed list.
ItemsListView* gMainList = nullptr;
}

ItemsListView::ItemsListView(UiContext& context, Items items, int sectionUid)
    : RowNumberList(context), items_(std::move(items)), sectionUid_(sectionUid) {
  // The columns follow this window's width; they never widen it.
  set_policy(Gtk::POLICY_EXTERNAL, Gtk::POLICY_AUTOMATIC);
  // Filled before it is attached to the view: large lists stay cheap.
  setRowCount(int(items_.size()));
  tree_.set_activate_on_single_click(false);
  // These are starting widths; layoutColumns later resets title, artist and album from the
  // allocated width.
  const auto setupColumn = &RowNumberList::setFixedWidth;
  colPicture_.pack_start(picture_, false);
  setupColumn(colPicture_, kPictureColumnWidth);
  colPicture_.set_cell_data_func(
      picture_, [this](Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& it) {
        onPictureData(cell, it);
      });

  // Long text ends in an ellipsis inside its fixed width, with 4 pixels of padding above and
  // below.
  for (auto* text : {&title_, &artist_, &album_}) {
    text->property_ellipsize() = Pango::ELLIPSIZE_END;
    text->property_ypad() = 4;
  }
  colTitle_.pack_start(title_, true);
  setupColumn(colTitle_, 100);
  colTitle_.set_cell_data_func(title_,
                               [this](Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& it) {
                                 onTitleData(cell, it);
                               });
  colArtist_.pack_start(artist_, true);
  setupColumn(colArtist_, 60);
  colArtist_.set_cell_data_func(
      artist_, [this](Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& it) {
        onTagData(cell, it, true);
      });
  colAlbum_.pack_start(album_, true);
  setupColumn(colAlbum_, 60);
  colAlbum_.set_cell_data_func(album_,
                               [this](Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& it) {
                                 onTagData(cell, it, false);
                               });

  duration_.property_xalign() = 1.0;
  // One cell for the duration and the "more" button that replaces it under
  // the pointer: cells that appear and vanish per row get no room in
  // fixed-height lists.
  colTrail_.pack_start(duration_, true);
  setupColumn(colTrail_, kTrailWidth);
  colTrail_.set_cell_data_func(
      duration_,
      [this](Gtk::CellRenderer*, const Gtk::TreeModel::iterator& it) { onTrailData(it); });
  // In selection mode the check boxes take the trailing place.
  check_.set_activatable(false);
  colCheck_.pack_start(check_, true);
  setupColumn(colCheck_, kTrailWidth);
  colCheck_.set_cell_data_func(
      check_, [this](Gtk::CellRenderer*, const Gtk::TreeModel::iterator& it) { onCheckData(it); });
  // Shown, and the trailing column hidden, by the selection subscription below once anything is
  // selected.
  colCheck_.set_visible(false);

  finishTree({&colPicture_, &colTitle_, &colArtist_, &colAlbum_, &colTrail_, &colCheck_});
  tree_.signal_row_activated().connect(
      [this](const Gtk::TreeModel::Path& path, Gtk::TreeViewColumn*) {
        // Enter on the cursor row; clicks are handled on release instead.
        GdkEvent* event = gtk_get_current_event();
        // gtk_get_current_event returns a copy that is freed here. Only a key press taps the item,
        // with path[0] as its row index.
        const bool fromKey = event && event->type == GDK_KEY_PRESS;
        if (event) gdk_event_free(event);
        if (fromKey && !path.empty()) onItemTapHandler(path[0], sectionUid_);
      });
  // The first frame with rows on screen (start-up timings read this line).
  tree_.signal_draw().connect(
      [this](const Cairo::RefPtr<Cairo::Context>&) {
        // Logs once per list, and only once it has rows; the handler runs after the default draw
        // and returns false so drawing goes on.
        if (!drawnOnce_ && !items_.empty()) {
          drawnOnce_ = true;
          gLogger.view("list shown: " + std::to_string(items_.size()) + " rows");
        }
        return false;
      },
      true);
  if (sectionUid_ == -1) gMainList = this;
  if (context_.selection) {
    // The set redraws the tree when it changes, so the check boxes follow it.
    selectionSet_ = context_.selection->makeSet(0, [this] { tree_.queue_draw(); });
    selectionSub_ = Subscription(*context_.selection, [this] {
      // For example, a count going from 0 to 1 shows the check boxes and hides durations; going
      // back to 0 reverses that.
      const bool selecting = context_.selection->count() > 0;
      colCheck_.set_visible(selecting);
      colTrail_.set_visible(!selecting);
      tree_.queue_draw();
    });
  }
}

ItemsListView* ItemsListView::mainList() {
  return gMainList;
}

ItemsListView::~ItemsListView() {
  // Clears the global only when it points at this list, then unsubscribes before removing this
  // list's set from the selection.
  if (gMainList == this) gMainList = nullptr;
  selectionSub_.reset();
  if (selectionSet_) selectionSet_->removeSelf();
}

void ItemsListView::setWideRows(bool wide) {
  // Unchanged mode skips the relayout and redraw.
  if (wide == wide_) return;
  wide_ = wide;
  // Uses the width from the last allocation; before any allocation that is whatever lastWidth_
  // starts at.
  layoutColumns(lastWidth_);
  tree_.queue_draw();
}

void ItemsListView::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::ScrolledWindow::on_size_allocate(allocation);
  // Chains up first, then re-lays the columns only when the width changed, so height-only
  // allocations cost nothing.
  if (allocation.get_width() != lastWidth_) {
    lastWidth_ = allocation.get_width();
    // Column widths are a request: changing them inside this pass would
    // loop; after it.
    whenIdle(lifetime_.token(), [this] { layoutColumns(lastWidth_); });
  }
}

void ItemsListView::layoutColumns(int width) {
  // Room for the vertical scroll bar.
  const int text = std::max(60, width - kPictureColumnWidth - kTrailWidth - 16);
  if (wide_) {
    // For example, width 800 gives text 800-66-48-16 = 670, unit 41, title 246, artist 205 and
    // album 670-451 = 219, so album takes the remainder of the division. Text never drops below
    // 60.
    const int unit = text / 16;  // title 6, artist 5, album 5
    colTitle_.set_fixed_width(unit * 6);
    colArtist_.set_fixed_width(unit * 5);
    colAlbum_.set_fixed_width(text - unit * 11);
    colArtist_.set_visible(true);
    colAlbum_.set_visible(true);
  } else {
    colTitle_.set_fixed_width(text);
    colArtist_.set_visible(false);
    colAlbum_.set_visible(false);
  }
}

std::shared_ptr<Item> ItemsListView::itemAt(int row) const {
  // A negative or too-large row gives null, so callers test the item rather than the index.
  return row >= 0 && row < int(items_.size()) ? items_[row] : nullptr;
}

void ItemsListView::setRowBackground(Gtk::CellRenderer* cell, int row) {
  // Every cell data function calls this first, so all cells of the row at focusIndex_ share the
  // focus colour and every other row is painted with none.
  paintCell(cell, row == focusIndex_ ? std::optional(focusColour()) : std::nullopt);
}

void ItemsListView::onPictureData(Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& it) {
  const int row = rowOf(it);
  setRowBackground(cell, row);
  auto item = itemAt(row);
  // The cache keeps the pixbuf alive while the row is drawn.
  const Pixbuf decoded = item ? rowPicture(*item, 50) : nullptr;
  picture_.setPicture(decoded.get());
}

void ItemsListView::onTitleData(Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& it) {
  const int row = rowOf(it);
  setRowBackground(cell, row);
  auto item = itemAt(row);
  if (!item) return;
  // Wide music rows show artist and album in their own columns, so only other rows get a subtitle
  // line; without a theme the default palette supplies the colours.
  const bool wideTrack = wide_ && dynamic_cast<MusicItem*>(item.get());
  const auto palette = context_.theme ? context_.theme->palette() : theme::Palette{};
  std::string markup = "<span size='11000' foreground='" + markupColour(palette.text) + "'>" +
                       Glib::Markup::escape_text(displayTitle(*item)) + "</span>";
  if (!wideTrack) {
    auto subtitle = item->subtitle();
    if (subtitle && !subtitle->empty())
      markup += "\n<span size='9500' foreground='" + markupColour(palette.subtitle) + "'>" +
                Glib::Markup::escape_text(oneLine(*subtitle)) + "</span>";
  }
  title_.property_markup() = markup;
}

void ItemsListView::onTagData(Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& it,
                              bool artist) {
  const int row = rowOf(it);
  setRowBackground(cell, row);
  // Renderers are shared across rows, so the text is always assigned, empty for narrow rows and
  // non-music items, and never carries over from the previous row.
  auto* track = dynamic_cast<MusicItem*>(itemAt(row).get());
  std::string text;
  if (track && wide_) {
    const auto& value = artist ? track->tags().artist : track->tags().album;
    if (value) text = *value;
  }
  // Only artist_ and album_ use this function, and both are text renderers.
  auto* textCell = static_cast<Gtk::CellRendererText*>(cell);
  textCell->property_text() = text;
  if (context_.theme)
    textCell->property_foreground_rgba() =
        Gdk::RGBA(theme::cssColour(context_.theme->palette().subtitle));
}

void ItemsListView::onTrailData(const Gtk::TreeModel::iterator& it) {
  const int row = rowOf(it);
  setRowBackground(&duration_, row);
  auto* track = dynamic_cast<MusicItem*>(itemAt(row).get());
  const auto palette = context_.theme ? context_.theme->palette() : theme::Palette{};
  // The hovered row shows a vertical ellipsis as its "more" button; onButtonRelease checks the
  // same hoverRow_ before treating a click in this column as that button.
  if (row == hoverRow_ && itemAt(row)) {
    duration_.property_markup() =
        "<span size='16000' foreground='" + markupColour(palette.text) + "'>\u22EE</span>";
  } else {
    // Narrow rows already show the duration in their subtitle line.
    std::string duration;
    // Durations under one second stay blank.
    if (wide_ && track && track->durationInSeconds() >= 1) duration = track->time();
    duration_.property_markup() = "<span foreground='" + markupColour(palette.subtitle) + "'>" +
                                  Glib::Markup::escape_text(duration) + "</span>";
  }
}

void ItemsListView::onCheckData(const Gtk::TreeModel::iterator& it) {
  const int row = rowOf(it);
  setRowBackground(&check_, row);
  auto item = itemAt(row);
  // Only music items show a check box; visibility and state are set for every row because the
  // renderer is shared.
  check_.property_visible() = dynamic_cast<MusicItem*>(item.get()) != nullptr;
  // Checked only when the set holds this row index paired with this item.
  check_.set_active(selectionSet_ && item && selectionSet_->contains(IndexedItem{row, item}));
}

bool ItemsListView::onMotion(GdkEventMotion* event) {
  setHoverRow(rowAt(event->x, event->y));
  // Returns false so the tree also handles the motion.
  return false;
}

bool ItemsListView::onButtonPress(GdkEventButton* event) {
  // Double presses are swallowed by returning true, and triple presses are passed on; only single
  // presses go further.
  if (event->type != GDK_BUTTON_PRESS) return event->type == GDK_2BUTTON_PRESS;
  const int row = rowAt(event->x, event->y);
  if (event->button == 3) {
    if (auto item = itemAt(row)) {
      int ox = 0, oy = 0;
      if (context_.window && context_.window->get_window())
        context_.window->get_window()->get_origin(ox, oy);
      // Root coordinates minus the toplevel's origin give window coordinates, so root 500,300 with
      // origin 100,50 gives 400,250. The press is consumed even over empty space.
      onRowSecondaryTap(row, item, 0, TapPos{event->x_root - ox, event->y_root - oy});
    }
    return true;
  }
  if (event->button == 1) {
    // Remembered for the release, which taps only on the same row.
    pressRow_ = row;
    longPressed_ = false;
  }
  return false;
}

bool ItemsListView::onButtonRelease(GdkEventButton* event) {
  if (event->button != 1) return false;
  Gtk::TreeViewColumn* column = nullptr;
  const int row = rowAt(event->x, event->y, &column);
  const int pressed = pressRow_;
  pressRow_ = -1;
  // For example, pressing on row 3 and releasing on row 4 does nothing. Resetting pressRow_ to -1
  // first means a release without its own press never taps.
  if (longPressed_ || row < 0 || row != pressed) return false;
  auto item = itemAt(row);
  if (!item) return false;
  const bool selecting = context_.selection && context_.selection->count() > 0;
  // Only a click on the hovered row's trailing cell outside selection mode opens the menu, and it
  // returns true so the tree does not handle the click too.
  if (column == &colTrail_ && !selecting && row == hoverRow_) {
    // The "more" button that replaces the duration under the pointer.
    onRowSecondaryTap(row, item, 0);
    return true;
  }
  onRowTap(row, item, sectionUid_, selectionSet_.get());
  return false;
}

void ItemsListView::onLongPress(double x, double y) {
  int bx = 0, by = 0;
  // The long-press position is converted to bin-window coordinates before rowAt.
  tree_.convert_widget_to_bin_window_coords(int(x), int(y), bx, by);
  const int row = rowAt(bx, by);
  if (auto item = itemAt(row)) {
    // Set so that the release ending this press skips its tap.
    longPressed_ = true;
    onRowLongPress(row, item, selectionSet_.get());
  }
}

}  // namespace tw::ui
