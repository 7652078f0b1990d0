#pragma once
// The sync page: activation and the address in use, the devices heard with
// "Pair" / "Accept", the connecting and paired states, the three modes with
// their progress and errors, and the network errors with "Retry". It keeps
// nothing of its own: everything comes from NetworkState, and leaving the
// page changes nothing there.

#include <gtkmm/box.h>

#include <string>
#include <vector>

#include "ui/observe.h"

namespace Gtk {
class Label;
class ProgressBar;
}  // namespace Gtk

namespace tw {
class NetworkState;
}

namespace tw::ui {

struct UiContext;

class SyncPage : public Gtk::Box {
 public:
  // Which screen the page shows, chosen in this order: the music folder
  // chooser, the network error, then the pairing screens.
  enum class Screen { chooseMusicDir, error, candidates, connecting, modes, progress };

  SyncPage(UiContext& context, NetworkState& network);
  ~SyncPage() override;

  Screen screen() const { return shape_.screen; }
  // The text of the error screen, and of a network error.
  static std::string errorText(int networkError);
  // Null unless the progress of a running mode is shown.
  Gtk::ProgressBar* progressBar() const { return bar_; }

 private:
  // What decides the widgets; anything else (status text, progress, error
  // lines) is updated in place so that the keyboard focus stays put.
  struct Shape {
    Screen screen = Screen::candidates;
    bool wide = false;
    const void* language = nullptr;
    int networkError = 0;
    std::vector<std::string> ips;
    std::string ip;
    bool activated = false;
    std::vector<std::pair<std::string, bool>> candidates;  // text, accept state
    std::string partner;
    bool hasErrors = false;
    bool hasTotal = false;
    bool operator==(const Shape&) const = default;
  };

  Shape shapeNow() const;
  void refresh();
  void rebuild();
  void updateLive();
  Gtk::Widget* buildError();
  Gtk::Widget* buildCandidates();
  Gtk::Widget* buildConnecting();
  Gtk::Widget* buildModes();
  Gtk::Widget* buildProgress();
  Gtk::Widget* buildErrors();
  Gtk::Widget* partnerRow();
  void askClean();

  UiContext& context_;
  NetworkState& network_;
  Shape shape_;
  bool built_ = false;
  Gtk::Widget* content_ = nullptr;
  Gtk::Label* syncText_ = nullptr;
  Gtk::Label* progressLeft_ = nullptr;
  Gtk::Label* progressRight_ = nullptr;
  Gtk::ProgressBar* bar_ = nullptr;
  Gtk::Box* errorLines_ = nullptr;
  std::size_t errorsShown_ = 0;
  Subscription networkSub_;
  Subscription appSub_;
};

}  // namespace tw::ui
