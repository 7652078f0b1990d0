/*
 * Implements the queue sheet as a Gtk::Layout holding a fixed-height strip with the tabs and,
 * below it, an overlay body with the queue-or-lyrics content and a floating selection bar. All
 * geometry comes from height_, clamped between collapsedHeight() and openHeight(). setHeight() and
 * relayout() turn it into size requests, body visibility, the queue list's live flag and the sheet
 * size reported to the app state. Taps pick a SheetMove through the free functions and animate,
 * while drags on the strip go through SheetDrag and snap on release. The constructor registers the
 * sheet as the active one and as the app state's closer, and the destructor withdraws each only if
 * it is still this sheet's.
 */
#include "ui/queue/draggable_queue.h"

#include <gtkmm/stylecontext.h>

#include <algorithm>
#include <cmath>

#include "state/app_state.h"
#include "core/texts/lang.h"
#include "input/selection_state.h"
#include "ui/actions/selection_bar.h"
#include "ui/playback/bottom_controls.h"
#include "ui/queue/queue_list.h"
#include "ui/queue/queue_or_lyrics.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

// Slack so that a height a fraction short of its end still counts as open or collapsed.
constexpr double kEpsilon = 0.5;  // pixels

// The most recently built sheet; destroying an older sheet leaves it pointing at the newer one.
DraggableQueue* gActive = nullptr;

// A named callable, so that a sheet can tell whether the registered closer
// is still its own (a rebuilt page may have registered its sheet meanwhile).
struct CloseQueueSheet {
  DraggableQueue* sheet;
  void operator()() const { sheet->collapse(); }
};

}  // namespace

// Example: open sheet showing lyrics, queue tab tapped: lyricsShowing is true and lyricsTab false,
// they differ, so none, and tapTab() then switches the content. Tapping the tab already shown
// gives collapse.
SheetMove tabTapMove(bool sheetOpen, bool lyricsShowing, bool lyricsTab) {
  if (!sheetOpen) return SheetMove::open;
  return lyricsShowing == lyricsTab ? SheetMove::collapse : SheetMove::none;
}

// Exactly half open is not above 0.5, so it opens.
SheetMove stripTapMove(double openness) {
  return openness > 0.5 ? SheetMove::collapse : SheetMove::open;
}

DraggableQueue::DraggableQueue(UiContext& context)
    : context_(context), tabs_(Gtk::ORIENTATION_HORIZONTAL, 8) {
  set_hexpand(true);
  set_halign(Gtk::ALIGN_FILL);
  set_valign(Gtk::ALIGN_END);
  gActive = this;

  for (auto* tab : {&queueTab_, &lyricsTab_}) {
    tab->get_style_context()->add_class("tw-flat");
    tab->set_relief(Gtk::RELIEF_NONE);
    tab->set_focus_on_click(false);
  }
  queueTab_.set_label(lang().Queue);
  lyricsTab_.set_label(lang().Lyrics);
  queueTab_.signal_clicked().connect([this] { tapQueueTab(); });
  lyricsTab_.signal_clicked().connect([this] { tapLyricsTab(); });
  tabs_.set_halign(Gtk::ALIGN_CENTER);
  tabs_.set_valign(Gtk::ALIGN_CENTER);
  tabs_.pack_start(queueTab_, false, false);
  tabs_.pack_start(lyricsTab_, false, false);
  // Keeps show_all() below from revealing the lyrics tab; refreshTabs() alone sets its visibility
  // from whether a lyrics plugin is loaded.
  lyricsTab_.set_no_show_all(true);

  strip_.get_style_context()->add_class("tw-bottom-bar");
  strip_.add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK);
  strip_.add(tabs_);

  content_ = Gtk::make_managed<QueueOrLyrics>(context_);
  // Swiping away the last queue entry leaves nothing to show, so the sheet collapses.
  content_->queueList().setOnLastSwipedAway([this] { collapse(); });
  body_.add(*content_);
  selectionHolder_ = Gtk::make_managed<Gtk::EventBox>();
  selectionHolder_->get_style_context()->add_class("tw-card");
  selectionHolder_->set_valign(Gtk::ALIGN_END);
  selectionHolder_->set_halign(Gtk::ALIGN_FILL);
  selectionHolder_->set_margin_start(8);
  selectionHolder_->set_margin_end(8);
  selectionHolder_->set_margin_bottom(kSelectionBarLift);
  selectionHolder_->add(*Gtk::make_managed<SelectionInfo>());
  body_.add_overlay(*selectionHolder_);
  body_.get_style_context()->add_class("tw-pane");

  // Both start at the origin; relayout() moves the body below the strip.
  put(strip_, 0, 0);
  put(body_, 0, 0);
  strip_.show_all();
  body_.show_all();
  // Shown and hidden here, whatever show_all() does above.
  body_.set_no_show_all(true);
  selectionHolder_->set_no_show_all(true);

  // The gesture is on the strip only, so only presses there move the sheet.
  drag_ = Gtk::GestureDrag::create(strip_);
  drag_->signal_drag_begin().connect([this](double, double) { dragBegin(); });
  drag_->signal_drag_update().connect([this](double, double) { dragUpdate(); });
  drag_->signal_drag_end().connect([this](double, double) { dragEnd(); });

  if (context_.appState) {
    context_.appState->closeQueueSheet = CloseQueueSheet{this};
    appSub_ = Subscription(*context_.appState, [this] { refreshTabs(); });
  }
  if (context_.selection)
    selectionSub_ = Subscription(*context_.selection, [this] { refreshSelectionBar(); });
  // The current state is applied once here; the subscriptions cover later changes.
  refreshTabs();
  refreshSelectionBar();
  relayout();
}

DraggableQueue::~DraggableQueue() {
  // Stops frames first so no setHeight() runs on a sheet being destroyed.
  stopAnimation();
  if (gActive == this) gActive = nullptr;
  appSub_.reset();
  selectionSub_.reset();
  if (!hasCtx() || !context_.appState) return;
  auto& closer = context_.appState->closeQueueSheet;
  // Only a closer that still targets this sheet is cleared; one registered by a newer sheet stays.
  if (auto* mine = closer.target<CloseQueueSheet>(); mine && mine->sheet == this) {
    closer = nullptr;
    // Nothing is left open on screen.
    context_.appState->onQueueSheetSize(0);
  }
}

DraggableQueue* DraggableQueue::active() {
  return gActive;
}

void DraggableQueue::setScreenSize(int width, int height) {
  // Read before the sizes change, since isOpen() uses openHeight() of the old size; a zero height
  // means no size was known, so nothing counts as open. Mid-animation or mid-drag the height is
  // only clamped into the new range.
  const bool wasOpen = screenHeight_ > 0 && isOpen();
  screenWidth_ = std::max(0, width);
  screenHeight_ = std::max(0, height);
  // A resize keeps an open sheet open and a resting one collapsed.
  if (wasOpen)
    height_ = openHeight();
  else if (!isAnimating() && !sheetDrag_.pressed())
    height_ = collapsedHeight();
  else
    height_ = std::clamp(height_, double(collapsedHeight()), double(openHeight()));
  relayout();
}

void DraggableQueue::setTopInset(int pixels) {
  topInset_ = std::max(0, pixels);
  // An open sheet follows the new inset so it stays exactly open.
  if (isOpen()) height_ = openHeight();
  relayout();
}

int DraggableQueue::collapsedHeight() const {
  // Example: a 1000-pixel screen gives round(85.0) = 85 pixels.
  return int(std::lround(kCollapsedShare * screenHeight_));
}

int DraggableQueue::openHeight() const {
  // Never below the collapsed height: an inset of 950 on a 1000-pixel screen gives 50, raised to
  // 85, leaving no range to open.
  return std::max(collapsedHeight(), screenHeight_ - topInset_);
}

double DraggableQueue::openness() const {
  // A zero range reports 0 instead of dividing by zero. Example: collapsed 85, open 940, height
  // 512.5 gives 427.5 / 855 = 0.5.
  const double range = openHeight() - collapsedHeight();
  if (range <= 0) return 0;
  return std::clamp((height_ - collapsedHeight()) / range, 0.0, 1.0);
}

bool DraggableQueue::isOpen() const {
  // Needs a real range: when both heights coincide the sheet counts as collapsed, never open.
  return openHeight() > collapsedHeight() && height_ >= openHeight() - kEpsilon;
}

bool DraggableQueue::isCollapsed() const {
  return height_ <= collapsedHeight() + kEpsilon;
}

void DraggableQueue::open() {
  animateTo(openHeight(), kTapMs, true);
}

void DraggableQueue::collapse() {
  // Also what the app state's closer and the last swipe call.
  animateTo(collapsedHeight(), kSnapMs, false);
}

bool DraggableQueue::lyricsShowing() const {
  const auto* app = context_.appState;
  return app && app->isLyricsPluginLoaded && app->isLyricsShown;
}

void DraggableQueue::tapQueueTab() {
  tapTab(false);
}

void DraggableQueue::tapLyricsTab() {
  tapTab(true);
}

void DraggableQueue::tapTab(bool lyrics) {
  // With an app state its open flag decides; without one the height does.
  const bool open = context_.appState ? context_.appState->isQueueSheetOpen : isOpen();
  apply(tabTapMove(open, lyricsShowing(), lyrics));
  if (!context_.appState) return;
  // Stored even when the move is none, so the other tab still switches the content.
  context_.appState->isLyricsShown = lyrics;
  context_.appState->notifyListeners();
}

void DraggableQueue::tapStrip() {
  apply(stripTapMove(openness()));
}

// Tap moves use kTapMs and overshoot in both directions, unlike collapse().
void DraggableQueue::apply(SheetMove move) {
  switch (move) {
    case SheetMove::open:
      animateTo(openHeight(), kTapMs, true);
      break;
    case SheetMove::collapse:
      animateTo(collapsedHeight(), kTapMs, true);
      break;
    case SheetMove::none:
      break;
  }
}

void DraggableQueue::setHeight(double height) {
  // Values past either end, from a drag or an easing, are clamped; an unchanged height skips
  // relayout.
  height = std::clamp(height, double(collapsedHeight()), double(openHeight()));
  if (height == height_) return;
  height_ = height;
  relayout();
}

void DraggableQueue::relayout() {
  // max(1, ...) keeps every size request positive before a screen size is known.
  const int width = std::max(1, screenWidth_);
  const int collapsed = std::max(1, collapsedHeight());
  const int sheet = std::max(collapsed, int(std::lround(height_)));
  set_size_request(-1, sheet);
  // The widget requests the current sheet height while the layout area is sized for a fully open
  // sheet, so the body keeps its full size and only its top part shows.
  set_size(width, std::max(collapsed, openHeight()));
  strip_.set_size_request(width, collapsed);
  // Sized from the page's size, never from this sheet's own allocation.
  body_.set_size_request(width, std::max(1, openHeight() - collapsed));
  move(body_, 0, collapsed);
  // Hidden once collapsed within kEpsilon.
  const bool visible = !isCollapsed();
  body_.set_visible(visible);
  // Off screen the queue does not follow every change.
  content_->queueList().setLive(visible);
  // Reports 1.0 when open, otherwise the share of the open height, so e.g. a collapsed sheet of 85
  // in 940 reports about 0.09, not 0.
  if (context_.appState && openHeight() > 0)
    context_.appState->onQueueSheetSize(isOpen() ? 1.0 : height_ / openHeight());
}

void DraggableQueue::refreshTabs() {
  const bool loaded = context_.appState && context_.appState->isLyricsPluginLoaded;
  lyricsTab_.set_visible(loaded);
  const bool lyrics = lyricsShowing();
  // Exactly one tab carries tw-chosen: the lyrics tab while lyrics show, otherwise the queue tab.
  for (auto [tab, chosen] : {std::pair{&queueTab_, !lyrics}, std::pair{&lyricsTab_, lyrics}}) {
    auto style = tab->get_style_context();
    if (chosen)
      style->add_class("tw-chosen");
    else
      style->remove_class("tw-chosen");
  }
}

void DraggableQueue::refreshSelectionBar() {
  auto* set = content_->queueList().selectionSet();
  // The holder is no-show-all, so its child only appears through show_all() on the holder itself.
  selectionHolder_->set_visible(set && !set->items().empty());
  if (selectionHolder_->get_visible()) selectionHolder_->show_all();
}

void DraggableQueue::animateTo(double target, int ms, bool overshoot) {
  stopAnimation();
  target = std::clamp(target, double(collapsedHeight()), double(openHeight()));
  // Off screen or before a size is known no frames come, so the height jumps to the target.
  if (!get_mapped() || screenHeight_ <= 0) {
    setHeight(target);
    return;
  }
  // Already at the target: no animation and no relayout.
  if (std::abs(target - height_) < 0.01) return;
  animation_.start(height_, target, ms, overshoot ? Easing::outBack : Easing::outCubic,
                   [this](double height) { setHeight(height); });
}

void DraggableQueue::dragBegin() {
  stopAnimation();
  // The strip's presses are the sheet's: the page below must not drag too.
  drag_->set_state(Gtk::EVENT_SEQUENCE_CLAIMED);
  sheetDrag_.begin();
  // Drag offsets are measured from this height.
  startHeight_ = height_;
}

void DraggableQueue::dragUpdate() {
  // Dragging up gives a negative dy and raises the height; an empty result leaves it unchanged.
  if (auto dy = sheetDrag_.update(openHeight())) setHeight(startHeight_ - *dy);
}

void DraggableQueue::dragEnd() {
  if (!sheetDrag_.pressed()) return;
  // A vertical drag snaps; an undecided one barely moved and counts as a strip tap; any other axis
  // leaves the height where the drag left it.
  const auto [axis, velocity] = sheetDrag_.end();
  if (axis == SheetDrag::Axis::vertical) {
    const double open = openHeight();
    // Works in shares of the open height: height 600 of 940 with collapsed 85 passes about 0.64
    // and 0.09, and the result is scaled back to pixels.
    animateTo(sheetSnapTarget(height_ / open, collapsedHeight() / open, velocity) * open, kSnapMs,
              false);
  } else if (axis == SheetDrag::Axis::undecided) {
    tapStrip();
  }
}

}  // namespace tw::ui
