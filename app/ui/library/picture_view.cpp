/*
 * Shows one picture in a drawing area, either an item's or a separately keyed one. The picture is
 * decoded only when it is drawn, and the loader's callback asks for a redraw once the decode is
 * done.
 */
#include "ui/library/picture_view.h"

#include "library/cache/thumbnail_cache.h"
#include "ui/library/picture_cell.h"
#include "ui/library/thumbnail_loader.h"
#include "ui/theme/theme_css.h"
#include "ui/ui_context.h"

namespace tw::ui {

std::string pictureKey(const Item& item) {
  // A track with a file is keyed by its path; anything else is keyed by source id and item id
  // joined with a colon.
  if (auto* track = dynamic_cast<const MusicItem*>(&item))
    if (track->filepath()) return *track->filepath();
  return item.sourceId() + ":" + item.id();
}

PictureView::PictureView(int size, Corners radius) : size_(size), radius_(radius) {
  set_size_request(size, size);
  set_halign(Gtk::ALIGN_CENTER);
  set_valign(Gtk::ALIGN_CENTER);
}

PictureView::~PictureView() = default;

void PictureView::setItem(std::shared_ptr<Item> item) {
  key_ = item ? pictureKey(*item) : "";
  item_ = std::move(item);
  picture_.reset();
  queue_draw();
}

void PictureView::setPicture(std::string key, std::optional<PictureRef> picture) {
  key_ = std::move(key);
  item_.reset();
  picture_ = std::move(picture);
  queue_draw();
}

Pixbuf PictureView::decoded() {
  // An item's picture is read at draw time, so the item's current picture is used, not the one it
  // had when it was set.
  std::optional<PictureRef> picture = item_ ? item_->picture() : picture_;
  if (!picture || !hasCtx()) return nullptr;
  if (ctx().thumbnailLoader)
    return ctx().thumbnailLoader->request(key_, *picture, size_, [alive = lifetime_.token(), this] {
      if (alive) queue_draw();
    });
  if (ctx().thumbnails) return ctx().thumbnails->get(key_, *picture, size_);
  return nullptr;
}

void PictureView::setLoading(bool loading) {
  loading_ = loading;
  queue_draw();
}

bool PictureView::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  Pixbuf pixbuf = decoded();
  const auto palette = hasCtx() && ctx().theme ? ctx().theme->palette() : theme::Palette{};
  // The theme's subtitle colour tints the placeholder, and a default palette is used when there is
  // no theme.
  drawPicture(cr, (get_allocated_width() - size_) / 2.0, (get_allocated_height() - size_) / 2.0,
              size_, radius_.radius(), pixbuf.get(), palette.subtitle, loading_);
  return true;
}

}  // namespace tw::ui
