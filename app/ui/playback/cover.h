#pragma once
// The cover of a track with the state of playback laid over it, and the
// dialog that shows the current cover large.

#include <gtkmm/window.h>

#include <memory>

#include "ui/playback/playback_watch.h"
#include "ui/playback/thumbnail.h"
#include "ui/ui_context.h"

namespace tw::ui {

// Over the current track's picture: a spinner while it loads, a warning
// symbol (`warningFraction` of the size) when it could not be played.
class CoverGuarded : public ThumbnailWithLoader {
 public:
  CoverGuarded(UiContext& context, std::shared_ptr<MusicItem> track, int size, Corners radius,
               double warningFraction = 0.6);

  void setTrack(std::shared_ptr<MusicItem> track);

 private:
  void redraw();

  std::shared_ptr<MusicItem> track_;
  PlaybackWatch watch_;
};

class CoverDialog : public Gtk::Window {
 public:
  static constexpr int kSize = 500;

  CoverDialog(UiContext& context, std::shared_ptr<MusicItem> track);

  // Opens the dialog over the main window for the track; one at a time.
  static CoverDialog& open(UiContext& context, std::shared_ptr<MusicItem> track);
  static CoverDialog* current();
  static void closeCurrent();

  Thumbnail& picture() { return picture_; }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
  bool on_key_press_event(GdkEventKey* event) override;
  bool on_button_press_event(GdkEventButton* event) override;

 private:
  Thumbnail picture_;
  Glib::RefPtr<Gtk::CssProvider> transparent_;
};

}  // namespace tw::ui
