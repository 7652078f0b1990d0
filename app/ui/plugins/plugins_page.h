#pragma once
// The Plugins page: the disclaimer until it is accepted, then the tabs "My
// plugins" (installed plugins: update, settings, reload, delete, install
// from a zip file) and "Download plugins" (a plugin server's catalogue:
// servers, search with suggestions, orders, pages, a plugin's description,
// install). It reads PluginsPagesState and rebuilds on its changes.

#include <gtkmm/box.h>
#include <gtkmm/filechoosernative.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "core/async/lifetime.h"
#include "ui/observe.h"

namespace Gtk {
class Entry;
class ScrolledWindow;
class Window;
}  // namespace Gtk

namespace tw {
class PluginsPagesState;
}

namespace tw::ui {

struct PluginsPageDeps {
  PluginsPagesState& state;
  Gtk::Window* window = nullptr;  // parent of the file chooser
  // Opens a link (http, https and mailto only).
  std::function<void(const std::string& url)> openUrl;
  // "Back" on the disclaimer: the filesystem source.
  std::function<void()> leave;
};

class PluginsPage : public Gtk::Box {
 public:
  explicit PluginsPage(PluginsPageDeps deps);
  ~PluginsPage() override;

 private:
  void rebuild();
  Gtk::Widget* buildDisclaimer();
  Gtk::Widget* buildMyPlugins();
  Gtk::Widget* buildSettings();
  Gtk::Widget* buildBrowse();
  Gtk::Widget* buildCatalogue();
  Gtk::Widget* buildInfo();
  void chooseZip();
  void searchChanged();

  PluginsPageDeps deps_;
  Subscription stateSub_, appSub_;
  Gtk::Widget* content_ = nullptr;
  Gtk::Entry* search_ = nullptr;
  std::string searchText_;
  Glib::RefPtr<Gtk::FileChooserNative> picker_;
  // The settings controls of each plugin as last shown (their "initial"
  // values follow the user's changes).
  std::map<std::string, nlohmann::ordered_json> settingsControls_;
  unsigned suggestTimer_ = 0;
  bool rebuilding_ = false;
  // Dialogs and suggestions answer after the page may be gone.
  Lifetime lifetime_;
};

}  // namespace tw::ui
