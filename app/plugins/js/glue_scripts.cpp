/*
 * Builds the JavaScript sources the host evaluates in a plugin worker. Some are setup scripts that
 * install console, timers and lazily loaded library names. Others are per-call snippets that run
 * code, fire or drop timers, and log mapped errors. Host text is spliced in only after escaping:
 * sanitize for single-quoted literals, sanitizeWithTicks for template literals. fireTimer and
 * deleteTimer address the table that timers() defines under kTimerTable, so timers() must be
 * evaluated first.
 */
#include "plugins/js/glue_scripts.h"

#include "core/utils/js_escape.h"

namespace tw::js::glue {

namespace {
// The table of pending timer callbacks (the name is the host's choice).
constexpr const char* kTimerTable = "globalThis.__twTimeouts";
}  // namespace

// Each argument becomes text separately, and the pieces are joined by spaces. Strings pass as is,
// Errors add their stack, other values go through JSON, and values JSON cannot show (undefined,
// functions, cyclic objects) fall back to String. So console.log('n', {a:1}, undefined) prints 'n
// {"a":1} undefined'.
std::string console() {
  return R"JS((() => {
  const text = (value) => {
    if (typeof value === 'string') return value;
    if (value instanceof Error) return value.stack ? `${value}\n${value.stack}` : String(value);
    try {
      const json = JSON.stringify(value);
      return json === undefined ? String(value) : json;
    } catch (e) {
      return String(value);
    }
  };
  const write = (...args) => __veskjs_print(args.map(text).join(' '));
  globalThis.console = { log: write, info: write, debug: write, warn: write, error: write };
})();
)JS";
}

// Each name is placed by walking its dotted path from globalThis, so "Array.prototype.findLast"
// resolves to Array.prototype with key findLast; only names directly on globalThis are enumerable.
// On first read, load deletes every name of that library but keeps any descriptor whose getter is
// no longer the installed one, meaning a value the script assigned. It then sends the library name
// over kLoadLibChannel and restores the kept descriptors even if loading throws.
std::string deferredNames(const std::string& librariesJson) {
  return R"JS(((libraries) => {
  const g = globalThis;
  // "Array.prototype.findLast" -> [Array.prototype, "findLast"]
  const place = (path) => {
    const parts = path.split('.');
    const key = parts.pop();
    return [parts.reduce((owner, part) => owner[part], g), key];
  };
  const getters = new Map();
  const load = (library) => {
    const kept = [];
    for (const path of libraries[library]) {
      const [owner, key] = place(path);
      const d = Object.getOwnPropertyDescriptor(owner, key);
      if (d && d.get !== getters.get(path)) kept.push([owner, key, d]);
      delete owner[key];
    }
    try {
      __veskjs_sendMessage(')JS" +
         std::string(kLoadLibChannel) + R"JS(', JSON.stringify(library));
    } finally {
      for (const [owner, key, d] of kept) Object.defineProperty(owner, key, d);
    }
  };
  for (const [library, paths] of Object.entries(libraries)) {
    for (const path of paths) {
      const [owner, key] = place(path);
      const enumerable = owner === g;
      const get = () => {
        load(library);
        return owner[key];
      };
      getters.set(path, get);
      // Assigning through an instance gives the instance its own value.
      const set = function (value) {
        Object.defineProperty(this, key, { value, writable: true, enumerable, configurable: true });
      };
      Object.defineProperty(owner, key, { get, set, enumerable, configurable: true });
    }
  }
})()JS" + librariesJson +
         ");\n";
}

// Timeout indices are strings counting up from "0". setInterval re-arms its next timeout before
// calling fn, so a throwing callback does not stop the interval, and a tick whose id clearInterval
// removed ends the chain.
std::string timers() {
  return R"JS((() => {
  const table = {};
  let counter = -1;
  Object.defineProperty(globalThis, '__twTimeouts', { value: table });
  globalThis.setTimeout = function (fn, timeout) {
    try {
      counter++;
      const index = String(counter);
      table[index] = fn;
      __veskjs_sendMessage('mySetTimeout',
        JSON.stringify({ timeoutIndex: index, timeout: timeout === undefined ? null : timeout }));
      return index;
    } catch (e) {
      marrowdeck.runtime.logger.error('ERROR', e && e.message);
    }
  };
  globalThis.clearTimeout = function (index) {
    if (index === undefined || index === null) return;
    __veskjs_sendMessage('clearTimeout', JSON.stringify({ timeoutIndex: String(index) }));
  };
  const intervals = {};
  let intervalCounter = 0;
  globalThis.setInterval = function (fn, timeout, ...args) {
    const id = 'interval' + intervalCounter++;
    const tick = () => {
      if (!(id in intervals)) return;
      intervals[id] = setTimeout(tick, timeout);
      fn(...args);
    };
    intervals[id] = setTimeout(tick, timeout);
    return id;
  };
  globalThis.clearInterval = function (id) {
    if (!(id in intervals)) return;
    clearTimeout(intervals[id]);
    delete intervals[id];
  };
})();
)JS";
}

// Before marrowdeck exists the error is rethrown unmapped; otherwise the code's own text is passed
// along for mapping.
std::string asyncFunction(const std::string& code) {
  return "(async () => {\ntry {\n" + code +
         "\n} catch (__twError) {\n"
         "  if (typeof marrowdeck === 'undefined') throw __twError;\n"
         "  throw await marrowdeck.runtime.addMappingsToErrorAsync(__twError, `" +
         sanitizeWithTicks(code) + "`);\n}\n})()";
}

// The entry is deleted before the callback is awaited, so each stored callback runs at most once;
// an unknown index leaves callback undefined and the returned promise rejects.
std::string fireTimer(const std::string& index) {
  std::string key = std::string(kTimerTable) + "['" + sanitize(index) + "']";
  return "(async () => {\n  const callback = " + key + ";\n  delete " + key +
         ";\n  return await callback();\n})()";
}

std::string deleteTimer(const std::string& index) {
  return std::string("delete ") + kTimerTable + "['" + sanitize(index) + "'];";
}

// If mapping fails, a warning is logged and the unmapped text is still logged as an error.
std::string logLoadError(const std::string& errorText) {
  std::string text = "`" + sanitizeWithTicks(errorText) + "`";
  return "(async () => {\n  const errorText = " + text +
         ";\n  try {\n"
         "    const mapped = await marrowdeck.runtime._mapper.mapStacktraceAsync(errorText);\n"
         "    marrowdeck.logger.error('Error in plugin lib code (_executeAsyncLibAsync):', "
         "mapped);\n"
         "  } catch (e) {\n"
         "    marrowdeck.logger.warn('Mapping Error (_executeAsyncLibAsync)', e && e.message, e && "
         "e.stack);\n"
         "    marrowdeck.logger.error('Error in plugin code:', errorText);\n"
         "  }\n})()";
}

std::string logUnhandledError(const std::string& message, const std::string& stack) {
  return "(async () => {\n  const error = new Error(`" + sanitizeWithTicks(message) +
         "`);\n  error.stack = `" + sanitizeWithTicks(stack) +
         "`;\n  const mapped = await marrowdeck.runtime.addMappingsToErrorAsync(error, "
         "'<unknown>');\n"
         "  marrowdeck.runtime.logger.error(mapped.message + '\\n' + mapped.stack);\n})()";
}

}  // namespace tw::js::glue
