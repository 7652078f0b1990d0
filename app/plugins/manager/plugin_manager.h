#pragma once
// The installed plugins: reads their manifests, starts one worker per plugin
// with its permissions, and makes a PluginSource for every source plugin and
// a LyricsPlugin for every lyrics plugin. The application state owns it and
// puts the sources into its source map.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/async/lifetime.h"
#include "core/log/logger.h"
#include "plugins/js/vesk_js_proxy.h"
#include "plugins/manager/plugin_info.h"
#include "plugins/plugin_host.h"
#include "plugins/server/plugins_client.h"
#include "plugins/source/plugin_source.h"

namespace tw {

class LyricsPlugin;

class PluginManager : public PluginHost {
 public:
  // `pluginsDir`: the application directory's "plugins" folder.
  PluginManager(std::string pluginsDir, PluginSourceEnv env, js::WorkerOptions options = {});
  ~PluginManager() override;

  const std::string& installedDir() const { return installedDir_; }
  // What the sources made from now on reach of the application.
  PluginSourceEnv& env() { return env_; }
  const std::vector<PluginInfo>& plugins() const { return plugins_; }
  std::shared_ptr<PluginSource> source(const std::string& id) const;
  LyricsPlugin* lyricsPlugin(const std::string& id) const;
  // The first lyrics plugin loaded, or null.
  LyricsProvider* lyricsProvider() const override;
  int updatesCount() const { return updatesCount_; }
  // The plugin server's answer [{"name", "version"}], applied by
  // checkPluginVersions.
  void setServerVersions(nlohmann::json versions) { serverVersions_ = std::move(versions); }
  // How the update check reaches the plugin server (by default a client of
  // the server chosen in the settings, in the language in use).
  void setServerClientMaker(std::function<PluginsClient()> make) { makeClient_ = std::move(make); }

  // Reads the installed plugins again and loads them all, workers started
  // side by side; each source is handed to `onSourceLoaded` as it loads.
  Task<std::vector<std::shared_ptr<Source>>> loadInstalledPluginsAsync(
      SourceLoaded onSourceLoaded = {}) override;
  // (Re)loads one plugin by id: its source, or null for a lyrics plugin.
  // Throws when it is not installed or does not load.
  Task<std::shared_ptr<Source>> loadPluginAsync(std::string pluginId) override;
  std::string lyricsPluginId() const override;
  Task<void> checkForUpdatesAsync() override;
  void checkPluginVersions() override;
  std::string pluginsText() const override;

  // Unpacks a plugin archive into the installed folder (see
  // installPluginArchive); throws saying why it was refused. Reload after.
  // With `onlyId`, the archive must hold that plugin and nothing else.
  std::vector<std::string> installFromZip(const std::string& zipPath,
                                          const std::string& onlyId = "");
  // Deletes the plugin's folder; false (logged) when that failed.
  bool deletePlugin(const std::string& id) override;

 private:
  // Starts one plugin; sets its status and keeps its source or lyrics plugin.
  Task<bool> loadPlugin(std::size_t index);
  // Stops the worker of the loaded plugin `id`, if there is one.
  void stopWorker(const std::string& id);
  static Task<bool> loadPluginChecked(LifetimeToken alive, PluginManager* self, std::size_t index);
  static Task<bool> loadAndAnnounce(LifetimeToken alive, PluginManager* self, std::size_t index,
                                    SourceLoaded onSourceLoaded);

  std::string installedDir_;
  PluginSourceEnv env_;
  js::WorkerOptions options_;
  std::vector<PluginInfo> plugins_;
  std::map<std::string, std::shared_ptr<PluginSource>> sources_;
  std::map<std::string, std::shared_ptr<LyricsPlugin>> lyricsPlugins_;
  // Lyrics plugins in the order they loaded.
  std::vector<std::string> lyricsOrder_;
  nlohmann::json serverVersions_ = nlohmann::json::array();
  int updatesCount_ = 0;
  Lifetime lifetime_;
  std::function<PluginsClient()> makeClient_;
  // What the lyrics view holds: it asks whichever lyrics plugin is first at
  // the time, so a reload never leaves the view with a freed plugin.
  std::unique_ptr<LyricsProvider> firstLyrics_;
  Logger logger_{"🧩 PluginManager: "};
};

}  // namespace tw
