#pragma once
// An item's picture at a fixed size with rounded corners, decoded on the
// thumbnail loader's worker when first drawn (a placeholder until then, or
// when there is none). An item's picture is read when drawn, so a picture
// that arrives later shows at the next redraw.

#include <gtkmm/drawingarea.h>

#include <memory>

#include "core/async/lifetime.h"
#include "library/cache/thumbnail_cache.h"

#include "core/model/item.h"
#include "ui/theme/corners.h"

namespace tw::ui {

class PictureView : public Gtk::DrawingArea {
 public:
  PictureView(int size, Corners radius);
  ~PictureView() override;

  void setItem(std::shared_ptr<Item> item);
  // A picture that is not an item's (a page header's); `key` names it.
  void setPicture(std::string key, std::optional<PictureRef> picture);
  void setLoading(bool loading);

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

 private:
  Pixbuf decoded();

  int size_;
  Corners radius_;
  bool loading_ = false;
  std::string key_;
  std::shared_ptr<Item> item_;
  std::optional<PictureRef> picture_;
  // Ends with the view, so a late decode does not touch it.
  Lifetime lifetime_;
};

// The key a picture is cached under: the file for local tracks.
std::string pictureKey(const Item& item);

}  // namespace tw::ui
