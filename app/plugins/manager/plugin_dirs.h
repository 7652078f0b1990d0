#pragma once
// The plugins' folders: <appDir>/plugins/archives for downloaded archives and
// <appDir>/plugins/installed with one folder per installed plugin, named by
// its id.

#include <string>
#include <vector>

#include "plugins/manager/plugin_info.h"

namespace tw {

// Creates `pluginsDir`/archives and `pluginsDir`/installed; false (logged)
// when they cannot be made.
bool ensurePluginDirectoriesCreated(const std::string& pluginsDir);

// Every folder directly inside `installedDir` that holds a script.js and a
// valid info.json, sorted by id. Others are skipped with a warning.
std::vector<PluginInfo> getInstalledPlugins(const std::string& installedDir);

// True for a name that can be a plugin folder: not empty, no "/", not "." or
// "..", not hidden.
bool isValidPluginId(const std::string& id);

// Deletes the folder `installedDir`/`id` with everything in it (a link is
// removed, never followed). Throws std::runtime_error when `id` is not a
// plugin folder's name or the folder cannot be deleted.
void deletePluginDir(const std::string& installedDir, const std::string& id);

}  // namespace tw
