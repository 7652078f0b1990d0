#pragma once
// Parses JSON into an insertion-ordered document in linear time. The stock
// ordered parser looks up every key it inserts, which is quadratic for the
// large objects of the track-information cache (10,000 entries in one folder).
// Duplicate keys are kept as they come (our files never hold any).

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tw {

// Nothing when the text is not valid JSON.
std::optional<nlohmann::ordered_json> parseOrderedJsonFast(std::string_view text);

}  // namespace tw
