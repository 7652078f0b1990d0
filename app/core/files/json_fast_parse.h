#pragma once
// Parses JSON into an insertion-ordered document in linear time. The stock
// ordered parser looks up every key it inserts, which is quadratic for the
// large objects of the track-information cache (10,000 entries in one folder).
// Duplicate keys are kept as they come (our files never hold any).

#include <optional>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tw {

// The deepest nesting accepted in any file we read. Our own files nest a few
// levels; the JSON library copies, compares and writes documents
// recursively, so a crafted file thousands of levels deep would overflow the
// stack at its first copy or save.
inline constexpr int kMaxJsonDepth = 256;

// Nothing when the text is not valid JSON or nests deeper than kMaxJsonDepth.
std::optional<nlohmann::ordered_json> parseOrderedJsonFast(std::string_view text);

class JsonTooDeepError : public std::runtime_error {
 public:
  JsonTooDeepError();
};

// nlohmann::ordered_json::parse (which throws its own parse errors) that also
// refuses documents nested deeper than kMaxJsonDepth with JsonTooDeepError.
nlohmann::ordered_json parseJsonBounded(std::string_view text);

}  // namespace tw
