/*
 * Implements SyncSettings over the player's Config, reading folders, name and addresses at each
 * call. Unset folders come back as "", and refreshAddresses asks Config to read the interfaces
 * again.
 */
#include "sync/sync_settings.h"

#include "core/config/config.h"

namespace tw {

std::string ConfigSyncSettings::musicDir() const {
  return config_.musicDir.value_or("");
}
std::string ConfigSyncSettings::playlistsDir() const {
  return config_.playlistsDir.value_or("");
}
std::string ConfigSyncSettings::deviceName() const {
  return config_.deviceName;
}
std::vector<std::string> ConfigSyncSettings::addresses() const {
  return config_.allIps();
}
void ConfigSyncSettings::refreshAddresses() {
  config_.updateIps();
}

}  // namespace tw
