#pragma once
// Shuffle, previous, play/pause, next and repeat: each calls one controller
// operation and redraws from the controller's state.

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/image.h>

#include "core/async/task.h"
#include "ui/playback/playback_watch.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"

namespace tw::ui {

struct TransportOptions {
  int iconSize = 20;
  int playIconSize = 26;
  // The wide bar: shuffle and play/pause do nothing useful while idle.
  bool disableWhileIdle = false;
  // The playback page tells the track's source after previous and next.
  bool tellSource = false;
  bool narrowSet = false;  // previous, play/pause and next only
};

class TransportButtons : public Gtk::Box {
 public:
  TransportButtons(UiContext& context, TransportOptions options);

  Gtk::Button& shuffleButton() { return shuffle_; }
  Gtk::Button& prevButton() { return prev_; }
  Gtk::Button& playButton() { return play_; }
  Gtk::Button& nextButton() { return next_; }
  Gtk::Button& repeatButton() { return repeat_; }
  std::string playIconName() const { return icons::iconNameOf(playIcon_); }
  std::string repeatIconName() const { return icons::iconNameOf(repeatIcon_); }
  bool isRepeatFaint() const;

 private:
  void redraw();

  UiContext& context_;
  TransportOptions options_;
  Gtk::Button shuffle_, prev_, play_, next_, repeat_;
  Gtk::Image shuffleIcon_, prevIcon_, playIcon_, nextIcon_, repeatIcon_;
  PlaybackWatch watch_;
};

// Previous or next, then the track's source hears which track the user
// moved to from the playback page.
Task<void> playStepAndTellSource(UiContext& context, bool next);

}  // namespace tw::ui
