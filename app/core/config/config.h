#pragma once
// The player's settings: the application directory, config.json (one JSON
// object, keys in insertion order, rewritten whole on every change), the music
// and playlists folders, the build stamp, the network interfaces and the
// device name. One global instance, `config`.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/log/logger.h"

namespace tw {

using Json = nlohmann::ordered_json;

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
  Json settingsMap = Json::object();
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

  // The stored value (even null) or `orElse` when the key is missing.
  Json getProperty(std::string_view key, Json orElse = nullptr) const;
  // Typed reads: nullopt when the key is missing or null; a value of another
  // type throws std::runtime_error naming the key.
  std::optional<bool> getBool(std::string_view key) const;
  std::optional<double> getNumber(std::string_view key) const;
  std::optional<long long> getInt(std::string_view key) const;
  std::optional<std::string> getString(std::string_view key) const;
  std::optional<std::vector<std::string>> getStringList(std::string_view key) const;

  // Stores the value and rewrites config.json; false when the file was not written.
  bool saveProperty(const std::string& key, Json value);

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
  void initConfigMap();
  void createDefaultConfigFile();
  void loadMusicSourceDir();
  // Temporaries of the stores' writes cut short by a kill or a crash.
  void removeStaleTemporaries();
  void handleVersionBuild();
  bool saveConfig();
  std::string interfacesText() const;

  Logger logger_{"📑 Config: "};
};

extern Config config;

// Reads the IPv4 interfaces of the machine (loopback and link-local left out).
// Throws std::runtime_error when the list cannot be read.
std::vector<NetworkInterface> readIpv4Interfaces();
// NAME from the OS release description ("Linux" when it cannot be read).
std::string readOsDisplayName();

}  // namespace tw
