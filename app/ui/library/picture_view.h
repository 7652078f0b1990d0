#pragma once
// An item's picture at a fixed size with rounded corners, decoded through
// the thumbnail cache when first drawn; a placeholder when there is none.

#include <gtkmm/drawingarea.h>

#include <memory>

#include "core/model/item.h"
#include "ui/theme/corners.h"

namespace tw::ui {

class PictureView : public Gtk::DrawingArea {
 public:
  PictureView(int size, Corners radius);

  void setItem(std::shared_ptr<Item> item);
  // A picture that is not an item's (a page header's); `key` names it.
  void setPicture(std::string key, std::optional<PictureRef> picture);
  void setLoading(bool loading);

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

 private:
  int size_;
  Corners radius_;
  bool loading_ = false;
  std::string key_;
  std::optional<PictureRef> picture_;
};

// The key a picture is cached under: the file for local tracks.
std::string pictureKey(const Item& item);

}  // namespace tw::ui
