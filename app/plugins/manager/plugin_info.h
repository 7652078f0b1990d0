#pragma once
// What the player knows of one installed plugin: its manifest ("info.json"),
// where it lives and how loading it went.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tw {

enum class PluginPermissions { net, read, write };
enum class PluginInfoStatus { loading, loaded, errored };

std::string_view toString(PluginPermissions value);
std::string_view toString(PluginInfoStatus value);
// Throw std::invalid_argument: Wrong name "x".
PluginPermissions toPluginPermission(std::string_view name);
PluginInfoStatus toPluginInfoStatus(std::string_view name);

struct PluginInfo {
  static constexpr std::string_view kSourceType = "js:source";
  static constexpr std::string_view kLyricsType = "js:lyrics";

  std::string type;
  std::vector<std::string> options;
  std::string title;
  std::optional<std::string> longtitle;
  std::optional<std::string> descr;
  std::string version;
  std::string minimumAppVersion;
  // Per language code ("en", "ru"): optional "title", "longtitle", "descr".
  std::optional<nlohmann::ordered_json> langs;
  std::set<PluginPermissions> permissions;
  // The plugin's directory; its name is the id.
  std::string path;
  std::string id;
  // The plugin server's newer version, when known.
  std::optional<std::string> newVersion;
  PluginInfoStatus status = PluginInfoStatus::loading;
  // Why the plugin errored ("" otherwise).
  std::string errorText;

  bool isSource() const { return type == kSourceType; }
  bool isLyrics() const { return type == kLyricsType; }
  bool hasSettings() const;
  // The permission names, in the enumeration's order.
  std::vector<std::string> permissionNames() const;
  // The title in the language `langCode` when the manifest has one there.
  std::string titleIn(std::string_view langCode) const;

  // Compares "major.minor.patch" numerically. Throws std::invalid_argument
  // when either text has fewer than three parts or a part is not a number.
  int versionsCompareTo(std::string_view other) const;

  // {"id", "type", "title", "version", "status", ...} for logs and screens.
  nlohmann::ordered_json toJson() const;
};

// Numeric comparison of two "major.minor.patch" texts (negative, 0, positive).
int compareVersions(std::string_view a, std::string_view b);

// The manifest of a plugin directory validated: every required key present
// with its type, every permission known. Throws std::runtime_error naming what
// is wrong.
PluginInfo parseManifest(const nlohmann::ordered_json& manifest, const std::string& dir);

// Reads `dir`/info.json. Nothing when the file does not exist, or when it is
// not a valid manifest: then "Error while getting <dir>/info.json: <error>"
// is logged.
std::optional<PluginInfo> readPluginInfo(const std::string& dir);

}  // namespace tw
