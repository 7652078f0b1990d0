#pragma once
// One long vertical list of items (a page's first section): a track as a
// wide row (picture, title, artist, album, duration) when the content area
// is wide, anything else as a tile (picture, title, subtitle). Rows have a
// fixed height and only rows on screen are drawn or have their pictures
// decoded, so tens of thousands of tracks stay fast.

#include <gtkmm/cellrenderertext.h>
#include <gtkmm/cellrenderertoggle.h>
#include <gtkmm/gesturelongpress.h>
#include <gtkmm/liststore.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treeview.h>

#include <memory>
#include <vector>

#include "library/model/item.h"
#include "ui/library/picture_cell.h"
#include "ui/observe.h"

namespace tw {
class SelectionSet;
}

namespace tw::ui {

struct UiContext;

class ItemsListView : public Gtk::ScrolledWindow {
 public:
  using Items = std::vector<std::shared_ptr<Item>>;

  // `sectionUid` is what row taps report (-1: the page's first section).
  ItemsListView(UiContext& context, Items items, int sectionUid = -1);
  ~ItemsListView() override;

  // Wide track rows or tiles.
  void setWideRows(bool wide);
  bool wideRows() const { return wide_; }

  // The row drawn with the keyboard-focus highlight; -1 for none.
  void setFocusIndex(int index);
  int focusIndex() const { return focusIndex_; }
  void scrollToRow(int index);

  int rowCount() const { return int(items_.size()); }
  const Items& items() const { return items_; }
  Gtk::TreeView& treeView() { return tree_; }

  // The page's main list on screen (the one keyboard navigation drives).
  static ItemsListView* mainList();
  double scrollOffset() const;
  double viewportHeight() const;
  void jumpTo(double offset);

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  struct Columns : Gtk::TreeModelColumnRecord {
    Gtk::TreeModelColumn<int> index;
    Columns() { add(index); }
  };

  int rowAt(double binX, double binY, Gtk::TreeViewColumn** column = nullptr) const;
  std::shared_ptr<Item> itemAt(int row) const;
  void layoutColumns(int width);
  void setRowBackground(Gtk::CellRenderer* cell, int row);
  void onPictureData(Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& it);
  void onTitleData(Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& it);
  void onTagData(Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& it, bool artist);
  void onTrailData(const Gtk::TreeModel::iterator& it);
  void onCheckData(const Gtk::TreeModel::iterator& it);
  bool onButtonPress(GdkEventButton* event);
  bool onButtonRelease(GdkEventButton* event);
  bool onMotion(GdkEventMotion* event);
  void onLongPress(double x, double y);

  UiContext& context_;
  Items items_;
  int sectionUid_;
  bool wide_ = false;
  int focusIndex_ = -1;
  int hoverRow_ = -1;
  int pressRow_ = -1;
  bool longPressed_ = false;
  bool drawnOnce_ = false;
  // Pictures decoded after the list is gone must not redraw it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int lastWidth_ = 0;

  Columns columns_;
  Glib::RefPtr<Gtk::ListStore> store_;
  Gtk::TreeView tree_;
  PictureCellRenderer picture_{50, kThumbnailRadius};
  Gtk::CellRendererText title_, artist_, album_, duration_;
  Gtk::CellRendererToggle check_;
  Gtk::TreeViewColumn colPicture_, colTitle_, colArtist_, colAlbum_, colTrail_, colCheck_;
  Glib::RefPtr<Gtk::GestureLongPress> longPress_;
  std::shared_ptr<SelectionSet> selectionSet_;
  Subscription selectionSub_;
};

}  // namespace tw::ui
