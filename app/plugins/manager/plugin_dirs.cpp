/*
 * Manages the plugin folders on disk: creates them, lists installed plugins, and deletes one
 * plugin folder by id. A listed folder must pass isValidPluginId and hold a script.js and a
 * readable info.json. isValidPluginId is also the gate that archive installing uses for top-level
 * folder names.
 */
#include "plugins/manager/plugin_dirs.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/log/logger.h"

namespace fs = std::filesystem;

namespace tw {

namespace {
Logger& logger() {
  static Logger instance{"🧩 PluginManager: "};
  return instance;
}
}  // namespace

bool ensurePluginDirectoriesCreated(const std::string& pluginsDir) {
  std::error_code ec;
  fs::create_directories(pluginsDir + "/archives", ec);
  // The installed folder is tried only when archives was made. Either error is logged and gives
  // false.
  if (!ec) fs::create_directories(pluginsDir + "/installed", ec);
  if (ec) {
    logger().error("Error while creatind plugins' directories: " + ec.message());
    return false;
  }
  return true;
}

std::vector<PluginInfo> getInstalledPlugins(const std::string& installedDir) {
  std::vector<PluginInfo> plugins;
  std::error_code ec;
  // A folder that cannot be listed gives an empty loop; its error is logged after the loop.
  for (const auto& entry : fs::directory_iterator(installedDir, ec)) {
    std::error_code typeEc;
    if (!entry.is_directory(typeEc)) continue;
    const std::string path = entry.path().string();
    // Hidden folders, such as leftover .install-* staging folders, are skipped without a warning.
    if (!isValidPluginId(entry.path().filename().string())) continue;
    if (!fs::is_regular_file(entry.path() / "script.js", typeEc)) {
      logger().log("Invalid plugin (script.js): " + path, "yellow");
      continue;
    }
    auto info = readPluginInfo(path);
    if (!info) {
      logger().log("Invalid plugin info: " + path, "yellow");
      continue;
    }
    plugins.push_back(std::move(*info));
  }
  if (ec) logger().error("Cannot list " + installedDir + ": " + ec.message());
  // Sorting by id gives an order that does not depend on the directory listing.
  std::sort(plugins.begin(), plugins.end(),
            [](const PluginInfo& a, const PluginInfo& b) { return a.id < b.id; });
  return plugins;
}

bool isValidPluginId(const std::string& id) {
  // Rejecting a leading '.' also rules out "." and "..".
  return !id.empty() && id.front() != '.' && id.find('/') == std::string::npos &&
         id.find('\0') == std::string::npos;
}

void deletePluginDir(const std::string& installedDir, const std::string& id) {
  if (!isValidPluginId(id)) throw std::runtime_error("\"" + id + "\" is not a plugin folder");
  const fs::path path = fs::path(installedDir) / id;
  std::error_code ec;
  // symlink_status looks at the link itself, so a dangling link still counts as existing and is
  // removed.
  if (!fs::exists(fs::symlink_status(path, ec)))
    throw std::runtime_error("There is no plugin folder " + path.string());
  fs::remove_all(path, ec);
  if (ec) throw std::runtime_error(ec.message());
}

}  // namespace tw
