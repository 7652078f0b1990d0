#pragma once
// The play queue as a list: the current entry marked, the keyboard focus
// while the queue pane has it, the queue's selection, taps that play,
// removing (the remove mark or a sideways swipe) and reordering entries, the
// autoplay row after the last entry, and the scroll position kept between
// rebuilds (returning to the current entry a while after the user scrolled).

#include <sigc++/connection.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "core/async/timer.h"
#include "ui/frame_animation.h"
#include "ui/observe.h"
#include "ui/queue/autoplay_tile.h"
#include "ui/queue/track_rows_view.h"

namespace tw {
class SelectionSet;
}

namespace tw::ui {

class QueueList : public TrackRowsView {
 public:
  static constexpr int kRowHeight = 68;
  static constexpr int kPictureSize = 50;

  explicit QueueList(UiContext& context);
  ~QueueList() override;

  // The list on screen that keyboard moves scroll (the last one built).
  static QueueList* active();

  // How long after the user's last scroll the list returns to the current
  // entry.
  void setReturnDelay(std::chrono::milliseconds delay) { returnDelay_ = delay; }
  bool isReturnPending() const { return returnTimer_.isRunning(); }
  // Scrolls (animated) so that the current entry is at the top.
  void scrollToCurrent(bool animate = true);

  // Rebuilds the rows when the queue or its current entry changed.
  void syncWithQueue();
  // What row `row` shows (title with the current-entry mark, subtitle).
  std::string rowMarkup(int row, const MusicItem& track) const;
  // The queue's selection set ("-1").
  SelectionSet* selectionSet() const { return set_.get(); }

  // What swiping away the last entry does to the screen around the list
  // (null: nothing).
  void setOnLastSwipedAway(std::function<void()> close) { onLastSwipedAway_ = std::move(close); }
  // A list that is not live ignores queue changes (it is off screen) and
  // catches up when it becomes live again.
  void setLive(bool live);
  bool isLive() const { return live_; }

  // The autoplay row (shown when hasFooterRow()).
  AutoplayTile& autoplayTile() { return *autoplay_; }

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  static Hooks makeHooks(QueueList* self, UiContext& context);
  void refreshFocus();
  void applyInitialScroll();
  void onScrolled();
  void onScrollStopped();
  void animateTo(double target);
  void onAutoplayChanged();

  UiContext& context_;
  std::shared_ptr<SelectionSet> set_;
  int seenCounter_ = -1;
  int seenIndex_ = -2;
  int seenLength_ = -1;
  bool initialScrollDone_ = false;
  // Where the list is to open, until its rows are tall enough to get there.
  std::optional<double> pendingOffset_;
  // Set while this list moves its own scroll position.
  bool programmaticScroll_ = false;
  std::chrono::milliseconds returnDelay_{60000};
  bool live_ = true;
  std::function<void()> onLastSwipedAway_;
  std::unique_ptr<AutoplayTile> autoplay_;
  Timer stopTimer_, returnTimer_;
  FrameAnimation animation_{*this};
  Subscription playbackSub_, selectionSub_, focusSub_, downloadsSub_;
};

}  // namespace tw::ui
