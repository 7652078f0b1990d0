#pragma once
// Installing or updating a plugin from a plugin server: its archive is
// downloaded into the archives folder as ID.zip and unpacked through the
// plugin manager's archive installer, which refuses hostile archives and an
// archive that holds anything but that plugin.

#include <string>

#include "core/async/task.h"
#include "plugins/server/plugins_client.h"

namespace tw {

class PluginManager;

struct InstallOutcome {
  bool ok = false;
  // The notification for a failure ("An Error occurred while downloading the
  // plugin. Error (404)", "An error occurred while extracting the zip
  // archive").
  std::string message;
};

// `client` is copied: the screen may make a new one meanwhile. The manager
// must outlive the task. Reloading the plugins after success is the caller's.
// `onProgress` follows the archive's download (see PluginsClient).
Task<InstallOutcome> downloadPluginAndExtractAsync(PluginsClient client, PluginManager* manager,
                                                   std::string archivesDir, std::string name,
                                                   PluginsClient::ProgressFn onProgress = {});

}  // namespace tw
