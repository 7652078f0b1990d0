#pragma once
// The JavaScript support libraries shipped as assets, in the order a worker
// evaluates them.

#include <vector>

#include "plugins/js/vesk_js_proxy.h"

namespace tw::js {

// "Marrowdeck.js", "Streams.js", "AbortController.js", "TextEncoderDecoder.js",
// "URL.js", "Request.js", "Headers.js", "FormData.js"
const std::vector<std::string>& supportLibNames();

// Each library's asset "tunewright_js_libs/" + name, read once per process.
// A library that cannot be read is logged and left out.
const std::vector<JsLib>& loadSupportLibs();

}  // namespace tw::js
