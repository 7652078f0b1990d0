#pragma once
// The bar under the wide layout: the position slider across the full width,
// and below it the current track, the transport buttons, and the volume,
// equalizer and "more" buttons.

#include <gtkmm/box.h>
#include <gtkmm/button.h>

#include "ui/observe.h"
#include "ui/playback/playback_slider.h"
#include "ui/playback/track_description.h"
#include "ui/playback/transport_buttons.h"
#include "ui/playback/volume_controls.h"
#include "ui/ui_context.h"

namespace tw::ui {

// The centre of `widget`, or the pointer of the event being handled when
// that event happened on it, in the coordinates of its toplevel window.
std::pair<double, double> pointInWindow(Gtk::Widget& widget);

class BottomControlsWide : public Gtk::Box {
 public:
  explicit BottomControlsWide(UiContext& context);

  PlaybackSlider& slider() { return slider_; }
  TrackDescription& description() { return description_; }
  TransportButtons& transport() { return transport_; }
  VolumeControls& volume() { return volume_; }
  Gtk::Button& moreButton() { return more_; }

 private:
  void redrawSelection();

  UiContext& context_;
  PlaybackSlider slider_;
  Gtk::Box row_;
  TrackDescription description_;
  TransportButtons transport_;
  Gtk::Box right_;
  VolumeControls volume_;
  Gtk::Button equalizer_;
  Gtk::Button more_;
  Subscription selectionSub_;
  Subscription appSub_;
};

}  // namespace tw::ui
