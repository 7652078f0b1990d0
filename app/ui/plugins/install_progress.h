#pragma once
// The face of an install or update button while its plugin downloads: the
// share of the archive that has arrived, or a pulse while the server has not
// said how large it is. It follows the state by itself, so the page is not
// rebuilt for every few kilobytes.

#include <gtkmm/progressbar.h>

#include <string>

#include "ui/observe.h"

namespace tw {
class PluginsPagesState;
}

namespace tw::ui {

class InstallProgress : public Gtk::ProgressBar {
 public:
  InstallProgress(PluginsPagesState& state, std::string plugin);

 private:
  void update();

  PluginsPagesState& state_;
  std::string plugin_;
  long long pulsedAt_ = -1;
  Subscription progressSub_;
};

}  // namespace tw::ui
