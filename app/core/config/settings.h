#pragma once
// Every key of config.json, with the type it is read as and the value a
// missing key stands for. Settings are read and written only through these
// descriptors (Config::get / value / save), so a key is spelt once.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tw {

using Json = nlohmann::ordered_json;

// One key of config.json. `Value` is what reading gives (a stored value of
// another type is an error naming the key); `Stored` is what writing takes,
// which differs only where a whole number is written but any number is read.
template <class Value, class Stored = Value>
struct Setting {
  std::string_view key;
  Value fallback{};
};

using StringList = std::vector<std::string>;

namespace settings {

// Kept by Config itself.
inline const Setting<std::string> musicSourceDir{"musicSourceDir", ""};
inline const Setting<std::string> build{"build", ""};
inline const Setting<Json> buildPrevious{"build_previous", nullptr};

// Playback.
inline const Setting<double> volume{"volume", 1.0};
inline const Setting<bool> isMuted{"isMuted", false};
inline const Setting<bool> isEqEnabled{"isEqEnabled", false};
inline const std::array<Setting<double>, 10> eqGains{{
    {"EQ.gain-0", 0.0},
    {"EQ.gain-1", 0.0},
    {"EQ.gain-2", 0.0},
    {"EQ.gain-3", 0.0},
    {"EQ.gain-4", 0.0},
    {"EQ.gain-5", 0.0},
    {"EQ.gain-6", 0.0},
    {"EQ.gain-7", 0.0},
    {"EQ.gain-8", 0.0},
    {"EQ.gain-9", 0.0},
}};

// Layout of the wide home screen.
inline const Setting<double> sidebarWidthPercentage{"sidebarWidthPercentage", 0.2};
inline const Setting<double> rightPanelWidthPercentage{"rightPanelWidthPercentage", 0.3};
inline const Setting<bool> isRightPanelOpen{"isRightPanelOpen", true};
// Never written by the player; when missing the panel toggle decides.
inline const Setting<bool> isWideQueueOpen{"isWideQueueOpen", true};

// Appearance.
inline const Setting<Json> colors{"colors", nullptr};
inline const Setting<Json> customPalette{"custom_palette", nullptr};
inline const Setting<std::string> ambientMode{"ambientMode", "off"};
inline const Setting<std::string> bgImagePath{"bgImagePath", ""};
inline const Setting<double, long long> bgAlpha{"bgAlpha", 204};
inline const Setting<double> thumbnailRadius{"thumbnailRadius", 4};
inline const Setting<double> coverRadius{"coverRadius", 10};
inline const Setting<double> contentPaddingBaseHor{"contentPaddingBaseHor", 0};
inline const Setting<std::string> fontPath{"fontPath", ""};
inline const Setting<std::string> language{"language", ""};

// Most recent first.
inline const Setting<StringList> searchSuggestions{"searchSuggestions", {}};
inline const Setting<StringList> recentPlaylistsNames{"recentPlaylistsNames", {}};

// Plugins.
inline const Setting<bool> isPluginsDisclaimerRead{"isPluginsDisclaimerRead_v2", false};
inline const Setting<bool> isAutoLoadPluginHomePage{"isAutoLoadPluginHomePage", false};
inline const Setting<bool> isAutoCheckPluginUpdates{"isAutoCheckPluginUpdates", false};
inline const Setting<bool> isWatchPluginDirs{"isWatchPluginDirs", false};
inline const Setting<StringList> pluginsServerUrlList{"pluginsServerUrlList", {}};
inline const Setting<long long> pluginsServerUrlIdx{"pluginsServerUrlIdx", 0};

// Read once per start.
inline const Setting<bool> isCheckCertificate{"isCheckCertificate", false};
inline const Setting<bool> isLogToFile{"logging.isLogToFile", false};
inline const Setting<bool> isLogDebug{"logging.isLogDebug", false};
inline const Setting<bool> isLogTrace{"logging.isLogTrace", false};
inline const Setting<bool> isLogView{"logging.isLogView", false};
inline const Setting<bool> isLogBuild{"logging.isLogBuild", false};

// Every key above, in the order of this file.
std::vector<std::string_view> allKeys();

}  // namespace settings

}  // namespace tw
