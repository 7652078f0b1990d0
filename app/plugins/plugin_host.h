#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/async/task.h"

namespace tw {

class LyricsProvider;
class Source;

// What the application state needs from the plugin manager: the sources of
// the installed plugins, loaded.
class PluginHost {
 public:
  virtual ~PluginHost() = default;
  // Called with each plugin source as soon as it has loaded, before the
  // others are done.
  using SourceLoaded = std::function<void(std::shared_ptr<Source>)>;
  // Loads every installed plugin side by side; the sources of those that
  // loaded, in id order, once all are done.
  virtual Task<std::vector<std::shared_ptr<Source>>> loadInstalledPluginsAsync(
      SourceLoaded onSourceLoaded) = 0;
  // "" when no lyrics plugin is loaded.
  virtual std::string lyricsPluginId() const = 0;
  virtual Task<void> checkForUpdatesAsync() = 0;
  virtual void checkPluginVersions() = 0;
  virtual std::string pluginsText() const = 0;
  // Loads (again) one installed plugin; its source for a source plugin,
  // null for a lyrics plugin. Throws when the plugin cannot be loaded.
  virtual Task<std::shared_ptr<Source>> loadPluginAsync(std::string pluginId) = 0;
  // Deletes the installed plugin's folder; false (logged) when that failed.
  virtual bool deletePlugin(const std::string& pluginId) = 0;
  // The first loaded lyrics plugin; null when there is none.
  virtual LyricsProvider* lyricsProvider() const { return nullptr; }
};

}  // namespace tw
