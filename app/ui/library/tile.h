#pragma once
// A grid cell: an item's picture, title and subtitle (a big tile puts a
// larger picture above them), with the row gestures and, while tracks are
// selected, a check box.

#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/gesturelongpress.h>

#include <memory>

#include "core/model/item.h"
#include "ui/observe.h"

namespace tw {
class SelectionSet;
}

namespace tw::ui {

class PictureView;

class Tile : public Gtk::Button {
 public:
  struct Place {
    int index = 0;         // in the section
    int sectionUid = -1;   // what taps report
    int sectionIndex = 0;  // what menus report
  };
  Tile(std::shared_ptr<Item> item, Place place, bool big, std::shared_ptr<SelectionSet> set);

  void setFocused(bool focused);
  const std::shared_ptr<Item>& item() const { return item_; }

 private:
  void syncSelection();

  std::shared_ptr<Item> item_;
  Place place_;
  std::shared_ptr<SelectionSet> set_;
  Gtk::CheckButton* check_ = nullptr;
  Glib::RefPtr<Gtk::GestureLongPress> longPress_;
  bool longPressed_ = false;
  bool syncing_ = false;
  Subscription selectionSub_;
};

// A title as shown: the favourites playlist's file name becomes its name.
std::string displayTitle(const Item& item);

}  // namespace tw::ui
