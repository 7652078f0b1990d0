/*
 * Shows the queue's covers as pages of a horizontally scrolled layout, one page width apart, and
 * keeps the scroll position on the shown page. followQueue reacts to playback snapshots: a new
 * queue length or change counter rebuilds the pages and jumps, and a new current index slides.
 * Drags and scroll steps end in settleOn, which either plays a neighbour through the detached
 * playAndTell coroutine or slides back. playing_ blocks further turns until afterPlay clears it.
 * rebuildPages keeps widgets only near shown_, and placePages positions them and sizes the scroll
 * area.
 */
#include "ui/playback/cover_carousel.h"

#include <glibmm/main.h>
#include <gtkmm/adjustment.h>

#include <algorithm>
#include <cmath>

#include "core/async/main_loop.h"
#include "playback/playback.h"
#include "state/app_state.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

// Pointer travel in pixels before a drag is locked to one axis; below it the axis stays undecided.
constexpr int kAxisLockPx = 8;
// A swipe over this part of a page turns it.
constexpr double kTurnFraction = 0.2;

}  // namespace

// Awaits the play of the page's entry, then tells that entry's source which direction was taken.
// The coroutine runs detached, so the lifetime token guards the final call back into the carousel.
Task<void> CoverCarousel::playAndTell(UiContext& context, int page, bool next, CoverCarousel* self,
                                      LifetimeToken alive) {
  Playback& playback = context.playback();
  AppState* app = context.appState;
  auto playing = playback.playByIdx_n(page);
  co_await playing;
  // If the play was refused or the queue now sits elsewhere, no source event is sent.
  if (app && playback.queue.hasValidIndex() && playback.queue.currentIdx() == page) {
    auto track = playback.getCurrentMusicItem();
    auto telling = app->triggerSourceEvent(
        track->sourceId(), next ? "OpenedPlaybackPlayNext" : "OpenedPlaybackPlayPrev",
        track->toJson());
    co_await telling;
  }
  // Runs whether or not the event was sent, so a completed play always clears playing_ while the
  // carousel lives.
  if (alive) self->afterPlay();
}

// Reads the event GTK is dispatching now; returns false when there is none or it has no
// coordinates, and frees the copy either way.
bool currentEventRootPoint(double& x, double& y) {
  GdkEvent* event = gtk_get_current_event();
  if (!event) return false;
  const bool ok = gdk_event_get_root_coords(event, &x, &y);
  gdk_event_free(event);
  return ok;
}

CoverCarousel::CoverCarousel(UiContext& context)
    : context_(context), watch_(context, [this] { followQueue(); }) {
  set_hexpand(true);
  set_size_request(-1, coverSize_);
  add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK |
             Gdk::SCROLL_MASK | Gdk::SMOOTH_SCROLL_MASK);
  drag_ = Gtk::GestureDrag::create(*this);
  drag_->signal_drag_begin().connect([this](double, double) {
    dragAxis_ = 0;
    dragStartPx_ = scrollPx();
    // A start of -1 marks a drag without usable coordinates, which the update handler then
    // ignores.
    if (!currentEventRootPoint(dragStartRootX_, dragStartRootY_)) dragStartRootX_ = -1;
  });
  drag_->signal_drag_update().connect([this](double, double) {
    double x = 0, y = 0;
    // Ignored while a play is pending or when no page is shown.
    if (dragStartRootX_ < 0 || playing_ || shown_ < 0 || !currentEventRootPoint(x, y)) return;
    const double dx = x - dragStartRootX_, dy = y - dragStartRootY_;
    if (dragAxis_ == 0) {
      // Horizontal wins ties: dx 10, dy 10 locks horizontal, while dx 5, dy 9 locks vertical.
      if (std::abs(dx) > kAxisLockPx && std::abs(dx) >= std::abs(dy)) {
        dragAxis_ = 1;
        slide_.stop();
        // Rebases the start on the current, possibly mid-slide, position so the page does not jump
        // by the travel used up before locking.
        dragStartPx_ = scrollPx() + dx;
      } else if (std::abs(dy) > kAxisLockPx) {
        dragAxis_ = 2;
      }
    }
    // Vertical or undecided drags never scroll.
    if (dragAxis_ != 1) return;
    // Limits the drag to one page either side: with shown_ 3 and width 300 the scroll stays within
    // 600..1200.
    const double lo = std::max(0, shown_ - 1) * double(pageWidth_);
    const double hi = std::max(0, shown_ + 1) * double(pageWidth_);
    setScroll(std::clamp(dragStartPx_ - dx, lo, hi));
  });
  drag_->signal_drag_end().connect([this](double, double) {
    if (dragAxis_ != 1) return;
    dragAxis_ = 0;
    // Offset from the shown page's rest position. With width 300 and shown_ 1, a scroll of 370
    // gives 70, which is over 60, so the target becomes page 2.
    const double moved = scrollPx() - shown_ * double(pageWidth_);
    int target = shown_;
    if (moved > pageWidth_ * kTurnFraction) target = shown_ + 1;
    if (moved < -pageWidth_ * kTurnFraction) target = shown_ - 1;
    settleOn(target);
  });
}

CoverCarousel::~CoverCarousel() = default;

void CoverCarousel::setCoverSize(int size) {
  // Sizes under 16 are raised to 16.
  size = std::max(16, size);
  if (size == coverSize_) return;
  coverSize_ = size;
  set_size_request(-1, coverSize_);
  for (auto& [index, page] : pages_) page->setSize(coverSize_);
  placePages();
}

void CoverCarousel::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::Layout::on_size_allocate(allocation);
  // Only a width change matters, since pages are laid out by width.
  if (allocation.get_width() == pageWidth_) return;
  pageWidth_ = allocation.get_width();
  // Children are moved after this allocation pass, not inside it.
  whenIdle(
      lifetime_.token(),
      [this] {
        placePages();
        // Keeps the shown page in view at the new width; with shown_ -1 it scrolls to 0.
        setScroll(std::max(0, shown_) * double(pageWidth_));
      },
      IdlePriority::beforeLayout);
}

// Called by the watch on each snapshot change, and once while watch_ is being constructed.
void CoverCarousel::followQueue() {
  const auto& s = watch_.snapshot();
  // Both remembered values start at -1, so the first call normally rebuilds.
  const bool rebuilt = s.length != lastLength_ || s.changeCounter != lastChange_;
  lastLength_ = s.length;
  lastChange_ = s.changeCounter;
  // An index at or past the end, as in an empty queue, means no page is shown.
  const int target = s.currentIdx < s.length ? s.currentIdx : -1;
  if (rebuilt) {
    // After a rebuild the view jumps without animation, because old pages no longer match their
    // indexes.
    shown_ = target;
    rebuildPages();
    slideTo(target, false);
    return;
  }
  // While a play is pending or a horizontal drag runs, afterPlay or the drag's end handles the
  // index change.
  if (playing_ || dragAxis_ == 1 || target == shown_) return;
  // Slides only to a direct neighbour; it jumps from -1 or across several pages.
  slideTo(target, shown_ >= 0 && std::abs(target - shown_) == 1);
}

void CoverCarousel::settleOn(int page) {
  auto& playback = context_.playback();
  const int current = playback.queue.currentIdx();
  const int length = playback.queue.length();
  // Only a page directly beside the current index and inside the queue can play: current 4 accepts
  // only 3 or 5.
  const bool neighbour =
      current >= 0 && page >= 0 && page < length && std::abs(page - current) == 1;
  // Anything else, and any turn while a play is pending, animates back to the current page; a
  // current of -1 scrolls to 0.
  if (!neighbour || playing_) {
    slideTo(current, true);
    return;
  }
  // Set before sliding, so followQueue ignores the index change this play causes until afterPlay
  // runs.
  playing_ = true;
  slideTo(page, true);
  playAndTell(context_, page, page > current, this, lifetime_.token()).detach();
}

void CoverCarousel::afterPlay() {
  // Whatever is current now, also when the play was refused.
  playing_ = false;
  const int current = context_.playback().queue.currentIdx();
  // After a refused play this slides back. It jumps when the current index moved by more than one.
  if (current != shown_) slideTo(current, std::abs(current - shown_) == 1);
}

// Discrete steps turn one page. Smooth deltas accumulate, taking the larger axis of each event,
// until they reach one unit: deltas 0.4, 0.4, 0.3 turn forward on the third event and reset the
// sum.
bool CoverCarousel::on_scroll_event(GdkEventScroll* event) {
  int step = 0;
  switch (event->direction) {
    case GDK_SCROLL_RIGHT:
    case GDK_SCROLL_DOWN:
      step = 1;
      break;
    case GDK_SCROLL_LEFT:
    case GDK_SCROLL_UP:
      step = -1;
      break;
    case GDK_SCROLL_SMOOTH:
      scrollAccum_ +=
          std::abs(event->delta_x) >= std::abs(event->delta_y) ? event->delta_x : event->delta_y;
      if (std::abs(scrollAccum_) >= 1) {
        step = scrollAccum_ > 0 ? 1 : -1;
        scrollAccum_ = 0;
      }
      break;
  }
  if (step != 0 && !playing_ && shown_ >= 0) settleOn(shown_ + step);
  // Returning true stops the scroll event from propagating to enclosing widgets.
  return true;
}

void CoverCarousel::slideTo(int page, bool animate) {
  // shown_ changes at once, so shownIndex reports the target while the slide runs.
  shown_ = page;
  rebuildPages();
  const double to = std::max(0, page) * double(pageWidth_);
  slide_.stop();
  // Without a mapped window or a width, the position is set directly.
  if (!animate || !get_mapped() || pageWidth_ <= 0) {
    setScroll(to);
    return;
  }
  slide_.start(scrollPx(), to, kSlideMs, Easing::outCubic, [this](double px) { setScroll(px); });
}

double CoverCarousel::scrollPx() const {
  return get_hadjustment()->get_value();
}

void CoverCarousel::setScroll(double px) {
  auto adjustment = get_hadjustment();
  // Values outside the adjustment's scrollable range are clamped into it.
  adjustment->set_value(
      std::clamp(px, 0.0, std::max(0.0, adjustment->get_upper() - adjustment->get_page_size())));
}

void CoverCarousel::rebuildPages() {
  auto& queue = context_.playback().queue;
  const auto& items = queue.items();
  // Drop pages that are far from the shown one or whose entry changed.
  for (auto it = pages_.begin(); it != pages_.end();) {
    const int i = it->first;
    // A page is kept only if it is within two of shown_, still inside the queue, and still holds
    // the same entry. Every page is dropped when shown_ is -1.
    const bool keep = shown_ >= 0 && std::abs(i - shown_) <= 2 && i < int(items.size()) &&
                      it->second->picture().track() == items[i];
    if (keep) {
      ++it;
      continue;
    }
    remove(*it->second);
    it = pages_.erase(it);
  }
  if (shown_ >= 0) {
    // Creates the missing pages among shown_-2..shown_+2, clipped to the queue: shown_ 0 in a
    // queue of 3 covers 0..2.
    for (int i = std::max(0, shown_ - 2); i <= std::min(int(items.size()) - 1, shown_ + 2); ++i) {
      if (pages_.count(i)) continue;
      auto* page =
          Gtk::make_managed<CoverGuarded>(context_, items[i], coverSize_, kCoverRadius, 0.4);
      pages_[i] = page;
      // Put at the origin first; placePages below moves it into place.
      put(*page, 0, 0);
      page->show_all();
    }
  }
  placePages();
}

void CoverCarousel::placePages() {
  const int width = std::max(1, pageWidth_);
  const int length = context_.playback().queue.length();
  // One page width per entry, at least one, so the adjustment can reach every page.
  set_size(std::max(1, length) * width, coverSize_);
  // Centres each cover in its page: width 400 and cover 200 put page 2 at x 900.
  for (auto& [index, page] : pages_) move(*page, index * width + (width - coverSize_) / 2, 0);
}

}  // namespace tw::ui
