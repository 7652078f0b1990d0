#pragma once
// The base of the long lists (a page's tracks, the queue, the playlist
// editor): a Gtk::TreeView in fixed-height mode over a model that holds only
// row numbers. Cells read their row's data from the owner when drawn, so
// only rows on screen cost anything, and pictures are decoded off the UI
// thread.

#include <gtkmm/gesturelongpress.h>
#include <gtkmm/liststore.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treeview.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "core/async/lifetime.h"
#include "library/cache/thumbnail_cache.h"
#include "core/model/item.h"

namespace tw::ui {

struct UiContext;

// "#RRGGBB" of an ARGB colour, for markup.
std::string markupColour(std::uint32_t argb);

class RowNumberList : public Gtk::ScrolledWindow {
 public:
  ~RowNumberList() override;

  // The row drawn with the keyboard-focus highlight; -1 for none.
  void setFocusIndex(int index);
  int focusIndex() const { return focusIndex_; }

  double scrollOffset() const;
  double viewportHeight() const;
  // The adjustment keeps the value inside the scrollable range.
  void jumpTo(double offset);

  Gtk::TreeView& treeView() { return tree_; }

 protected:
  explicit RowNumberList(UiContext& context);

  // Refills the model with 0..count-1 (detached meanwhile: one change, not
  // one per row). Before finishTree() the model is filled unattached.
  void setRowCount(int count);
  int rowOf(const Gtk::TreeModel::iterator& it) const { return (*it)[columns_.index]; }
  // Redraws the row and tells screen readers its cells changed.
  void touchRow(int row);
  // The row under the pointer (-1: none); rows show marks while hovered.
  void setHoverRow(int row);
  // The row at a point of the tree's bin window; -1 for none.
  int rowAt(double binX, double binY, Gtk::TreeViewColumn** column = nullptr) const;
  static void setFixedWidth(Gtk::TreeViewColumn& column, int width);
  // Adds the columns and the model, and routes the pointer to the handlers
  // below (presses and releases before the tree's own handling).
  void finishTree(std::initializer_list<Gtk::TreeViewColumn*> columns);

  // The item's picture at `size` from the cache, or null while a background
  // decode runs (the list redraws when it is done).
  Pixbuf rowPicture(const Item& item, int size);
  // Paints the cell's background, or clears it.
  static void paintCell(Gtk::CellRenderer* cell, std::optional<std::uint32_t> argb);
  std::uint32_t focusColour() const;
  std::uint32_t hoverColour() const;

  virtual bool onButtonPress(GdkEventButton* event) = 0;
  virtual bool onButtonRelease(GdkEventButton* event) = 0;
  virtual bool onMotion(GdkEventMotion* event) = 0;
  virtual void onLongPress(double x, double y) = 0;

  UiContext& context_;
  int focusIndex_ = -1;
  int hoverRow_ = -1;
  // Pictures decoded and idle work put off after the list is gone must not
  // touch it.
  Lifetime lifetime_;
  Gtk::TreeView tree_;

 private:
  struct Columns : Gtk::TreeModelColumnRecord {
    Gtk::TreeModelColumn<int> index;
    Columns() { add(index); }
  };
  Columns columns_;
  Glib::RefPtr<Gtk::ListStore> store_;
  Glib::RefPtr<Gtk::GestureLongPress> longPress_;
};

}  // namespace tw::ui
