#pragma once
// What the Plugins page shows and does: its two tabs ("My plugins",
// "Download plugins") with a small stack of sub-pages each, the disclaimer,
// the plugin servers of the settings, the last catalogue answer, the plugin
// description on screen, and installing, updating, reloading and deleting
// plugins. Screens read it and call its operations; it notifies on every
// change.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/async/lifetime.h"
#include "core/async/task.h"
#include "core/utils/observable.h"
#include "plugins/server/catalog_answers.h"
#include "plugins/server/plugins_client.h"

namespace tw {

class AppState;
class Config;
class PluginManager;
class Playback;

class PluginsPagesState : public Observable {
 public:
  struct Services {
    // A short notification at the bottom of the window.
    std::function<void(std::string)> showSnackBar;
    // The language code of the texts in use ("en", "ru").
    std::function<std::string()> langCode;
  };
  PluginsPagesState(Config& config, AppState& app, PluginManager* manager, Playback* playback,
                    Services services);

  // Navigation.
  static constexpr int kMyPlugins = 0, kDownloadPlugins = 1;
  int tabIndex() const { return tab_; }
  // Opening "Download plugins" loads the server's first page when none is
  // shown yet.
  void chooseTab(int index);
  // "myPlugins", "settings", "browsePlugins" or "info".
  std::string currentPage() const;
  bool canBack() const;
  // True when there was nothing to go back from.
  bool back();
  const std::string& settingsPluginId() const { return settingsPluginId_; }

  bool isDisclaimerRead() const;
  void acceptDisclaimer();

  // Plugin servers: the default one first, then the user's.
  std::vector<std::string> serverUrls() const;
  int selectedServer() const;
  // Loads the chosen server's first page when its tab is open.
  void chooseServer(int index);
  void addServer(std::string url);
  void removeServer(int index);

  struct Catalogue {
    std::optional<CatalogPage> answer;
    std::string search;
    long page = -1;
    std::optional<std::string> orderBy, orderDirection;
  };
  const Catalogue& catalogue() const { return catalogue_; }
  // Set while the last server call failed; the reason, for the log.
  bool isNetworkError() const { return networkError_; }
  const std::string& lastError() const { return lastError_; }
  bool isLoading() const { return loading_ > 0; }
  // Makes the client of the tab when there is none yet.
  void ensureClient();

  Task<void> loadCatalogAsync(std::string search, long page, std::optional<std::string> orderBy,
                              std::optional<std::string> orderDirection);
  Task<void> loadHomeAsync();
  Task<std::vector<std::string>> suggestionsAsync(std::string text);
  // Asks for the plugin's description and shows the "info" page.
  Task<void> openInfoAsync(std::string name);
  const std::optional<PluginDescription>& info() const { return info_; }

  // Installing and updating from the server, from a zip file.
  bool isInstalling(const std::string& name) const { return installing_.count(name) > 0; }
  // How much of the archive of a plugin being installed has arrived
  // (nothing when it is not being installed).
  std::optional<PluginsClient::DownloadProgress> installProgress(const std::string& name) const;
  // Notified when an install's progress moves, apart from the state's own
  // listeners: screens update their progress in place instead of redrawing.
  Observable& installProgressChanged() { return installProgressChanged_; }
  Task<void> installFromServerAsync(std::string name);
  Task<void> installFromZipAsync(std::string path);
  Task<void> reloadPluginAsync(std::string id);
  Task<void> deletePluginAsync(std::string id);
  // Tells the plugin its settings open and shows the "settings" page.
  Task<void> openSettingsAsync(std::string id);
  PluginManager* manager() const { return manager_; }
  AppState& app() const { return app_; }

 private:
  Task<void> onSuccessfulPluginInstall();
  void makeClient();
  std::optional<PluginsClient> clientOrMark();
  void markFailure(const std::string& what);
  void clearFailure();
  std::vector<std::string>& stack() { return stacks_[static_cast<std::size_t>(tab_)]; }
  const std::vector<std::string>& stack() const { return stacks_[static_cast<std::size_t>(tab_)]; }

  Config& config_;
  AppState& app_;
  PluginManager* manager_;
  Playback* playback_;
  Services services_;
  std::array<std::vector<std::string>, 2> stacks_{{{"myPlugins"}, {"browsePlugins"}}};
  int tab_ = 0;
  std::string settingsPluginId_;
  Catalogue catalogue_;
  std::optional<PluginDescription> info_;
  std::optional<PluginsClient> client_;
  std::string clientError_;
  bool networkError_ = false;
  std::string lastError_;
  int loading_ = 0;
  std::map<std::string, PluginsClient::DownloadProgress> installing_;
  Observable installProgressChanged_;
  // Server requests may end after the state is gone (the window closed with
  // a request on its way): each checks its token when it resumes.
  Lifetime lifetime_;
  // The newest catalogue request: an older answer arriving later is dropped.
  Lifetime catalogueRequest_;
};

}  // namespace tw
