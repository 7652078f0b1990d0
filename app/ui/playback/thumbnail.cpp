/*
 * Draws a track's picture clipped to a rounded square. The pixbuf is fetched lazily from the
 * thumbnail cache at the widget's scale factor; when there is none, a tinted square with a note
 * icon is painted instead. ThumbnailWithLoader stacks a Thumbnail under a shade box that holds a
 * spinner and a warning icon, and setLayer picks which of them, if any, shows. A change of track
 * or size drops the pixbuf, so the next draw or hasPicture() loads it again.
 */
#include "ui/playback/thumbnail.h"

#include <gdkmm/general.h>
#include <gtkmm/icontheme.h>
#include <gtkmm/stylecontext.h>

#include <algorithm>
#include <cmath>

#include "core/model/item.h"
#include "ui/library/picture_cell.h"
#include "ui/library/picture_view.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"

namespace tw::ui {

// The same key as the lists use, so a cover decoded for one is reused.
std::string trackPictureKey(const MusicItem& track) {
  return pictureKey(track);
}

Thumbnail::Thumbnail(ThumbnailCache* cache, std::shared_ptr<MusicItem> track, int size,
                     Corners radius)
    : cache_(cache), track_(std::move(track)), size_(size), radius_(radius) {
  set_size_request(size_, size_);
  set_halign(Gtk::ALIGN_CENTER);
  set_valign(Gtk::ALIGN_CENTER);
}

void Thumbnail::setTrack(std::shared_ptr<MusicItem> track) {
  // Shared pointers are compared by object: an equal track held in a different object still
  // reloads.
  if (track == track_) return;
  track_ = std::move(track);
  // Clearing loaded_ together with the pixbuf makes the next load() fetch again.
  loaded_ = false;
  pixbuf_.reset();
  queue_draw();
}

void Thumbnail::setSize(int size) {
  if (size == size_) return;
  size_ = size;
  loaded_ = false;
  pixbuf_.reset();
  set_size_request(size_, size_);
  queue_draw();
}

bool Thumbnail::hasPicture() {
  load();
  return pixbuf_ != nullptr;
}

void Thumbnail::load() {
  // The scale is floored at 1. Comparing it with loadedScale_ reloads the picture when the widget
  // moves to a display with another scale: a size of 64 at scale 2 asks the cache for 128 px.
  const int scale = std::max(1, get_scale_factor());
  if (loaded_ && loadedScale_ == scale) return;
  // loaded_ is set before the early return, so a track without a picture is not retried on every
  // draw; the null pixbuf gives the placeholder.
  loaded_ = true;
  loadedScale_ = scale;
  pixbuf_.reset();
  if (!track_ || !track_->picture() || !cache_) return;
  pixbuf_ = cache_->get(trackPictureKey(*track_), *track_->picture(), size_ * scale);
}

bool Thumbnail::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  load();
  const double w = get_allocated_width(), h = get_allocated_height();
  // The square is the smallest of the allocation and size_: a larger allocation centres a size_
  // square, and a smaller one shrinks it.
  const double side = std::min<double>({w, h, double(size_)});
  const double x = (w - side) / 2, y = (h - side) / 2;
  cr->save();
  roundedRectangle(cr, x, y, side, side, radius_.radius());
  cr->clip();
  if (pixbuf_) {
    const double pw = gdk_pixbuf_get_width(pixbuf_.get());
    const double ph = gdk_pixbuf_get_height(pixbuf_.get());
    // Fill the square; a picture that is not square loses its edges.
    const double k = std::max(side / pw, side / ph);
    // For example, with a side of 64 and a 128×96 picture, k = max(0.5, 0.667) = 0.667. The scaled
    // picture is 85×64 and is shifted left by about 10.5, so the clip cuts both edges evenly.
    cr->translate(x + (side - pw * k) / 2, y + (side - ph * k) / 2);
    cr->scale(k, k);
    gdk_cairo_set_source_pixbuf(cr->cobj(), pixbuf_.get(), 0, 0);
    cr->paint();
  } else {
    auto colour = get_style_context()->get_color(get_state_flags());
    // The tint is the foreground colour at 12% alpha, so it follows the theme.
    cr->set_source_rgba(colour.get_red(), colour.get_green(), colour.get_blue(), 0.12);
    cr->paint();
    // The icon is 45% of the side, but never under 8 px.
    const int iconSize = std::max(8, int(side * 0.45));
    // Without an icon theme the tinted square stays alone.
    if (auto icon = icons::loadSymbolic(icons::kTrack, iconSize, colour)) {
      Gdk::Cairo::set_source_pixbuf(cr, icon, x + (side - icon->get_width()) / 2,
                                    y + (side - icon->get_height()) / 2);
      cr->paint_with_alpha(0.6);
    }
  }
  // Drops the clip and the transform so nothing leaks into later drawing on this context.
  cr->restore();
  return true;
}

ThumbnailWithLoader::ThumbnailWithLoader(ThumbnailCache* cache, std::shared_ptr<MusicItem> track,
                                         int size, Corners radius, double warningFraction)
    : warningFraction_(warningFraction),
      picture_(cache, std::move(track), size, radius),
      shade_(Gtk::ORIENTATION_VERTICAL) {
  add(picture_);
  shade_.get_style_context()->add_class("tw-overlay-dark");
  corners_ = Gtk::CssProvider::create();
  // The shade gets the same radius as the picture so their corners match. The provider sits one
  // above application priority, so it wins over other application-level rules for this class.
  corners_->load_from_data(
      ".tw-overlay-dark { border-radius: " + std::to_string(int(radius.radius())) + "px; }");
  shade_.get_style_context()->add_provider(corners_, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
  shade_.set_size_request(size, size);
  shade_.set_halign(Gtk::ALIGN_CENTER);
  shade_.set_valign(Gtk::ALIGN_CENTER);
  spinner_.set_halign(Gtk::ALIGN_CENTER);
  spinner_.set_valign(Gtk::ALIGN_CENTER);
  spinner_.set_vexpand(true);
  // The spinner is a third of the size, but at least 16 px.
  spinner_.set_size_request(std::max(16, size / 3), std::max(16, size / 3));
  icons::setIcon(warning_, icons::kWarning, std::max(8, int(size * warningFraction_)));
  warning_.set_vexpand(true);
  shade_.pack_start(spinner_, true, true);
  shade_.pack_start(warning_, true, true);
  add_overlay(shade_);
  // The layer is shown only on demand, whatever show_all() does above.
  shade_.show_all();
  shade_.set_no_show_all(true);
  spinner_.set_no_show_all(true);
  warning_.set_no_show_all(true);
  shade_.hide();
}

// Repeats the constructor's sizing so the shade, spinner and warning follow the new picture size.
void ThumbnailWithLoader::setSize(int size) {
  picture_.setSize(size);
  shade_.set_size_request(size, size);
  spinner_.set_size_request(std::max(16, size / 3), std::max(16, size / 3));
  icons::setIcon(warning_, icons::kWarning, std::max(8, int(size * warningFraction_)));
}

void ThumbnailWithLoader::setLayer(Layer layer) {
  // Returning on the same layer avoids restarting the spinner.
  if (layer == layer_) return;
  layer_ = layer;
  spinner_.set_visible(layer == Layer::loading);
  warning_.set_visible(layer == Layer::warning);
  if (layer == Layer::loading)
    spinner_.start();
  else
    spinner_.stop();
  // The children are chosen first; then the shade is shown only for a non-none layer.
  shade_.set_visible(layer != Layer::none);
}

}  // namespace tw::ui
