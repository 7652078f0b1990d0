#pragma once
// The JavaScript support libraries shipped as assets, in the order a worker
// evaluates them.

#include <vector>

#include "plugins/js/vesk_js_proxy.h"

namespace tw::js {

// "Builtins.js", "Marrowdeck.js", "Streams.js", "AbortController.js",
// "TextEncoderDecoder.js", "URL.js", "Request.js", "Headers.js", "FormData.js"
const std::vector<std::string>& supportLibNames();

// What a library defines ("URL", "Array.prototype.findLast") when the worker
// defines it on first use instead of evaluating the library at start; empty
// for libraries evaluated at start. The newer built-in members, URL, the
// streams, the text codecs and the form data types (which pull in the
// streams) are large, and most plugins use them late or never.
const std::vector<std::string>& deferredNamesOf(const std::string& libName);

// Each library's asset "tunewright_js_libs/" + name, read once per process.
// A library that cannot be read is logged and left out.
const std::vector<JsLib>& loadSupportLibs();

}  // namespace tw::js
