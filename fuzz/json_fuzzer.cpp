// The two JSON readers of our stores: the fast ordered parser (the track
// information cache) and the bounded stock parser (settings, key mappings).
// They accept the same documents, to the same depth, with the same values,
// and what they accept can be copied and written without exhausting the
// stack.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/files/json_fast_parse.h"
#include "support/fuzz_support.h"

using namespace tw;
using Json = nlohmann::ordered_json;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLogs();
  return 0;
}

namespace {

int depthOf(const Json& j) {
  int deepest = 0;
  if (j.is_structured())
    for (const auto& child : j) deepest = std::max(deepest, depthOf(child));
  return j.is_structured() ? deepest + 1 : 0;
}

bool hasDuplicateKeys(const Json& j) {
  if (j.is_object()) {
    std::unordered_set<std::string_view> seen;
    for (const auto& [key, value] : j.get_ref<const Json::object_t&>())
      if (!seen.insert(key).second) return true;
  }
  if (j.is_structured())
    for (const auto& child : j)
      if (hasDuplicateKeys(child)) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto fast = parseOrderedJsonFast(text);
  std::optional<Json> bounded;
  bool tooDeep = false;
  try {
    bounded = parseJsonBounded(text);
  } catch (const JsonTooDeepError&) {
    tooDeep = true;
  } catch (const Json::exception&) {
  }
  fuzz::check(fast.has_value() == bounded.has_value(), "the two parsers disagree on acceptance");
  if (tooDeep) fuzz::check(!fast, "the fast parser accepts what is too deep");
  if (!fast) return 0;
  fuzz::check(depthOf(*fast) <= kMaxJsonDepth, "a document deeper than the bound");
  if (!hasDuplicateKeys(*fast)) fuzz::check(*fast == *bounded, "the two parsers read other values");
  // What the stores do with a document: copy it, write it, read it back.
  const Json copy = *fast;
  const std::string written = copy.dump(-1, ' ', false, Json::error_handler_t::replace);
  const auto back = parseOrderedJsonFast(written);
  fuzz::check(back.has_value(), "a written document does not parse again");
  fuzz::check(back->dump(-1, ' ', false, Json::error_handler_t::replace) == written,
              "a written document changes when written again");
  return 0;
}
