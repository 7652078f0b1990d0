#pragma once
// The dialogs of the sync page: the playlist question of a running sync, and
// the two explanations of the modes and of the playlist choices.

#include <gtkmm/dialog.h>
#include <gtkmm/drawingarea.h>

#include <memory>
#include <string>

#include "ui/observe.h"

namespace tw {
class NetworkState;
}

namespace tw::ui {

// A small picture of what a mode or a playlist choice does: two devices on a
// white box 300 wide with files travelling between them.
class ModeAnimation : public Gtk::DrawingArea {
 public:
  enum class Kind { sync, download, clean, mine, partners, asIs };
  explicit ModeAnimation(Kind kind);

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

 private:
  Kind kind_;
  double phase_ = 0;  // 0..1, one cycle every two seconds
};

// The explanations: "About modes" (the three modes) or, with `playlists`, the
// three answers to the playlist question.
void showModesInfoDialog(bool playlists);

// The playlist question: "Mine", "Partner's" or "Leave as is". Only its
// buttons close it; Escape and the window's close button do nothing.
class PriorityDialog : public Gtk::Dialog {
 public:
  explicit PriorityDialog(NetworkState& network);

 protected:
  void on_response(int response) override;
  bool on_delete_event(GdkEventAny* event) override;
  bool on_key_press_event(GdkEventKey* event) override;

 private:
  NetworkState& network_;
};

// Shows the playlist question whenever the sync asks it, whichever page is
// open, and takes the dialog down when the question lapses (the partner left).
class PriorityPrompt {
 public:
  explicit PriorityPrompt(NetworkState& network);
  ~PriorityPrompt();
  PriorityDialog* dialog() const { return dialog_.get(); }

 private:
  void refresh();
  NetworkState& network_;
  std::unique_ptr<PriorityDialog> dialog_;
  Subscription sub_;
};

}  // namespace tw::ui
