/*
 * Owns the plugins the player has loaded. plugins_ holds each PluginInfo read from the installed
 * folder, and sources_ and lyricsPlugins_ map ids to the objects built from them, each over its
 * own VeskJsProxy. loadPlugin builds one plugin: it stops the old worker, starts a new one,
 * creates the source or lyrics object, runs script.js, then records loaded or errored in plugins_.
 * loadPlugin and checkForUpdatesAsync check a LifetimeToken after their waits before touching the
 * manager's state. Update checks, installing and deleting work on plugins_ and the folders through
 * the plugin_dirs and plugin_archive helpers.
 */
#include "plugins/manager/plugin_manager.h"

#include "core/config/config.h"
#include "core/texts/lang.h"

#include <algorithm>
#include <stdexcept>

#include "core/async/main_loop.h"
#include "plugins/js/support_libs.h"
#include "plugins/lyrics/lyrics_plugin.h"
#include "plugins/manager/plugin_archive.h"
#include "plugins/manager/plugin_dirs.h"

namespace tw {

namespace {

// Looks up the current first lyrics plugin on each call. The one provider handed out by
// lyricsProvider therefore keeps working across reloads and asks whichever plugin is first at that
// moment.
class FirstLyricsPlugin : public LyricsProvider {
 public:
  explicit FirstLyricsPlugin(std::function<std::shared_ptr<LyricsPlugin>()> first)
      : first_(std::move(first)) {}

  Task<std::optional<LyricsObj>> getLyricsAsync(std::shared_ptr<MusicItem> track) override {
    return ask(first_(), std::move(track));
  }

 private:
  // The call is started while the plugin is there; a plugin reloaded
  // meanwhile fails it (its worker stops) rather than living on.
  static Task<std::optional<LyricsObj>> ask(std::shared_ptr<LyricsPlugin> plugin,
                                            std::shared_ptr<MusicItem> track) {
    // With no lyrics plugin loaded, the answer is the same as from a plugin with no lyrics.
    if (!plugin) co_return std::nullopt;
    auto asking = plugin->getLyricsAsync(std::move(track));
    plugin.reset();
    co_return co_await asking;
  }

  std::function<std::shared_ptr<LyricsPlugin>()> first_;
};

}  // namespace

PluginManager::PluginManager(std::string pluginsDir, PluginSourceEnv env, js::WorkerOptions options)
    : installedDir_(pluginsDir + "/installed"), env_(std::move(env)), options_(options) {
  ensurePluginDirectoriesCreated(pluginsDir);
  // The lambda captures this. firstLyrics_ is owned by the manager, so the lambda cannot outlive
  // it.
  firstLyrics_ = std::make_unique<FirstLyricsPlugin>([this]() -> std::shared_ptr<LyricsPlugin> {
    auto it = lyricsPlugins_.find(lyricsPluginId());
    return it == lyricsPlugins_.end() ? nullptr : it->second;
  });
}

PluginManager::~PluginManager() = default;

std::shared_ptr<PluginSource> PluginManager::source(const std::string& id) const {
  auto it = sources_.find(id);
  return it == sources_.end() ? nullptr : it->second;
}

LyricsPlugin* PluginManager::lyricsPlugin(const std::string& id) const {
  auto it = lyricsPlugins_.find(id);
  return it == lyricsPlugins_.end() ? nullptr : it->second.get();
}

std::string PluginManager::lyricsPluginId() const {
  // Returns the first id, in load-completion order, that is still loaded, or "" when none is.
  for (const auto& id : lyricsOrder_)
    if (lyricsPlugins_.count(id)) return id;
  return "";
}

LyricsProvider* PluginManager::lyricsProvider() const {
  // Returns nullptr when no lyrics plugin is loaded, otherwise the same FirstLyricsPlugin each
  // time.
  return lyricsPluginId().empty() ? nullptr : firstLyrics_.get();
}

Task<std::vector<std::shared_ptr<Source>>> PluginManager::loadInstalledPluginsAsync(
    SourceLoaded onSourceLoaded) {
  // Old workers are shut down while sources_ and lyricsPlugins_ still hold them, so stopWorker can
  // find them. The maps are cleared afterwards.
  for (const auto& info : plugins_) stopWorker(info.id);
  sources_.clear();
  lyricsPlugins_.clear();
  lyricsOrder_.clear();
  plugins_ = getInstalledPlugins(installedDir_);
  js::loadSupportLibs();  // read once, before the workers start
  std::vector<Task<bool>> loads;
  // All plugins load at once, and onSourceLoaded fires for each source as it finishes, not in
  // plugins_ order.
  for (std::size_t i = 0; i < plugins_.size(); ++i)
    loads.push_back(loadAndAnnounce(lifetime_.token(), this, i, onSourceLoaded));
  auto all = whenAll(std::move(loads));
  co_await all;
  std::vector<std::shared_ptr<Source>> sources;
  // The result follows plugins_ order (sorted by id), not completion order, and leaves out lyrics
  // plugins and failures.
  for (const auto& info : plugins_)
    if (auto it = sources_.find(info.id); it != sources_.end()) sources.push_back(it->second);
  co_return sources;
}

Task<std::shared_ptr<Source>> PluginManager::loadPluginAsync(std::string pluginId) {
  // The manifest is reread from disk, so an updated info.json takes effect.
  auto fresh = readPluginInfo(installedDir_ + "/" + pluginId);
  if (!isValidPluginId(pluginId) || !fresh)
    throw std::runtime_error("The plugin \"" + pluginId + "\" is not installed");
  auto it = std::find_if(plugins_.begin(), plugins_.end(),
                         [&](const PluginInfo& p) { return p.id == pluginId; });
  // index is taken before push_back. When the id is new, it equals the old size, which is where
  // push_back puts it: with 3 plugins, a new id gets index 3.
  std::size_t index = it - plugins_.begin();
  if (it == plugins_.end())
    plugins_.push_back(std::move(*fresh));
  else
    *it = std::move(*fresh);
  auto loading = loadPluginChecked(lifetime_.token(), this, index);
  bool loaded = co_await loading;
  if (!loaded)
    throw std::runtime_error("The plugin \"" + pluginId +
                             "\" did not load: " + plugins_[index].errorText);
  co_return source(pluginId);
}

Task<bool> PluginManager::loadPluginChecked(LifetimeToken alive, PluginManager* self,
                                            std::size_t index) {
  auto loading = self->loadPlugin(index);
  bool loaded = co_await loading;
  // Gives false once the manager is gone, even if loading finished, so loadAndAnnounce touches
  // self only after a true.
  co_return alive&& loaded;
}

Task<bool> PluginManager::loadAndAnnounce(LifetimeToken alive, PluginManager* self,
                                          std::size_t index, SourceLoaded onSourceLoaded) {
  // The id is copied before any wait, since plugins_ may be reread while loading.
  const std::string id = self->plugins_[index].id;
  auto loading = loadPluginChecked(alive, self, index);
  bool loaded = co_await loading;
  if (!loaded || !onSourceLoaded) co_return loaded;
  // Lyrics plugins have no source, so only source plugins are announced.
  if (auto source = self->source(id)) onSourceLoaded(std::move(source));
  co_return loaded;
}

Task<bool> PluginManager::loadPlugin(std::size_t index) {
  // A copy, because plugins_ can be reassigned or grown during the awaits below.
  const PluginInfo info = plugins_[index];
  const std::string id = info.id;
  LifetimeToken alive = lifetime_.token();
  // The old objects are shut down and dropped before the new worker starts, so a failed reload
  // leaves the plugin absent rather than stale.
  stopWorker(id);
  sources_.erase(id);
  lyricsPlugins_.erase(id);
  lyricsOrder_.erase(std::remove(lyricsOrder_.begin(), lyricsOrder_.end(), id), lyricsOrder_.end());
  std::string failure;
  std::shared_ptr<PluginSource> source;
  std::shared_ptr<LyricsPlugin> lyrics;
  try {
    auto proxy = std::make_shared<js::VeskJsProxy>(id, options_);
    // The worker gets the support libraries and the manifest's permission names.
    auto starting = proxy->initAsync(js::loadSupportLibs(), info.permissionNames());
    co_await starting;
    // Every wait may outlive the manager (the player closing): `this` is
    // touched only while it is alive.
    if (!alive) throw CancelledError();
    logger_.debug("after initAsync");
    if (info.isSource()) {
      source = std::make_shared<PluginSource>(info, proxy, env_);
      // The source registers before script.js runs; its afterPluginLoaded runs after the script.
      auto registering = source->initAsync();
      co_await registering;
      if (!alive) throw CancelledError();
    } else if (info.isLyrics()) {
      lyrics = std::make_shared<LyricsPlugin>(proxy);
    } else {
      throw std::runtime_error("Unknown plugin type \"" + info.type + "\"");
    }
    if (source || lyrics) {
      auto loadingScript = proxy->loadPlugin(info.path + "/script.js");
      if (!co_await loadingScript) throw std::runtime_error("Plugin errored loading");
      if (!alive) throw CancelledError();
      if (source) {
        auto init = source->afterPluginLoaded();
        co_await init;
      } else {
        auto init = lyrics->afterPluginLoaded();
        co_await init;
      }
    }
  } catch (const std::exception& e) {
    // Any failure, CancelledError included, is kept as text. The bookkeeping below then runs once,
    // outside the try.
    failure = e.what();
  }
  if (!alive) co_return false;
  // The plugin is looked up by id again, since the copied index may no longer match after the
  // awaits.
  auto it = std::find_if(plugins_.begin(), plugins_.end(),
                         [&](const PluginInfo& p) { return p.id == id; });
  if (it == plugins_.end()) co_return false;  // read again meanwhile
  if (!failure.empty()) {
    logger_.warn("Exception while creating Plugin source \"" + id + "\": " + failure);
    it->status = PluginInfoStatus::errored;
    it->errorText = failure;
    co_return false;
  }
  it->status = PluginInfoStatus::loaded;
  it->errorText.clear();
  if (source) sources_[id] = source;
  if (lyrics) {
    lyricsPlugins_[id] = lyrics;
    // The id is appended last, so a reloaded lyrics plugin moves behind the others in
    // lyricsOrder_.
    lyricsOrder_.push_back(id);
  }
  co_return true;
}

void PluginManager::stopWorker(const std::string& id) {
  // Whoever still holds the old plugin object gets clear failures from it,
  // and calls waiting on it end now instead of at the time limit.
  if (auto it = sources_.find(id); it != sources_.end()) it->second->proxy().shutdown();
  if (auto it = lyricsPlugins_.find(id); it != lyricsPlugins_.end()) it->second->proxy().shutdown();
}

Task<void> PluginManager::checkForUpdatesAsync() {
  std::vector<std::string> ids;
  // The ids are taken before the wait, so plugins added meanwhile are not asked about.
  for (const auto& info : plugins_) ids.push_back(info.id);
  LifetimeToken alive = lifetime_.token();
  nlohmann::json versions;
  try {
    PluginsClient client =
        makeClient_ ? makeClient_()
                    : PluginsClient::forSelectedServer(config, std::string(lang().langCode));
    auto asking = client.getPluginsVersionsAsync(ids);
    versions = co_await asking;
  } catch (const std::exception& e) {
    // A failed check keeps what is known (and the manager may be gone).
    if (alive) logger_.error(std::string("checkPluginUpdatesAsync: ") + e.what());
    co_return;
  }
  if (!alive) co_return;
  serverVersions_ = std::move(versions);
  checkPluginVersions();
}

void PluginManager::checkPluginVersions() {
  logger_.blue("serverVersions: " + serverVersions_.dump());
  // Expects an array of {"name", "version"}; any other shape or malformed entry is skipped.
  if (serverVersions_.is_array())
    for (const auto& entry : serverVersions_) {
      if (!entry.is_object() || !entry.contains("name") || !entry.contains("version") ||
          !entry["name"].is_string() || !entry["version"].is_string())
        continue;
      for (auto& info : plugins_) {
        if (info.id != entry["name"].get<std::string>()) continue;
        try {
          // Installed "1.2.0" with server "1.3.0" gives newVersion "1.3.0". An equal or older
          // server version leaves newVersion as it was, so a value from an earlier check is not
          // cleared here.
          if (info.versionsCompareTo(entry["version"].get<std::string>()) < 0)
            info.newVersion = entry["version"].get<std::string>();
        } catch (const std::exception& e) {
          logger_.warn("checkPluginVersions " + info.id + ": " + e.what());
        }
      }
    }
  // Counts every plugin with a newVersion, including ones set by earlier checks.
  updatesCount_ =
      static_cast<int>(std::count_if(plugins_.begin(), plugins_.end(),
                                     [](const PluginInfo& p) { return p.newVersion.has_value(); }));
}

std::string PluginManager::pluginsText() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& info : plugins_) list.push_back(info.toJson());
  return list.dump();
}

std::vector<std::string> PluginManager::installFromZip(const std::string& zipPath,
                                                       const std::string& onlyId) {
  try {
    PluginArchiveLimits limits;
    limits.onlyId = onlyId;
    // Only files change here; nothing is loaded, so new files take effect at the next
    // loadPluginAsync or loadInstalledPluginsAsync.
    auto ids = installPluginArchive(zipPath, installedDir_, limits);
    logger_.log("Installed from " + zipPath + ": " + nlohmann::json(ids).dump());
    return ids;
  } catch (const std::exception& e) {
    logger_.error(e.what());
    // The error is logged here, then rethrown unchanged.
    throw;
  }
}

bool PluginManager::deletePlugin(const std::string& id) {
  const std::string path = installedDir_ + "/" + id;
  try {
    // Only the folder goes; plugins_, the loaded objects and their workers are left as they are.
    deletePluginDir(installedDir_, id);
    logger_.log("Plugin in \"" + path + "\" deleted");
    return true;
  } catch (const std::exception& e) {
    logger_.error("Exception while deleting plugin " + path + ": " + e.what());
    return false;
  }
}

}  // namespace tw
