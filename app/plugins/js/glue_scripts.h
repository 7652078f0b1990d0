#pragma once
// The JavaScript the host itself evaluates in a worker. Host texts placed in
// it are escaped (sanitize for '...' literals, sanitizeWithTicks for `...`).

#include <string>

namespace tw::js::glue {

// The source names under which host snippets are evaluated.
inline constexpr const char* kEvalAsyncSource = "<MpJsRuntime eval async>";
inline constexpr const char* kMapErrorSource = "<_executeAsyncLibAsync map error eval>";
inline constexpr const char* kTimerGlueSource = "<MpJsRuntime timers>";
inline constexpr const char* kConsoleSource = "<MpJsRuntime console>";
inline constexpr const char* kDeferredNamesSource = "<MpJsRuntime deferred names>";
// The worker channel that evaluates a deferred support library.
inline constexpr const char* kLoadLibChannel = "MP.loadSupportLib";

// The global `console` (log, info, debug, warn, error) writing to standard output.
std::string console();

// Defines each name of `libraries` (a JSON object: library name -> names such
// as "URL" or "Array.prototype.findLast") as a getter that, on first use,
// evaluates its library through kLoadLibChannel and then stands aside. A
// value the script assigns first is kept, also when another name of the same
// library loads it.
std::string deferredNames(const std::string& librariesJson);

// Replaces setTimeout, defines clearTimeout (and setInterval/clearInterval on top of them).
std::string timers();

// `code` as the body of an asynchronous function invoked at once; a thrown
// error is mapped to the plugin's source first.
std::string asyncFunction(const std::string& code);

// Calls the stored timer callback `index` and removes it from the table.
std::string fireTimer(const std::string& index);
// Removes the timer callback `index` from the table.
std::string deleteTimer(const std::string& index);

// Maps a script's load error to the plugin's source and logs it.
std::string logLoadError(const std::string& errorText);

// Maps an unhandled rejected Error and logs it.
std::string logUnhandledError(const std::string& message, const std::string& stack);

}  // namespace tw::js::glue
