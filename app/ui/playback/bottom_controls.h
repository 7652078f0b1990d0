#pragma once
// The controls sheet of the narrow layout. The layout puts it at the bottom
// of its overlay; collapsed it is a bar (a progress line, the current track
// and previous/play/next) a given share of the window high. It can be dragged
// up to the full height, where the playback page lies, and snaps to either
// end; a tap on the bar opens it.

#include <gtkmm/box.h>
#include <gtkmm/drawingarea.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/gesturedrag.h>
#include <gtkmm/layout.h>
#include <sigc++/connection.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/frame_animation.h"
#include "ui/observe.h"
#include "ui/playback/playback_controls_body.h"
#include "ui/playback/sheet_drag.h"
#include "ui/playback/track_description.h"
#include "ui/playback/transport_buttons.h"
#include "ui/ui_context.h"

namespace tw::ui {

// Sheet sizes are shares of the window height.
// The bar fades from 1 when collapsed to 0 at kBarGoneAt.
inline constexpr double kBarGoneAt = 0.3;
double collapsedBarOpacity(double sheetFraction, double collapsedFraction);
// Where a released sheet settles: a fling (share of the height per second,
// up positive) decides, else the nearer end.
double sheetSnapTarget(double sheetFraction, double collapsedFraction, double velocity);

// The 1-pixel line over the collapsed bar, filled to the position.
class ProgressLine : public Gtk::DrawingArea {
 public:
  explicit ProgressLine(UiContext& context);
  double ratio() const { return ratio_; }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

 private:
  double ratio_ = 0;
  PlaybackWatch watch_;
};

class BottomControls : public Gtk::Layout {
 public:
  static constexpr int kSnapMs = 180;
  static constexpr int kOpenMs = 200;
  static constexpr double kDefaultCollapsed = 0.1;

  explicit BottomControls(UiContext& context);
  ~BottomControls() override;

  void setCollapsedFraction(double fraction);
  double collapsedFraction() const { return collapsed_; }
  // Pixels at the bottom of the collapsed sheet that the tab bar lies over:
  // the collapsed bar stays above them.
  void setBottomInset(int pixels);
  // Told the collapsed bar's opacity whenever the sheet moves (what lies
  // over the sheet's bottom fades with it).
  std::function<void(double opacity)> onBarOpacity;
  void openSheet();
  void closeSheet();
  bool isOpen() const;
  double sheetFraction() const { return fraction_; }
  bool isAnimating() const { return animation_.isRunning(); }

  PlaybackControlsBody& body() { return body_; }
  Gtk::EventBox& bar() { return bar_; }
  TrackDescription& barDescription() { return description_; }
  TransportButtons& barButtons() { return barButtons_; }
  // The height the sheet opens to, in pixels.
  int screenHeight() const { return screenHeight_; }

 protected:
  void on_parent_changed(Gtk::Widget* previous) override;

 private:
  void setFraction(double fraction);
  void animateTo(double target, int ms, bool overshoot);
  void stopAnimation() { animation_.stop(); }
  void setScreenSize(int width, int height);
  void relayout();
  void checkAppState();
  void dragBegin();
  void dragUpdate();
  void dragEnd(bool fromBar);

  double collapsed_ = kDefaultCollapsed;
  int bottomInset_ = 0;
  double fraction_ = kDefaultCollapsed;
  int screenWidth_ = 0;
  int screenHeight_ = 0;

  UiContext& context_;
  PlaybackControlsBody body_;
  Gtk::EventBox bar_;
  Gtk::Box barColumn_;
  ProgressLine progress_;
  Gtk::Box barRow_;
  TrackDescription description_;
  TransportButtons barButtons_;

  FrameAnimation animation_{*this};
  // Dragging, in screen coordinates.
  Glib::RefPtr<Gtk::GestureDrag> barDrag_;
  Glib::RefPtr<Gtk::GestureDrag> bodyDrag_;
  SheetDrag drag_;
  double startFraction_ = 0;

  sigc::connection parentAllocation_;
  sigc::connection marginChange_;
  sigc::connection pendingSize_;
  Subscription appSub_;
};

}  // namespace tw::ui
