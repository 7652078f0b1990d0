/*
 * Lists the JavaScript support libraries and loads their asset texts once per process.
 * supportLibNames fixes the evaluation order, deferredNamesOf tells which of them the worker
 * defines lazily and by which globals, and loadSupportLibs reads each asset under a
 * std::call_once, keeping only those that could be read.
 */
#include "plugins/js/support_libs.h"

#include <map>
#include <mutex>

#include "core/assets.h"
#include "core/log/logger.h"

namespace tw::js {

const std::vector<std::string>& supportLibNames() {
  static const std::vector<std::string> names = {
      "Builtins.js", "Marrowdeck.js", "Streams.js", "AbortController.js", "TextEncoderDecoder.js",
      "URL.js",      "Request.js",    "Headers.js", "FormData.js"};
  return names;
}

const std::vector<std::string>& deferredNamesOf(const std::string& libName) {
  // Only the libraries listed here are deferred; every other name, including one that is not a
  // support library, gets the empty list and is evaluated at start.
  static const std::map<std::string, std::vector<std::string>> lazy = {
      {"Builtins.js",
       {"Array.prototype.findLast", "Array.prototype.findLastIndex", "Array.prototype.toReversed",
        "Array.prototype.toSorted", "Array.prototype.toSpliced", "Array.prototype.with",
        "Object.groupBy", "Map.groupBy", "Promise.withResolvers", "String.prototype.isWellFormed",
        "String.prototype.toWellFormed"}},
      {"Streams.js",
       {"ReadableStream", "ReadableStreamDefaultController", "ReadableByteStreamController",
        "ReadableStreamBYOBRequest", "ReadableStreamDefaultReader", "ReadableStreamBYOBReader",
        "WritableStream", "WritableStreamDefaultController", "WritableStreamDefaultWriter",
        "ByteLengthQueuingStrategy", "CountQueuingStrategy", "TransformStream",
        "TransformStreamDefaultController"}},
      {"TextEncoderDecoder.js",
       {"TextEncoder", "TextDecoder", "TextEncoderStream", "TextDecoderStream"}},
      {"URL.js", {"URL", "URLSearchParams"}},
      {"FormData.js", {"FormData", "File", "Blob", "__twFormDataToBlob"}},
  };
  // A static empty vector, so the returned reference stays valid for the caller.
  static const std::vector<std::string> none;
  auto it = lazy.find(libName);
  return it == lazy.end() ? none : it->second;
}

const std::vector<JsLib>& loadSupportLibs() {
  static std::vector<JsLib> libs;
  static std::once_flag once;
  // call_once makes concurrent first callers wait for a single read, and every caller receives the
  // same vector.
  std::call_once(once, [] {
    for (const auto& name : supportLibNames()) {
      try {
        libs.emplace_back(name, loadAssetText("tunewright_js_libs/" + name));
      } catch (const std::exception& e) {
        // A library that cannot be read is logged and skipped, so the list may hold fewer entries
        // than supportLibNames, in the same order.
        Logger("JsLibs: ").error("Cannot read the library " + name + ": " + e.what());
      }
    }
  });
  return libs;
}

}  // namespace tw::js
