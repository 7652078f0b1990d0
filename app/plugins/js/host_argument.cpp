/*
 * Parses JSON text from a plugin, throwing JsTooDeepError as soon as an object or array opens at
 * depth kMaxJsonDepth or deeper.
 */
#include "plugins/js/host_argument.h"

#include "core/files/json_fast_parse.h"

namespace tw::js {

nlohmann::json parseHostArgument(std::string_view text) {
  using Json = nlohmann::json;
  return Json::parse(text, [](int depth, Json::parse_event_t event, Json&) {
    // Only container openings are checked, because only they add a level; returning true keeps
    // every other value, so the callback rejects a document solely by throwing.
    if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
        depth >= kMaxJsonDepth)
      throw JsonTooDeepError();
    return true;
  });
}

}  // namespace tw::js
