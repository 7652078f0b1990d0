#pragma once
// A plugin run without the player: one worker with the support libraries,
// the plugin's script.js loaded, snippets run in it. For plugin authors
// (build/tw-plugin) and for tests.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/async/task.h"
#include "plugins/js/vesk_js_proxy.h"

namespace tw::js {

class HeadlessPlugin {
 public:
  // Permissions come from the directory's info.json when it has one.
  explicit HeadlessPlugin(std::string pluginDir, WorkerOptions options = {});

  // Starts the worker and loads script.js; false when the script failed.
  Task<bool> startAsync();
  Task<nlohmann::json> runAsync(std::string snippet);

  VeskJsProxy& proxy() { return *proxy_; }
  const std::vector<std::string>& permissions() const { return permissions_; }

 private:
  std::string dir_;
  std::vector<std::string> permissions_;
  std::unique_ptr<VeskJsProxy> proxy_;
};

// The "permissions" of a plugin directory's info.json; all three when the
// directory has no manifest. Throws on a manifest that cannot be read.
std::vector<std::string> permissionsOfPluginDir(const std::string& dir);

}  // namespace tw::js
