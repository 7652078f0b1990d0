#pragma once
// One page per queue entry, each the entry's cover; the page shown follows
// the queue's current index (sliding when it moves by one, jumping
// otherwise), and swiping or scrolling to a neighbouring page plays that
// entry. Only the pages around the shown one exist as widgets.

#include <gtkmm/gesturedrag.h>
#include <gtkmm/layout.h>

#include <cstdint>
#include <map>
#include <memory>

#include "core/async/lifetime.h"
#include "core/async/task.h"
#include "ui/frame_animation.h"
#include "ui/playback/cover.h"
#include "ui/playback/playback_watch.h"
#include "ui/ui_context.h"

namespace tw::ui {

class CoverCarousel : public Gtk::Layout {
 public:
  static constexpr int kSlideMs = 250;

  explicit CoverCarousel(UiContext& context);
  ~CoverCarousel() override;

  void setCoverSize(int size);
  int coverSize() const { return coverSize_; }
  // The page the carousel rests on, or is sliding to.
  int shownIndex() const { return shown_; }
  bool isSliding() const { return slide_.isRunning(); }
  // The covers that exist now, by queue index.
  const std::map<int, CoverGuarded*>& pages() const { return pages_; }

  // The user let go on `page`: a neighbour of the current entry plays it;
  // anything else goes back to the current entry.
  void settleOn(int page);

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;
  bool on_scroll_event(GdkEventScroll* event) override;

 private:
  void followQueue();
  void slideTo(int page, bool animate);
  void setScroll(double px);
  double scrollPx() const;
  void placePages();
  void rebuildPages();
  void afterPlay();
  static Task<void> playAndTell(UiContext& context, int page, bool next, CoverCarousel* self,
                                LifetimeToken alive);

  int coverSize_ = 200;
  int pageWidth_ = 0;
  int shown_ = -1;
  int lastIdx_ = -1;
  int lastLength_ = -1;
  int lastChange_ = -1;
  std::map<int, CoverGuarded*> pages_;
  // Slide animation.
  FrameAnimation slide_{*this};
  // Dragging.
  Glib::RefPtr<Gtk::GestureDrag> drag_;
  double dragStartPx_ = 0;
  double dragStartRootX_ = 0;
  double dragStartRootY_ = 0;
  int dragAxis_ = 0;  // 0 undecided, 1 horizontal, 2 vertical
  double scrollAccum_ = 0;
  bool playing_ = false;
  Lifetime lifetime_;
  UiContext& context_;
  PlaybackWatch watch_;
};

// The pointer position of the event being handled, in screen coordinates.
bool currentEventRootPoint(double& x, double& y);

}  // namespace tw::ui
