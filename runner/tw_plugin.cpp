// tw-plugin PLUGIN_DIR [SNIPPET] [--time-limit-ms N] [--no-certificate-check]
// tw-plugin --install ARCHIVE.zip
// Runs a plugin without the player: starts one worker with the support
// libraries, loads PLUGIN_DIR/script.js and runs SNIPPET (the body of an async
// function: use `return` for a result; "-" reads it from standard input).
// The plugin's log goes to standard output; the snippet's result is printed
// last as "result: " + JSON. Exit status 0 on success, 1 when loading or the
// snippet failed, 2 on wrong usage.
// With --install, the plugins of a zip archive are installed into the
// player's application folder (loaded at the player's next start).

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/net/http_overrides.h"
#include "plugins/js/headless_plugin.h"
#include "plugins/manager/plugin_archive.h"
#include "plugins/manager/plugin_dirs.h"

namespace {

int usage() {
  std::cerr
      << "usage: tw-plugin PLUGIN_DIR [SNIPPET|-] [--time-limit-ms N] [--no-certificate-check]\n"
         "       tw-plugin --install ARCHIVE.zip\n";
  return 2;
}

int install(const std::string& archive) {
  const std::string plugins = tw::Config::findAppDir() + "/plugins";
  if (!tw::ensurePluginDirectoriesCreated(plugins)) return 1;
  try {
    for (const auto& id : tw::installPluginArchive(archive, plugins + "/installed"))
      std::cout << "installed: " << id << " in " << plugins << "/installed/" << id << std::endl;
    return 0;
  } catch (const std::exception& e) {
    std::cout << "error: " << e.what() << std::endl;
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tw;
  if (argc >= 2 && std::strcmp(argv[1], "--install") == 0)
    return argc == 3 ? install(argv[2]) : usage();
  std::string dir, snippet;
  bool haveSnippet = false;
  js::WorkerOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--time-limit-ms" && i + 1 < argc) {
      options.callTimeLimit = std::chrono::milliseconds(std::stoll(argv[++i]));
    } else if (arg == "--no-certificate-check") {
      HttpOverrides::acceptAnyCertificate = true;
    } else if (dir.empty()) {
      dir = arg;
    } else if (!haveSnippet) {
      snippet = arg == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : arg;
      haveSnippet = true;
    } else {
      return usage();
    }
  }
  if (dir.empty()) return usage();

  try {
    js::HeadlessPlugin plugin(dir, options);
    const auto forever = std::chrono::hours(24);
    auto start = plugin.startAsync();
    if (!runUntilDone(start, forever)) {
      std::cout << "result: error: the plugin's script failed to load" << std::endl;
      return 1;
    }
    if (!haveSnippet) {
      std::cout << "result: loaded" << std::endl;
      return 0;
    }
    auto run = plugin.runAsync(snippet);
    nlohmann::json result = runUntilDone(run, forever);
    std::cout << "result: " << result.dump() << std::endl;
    return 0;
  } catch (const std::exception& e) {
    std::cout << "result: error: " << e.what() << std::endl;
    return 1;
  }
}
