#pragma once
// One long vertical list of items (a page's first section): a track as a
// wide row (picture, title, artist, album, duration) when the content area
// is wide, anything else as a tile (picture, title, subtitle). Rows have a
// fixed height and only rows on screen are drawn or have their pictures
// decoded, so tens of thousands of tracks stay fast.

#include <gtkmm/cellrenderertext.h>
#include <gtkmm/cellrenderertoggle.h>

#include <memory>
#include <vector>

#include "core/model/item.h"
#include "ui/library/picture_cell.h"
#include "ui/library/row_number_list.h"
#include "ui/observe.h"

namespace tw {
class SelectionSet;
}

namespace tw::ui {

struct UiContext;

class ItemsListView : public RowNumberList {
 public:
  using Items = std::vector<std::shared_ptr<Item>>;

  // `sectionUid` is what row taps report (-1: the page's first section).
  ItemsListView(UiContext& context, Items items, int sectionUid = -1);
  ~ItemsListView() override;

  // Wide track rows or tiles.
  void setWideRows(bool wide);
  bool wideRows() const { return wide_; }

  int rowCount() const { return int(items_.size()); }
  const Items& items() const { return items_; }

  // The page's main list on screen (the one keyboard navigation drives).
  static ItemsListView* mainList();

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;
  bool onButtonPress(GdkEventButton* event) override;
  bool onButtonRelease(GdkEventButton* event) override;
  bool onMotion(GdkEventMotion* event) override;
  void onLongPress(double x, double y) override;

 private:
  std::shared_ptr<Item> itemAt(int row) const;
  void layoutColumns(int width);
  void setRowBackground(Gtk::CellRenderer* cell, int row);
  void onPictureData(Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& it);
  void onTitleData(Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& it);
  void onTagData(Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& it, bool artist);
  void onTrailData(const Gtk::TreeModel::iterator& it);
  void onCheckData(const Gtk::TreeModel::iterator& it);

  Items items_;
  int sectionUid_;
  bool wide_ = false;
  int pressRow_ = -1;
  bool longPressed_ = false;
  bool drawnOnce_ = false;
  int lastWidth_ = 0;

  PictureCellRenderer picture_{50, kThumbnailRadius};
  Gtk::CellRendererText title_, artist_, album_, duration_;
  Gtk::CellRendererToggle check_;
  Gtk::TreeViewColumn colPicture_, colTitle_, colArtist_, colAlbum_, colTrail_, colCheck_;
  std::shared_ptr<SelectionSet> selectionSet_;
  Subscription selectionSub_;
};

}  // namespace tw::ui
