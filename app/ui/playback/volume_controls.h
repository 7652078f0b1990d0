#pragma once
// The speaker button and the volume slider. Mute and the chosen volume are
// the only playback settings kept between runs ("isMuted", "volume").

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/image.h>
#include <gtkmm/revealer.h>

#include "ui/playback/drag_scale.h"
#include "ui/ui_context.h"

namespace tw::ui {

// The saved volume, 0..1; 1.0 when none was saved (or it cannot be read).
double savedVolume(const Config& config);
bool savedMuted(const Config& config);

class VolumeControls : public Gtk::EventBox {
 public:
  static constexpr int kSliderWidth = 130;
  static constexpr int kSliderSteps = 50;

  // Applies the saved mute and volume to the player.
  VolumeControls(UiContext& context, bool alwaysShowSlider);

  // Otherwise the slider shows only while the pointer is over the control.
  void setAlwaysShowSlider(bool always);
  bool isSliderShown() const { return revealer_.get_reveal_child(); }
  bool isMuted() const { return muted_; }
  const char* iconName() const { return iconName_; }

  Gtk::Button& speakerButton() { return button_; }
  DragScale& slider() { return slider_; }

 private:
  void toggleMute();
  void commit(double volume);
  void setMuted(bool muted);
  void redrawIcon();
  void setHovered(bool hovered);
  // Whether a point of the screen lies on the control.
  bool isInside(double xRoot, double yRoot) const;
  void updateSliderShown();

  UiContext& context_;
  bool muted_ = false;
  bool always_ = false;
  bool hovered_ = false;
  bool keyFocus_ = false;
  const char* iconName_ = nullptr;
  Gtk::Box box_;
  Gtk::Button button_;
  Gtk::Image icon_;
  Gtk::Revealer revealer_;
  DragScale slider_;
};

}  // namespace tw::ui
