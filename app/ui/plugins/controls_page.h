#pragma once
// A plugin source's "controls" page in the main window: its controls in a
// scrolling page, changes handed to the functions of the page's pool.

#include <gtkmm/scrolledwindow.h>

#include <memory>

namespace tw {
class AppState;
class ControlsPageDescr;
}  // namespace tw

namespace tw::ui {

class ControlsPage : public Gtk::ScrolledWindow {
 public:
  ControlsPage(AppState& app, std::shared_ptr<ControlsPageDescr> page);

 private:
  std::shared_ptr<ControlsPageDescr> page_;
};

// Runs a snippet in the worker of the plugin whose source has `sourceId`, if
// it is still loaded; a failure is logged.
void runInPluginSource(AppState& app, const std::string& sourceId, std::string snippet);

}  // namespace tw::ui
