#pragma once
// A fixed-height list of tracks with a drag handle and a remove mark per
// row: the play queue and the playlist editor. Rows are drawn from the
// owner's callbacks, so a changed list only needs reload().

#include <gtkmm/cellrenderertext.h>
#include <gtkmm/cellrenderertoggle.h>
#include <gtkmm/gesturedrag.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/model/item.h"
#include "ui/actions/tap_handlers.h"
#include "ui/library/picture_cell.h"
#include "ui/library/row_number_list.h"

namespace tw::ui {

struct UiContext;

class TrackRowsView : public RowNumberList {
 public:
  struct Hooks {
    std::function<int()> count;
    std::function<std::shared_ptr<MusicItem>(int row)> itemAt;
    // Pango markup of the row's text (title and subtitle).
    std::function<std::string(int row, const MusicItem& track)> markup;
    // Taps: primary, long press, secondary (window position).
    std::function<void(int row)> onTap;
    std::function<void(int row)> onLongPress;
    std::function<void(int row, TapPos pos)> onSecondaryTap;
    // Null: rows have no remove mark.
    std::function<void(int row)> onRemove;
    // `to` counts positions before the move (0..count).
    std::function<void(int from, int to)> onMove;
    // Whether the check boxes replace the remove mark, and a row's check.
    std::function<bool()> isSelecting;
    std::function<bool(int row)> isChecked;
    // Whether the row's picture wears the loading layer (null: never).
    std::function<bool(int row)> isLoading;
    // Null: rows cannot be swiped away.
    std::function<void(int row)> onSwipe;
    // One more row after the items (not an item: no marks, no selection).
    std::function<bool()> hasFooter;
    std::function<std::string()> footerMarkup;
    std::function<GdkPixbuf*()> footerIcon;
    std::function<void()> onFooterTap;
  };

  // A horizontal drag over this share of the row width swipes the row away.
  static constexpr double kSwipeShare = 0.35;
  static bool isSwipeRemoval(double dx, double dy, double rowWidth);

  TrackRowsView(UiContext& context, Hooks hooks, int rowHeight, int pictureSize);
  ~TrackRowsView() override;

  // The row count or the rows' contents changed.
  void reload();
  void redraw() { tree_.queue_draw(); }
  // Check boxes or remove marks, after the selection started or ended.
  void refreshMode();
  // The items' rows (the footer row not counted).
  int rowCount() const { return rows_; }
  bool hasFooterRow() const { return footer_; }
  int rowHeight() const { return rowHeight_; }

  // What the gestures end in.
  void tapRow(int row);
  void longPressRow(int row);
  void removeRow(int row);
  // A row swiped away; ignored while selecting.
  void swipeRow(int row);
  void tapFooter();
  // The row being swiped sideways (-1 when none).
  int swipingRow() const { return swipeAxis_ == 1 ? swipeRow_ : -1; }
  // Whether some list is swiping a row: the drag is the row's, not the
  // drawers' around it.
  static bool isAnySwiping();
  // A handle drag of `from` dropped at position `to` (0..count).
  void dropRow(int from, int to);
  // While a row is dragged by its handle: where it would land (0..count),
  // shown as a line between the rows.
  std::optional<int> dropIndicator() const { return dropTo_; }
  // The line's top in the view's widget coordinates.
  int dropLineY() const;

 protected:
  bool onButtonPress(GdkEventButton* event) override;
  bool onButtonRelease(GdkEventButton* event) override;
  bool onMotion(GdkEventMotion* event) override;
  void onLongPress(double x, double y) override;

 private:
  void setRowBackground(Gtk::CellRenderer* cell, int row);
  bool selecting() const { return hooks_.isSelecting && hooks_.isSelecting(); }
  std::optional<int> dropPosition(double binX, double binY) const;
  bool isFooter(int row) const { return footer_ && row == rows_; }
  void swipeBegin(double x, double y);
  void swipeUpdate(double dx, double dy);
  void swipeEnd(double dx, double dy);
  void setDropIndicator(std::optional<int> to);
  bool drawDropLine(const Cairo::RefPtr<Cairo::Context>& cr);

  Hooks hooks_;
  int rowHeight_;
  int rows_ = 0;
  bool footer_ = false;
  int pressRow_ = -1;
  int dragFrom_ = -1;
  std::optional<int> dropTo_;
  bool longPressed_ = false;

  PictureCellRenderer picture_;
  Gtk::CellRendererText text_, remove_, handle_;
  Gtk::CellRendererToggle check_;
  Gtk::TreeViewColumn colPicture_, colText_, colRemove_, colCheck_, colHandle_;
  Glib::RefPtr<Gtk::GestureDrag> swipe_;
  int swipeRow_ = -1;
  int swipeAxis_ = 0;  // 0 undecided, 1 horizontal (a swipe), 2 vertical (not ours)
  double swipeDx_ = 0;
  // The press became a swipe: its release is no tap.
  bool swiped_ = false;
};

}  // namespace tw::ui
