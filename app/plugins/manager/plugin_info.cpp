/*
 * Reads and checks a plugin's info.json into a PluginInfo and turns it back into JSON.
 * readPluginInfo loads the file, and parseManifest validates each key with the small required and
 * optional helpers. id and path are taken from the folder, not the manifest. The enum names come
 * from two fixed tables that toString and the to* lookups use in both directions. Versions compare
 * numerically as three dot-separated parts, which PluginManager's update check relies on.
 */
#include "plugins/manager/plugin_info.h"

#include <charconv>
#include <filesystem>
#include <stdexcept>

#include "core/files/file_io.h"
#include "core/files/json_fast_parse.h"
#include "core/log/logger.h"

namespace tw {

namespace {

using Json = nlohmann::ordered_json;

Logger& logger() {
  static Logger instance{"🧩 PluginManager: "};
  return instance;
}

// Both tables are indexed by the enums' values, so their order must match the enum declarations.
constexpr std::string_view kPermissionNames[] = {"net", "read", "write"};
constexpr std::string_view kStatusNames[] = {"loading", "loaded", "errored"};

const Json& required(const Json& manifest, const char* key) {
  auto it = manifest.find(key);
  if (it == manifest.end())
    throw std::runtime_error(std::string("The key \"") + key + "\" is missing");
  return *it;
}

std::string requiredText(const Json& manifest, const char* key) {
  const Json& value = required(manifest, key);
  if (!value.is_string())
    throw std::runtime_error(std::string("The key \"") + key + "\" must be a text");
  return value.get<std::string>();
}

// A key set to null reads as absent, the same as a missing key.
std::optional<std::string> optionalText(const Json& manifest, const char* key) {
  auto it = manifest.find(key);
  if (it == manifest.end() || it->is_null()) return std::nullopt;
  if (!it->is_string())
    throw std::runtime_error(std::string("The key \"") + key + "\" must be a text");
  return it->get<std::string>();
}

std::vector<std::string> textList(const Json& value, const char* key) {
  if (!value.is_array())
    throw std::runtime_error(std::string("The key \"") + key + "\" must be a list of texts");
  std::vector<std::string> list;
  for (const auto& element : value) {
    if (!element.is_string())
      throw std::runtime_error(std::string("The key \"") + key + "\" must be a list of texts");
    list.push_back(element.get<std::string>());
  }
  return list;
}

Json langsOf(const Json& value) {
  if (!value.is_object()) throw std::runtime_error("The key \"langs\" must be a map");
  // Only the three text keys are checked. Other keys and language codes pass, and the map is
  // returned unchanged.
  for (const auto& [code, texts] : value.items()) {
    if (!texts.is_object())
      throw std::runtime_error("The \"langs\" entry \"" + code + "\" must be a map");
    for (const char* key : {"title", "longtitle", "descr"})
      if (texts.contains(key) && !texts[key].is_null() && !texts[key].is_string())
        throw std::runtime_error("The \"langs\" entry \"" + code + "\" has a \"" + key +
                                 "\" that is not a text");
  }
  return value;
}

std::vector<long long> versionParts(std::string_view version) {
  std::vector<long long> parts;
  size_t start = 0;
  while (parts.size() < 3) {
    size_t end = version.find('.', start);
    std::string_view part =
        version.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    long long number = 0;
    auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), number);
    // ptr must reach the part's end, so "2a" fails even though from_chars read the "2".
    if (part.empty() || ec != std::errc() || ptr != part.data() + part.size())
      throw std::invalid_argument("Wrong version \"" + std::string(version) + "\"");
    parts.push_back(number);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (parts.size() < 3)
    throw std::invalid_argument("Wrong version \"" + std::string(version) + "\"");
  return parts;
}

}  // namespace

std::string_view toString(PluginPermissions value) {
  return kPermissionNames[static_cast<int>(value)];
}

std::string_view toString(PluginInfoStatus value) {
  return kStatusNames[static_cast<int>(value)];
}

PluginPermissions toPluginPermission(std::string_view name) {
  // This is a linear search over the three names; the index found is the enum value.
  for (int i = 0; i < 3; ++i)
    if (kPermissionNames[i] == name) return static_cast<PluginPermissions>(i);
  throw std::invalid_argument("Wrong name \"" + std::string(name) + "\"");
}

PluginInfoStatus toPluginInfoStatus(std::string_view name) {
  for (int i = 0; i < 3; ++i)
    if (kStatusNames[i] == name) return static_cast<PluginInfoStatus>(i);
  throw std::invalid_argument("Wrong name \"" + std::string(name) + "\"");
}

bool PluginInfo::hasSettings() const {
  for (const auto& option : options)
    if (option == "settings") return true;
  return false;
}

std::vector<std::string> PluginInfo::permissionNames() const {
  std::vector<std::string> names;
  for (auto permission : permissions) names.emplace_back(toString(permission));
  return names;
}

std::string PluginInfo::titleIn(std::string_view langCode) const {
  // Falls back to the manifest's title when there are no langs, no entry for the code, or a title
  // that is not a text (null included).
  if (langs) {
    auto entry = langs->find(std::string(langCode));
    if (entry != langs->end() && entry->is_object()) {
      auto title = entry->find("title");
      if (title != entry->end() && title->is_string()) return title->get<std::string>();
    }
  }
  return title;
}

// Comparison is numeric. For "1.2.10" vs "1.10.0", 2 < 10 gives -1, so "1.10.0" is newer than
// "1.9.0" even though it sorts lower as text.
int compareVersions(std::string_view a, std::string_view b) {
  auto x = versionParts(a);
  auto y = versionParts(b);
  for (int i = 0; i < 3; ++i)
    if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
  return 0;
}

int PluginInfo::versionsCompareTo(std::string_view other) const {
  return compareVersions(version, other);
}

// longtitle, descr, langs, path and minimumAppVersion are left out. newVersion and error appear
// only when set.
Json PluginInfo::toJson() const {
  Json json = {{"id", id},
               {"type", type},
               {"title", title},
               {"version", version},
               {"permissions", permissionNames()},
               {"options", options},
               {"status", std::string(toString(status))}};
  if (newVersion) json["newVersion"] = *newVersion;
  if (!errorText.empty()) json["error"] = errorText;
  return json;
}

PluginInfo parseManifest(const Json& manifest, const std::string& dir) {
  if (!manifest.is_object()) throw std::runtime_error("The manifest must be a JSON object");
  PluginInfo info;
  info.type = requiredText(manifest, "type");
  info.title = requiredText(manifest, "title");
  info.longtitle = optionalText(manifest, "longtitle");
  info.descr = optionalText(manifest, "descr");
  info.version = requiredText(manifest, "version");
  info.minimumAppVersion = requiredText(manifest, "minimum_app_version");
  // Permissions go into a set, so a name given twice counts once. An unknown name throws
  // invalid_argument from toPluginPermission.
  for (const auto& name : textList(required(manifest, "permissions"), "permissions"))
    info.permissions.insert(toPluginPermission(name));
  if (auto options = manifest.find("options"); options != manifest.end() && !options->is_null())
    info.options = textList(*options, "options");
  if (auto langs = manifest.find("langs"); langs != manifest.end() && !langs->is_null())
    info.langs = langsOf(*langs);
  // For example, dir ".../installed/foo" gives id "foo".
  std::filesystem::path path(dir);
  info.path = path.string();
  info.id = path.filename().string();
  // Every parsed plugin starts as loading; PluginManager later sets loaded or errored.
  info.status = PluginInfoStatus::loading;
  return info;
}

std::optional<PluginInfo> readPluginInfo(const std::string& dir) {
  const std::string file = dir + "/info.json";
  std::error_code ec;
  // A missing file returns nothing without logging. Any failure after this point is logged.
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  try {
    ReadResult read = readWholeFile(file);
    if (!read.ok()) throw std::runtime_error(read.error);
    return parseManifest(parseJsonBounded(*read.text), dir);
  } catch (const std::exception& e) {
    logger().error("Error while getting " + file + ": " + e.what());
    return std::nullopt;
  }
}

}  // namespace tw
