#pragma once
// The player's settings: the application directory, config.json (one JSON
// object, keys in insertion order, rewritten whole on every change), the music
// and playlists folders, the build stamp, the network interfaces and the
// device name. One global instance, `config`. Every key of config.json is a
// descriptor in core/config/settings.h; there is no access by key text.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/config/settings.h"
#include "core/log/logger.h"

namespace tw {

struct NetworkInterface {
  std::string name;
  std::vector<std::string> addresses;  // IPv4, dotted
};

// Raised by Config::init when config.json cannot be used at all.
class InvalidConfigError : public std::runtime_error {
 public:
  InvalidConfigError() : std::runtime_error("Invalid config") {}
};

class Config {
 public:
  static constexpr std::string_view kBuild = "1.3.1 2026_09_23\u201320:16 prod";
  static constexpr int kUdpPort = 8085;
  static constexpr std::string_view kAppId = "org.tunewright";

  std::string appDir;
  std::vector<std::string> cliArgs;
  std::optional<std::string> musicDir;
  std::optional<std::string> playlistsDir;
  std::optional<std::string> cliDir;
  std::optional<std::string> cliPlaylistsDir;
  std::vector<NetworkInterface> ipv4Interfaces;
  std::string deviceName;

  // Fills everything in; throws InvalidConfigError when config.json holds an
  // object without "musicSourceDir".
  void init();

  // The stored value, or nullopt when the key is missing or null; a value of
  // another type throws std::runtime_error naming the key.
  template <class Value, class Stored>
  std::optional<Value> get(const Setting<Value, Stored>& setting) const {
    if constexpr (std::is_same_v<Value, bool>)
      return getBool(setting.key);
    else if constexpr (std::is_same_v<Value, double>)
      return getNumber(setting.key);
    else if constexpr (std::is_same_v<Value, long long>)
      return getInt(setting.key);
    else if constexpr (std::is_same_v<Value, std::string>)
      return getString(setting.key);
    else if constexpr (std::is_same_v<Value, StringList>)
      return getStringList(setting.key);
    else {
      static_assert(std::is_same_v<Value, Json>);
      Json v = getProperty(setting.key);
      if (v.is_null()) return std::nullopt;
      return v;
    }
  }
  // The stored value or the setting's fallback; throws like get().
  template <class Value, class Stored>
  Value value(const Setting<Value, Stored>& setting) const {
    return get(setting).value_or(setting.fallback);
  }
  // The stored JSON as it is (null when missing), whatever its type.
  template <class Value, class Stored>
  Json stored(const Setting<Value, Stored>& setting) const {
    return getProperty(setting.key);
  }

  // Store the value and rewrite config.json; false when the file was not written.
  template <class Value, class Stored>
  bool save(const Setting<Value, Stored>& setting, const std::type_identity_t<Stored>& value) {
    return saveProperty(setting.key, Json(value));
  }
  // Stores null: the key stays, meaning "not chosen".
  template <class Value, class Stored>
  bool saveNull(const Setting<Value, Stored>& setting) {
    return saveProperty(setting.key, nullptr);
  }
  // Stores any JSON under the key, as a hand edit of config.json would.
  template <class Value, class Stored>
  bool saveRaw(const Setting<Value, Stored>& setting, Json value) {
    return saveProperty(setting.key, std::move(value));
  }

  // Every stored setting as read from and written to config.json.
  const Json& storedSettings() const { return settingsMap_; }

  bool setDirsFromSourceDir(const std::string& path);
  bool isMusicSourceDirValid() const;
  bool isCliDirValid() const;
  void updateIps();

  std::string configFilepath() const { return appDir + "/config.json"; }
  std::string logFilepath() const { return appDir + "/log.txt"; }
  std::string keyMappingsFilepath() const { return appDir + "/keyMappings.json"; }
  std::string cachedInfoFilepath() const { return appDir + "/cached_file_info.json"; }
  std::string pluginsDir() const { return appDir + "/plugins"; }
  std::string pluginsInstalledDir() const { return pluginsDir() + "/installed"; }
  std::string pluginsArchivesDir() const { return pluginsDir() + "/archives"; }
  // Needs a playlists directory; throws std::logic_error without one.
  std::string ignorePlaylistsIndexFilepath() const;
  std::vector<std::string> pluginsServerUrlList() const;
  std::vector<std::string> allPluginsServerUrlList() const;
  long long pluginsServerUrlIdx() const;
  std::string pluginsServerUrl() const;
  // Every interface address, those in 192.168.x.x first.
  std::vector<std::string> allIps() const;

  std::string toShortString() const;
  std::string toString() const;

  // The per-user application directory: $XDG_DATA_HOME (or ~/.local/share)
  // joined with the application id, or the executable's name when only that
  // directory exists.
  static std::string findAppDir();
  static std::string defaultPluginServerApiUrl();

 private:
  Json getProperty(std::string_view key) const;
  std::optional<bool> getBool(std::string_view key) const;
  std::optional<double> getNumber(std::string_view key) const;
  std::optional<long long> getInt(std::string_view key) const;
  std::optional<std::string> getString(std::string_view key) const;
  std::optional<StringList> getStringList(std::string_view key) const;
  bool saveProperty(std::string_view key, Json value);

  void initConfigMap();
  void createDefaultConfigFile();
  void loadMusicSourceDir();
  // Temporaries of the stores' writes cut short by a kill or a crash.
  void removeStaleTemporaries();
  void handleVersionBuild();
  bool saveConfig();
  std::string interfacesText() const;

  Json settingsMap_ = Json::object();
  Logger logger_{"📑 Config: "};
};

extern Config config;

// Reads the IPv4 interfaces of the machine (loopback and link-local left out).
// Throws std::runtime_error when the list cannot be read.
std::vector<NetworkInterface> readIpv4Interfaces();
// NAME from the OS release description ("Linux" when it cannot be read).
std::string readOsDisplayName();

}  // namespace tw
