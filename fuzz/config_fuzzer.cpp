// config.json as start-up finds it: the settings are read (or, when
// unusable, kept as config.json.broken and replaced by the defaults), every
// setting the player reads is read with its typed accessor, and the file
// written afterwards is one the next start reads the same way.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/config/config.h"
#include "core/files/json_fast_parse.h"
#include "support/fuzz_support.h"

using namespace tw;
namespace fs = std::filesystem;

namespace {

const std::string& appDir() {
  static const std::string dir = [] {
    ::setenv("XDG_DATA_HOME", fuzz::scratchDir().c_str(), 1);
    return Config::findAppDir();
  }();
  return dir;
}

template <class Read>
void readSetting(Read&& read) {
  try {
    read();
  } catch (const std::runtime_error&) {
    // A setting of the wrong type is reported to its reader, which falls
    // back to its default.
  }
}

void readEverySetting(const Config& c) {
  namespace s = settings;
  for (const auto* flag : {&s::isAutoCheckPluginUpdates, &s::isEqEnabled, &s::isMuted,
                           &s::isRightPanelOpen, &s::isWatchPluginDirs, &s::isWideQueueOpen})
    readSetting([&] { c.get(*flag); });
  for (const auto* number : {&s::volume, &s::coverRadius, &s::thumbnailRadius,
                             &s::rightPanelWidthPercentage, &s::sidebarWidthPercentage})
    readSetting([&] { c.get(*number); });
  readSetting([&] { c.get(s::bgAlpha); });
  for (const auto* text : {&s::ambientMode, &s::bgImagePath, &s::fontPath, &s::musicSourceDir})
    readSetting([&] { c.get(*text); });
  readSetting([&] { c.get(s::pluginsServerUrlIdx); });
  readSetting([&] { c.get(s::pluginsServerUrlList); });
  for (const auto* json : {&s::colors, &s::customPalette}) (void)c.stored(*json);
  (void)c.stored(s::language);
  readSetting([&] { (void)c.pluginsServerUrl(); });
  (void)c.toString();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLogs();
  fs::create_directories(appDir());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string file = appDir() + "/config.json";
  std::error_code ec;
  // Start-up makes the chosen music folder and clears our temporaries in it:
  // only folders of the harness's own are used.
  try {
    const auto settings = parseJsonBounded(text);
    const auto dir = settings.find("musicSourceDir");
    if (settings.is_object() && dir != settings.end() && dir->is_string() &&
        !dir->get<std::string>().starts_with(fuzz::scratchDir() + "/"))
      return 0;
  } catch (const std::exception&) {
  }
  fs::remove(file + ".broken", ec);
  fuzz::putFile(file, text);

  Config c;
  try {
    c.init();
  } catch (const InvalidConfigError&) {
    // An object without "musicSourceDir": start-up says so and stops.
    return 0;
  }
  fuzz::check(c.storedSettings().is_object(), "settings that are not an object");
  if (fs::exists(file + ".broken")) {
    fuzz::check(c.storedSettings().contains("musicSourceDir"), "defaults without the music folder");
  }
  readEverySetting(c);

  // What was written is read back unchanged at the next start.
  const auto written = fuzz::readFile(file);
  const auto parsed = parseOrderedJsonFast(written);
  fuzz::check(parsed && *parsed == c.storedSettings(), "the written settings read back otherwise");
  return 0;
}
