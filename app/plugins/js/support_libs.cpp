#include "plugins/js/support_libs.h"

#include <mutex>

#include "core/assets.h"
#include "core/log/logger.h"

namespace tw::js {

const std::vector<std::string>& supportLibNames() {
  static const std::vector<std::string> names = {
      "Marrowdeck.js", "Streams.js", "AbortController.js", "TextEncoderDecoder.js",
      "URL.js",        "Request.js", "Headers.js",         "FormData.js"};
  return names;
}

const std::vector<JsLib>& loadSupportLibs() {
  static std::vector<JsLib> libs;
  static std::once_flag once;
  std::call_once(once, [] {
    for (const auto& name : supportLibNames()) {
      try {
        libs.emplace_back(name, loadAssetText("tunewright_js_libs/" + name));
      } catch (const std::exception& e) {
        Logger("JsLibs: ").error("Cannot read the library " + name + ": " + e.what());
      }
    }
  });
  return libs;
}

}  // namespace tw::js
