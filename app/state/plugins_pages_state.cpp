/*
 * Keeps the Plugins page's navigation, server choice, catalogue, description and installs, and
 * runs its server calls as coroutines. Each tab has its own stack of page names in stacks_, picked
 * by tab_. The client for the selected server is made lazily and remade when the selection
 * changes. A construction error stays in clientError_, so it is not retried on every call.
 * Coroutines that touch members after suspending take a lifetime token first and stop when the
 * state is gone, and catalogue loads drop an answer once a newer load has started.
 */
#include "state/plugins_pages_state.h"

#include "core/config/config.h"
#include "core/log/logger.h"
#include "core/texts/lang.h"
#include "playback/playback.h"
#include "plugins/manager/plugin_manager.h"
#include "plugins/server/plugin_installer.h"
#include "state/app_state.h"

namespace tw {

namespace {
Logger logger("PluginsPages: ");
}

PluginsPagesState::PluginsPagesState(Config& config, AppState& app, PluginManager* manager,
                                     Playback* playback, Services services)
    : config_(config),
      app_(app),
      manager_(manager),
      playback_(playback),
      services_(std::move(services)) {}

void PluginsPagesState::chooseTab(int index) {
  // Other values are ignored, since tab_ indexes the two-element stacks_.
  if (index != kMyPlugins && index != kDownloadPlugins) return;
  tab_ = index;
  notifyListeners();
  // A shown answer or a load in flight suppresses the request; after a failed load the answer
  // stays empty, so returning to the tab retries.
  if (tab_ == kDownloadPlugins && !catalogue_.answer && !isLoading()) loadHomeAsync().detach();
}

std::string PluginsPagesState::currentPage() const {
  return stack().back();
}

bool PluginsPagesState::canBack() const {
  return stack().size() > 1;
}

bool PluginsPagesState::back() {
  if (!canBack()) return true;
  if (currentPage() == "settings") {
    // Leaving "settings" sends the close event to the plugin that openSettingsAsync opened,
    // without waiting; a plugin no longer among the sources gets nothing.
    auto it = app_.sources().find(settingsPluginId_);
    if (it != app_.sources().end())
      it->second->triggerEventAsync("PluginSettingsClose", Json::object()).detach();
  }
  stack().pop_back();
  notifyListeners();
  return false;
}

bool PluginsPagesState::isDisclaimerRead() const {
  return app_.isPluginsDisclaimerRead();
}

void PluginsPagesState::acceptDisclaimer() {
  config_.save(settings::isPluginsDisclaimerRead, true);
  notifyListeners();
  app_.notifyListeners();
}

std::vector<std::string> PluginsPagesState::serverUrls() const {
  return config_.allPluginsServerUrlList();
}

int PluginsPagesState::selectedServer() const {
  long long idx = config_.pluginsServerUrlIdx();
  long long count = static_cast<long long>(serverUrls().size());
  // An index left out of range, e.g. 3 after the list shrank to three URLs, falls back to 0, the
  // default server.
  return idx >= 0 && idx < count ? static_cast<int>(idx) : 0;
}

void PluginsPagesState::chooseServer(int index) {
  if (index < 0 || index >= static_cast<int>(serverUrls().size())) return;
  config_.save(settings::pluginsServerUrlIdx, index);
  // The client is rebuilt at once, so a URL that fails shows up through clientError_ on the next
  // call.
  makeClient();
  // The last answer came from the other server.
  catalogue_ = Catalogue{};
  info_.reset();
  stacks_[static_cast<std::size_t>(kDownloadPlugins)].resize(1);
  notifyListeners();
  if (tab_ == kDownloadPlugins) loadHomeAsync().detach();
}

void PluginsPagesState::addServer(std::string url) {
  if (url.empty()) return;
  auto list = config_.pluginsServerUrlList();
  list.push_back(std::move(url));
  config_.save(settings::pluginsServerUrlList, list);
  notifyListeners();
}

void PluginsPagesState::removeServer(int index) {
  auto list = config_.pluginsServerUrlList();
  // Indexes count in serverUrls(), where 0 is the default and cannot be removed: with two user
  // URLs, index 2 erases list[1].
  if (index < 1 || index > static_cast<int>(list.size())) return;
  int selected = selectedServer();
  list.erase(list.begin() + (index - 1));
  config_.save(settings::pluginsServerUrlList, list);
  // Removing an entry before the selection shifts it down by one; removing the selected one falls
  // back to the default.
  if (index < selected)
    config_.save(settings::pluginsServerUrlIdx, selected - 1);
  else if (index == selected)
    config_.save(settings::pluginsServerUrlIdx, 0);
  // When the selection moved or was removed, the client is remade for whatever URL now has the
  // stored index.
  if (index <= selected) makeClient();
  notifyListeners();
}

void PluginsPagesState::makeClient() {
  // The old client and error go first; a failed construction then leaves client_ empty and the
  // reason in clientError_.
  client_.reset();
  clientError_.clear();
  std::string url = serverUrls().at(static_cast<std::size_t>(selectedServer()));
  try {
    client_.emplace(url, services_.langCode ? services_.langCode() : std::string(lang().langCode));
  } catch (const std::exception& e) {
    clientError_ = e.what();
    logger.warn(clientError_);
  }
}

void PluginsPagesState::ensureClient() {
  // A recorded construction error stops retries until makeClient runs again on a server change.
  if (!client_ && clientError_.empty()) makeClient();
}

std::optional<PluginsClient> PluginsPagesState::clientOrMark() {
  ensureClient();
  if (!client_) markFailure(clientError_);
  // Returned by value, so a running request keeps its own client even if chooseServer remakes
  // client_ meanwhile; without a client the failure is marked but not notified.
  return client_;
}

void PluginsPagesState::markFailure(const std::string& what) {
  logger.warn("Exception in safeError(): " + what);
  lastError_ = what;
  networkError_ = true;
}

void PluginsPagesState::clearFailure() {
  networkError_ = false;
  lastError_.clear();
}

Task<void> PluginsPagesState::loadCatalogAsync(std::string search, long page,
                                               std::optional<std::string> orderBy,
                                               std::optional<std::string> orderDirection) {
  auto client = clientOrMark();
  if (!client) {
    notifyListeners();
    co_return;
  }
  // loading_ counts loads in flight, so overlapping loads keep isLoading true until the last one
  // ends.
  ++loading_;
  notifyListeners();
  LifetimeToken alive = lifetime_.token();
  // Renewing invalidates the token of any earlier catalogue request, so only the newest request
  // sees newest as true.
  LifetimeToken newest = catalogueRequest_.renew();
  std::optional<CatalogPage> answer;
  std::optional<std::string> failure;
  try {
    auto asking = client->getPluginsAsync(search, page, orderBy, orderDirection);
    nlohmann::json data = co_await asking;
    // Once the state is gone no member may be touched, not even loading_.
    if (!alive) co_return;
    logger.log("_getPlugins: " + data.dump().substr(0, 2000));
    answer = parsePluginsPage(data);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (!alive) co_return;
  --loading_;
  // A newer request has started: this answer and its error are dropped, and only the counter
  // changed.
  if (!newest) {
    notifyListeners();
    co_return;
  }
  if (failure)
    markFailure(*failure);
  else
    clearFailure();
  catalogue_ = Catalogue{std::move(answer), search, page, orderBy, orderDirection};
  notifyListeners();
}

Task<void> PluginsPagesState::loadHomeAsync() {
  return loadCatalogAsync("", 1, std::nullopt, std::nullopt);
}

Task<std::vector<std::string>> PluginsPagesState::suggestionsAsync(std::string text) {
  logger.log("_getSuggestions: " + text);
  auto client = clientOrMark();
  // Suggestions use neither loading_ nor the newest-request token, so late answers are still
  // returned.
  if (!client) co_return std::vector<std::string>{};
  LifetimeToken alive = lifetime_.token();
  std::vector<std::string> options;
  std::optional<std::string> failure;
  try {
    auto asking = client->getSuggestionsAsync(text);
    nlohmann::json data = co_await asking;
    options = parseSuggestions(data);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (!alive) co_return std::vector<std::string>{};
  // A failure notifies; a success notifies only when it clears a standing error.
  if (failure) {
    markFailure(*failure);
    notifyListeners();
  } else if (networkError_) {
    clearFailure();
    notifyListeners();
  }
  logger.log("_getSuggestions options: " + nlohmann::json(options).dump());
  co_return options;
}

Task<void> PluginsPagesState::openInfoAsync(std::string name) {
  auto client = clientOrMark();
  if (!client) {
    notifyListeners();
    co_return;
  }
  ++loading_;
  notifyListeners();
  LifetimeToken alive = lifetime_.token();
  try {
    auto asking = client->getPluginAsync(name);
    nlohmann::json data = co_await asking;
    if (!alive) co_return;
    info_ = parsePluginDescription(data);
    clearFailure();
    // The tab is set before stack() is used, so "info" goes onto the download stack, and only once
    // however often a description is opened.
    tab_ = kDownloadPlugins;
    if (currentPage() != "info") stack().push_back("info");
  } catch (const std::exception& e) {
    // The page stays as it was.
    logger.warn("Exception in safeError(): " + std::string(e.what()));
  }
  // A failed open still reaches here, so the counter drops; it sets no network error.
  if (!alive) co_return;
  --loading_;
  notifyListeners();
}

Task<void> PluginsPagesState::onSuccessfulPluginInstall() {
  logger.log("onSuccessfulPluginInstall");
  if (services_.showSnackBar) services_.showSnackBar(lang().phrase__Plugin_successfully_installed);
  LifetimeToken alive = lifetime_.token();
  // The snack bar shows before the reload; listeners hear of it only if the state still exists.
  auto reloading = app_.reloadPlugins();
  co_await reloading;
  if (alive) notifyListeners();
}

std::optional<PluginsClient::DownloadProgress> PluginsPagesState::installProgress(
    const std::string& name) const {
  auto it = installing_.find(name);
  if (it == installing_.end()) return std::nullopt;
  return it->second;
}

Task<void> PluginsPagesState::installFromServerAsync(std::string name) {
  // installing_ doubles as the set of installs in progress, so a second install of the same name
  // is ignored.
  if (!manager_ || installing_.count(name)) co_return;
  // A new client of the selected server for every install.
  std::optional<PluginsClient> client;
  try {
    client.emplace(serverUrls().at(static_cast<std::size_t>(selectedServer())),
                   services_.langCode ? services_.langCode() : std::string(lang().langCode));
  } catch (const std::exception& e) {
    logger.warn(e.what());
    if (services_.showSnackBar) services_.showSnackBar(PluginsClient::explain(-1));
    co_return;
  }
  // Added before the download, so isInstalling holds for the whole install.
  installing_[name] = {};
  notifyListeners();
  LifetimeToken alive = lifetime_.token();
  // The callback has its own token, as it may run after the state is gone; it updates only an
  // entry still present and notifies installProgressChanged_ alone.
  auto onProgress = [this, alive = lifetime_.token(), name](PluginsClient::DownloadProgress p) {
    if (!alive) return;
    auto it = installing_.find(name);
    if (it == installing_.end()) return;
    it->second = p;
    installProgressChanged_.notifyListeners();
  };
  auto installing = downloadPluginAndExtractAsync(*client, manager_, config_.pluginsArchivesDir(),
                                                  name, std::move(onProgress));
  InstallOutcome outcome = co_await installing;
  if (!alive) co_return;
  installing_.erase(name);
  if (!outcome.ok) {
    if (services_.showSnackBar) services_.showSnackBar(outcome.message);
    notifyListeners();
    co_return;
  }
  auto succeeded = onSuccessfulPluginInstall();
  co_await succeeded;
}

Task<void> PluginsPagesState::installFromZipAsync(std::string path) {
  if (!manager_) co_return;
  try {
    manager_->installFromZip(path);
  } catch (const std::exception& e) {
    logger.error(std::string("Error while extracting zip: ") + e.what());
    if (services_.showSnackBar)
      services_.showSnackBar(lang().Error_occurred_while_extracting_zip_archive);
    co_return;
  }
  auto succeeded = onSuccessfulPluginInstall();
  co_await succeeded;
}

Task<void> PluginsPagesState::reloadPluginAsync(std::string id) {
  logger.log("reloadPlugin: " + id);
  if (!manager_) co_return;
  std::string type;
  for (auto& p : manager_->plugins())
    if (p.id == id) type = p.type;
  LifetimeToken alive = lifetime_.token();
  auto reloading = app_.reloadPlugin(PluginRef{id, type});
  co_await reloading;
  if (!alive) co_return;
  if (services_.showSnackBar) services_.showSnackBar(lang().The_plugin_has_been_reloaded);
  notifyListeners();
}

Task<void> PluginsPagesState::deletePluginAsync(std::string id) {
  logger.log("deleting plugin");
  if (!manager_) co_return;
  if (!manager_->deletePlugin(id)) {
    if (services_.showSnackBar) services_.showSnackBar(lang().Error_occurred_while_deleting_plugin);
    co_return;
  }
  LifetimeToken alive = lifetime_.token();
  if (playback_) {
    auto removing = playback_->removeSourceItemsFromQueue(id);
    co_await removing;
    if (!alive) co_return;
  }
  auto reloading = app_.reloadPlugins();
  co_await reloading;
  if (alive) notifyListeners();
}

Task<void> PluginsPagesState::openSettingsAsync(std::string id) {
  LifetimeToken alive = lifetime_.token();
  auto it = app_.sources().find(id);
  // A plugin missing from the sources still gets the page, only without the open event.
  if (it != app_.sources().end()) {
    auto source = it->second;
    auto opening = source->triggerEventAsync("PluginSettingsOpen", Json::object());
    co_await opening;
    if (!alive) co_return;
  }
  settingsPluginId_ = id;
  // The page goes onto the current tab's stack; the id kept above lets back() send the matching
  // close event.
  if (currentPage() != "settings") stack().push_back("settings");
  notifyListeners();
}

}  // namespace tw
