/*
 * Shows the playback queue as a TrackRowsView whose hooks read the queue directly, with the
 * autoplay tile as an optional footer row. Subscriptions to playback, selection, downloads and
 * focus state drive redraws. syncWithQueue() tells a full reload (change counter or length moved)
 * from a moved current mark. When user scrolling stops the offset is saved to the app state, and
 * after returnDelay_ more the list animates back to the current track. programmaticScroll_ marks
 * jumps made by the code, so onScrolled() ignores them, and pendingOffset_ retries an offset the
 * adjustment could not reach yet.
 */
#include "ui/queue/queue_list.h"

#include <glibmm/main.h>
#include <glibmm/markup.h>
#include <gtkmm/adjustment.h>

#include <cmath>

#include "core/async/main_loop.h"
#include "core/log/logger.h"
#include "state/app_state.h"
#include "input/focus/focus_manager_state.h"
#include "input/selection_state.h"
#include "playback/playback.h"
#include "plugins/downloads/downloads_state.h"
#include "state/playback_state.h"
#include "ui/library/tile.h"
#include "ui/theme/theme_css.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

Logger& logger() {
  static Logger instance{"🎶 Queue: "};
  return instance;
}

// The most recently built list; the focus navigator's scroller goes through it.
QueueList* gActive = nullptr;
// Pause after the last scroll event at which scrolling counts as stopped.
constexpr auto kScrollStopDelay = std::chrono::milliseconds(150);
constexpr double kReturnAnimationMs = 400;

// Any selected item puts the rows in selecting mode, where taps select instead of playing.
bool isSelecting(const UiContext& context) {
  return context.selection && context.selection->count() > 0;
}

}  // namespace

QueueList::Hooks QueueList::makeHooks(QueueList* self, UiContext& context) {
  Hooks hooks;
  // Built while the base class is constructed, before this class's members exist; the lambdas use
  // self only when called.
  auto& queue = context.playback().queue;
  hooks.count = [&queue] { return queue.length(); };
  hooks.itemAt = [&queue](int row) -> std::shared_ptr<MusicItem> {
    return row >= 0 && row < queue.length() ? queue.items()[row] : nullptr;
  };
  hooks.markup = [self](int row, const MusicItem& track) { return self->rowMarkup(row, track); };
  // Rows whose track a plugin is still downloading for playing.
  if (auto* downloads = context.downloads)
    hooks.isLoading = [downloads, &queue](int row) {
      if (row < 0 || row >= queue.length()) return false;
      const auto& track = *queue.items()[row];
      return downloads->hasPlayId(track.sourceId(), track.id());
    };
  hooks.isSelecting = [&context] { return isSelecting(context); };
  // Without a selection set no row is checked.
  hooks.isChecked = [self, &queue](int row) {
    return self->set_ && row < queue.length() &&
           self->set_->contains(IndexedItem{row, queue.items()[row]});
  };
  // In selecting mode a tap selects the row instead of starting playback there.
  hooks.onTap = [self, &context, &queue](int row) {
    if (isSelecting(context)) {
      if (self->set_) self->set_->selectItem(IndexedItem{row, queue.items()[row]});
      return;
    }
    context.playback().playByIdx_n(row).detach();
  };
  hooks.onLongPress = [self, &queue](int row) {
    if (self->set_) self->set_->selectItem(IndexedItem{row, queue.items()[row]});
  };
  hooks.onSecondaryTap = [&context, &queue](int row, TapPos pos) {
    if (isSelecting(context)) return;
    showItemDialog(row, queue.items()[row], -1, pos);
  };
  hooks.onRemove = [&context](int row) {
    logger().log("remove " + std::to_string(row));
    context.playback().removeItemsFromQueue({row}).detach();
  };
  hooks.onSwipe = [self, &context, &queue](int row) {
    if (isSelecting(context) || row < 0 || row >= queue.length()) return;
    // Read before removal: a one-entry queue becomes empty, and onLastSwipedAway_ runs after the
    // removal is started.
    const bool last = queue.length() == 1;
    logger().log("swiped away " + std::to_string(row));
    context.playback().removeItemsFromQueue({row}).detach();
    if (last && self->onLastSwipedAway_) self->onLastSwipedAway_();
  };
  // Read from the registry: the tile is built after the rows.
  hooks.hasFooter = [&context] {
    return context.appState && AutoplayTile::isOffered(context.appState->autoplaySources());
  };
  // autoplay_ is made after the base, so until then the footer text is empty.
  hooks.footerMarkup = [self, &context] {
    const auto palette = context.theme ? context.theme->palette() : theme::Palette{};
    return "<span size='11000' foreground='" + markupColour(palette.text) + "'>" +
           Glib::Markup::escape_text(self->autoplay_ ? self->autoplay_->text() : "") + "</span>";
  };
  hooks.footerIcon = [self]() -> GdkPixbuf* {
    return self->autoplay_ ? self->autoplay_->icon() : nullptr;
  };
  hooks.onFooterTap = [self] {
    if (self->autoplay_) self->autoplay_->openMenu();
  };
  hooks.onMove = [&context, &queue](int from, int to) {
    logger().log("move " + std::to_string(from) + " -> " + std::to_string(to));
    queue.moveElement(from, to);
    // The queue is changed in place, so playback listeners are notified here.
    context.playbackState->notifyListeners();
  };
  return hooks;
}

QueueList::QueueList(UiContext& context)
    : TrackRowsView(context, makeHooks(this, context), kRowHeight, kPictureSize),
      context_(context) {
  gActive = this;
  // Built after the base so the footer hooks can reach it; before that they give empty text and no
  // icon.
  autoplay_ =
      std::make_unique<AutoplayTile>(context_, kPictureSize, [this] { onAutoplayChanged(); });
  if (context_.selection) {
    // The set redraws on its own changes; the mode subscription handles entering or leaving
    // selecting mode.
    set_ = context_.selection->makeSet(-1, [this] { redraw(); });
    selectionSub_ = Subscription(*context_.selection, [this] { refreshMode(); });
  }
  playbackSub_ = Subscription(*context_.playbackState, [this] { syncWithQueue(); });
  if (context_.downloads)
    downloadsSub_ = Subscription(*context_.downloads, [this] { queue_draw(); });
  if (context_.focus && context_.focus->queueNavState) {
    // Reads whichever list is active at call time and gives nothing when none is alive; the setter
    // jumps on the active list, not this one.
    context_.focus->queueNavState->listNav.scrollPropsGetter = [] {
      std::optional<SimpleListNavigator::Scroller> scroller;
      if (auto* list = QueueList::active())
        scroller = SimpleListNavigator::Scroller{
            {double(kRowHeight), list->scrollOffset(), list->viewportHeight()}, [](double offset) {
              if (auto* l = QueueList::active()) l->jumpTo(offset);
            }};
      return scroller;
    };
    focusSub_ = Subscription(*context_.focus, [this] { refreshFocus(); });
    refreshFocus();
  }
  get_vadjustment()->signal_value_changed().connect([this] { onScrolled(); });
  // When the adjustment's range changes, a saved offset that was out of reach is retried and
  // dropped once reached. Example: a saved 2000 while the rows reach only 800 stays pending until
  // the range grows.
  get_vadjustment()->signal_changed().connect([this] {
    if (!pendingOffset_) return;
    programmaticScroll_ = true;
    jumpTo(*pendingOffset_);
    programmaticScroll_ = false;
    if (scrollOffset() == *pendingOffset_) pendingOffset_.reset();
  });
  syncWithQueue();
}

QueueList::~QueueList() {
  if (gActive == this) gActive = nullptr;
  // Frames and subscriptions stop before the tile and selection set go, so no callback reaches a
  // half-destroyed list.
  animation_.stop();
  focusSub_.reset();
  downloadsSub_.reset();
  selectionSub_.reset();
  playbackSub_.reset();
  autoplay_.reset();
  if (set_) set_->removeSelf();
}

void QueueList::setLive(bool live) {
  // Turning live on catches up with queue changes missed while off screen, since syncWithQueue()
  // skips them then.
  if (live == live_) return;
  live_ = live;
  if (live_) {
    syncWithQueue();
    redraw();
  }
}

void QueueList::onAutoplayChanged() {
  // A footer appearing or going away changes the row count and needs a reload; otherwise only its
  // text or icon changed.
  if (hasFooterRow() !=
      (context_.appState && AutoplayTile::isOffered(context_.appState->autoplaySources())))
    reload();
  else
    redraw();
}

QueueList* QueueList::active() {
  return gActive;
}

std::string QueueList::rowMarkup(int row, const MusicItem& track) const {
  const auto palette = context_.theme ? context_.theme->palette() : theme::Palette{};
  // The current track is drawn bold in the primary colour with a play mark.
  const bool current = row == context_.playback().queue.currentIdx();
  std::string markup = "<span size='11000' foreground='" +
                       markupColour(current ? palette.primary : palette.text) + "'" +
                       (current ? " weight='bold'>\u25B6 " : ">") +
                       Glib::Markup::escape_text(displayTitle(track)) + "</span>";
  if (auto subtitle = track.subtitle(); subtitle && !subtitle->empty()) {
    std::string line = *subtitle;
    // Newlines are flattened so the subtitle stays on one line.
    for (auto& c : line)
      if (c == '\n') c = ' ';
    markup += "\n<span size='9500' foreground='" + markupColour(palette.subtitle) + "'>" +
              Glib::Markup::escape_text(line) + "</span>";
  }
  return markup;
}

void QueueList::syncWithQueue() {
  if (!live_) return;
  const auto& queue = context_.playback().queue;
  // Example: same counter and length but current index 3 to 4 only touches rows 3 and 4; any
  // counter or length change reloads all rows.
  const bool rowsChanged = queue.changeCounter() != seenCounter_ || queue.length() != seenLength_;
  const bool currentChanged = queue.currentIdx() != seenIndex_;
  if (!rowsChanged && !currentChanged) return;
  // Kept so the old current row can be redrawn unmarked.
  const int previousIndex = seenIndex_;
  seenCounter_ = queue.changeCounter();
  seenLength_ = queue.length();
  seenIndex_ = queue.currentIdx();
  if (rowsChanged) {
    // The selection holds indexes into the old list.
    if (set_ && !set_->items().empty() && context_.selection) context_.selection->unselectAll();
    reload();
    // A newly loaded list opens at its current entry.
    if (initialScrollDone_ && context_.appState && context_.appState->queueScrollOffset == -1)
      whenIdle(lifetime_.token(), [this] { scrollToCurrent(false); });
  } else {
    // Only the current mark moved.
    touchRow(previousIndex);
    touchRow(seenIndex_);
  }
}

void QueueList::refreshFocus() {
  auto& focus = *context_.focus;
  // Only while focus is on QueueNav does a row show focus; -1 clears it.
  setFocusIndex(focus.currentName() == "QueueNav" ? focus.queueNavState->listNav.focusIdx : -1);
}

void QueueList::on_size_allocate(Gtk::Allocation& allocation) {
  TrackRowsView::on_size_allocate(allocation);
  // Runs once, at the first allocation taller than 1 pixel.
  if (!initialScrollDone_ && allocation.get_height() > 1) {
    initialScrollDone_ = true;
    // The rows' extent is known once this pass is over.
    whenIdle(lifetime_.token(), [this] { applyInitialScroll(); });
  }
}

void QueueList::applyInitialScroll() {
  if (!context_.appState) return;
  double target = context_.appState->queueScrollOffset;
  // -1 means no saved offset, so the list starts at the current track: index 7 starts at 7 ×
  // kRowHeight, and no current track (-1) starts at 0.
  if (target == -1) {
    logger().log("First queue init");
    target = double(std::max(0, context_.playback().queue.currentIdx())) * kRowHeight;
  }
  programmaticScroll_ = true;
  jumpTo(target);
  programmaticScroll_ = false;
  // An offset beyond the range so far is kept for the adjustment's changed handler to retry.
  if (scrollOffset() != target) pendingOffset_ = target;
}

void QueueList::scrollToCurrent(bool animate) {
  const int index = context_.playback().queue.currentIdx();
  // No current track: nothing to scroll to.
  if (index < 0) return;
  const double target = double(index) * kRowHeight;
  if (!animate) {
    animation_.stop();
    programmaticScroll_ = true;
    jumpTo(target);
    programmaticScroll_ = false;
    return;
  }
  animateTo(target);
}

void QueueList::animateTo(double target) {
  animation_.stop();
  auto jump = [this](double offset) {
    programmaticScroll_ = true;
    jumpTo(offset);
    programmaticScroll_ = false;
  };
  // Frames only come to a list on screen.
  if (!get_mapped()) {
    jump(target);
    return;
  }
  // Each frame goes through jump, so the animation does not count as user scrolling and does not
  // restart the timers.
  animation_.start(scrollOffset(), target, kReturnAnimationMs, Easing::outCubic, jump);
}

void QueueList::onScrolled() {
  // Only user scrolling gets past here.
  if (programmaticScroll_) return;
  // A user scroll drops the pending offset and any return animation, and restarts the stop timer,
  // so it fires 150 ms after the last scroll event.
  pendingOffset_.reset();
  animation_.stop();
  stopTimer_.start(kScrollStopDelay, [this] { onScrollStopped(); });
}

void QueueList::onScrollStopped() {
  // Saved so a rebuilt list opens where the user left it.
  if (context_.appState) context_.appState->queueScrollOffset = scrollOffset();
  // With keyboard focus in the queue, the focus moves into the rows now visible.
  if (context_.focus && context_.focus->currentName() == "QueueNav")
    context_.focus->queueNavState->putFocusInScrollU(
        {double(kRowHeight), scrollOffset(), viewportHeight()});
  // Once returnDelay_ passes after scrolling stopped, the list animates back to the current track.
  returnTimer_.start(returnDelay_, [this] {
    logger().log("Put scroll on current mi");
    scrollToCurrent(true);
  });
}

}  // namespace tw::ui
