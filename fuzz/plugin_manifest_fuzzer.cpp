// A plugin folder's info.json, as the plugin manager finds it when it lists
// the installed plugins (written by the plugin's author, or unpacked from an
// archive): a manifest is either refused with the logged reason or read into
// every field the Plugins page and the update check use.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/files/json_fast_parse.h"
#include "plugins/manager/plugin_info.h"
#include "support/fuzz_support.h"

using namespace tw;
namespace fs = std::filesystem;

namespace {

const std::string& pluginDir() {
  static const std::string dir = fuzz::scratchDir() + "/plugins/demo";
  return dir;
}

// The comparison the update check makes; versions it cannot read are refused
// with std::invalid_argument, never anything else.
std::optional<int> compare(std::string_view a, std::string_view b) {
  try {
    return compareVersions(a, b);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

void checkVersions(std::string_view a, std::string_view b) {
  const auto ab = compare(a, b);
  const auto ba = compare(b, a);
  fuzz::check(ab.has_value() == ba.has_value(), "a version read in one order only");
  if (!ab) return;
  fuzz::check((*ab < 0) == (*ba > 0) && (*ab == 0) == (*ba == 0),
              "the version comparison is not symmetric");
  fuzz::check(compare(a, a) == 0, "a version differs from itself");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLogs();
  fs::create_directories(pluginDir());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzz::putFile(pluginDir() + "/info.json", text);

  // What the manifest is, read apart from the manager.
  bool valid = false;
  try {
    (void)parseManifest(parseJsonBounded(text), pluginDir());
    valid = true;
  } catch (const std::exception&) {
  }

  const auto info = readPluginInfo(pluginDir());
  fuzz::check(info.has_value() == valid, "a manifest read otherwise than it parses");
  if (!info) return 0;

  fuzz::check(info->id == "demo" && info->path == pluginDir(), "the id is not the folder's name");
  fuzz::check(info->status == PluginInfoStatus::loading, "a new manifest that is not loading");
  for (const auto& name : info->permissionNames())
    fuzz::check(toPluginPermission(name) == toPluginPermission(toString(toPluginPermission(name))),
                "a permission that does not read back");
  (void)info->hasSettings();
  (void)info->isSource();
  (void)info->isLyrics();

  // The Plugins page shows the title in the chosen language, or the default.
  (void)info->titleIn("en");
  if (info->langs)
    for (const auto& [code, texts] : info->langs->items()) {
      const std::string title = info->titleIn(code);
      if (texts.contains("title") && texts["title"].is_string())
        fuzz::check(title == texts["title"].get<std::string>(), "a translated title not shown");
      else
        fuzz::check(title == info->title, "a language without a title hides the default");
    }

  // The listing logs the manifest and the update check compares versions.
  const auto json = info->toJson();
  (void)json.dump();
  fuzz::check(json.at("id").get<std::string>() == info->id &&
                  json.at("version").get<std::string>() == info->version,
              "the manifest logs other values");
  checkVersions(info->version, info->minimumAppVersion);
  checkVersions(info->version, "1.0.0");
  return 0;
}
