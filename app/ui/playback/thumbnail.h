#pragma once
// Track pictures with rounded corners: small thumbnails in the bars, large
// covers on the playback page. Pictures come decoded from the shared
// thumbnail cache; a track without one gets a placeholder note.

#include <gtkmm/box.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/drawingarea.h>
#include <gtkmm/image.h>
#include <gtkmm/overlay.h>

#include <memory>
#include <string>

#include "library/cache/thumbnail_cache.h"
#include "ui/loading_spinner.h"
#include "ui/theme/corners.h"
#include "ui/ui_context.h"

namespace tw {
class MusicItem;
}

namespace tw::ui {

// The key of a track's picture in the thumbnail cache: its file, else its id.
std::string trackPictureKey(const MusicItem& track);

class Thumbnail : public Gtk::DrawingArea {
 public:
  // `cache` may be null: the placeholder is drawn.
  Thumbnail(ThumbnailCache* cache, std::shared_ptr<MusicItem> track, int size,
            Corners radius = kThumbnailRadius);

  void setTrack(std::shared_ptr<MusicItem> track);
  void setSize(int size);
  const std::shared_ptr<MusicItem>& track() const { return track_; }
  int size() const { return size_; }
  // Decodes now if needed; false for the placeholder.
  bool hasPicture();

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

 private:
  void load();

  ThumbnailCache* cache_;
  std::shared_ptr<MusicItem> track_;
  int size_;
  Corners radius_;
  bool loaded_ = false;
  int loadedScale_ = 0;
  Pixbuf pixbuf_;
};

// A picture with a darkened layer on top for a pending or failed track.
class ThumbnailWithLoader : public Gtk::Overlay {
 public:
  enum class Layer { none, loading, warning };

  ThumbnailWithLoader(ThumbnailCache* cache, std::shared_ptr<MusicItem> track, int size,
                      Corners radius, double warningFraction = 0.6);

  void setLoading(bool loading) { setLayer(loading ? Layer::loading : Layer::none); }
  void setLayer(Layer layer);
  Layer layer() const { return layer_; }
  Thumbnail& picture() { return picture_; }
  void setTrack(std::shared_ptr<MusicItem> track) { picture_.setTrack(std::move(track)); }
  void setSize(int size);

 private:
  Layer layer_ = Layer::none;
  double warningFraction_;
  Thumbnail picture_;
  Gtk::Box shade_;
  LoadingSpinner spinner_;
  Gtk::Image warning_;
  Glib::RefPtr<Gtk::CssProvider> corners_;
};

}  // namespace tw::ui
