#pragma once
// The JSON text a plugin hands the player (a host call's argument, a
// snippet's result), parsed.

#include <string_view>

#include <nlohmann/json.hpp>

namespace tw::js {

// Throws nlohmann's parse errors, and JsonTooDeepError for a document nested
// deeper than kMaxJsonDepth: the handlers copy arguments recursively, so a
// plugin's deeply nested object must not reach them.
nlohmann::json parseHostArgument(std::string_view text);

}  // namespace tw::js
