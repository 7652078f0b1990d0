#pragma once
// The current track in a bar: its cover and two lines. Wide: the title and
// "position / duration · artist", kept up to date while playing, and a click
// on the cover opens it large. Narrow: the title and the track's subtitle.

#include <gtkmm/box.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>

#include "ui/playback/cover.h"
#include "ui/playback/playback_watch.h"
#include "ui/ui_context.h"

namespace tw::ui {

class TrackDescription : public Gtk::Box {
 public:
  static constexpr int kNarrowCover = 45;
  static constexpr int kWideCover = 64;

  TrackDescription(UiContext& context, bool wide);

  std::string titleText() const { return title_.get_text(); }
  std::string lineText() const { return line_.get_text(); }
  CoverGuarded& cover() { return cover_; }

  // "1:02 / 3:45 · artist".
  static std::string wideLine(const std::string& position, const std::string& duration,
                              const std::string& artist);

 private:
  void redraw();
  void redrawPosition();

  UiContext& context_;
  bool wide_;
  Gtk::EventBox coverBox_;
  CoverGuarded cover_;
  Gtk::Box texts_;
  Gtk::Label title_;
  Gtk::Label line_;
  PlaybackWatch watch_;
};

}  // namespace tw::ui
