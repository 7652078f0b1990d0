/*
 * Builds the list of every config.json key by reading the key field of each descriptor in
 * settings.h, in that header's order. A descriptor added to settings.h is only included here if it
 * is also added by hand.
 */
#include "core/config/settings.h"

namespace tw::settings {

std::vector<std::string_view> allKeys() {
  std::vector<std::string_view> keys = {
      musicSourceDir.key, build.key, buildPrevious.key, volume.key, isMuted.key, isEqEnabled.key,
  };
  // The ten equaliser gains go between isEqEnabled and the layout keys, which matches their place
  // in settings.h.
  for (const auto& gain : eqGains) keys.push_back(gain.key);
  // The remaining keys are all plain string_view values, so one initializer list covers them.
  for (const auto key : {
           sidebarWidthPercentage.key,
           rightPanelWidthPercentage.key,
           isRightPanelOpen.key,
           isWideQueueOpen.key,
           colors.key,
           customPalette.key,
           ambientMode.key,
           bgImagePath.key,
           bgAlpha.key,
           thumbnailRadius.key,
           coverRadius.key,
           contentPaddingBaseHor.key,
           fontPath.key,
           language.key,
           searchSuggestions.key,
           recentPlaylistsNames.key,
           isPluginsDisclaimerRead.key,
           isAutoLoadPluginHomePage.key,
           isAutoCheckPluginUpdates.key,
           isWatchPluginDirs.key,
           pluginsServerUrlList.key,
           pluginsServerUrlIdx.key,
           isCheckCertificate.key,
           isLogToFile.key,
           isLogDebug.key,
           isLogTrace.key,
           isLogView.key,
           isLogBuild.key,
       })
    keys.push_back(key);
  return keys;
}

}  // namespace tw::settings
