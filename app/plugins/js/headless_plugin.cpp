/*
 * Starts a headless plugin from its directory. Permissions come from its info.json, and a worker
 * proxy named after the directory is initialized with the support libraries. Then script.js is
 * loaded, after which snippets can be run.
 */
#include "plugins/js/headless_plugin.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "plugins/js/support_libs.h"

namespace tw::js {

std::vector<std::string> permissionsOfPluginDir(const std::string& dir) {
  auto manifest = std::filesystem::path(dir) / "info.json";
  // A missing manifest grants net, read and write; a manifest without a permissions array grants
  // nothing, and non-string entries are skipped.
  if (!std::filesystem::exists(manifest)) return {"net", "read", "write"};
  std::ifstream in(manifest);
  nlohmann::json info = nlohmann::json::parse(in);
  std::vector<std::string> permissions;
  if (info.contains("permissions") && info["permissions"].is_array())
    for (auto& p : info["permissions"])
      if (p.is_string()) permissions.push_back(p.get<std::string>());
  return permissions;
}

HeadlessPlugin::HeadlessPlugin(std::string pluginDir, WorkerOptions options)
    : dir_(std::move(pluginDir)),
      permissions_(permissionsOfPluginDir(dir_)),
      proxy_(std::make_unique<VeskJsProxy>(std::filesystem::path(dir_).filename().string(),
                                           options)) {}

Task<bool> HeadlessPlugin::startAsync() {
  // Initialization must finish before script.js is loaded.
  auto init = proxy_->initAsync(loadSupportLibs(), permissions_);
  co_await init;
  auto load = proxy_->loadPlugin((std::filesystem::path(dir_) / "script.js").string());
  co_return co_await load;
}

Task<nlohmann::json> HeadlessPlugin::runAsync(std::string snippet) {
  auto run = proxy_->runCodeInAsyncFunc(std::move(snippet));
  co_return co_await run;
}

}  // namespace tw::js
