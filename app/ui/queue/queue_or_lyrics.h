#pragma once
// The queue list, the "Queue is empty" box in its place, or the lyrics view
// when lyrics are available and chosen.

#include <gtkmm/stack.h>

#include <string>

#include "ui/observe.h"

namespace tw::ui {

struct UiContext;
class QueueList;

class QueueOrLyrics : public Gtk::Stack {
 public:
  explicit QueueOrLyrics(UiContext& context);

  // The lyrics view of the current track (managed; replaces an earlier one).
  void setLyricsView(Gtk::Widget* view);
  QueueList& queueList() { return *queue_; }
  // "queue", "empty" or "lyrics".
  std::string shownName() { return get_visible_child_name(); }

 private:
  void update();

  UiContext& context_;
  QueueList* queue_ = nullptr;
  Gtk::Widget* lyrics_ = nullptr;
  Subscription playbackSub_, appSub_;
};

}  // namespace tw::ui
