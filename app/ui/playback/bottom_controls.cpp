/*
 * Builds the narrow layout's controls sheet as a Gtk::Layout holding the full-height body and the
 * collapsed bar, both at its origin. The sheet's own requested height is its share of
 * screenHeight_. Moves of the sheet go through setFraction, which clamps, relays out and reports
 * to AppState; animations and drags feed it frame by frame. The screen size comes from the
 * parent's allocation less the bottom margin, applied on an idle callback. AppState can collapse
 * the sheet by setting controlsSheetDegree to closed, and its closeControlsSheet holds a
 * CloseSheet for this sheet.
 */
#include "ui/playback/bottom_controls.h"

#include <glibmm/main.h>
#include <gtkmm/stylecontext.h>

#include <algorithm>
#include <cmath>

#include "playback/playback.h"
#include "state/app_state.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

constexpr double kEpsilon = 1e-3;
// Shares of the height per second that count as a fling.
constexpr double kFlingVelocity = 0.8;

// A named callable, so that a sheet can tell whether the registered closer
// is still its own (a new layout may have registered its sheet meanwhile).
struct CloseSheet {
  BottomControls* sheet;
  void operator()() const { sheet->closeSheet(); }
};

}  // namespace

// Fades linearly. With collapsed 0.1 the bar is fully opaque at 0.1, at 0.2 it is 1 - 0.1/0.2 =
// 0.5, and from 0.3 on it is 0. A collapsed share at or above kBarGoneAt hides the bar as soon as
// the sheet is above it, which also avoids a zero or negative span.
double collapsedBarOpacity(double sheetFraction, double collapsedFraction) {
  if (sheetFraction <= collapsedFraction) return 1;
  if (collapsedFraction >= kBarGoneAt) return 0;
  return std::clamp(1 - (sheetFraction - collapsedFraction) / (kBarGoneAt - collapsedFraction), 0.0,
                    1.0);
}

// A fling beyond kFlingVelocity wins whatever the position. Otherwise the midpoint decides: with
// collapsed 0.1 the midpoint is 0.55, so a release at 0.6 opens and one at 0.5 collapses.
double sheetSnapTarget(double sheetFraction, double collapsedFraction, double velocity) {
  if (velocity > kFlingVelocity) return 1;
  if (velocity < -kFlingVelocity) return collapsedFraction;
  return sheetFraction >= (collapsedFraction + 1) / 2 ? 1 : collapsedFraction;
}

ProgressLine::ProgressLine(UiContext& context)
    : watch_(context, {}, [this, &context] {
        // Clamped so that a ratio outside 0..1 never fills past the widget's width or gives a
        // negative width.
        ratio_ = std::clamp(context.playback().progressRatio(), 0.0, 1.0);
        queue_draw();
      }) {
  get_style_context()->add_class("tw-progress-line");
  set_size_request(-1, 1);
  set_hexpand(true);
}

bool ProgressLine::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  // Fills only the played share: at ratio 0.25 on a 400-pixel width, the first 100 pixels get the
  // style's background.
  const double width = get_allocated_width() * ratio_;
  if (width > 0) get_style_context()->render_background(cr, 0, 0, width, get_allocated_height());
  return true;
}

BottomControls::BottomControls(UiContext& context)
    : context_(context),
      body_(context, [this] { closeSheet(); }),
      barColumn_(Gtk::ORIENTATION_VERTICAL),
      progress_(context),
      barRow_(Gtk::ORIENTATION_HORIZONTAL, 8),
      description_(context, false),
      barButtons_(context, TransportOptions{.iconSize = 22,
                                            .playIconSize = 30,
                                            .disableWhileIdle = false,
                                            .tellSource = false,
                                            .narrowSet = true}) {
  set_hexpand(true);
  set_halign(Gtk::ALIGN_FILL);
  set_valign(Gtk::ALIGN_END);

  bar_.get_style_context()->add_class("tw-bottom-bar");
  bar_.add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK);
  barRow_.set_margin_start(12);
  barRow_.set_margin_end(8);
  barRow_.set_valign(Gtk::ALIGN_CENTER);
  barRow_.set_vexpand(true);
  barRow_.pack_start(description_, true, true);
  barRow_.pack_end(barButtons_, false, false);
  barColumn_.pack_start(progress_, false, false);
  barColumn_.pack_start(barRow_, true, true);
  bar_.add(barColumn_);

  // Both parts sit at the origin. setScreenSize gives the body the full screen size, and relayout
  // gives the bar the collapsed height less the inset.
  put(body_, 0, 0);
  put(bar_, 0, 0);
  // Shown and hidden here by the sheet's size, whatever show_all() does above.
  for (Gtk::Widget* part : {static_cast<Gtk::Widget*>(&body_), static_cast<Gtk::Widget*>(&bar_)}) {
    part->show_all();
    part->set_no_show_all(true);
  }
  body_.hide();

  // There is one gesture per part, so a drag that starts on the bar or on the body moves the
  // sheet. dragEnd is told which part it came from, so that only a tap on the bar opens the sheet.
  barDrag_ = Gtk::GestureDrag::create(bar_);
  bodyDrag_ = Gtk::GestureDrag::create(body_);
  for (auto& [drag, fromBar] : {std::pair{barDrag_, true}, std::pair{bodyDrag_, false}}) {
    drag->signal_drag_begin().connect([this](double, double) { dragBegin(); });
    drag->signal_drag_update().connect([this](double, double) { dragUpdate(); });
    drag->signal_drag_end().connect(
        [this, fromBar = fromBar](double, double) { dragEnd(fromBar); });
  }

  AppState& app = *context_.appState;
  app.closeControlsSheet = CloseSheet{this};
  appSub_ = Subscription(app, [this] { checkAppState(); });
  relayout();
}

// Stops the animation and the three connections first, so that no frame, allocation or idle
// callback reaches a destroyed sheet.
BottomControls::~BottomControls() {
  stopAnimation();
  parentAllocation_.disconnect();
  marginChange_.disconnect();
  pendingSize_.disconnect();
  if (!context_.appState) return;
  auto& closer = context_.appState->closeControlsSheet;
  // target<CloseSheet>() is null when another kind of callable is stored, and a newer sheet's
  // CloseSheet points elsewhere; in either case the closer is left alone.
  if (auto* mine = closer.target<CloseSheet>(); mine && mine->sheet == this) closer = nullptr;
}

void BottomControls::setCollapsedFraction(double fraction) {
  fraction = std::clamp(fraction, 0.0, 1.0);
  // A sheet that was collapsed follows the new collapsed share, and an open one stays unless it
  // would now lie below it. For example, fraction 0.1 at collapsed 0.1 with a new share of 0.15
  // becomes 0.15, while fraction 0.5 stays 0.5.
  const bool wasCollapsed = fraction_ <= collapsed_ + kEpsilon;
  collapsed_ = fraction;
  if (wasCollapsed || fraction_ < collapsed_) fraction_ = collapsed_;
  relayout();
  // Reported even when fraction_ is unchanged, because the collapsed share itself has changed.
  context_.appState->onControlsSheetSize(fraction_, collapsed_);
}

void BottomControls::setBottomInset(int pixels) {
  if (pixels == bottomInset_) return;
  bottomInset_ = pixels;
  relayout();
}

void BottomControls::openSheet() {
  animateTo(1, kOpenMs, true);
}

void BottomControls::closeSheet() {
  animateTo(collapsed_, kSnapMs, false);
}

bool BottomControls::isOpen() const {
  return fraction_ >= 1 - kEpsilon;
}

void BottomControls::setFraction(double fraction) {
  // Clamped to [collapsed_, 1], so drags past either end stop there. Repeated frames at an end
  // return early, without a relayout or a report.
  fraction = std::clamp(fraction, collapsed_, 1.0);
  if (fraction == fraction_) return;
  fraction_ = fraction;
  relayout();
  context_.appState->onControlsSheetSize(fraction_, collapsed_);
}

void BottomControls::animateTo(double target, int ms, bool overshoot) {
  stopAnimation();
  // With the widget unmapped or no height known yet, there is nothing to animate, so the sheet
  // jumps straight to the target.
  if (!get_mapped() || screenHeight_ <= 0) {
    setFraction(target);
    return;
  }
  // Within 1e-4 of the target no animation starts, so the sheet is left as it is.
  if (std::abs(target - fraction_) < kEpsilon / 10) return;
  // openSheet asks for overshoot (outBack). closeSheet and the snap in dragEnd ease out without
  // it.
  animation_.start(fraction_, target, ms, overshoot ? Easing::outBack : Easing::outCubic,
                   [this](double fraction) { setFraction(fraction); });
}

void BottomControls::on_parent_changed(Gtk::Widget* previous) {
  Gtk::Layout::on_parent_changed(previous);
  parentAllocation_.disconnect();
  auto* parent = get_parent();
  if (!parent) return;
  // The sheet opens over the parent less what it leaves free below (the tab
  // bar, given as its bottom margin).
  auto schedule = [this](int width, int parentHeight) {
    // For example, a 900-pixel parent with a 56-pixel bottom margin gives an open height of 844.
    const int height = std::max(0, parentHeight - get_margin_bottom());
    if (width == screenWidth_ && height == screenHeight_) return;
    // Not inside the parent's allocation pass.
    pendingSize_.disconnect();
    // A newer size replaces the pending one, so only the last size of a burst is applied.
    pendingSize_ = Glib::signal_idle().connect(
        [this, width, height] {
          setScreenSize(width, height);
          return false;
        },
        Glib::PRIORITY_HIGH_IDLE);
  };
  // Connected with after set to true, so the handler runs after the parent's default handler. The
  // lambda keeps a copy of schedule, which holds this.
  parentAllocation_ = parent->signal_size_allocate().connect(
      [schedule](Gtk::Allocation& a) { schedule(a.get_width(), a.get_height()); }, true);
  // Heights of 1 or less are taken as not allocated yet; the first allocation signal then supplies
  // the size.
  if (parent->get_allocated_height() > 1)
    schedule(parent->get_allocated_width(), parent->get_allocated_height());
  marginChange_.disconnect();
  // The open height depends on the bottom margin, so a margin change reschedules with the parent's
  // current size.
  marginChange_ = property_margin_bottom().signal_changed().connect([this, schedule] {
    if (auto* parent = get_parent(); parent && parent->get_allocated_height() > 1)
      schedule(parent->get_allocated_width(), parent->get_allocated_height());
  });
}

void BottomControls::setScreenSize(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
  body_.set_size_request(width, height);
  body_.setScreenSize(width, height);
  relayout();
}

void BottomControls::relayout() {
  const int height = std::max(0, screenHeight_);
  // For example, with height 800, collapsed 0.1 and fraction 0.5, the bar area is 80 px and the
  // sheet asks for 400 px. With a 30-pixel inset, the bar is 50 px high.
  const int collapsedPx = int(std::lround(collapsed_ * height));
  const int sheetPx = std::max(collapsedPx, int(std::lround(fraction_ * height)));
  set_size_request(-1, sheetPx);
  // The layout's area stays the full screen size, at least 1×1, whatever the sheet requests, so
  // the body keeps its full height.
  set_size(std::max(1, screenWidth_), std::max(1, height));
  bar_.set_size_request(std::max(1, screenWidth_), std::max(1, collapsedPx - bottomInset_));
  const double opacity = collapsedBarOpacity(fraction_, collapsed_);
  bar_.set_opacity(opacity);
  // At zero opacity the bar is hidden, so it no longer takes clicks or drags.
  bar_.set_visible(opacity > 0);
  if (onBarOpacity) onBarOpacity(opacity);
  // The body shows only once the sheet is more than 1e-4 above the collapsed share, so a collapsed
  // sheet shows just the bar.
  body_.set_visible(fraction_ > collapsed_ + kEpsilon / 10);
}

void BottomControls::checkAppState() {
  // Acts only when AppState says closed while the sheet is still above the collapsed share. It
  // then stops any animation and drag and collapses the sheet without animating.
  if (context_.appState->controlsSheetDegree != OpenDegree::closed) return;
  if (fraction_ <= collapsed_ + kEpsilon) return;
  stopAnimation();
  drag_.cancel();
  setFraction(collapsed_);
}

void BottomControls::dragBegin() {
  stopAnimation();
  drag_.begin();
  startFraction_ = fraction_;
}

void BottomControls::dragUpdate() {
  // Downward movement shrinks the sheet: dy 80 on an 800-pixel height, starting from 0.5, gives
  // 0.4.
  if (auto dy = drag_.update(screenHeight_)) setFraction(startFraction_ - *dy / screenHeight_);
}

void BottomControls::dragEnd(bool fromBar) {
  if (!drag_.pressed()) return;
  // A vertical drag snaps by position and velocity. A drag whose axis stayed undecided counts as a
  // tap and opens the sheet, but only if it started on the bar and the sheet is not already open.
  // Any other case does nothing here.
  const auto [axis, velocity] = drag_.end();
  if (axis == SheetDrag::Axis::vertical)
    animateTo(sheetSnapTarget(fraction_, collapsed_, velocity), kSnapMs, false);
  else if (axis == SheetDrag::Axis::undecided && fromBar && !isOpen())
    openSheet();
}

}  // namespace tw::ui
