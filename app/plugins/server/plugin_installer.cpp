/*
 * Downloads a plugin archive from the server and has the plugin manager unpack it. Each failure
 * becomes a user-facing message in InstallOutcome rather than an exception.
 */
#include "plugins/server/plugin_installer.h"

#include "core/log/logger.h"
#include "core/texts/lang.h"
#include "plugins/manager/plugin_manager.h"

namespace tw {

namespace {
Logger logger("PluginInstaller: ");
}

Task<InstallOutcome> downloadPluginAndExtractAsync(PluginsClient client, PluginManager* manager,
                                                   std::string archivesDir, std::string name,
                                                   PluginsClient::ProgressFn onProgress) {
  logger.log("Download plugin: \"" + name + "\"");
  // The name becomes a file name inside archivesDir. Names that are empty, "." or "..", or that
  // contain a slash or NUL, are therefore refused before any download, with the generic download
  // message.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\0') != std::string::npos)
    co_return InstallOutcome{false, PluginsClient::explain(-1)};
  const std::string archive = archivesDir + "/" + name + ".zip";
  auto downloading = client.downloadPluginAsync(name, archive, std::move(onProgress));
  int result = co_await downloading;
  // A nonzero result is -1 for a failed transfer or the HTTP status, which explain puts into the
  // message.
  if (result != 0) co_return InstallOutcome{false, PluginsClient::explain(result)};
  try {
    // Passing the name as onlyId makes the manager refuse an archive holding anything but this
    // plugin. Any exception becomes the extraction message, and the reason is logged.
    manager->installFromZip(archive, name);
  } catch (const std::exception& e) {
    logger.error(std::string("Exception extracting plugin: ") + e.what());
    co_return InstallOutcome{false,
                             std::string(lang().Error_occurred_while_extracting_zip_archive)};
  }
  logger.log("Succeded downloading plugin: " + archive + " -> " + manager->installedDir());
  co_return InstallOutcome{true, ""};
}

}  // namespace tw
