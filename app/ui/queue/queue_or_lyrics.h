#pragma once
// The queue list, the "Queue is empty" box in its place, or the lyrics view
// when a lyrics plugin is loaded and lyrics are chosen.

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
  // One is made from the application's lyrics provider when lyrics are
  // chosen and none was given.
  void setLyricsView(Gtk::Widget* view);
  QueueList& queueList() { return *queue_; }
  // "queue", "empty" or "lyrics".
  std::string shownName() { return get_visible_child_name(); }

 private:
  void update();

  UiContext& context_;
  QueueList* queue_ = nullptr;
  Gtk::Widget* lyrics_ = nullptr;
  // The provider `lyrics_` was made for, when this made it.
  const void* lyricsProvider_ = nullptr;
  Subscription playbackSub_, appSub_;
};

}  // namespace tw::ui
