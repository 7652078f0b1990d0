#pragma once
// The Plugins page: the disclaimer until it is accepted, then the tabs "My
// plugins" (installed plugins: update, settings, reload, delete, install
// from a zip file) and "Download plugins" (a plugin server's catalogue:
// servers, search with suggestions, orders, pages, a plugin's description,
// install). It reads PluginsPagesState; the changes of one main-loop turn
// make one update. On the catalogue only what changed is redone: the cards
// of a new answer reuse the widgets of the last one.

#include <gtkmm/box.h>
#include <gtkmm/filechoosernative.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/async/lifetime.h"
#include "ui/observe.h"

namespace Gtk {
class Button;
class Entry;
class Label;
class ScrolledWindow;
class Window;
}  // namespace Gtk

namespace tw {
class PluginsPagesState;
struct PluginSummary;
}  // namespace tw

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
  // One card of the catalogue, refilled for the plugin it shows.
  struct Card {
    Gtk::Box* root = nullptr;
    Gtk::Label *name = nullptr, *approvedBy = nullptr, *title = nullptr, *descr = nullptr,
               *downloads = nullptr, *author = nullptr;
    Gtk::Button *download = nullptr, *open = nullptr;
    Gtk::Widget* line = nullptr;
    std::string plugin;
    // The plugin whose install the download button shows, if any.
    std::string installingShown;
  };

  void scheduleRefresh();
  // Updates the catalogue in place when the same page is on screen;
  // rebuilds otherwise.
  void refresh();
  std::string frameKey() const;
  void rebuild();
  void updateBrowse();
  void updateCatalogue();
  Card makeCard();
  void fillCard(Card& card, const PluginSummary& plugin);
  Gtk::Widget* buildDisclaimer();
  Gtk::Widget* buildMyPlugins();
  Gtk::Widget* buildSettings();
  Gtk::Widget* buildBrowse();
  Gtk::Widget* buildCatalogueHead();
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
  // Counts the searches submitted: suggestions asked for before the last
  // one are not shown.
  unsigned searchesSubmitted_ = 0;
  bool rebuilding_ = false;
  bool refreshQueued_ = false;
  // What the frame (tabs, sub-page) was built for.
  std::string frameKey_;
  // The parts of "Download plugins" and what each shows now.
  Gtk::Box *servers_ = nullptr, *status_ = nullptr, *catalogue_ = nullptr, *head_ = nullptr,
           *cardsBox_ = nullptr, *pager_ = nullptr;
  std::string serversKey_, statusKey_, headKey_, pagerKey_, answerKey_;
  std::vector<Card> cards_;
  // Dialogs and suggestions answer after the page may be gone.
  Lifetime lifetime_;
};

}  // namespace tw::ui
