/*
 * Reads a plugin's JSON list of controls into kinds, list positions and ids. A control without an
 * id, or an entry that is not an object, is recorded as a problem and left out. A missing or
 * unknown type fails the whole list. Also builds the script that calls a control's function in a
 * plugin pool, and picks out a control's [value, label] pairs.
 */
#include "plugins/controls/control_objects.h"

#include <map>

namespace tw {

using json = nlohmann::ordered_json;

ControlList parseControls(const json& list) {
  static const std::map<std::string, ControlKind> kinds = {
      {"textInput", ControlKind::textInput},
      {"selectInput", ControlKind::selectInput},
      {"radioGroupInput", ControlKind::radioGroupInput},
      {"checkboxInput", ControlKind::checkboxInput},
      {"switchInput", ControlKind::switchInput},
      {"buttonInput", ControlKind::buttonInput},
      {"text", ControlKind::text},
      {"space", ControlKind::space}};
  ControlList out;
  // A list that is not an array throws; it does not count as an empty list.
  if (!list.is_array()) throw ControlsTypeError();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& c = list[i];
    if (!c.is_object()) {
      out.problems.push_back("Control " + std::to_string(i) + " is not an object");
      continue;
    }
    auto type = c.find("type");
    if (type == c.end() || !type->is_string()) throw ControlsTypeError();
    auto kind = kinds.find(type->get<std::string>());
    if (kind == kinds.end()) throw ControlsTypeError();
    // The index is the position in the input list, skipped entries included, so it addresses the
    // plugin's own list.
    ControlObject control{kind->second, i, ""};
    // Only text and space controls may go without an id; an empty string counts as missing.
    if (control.kind != ControlKind::text && control.kind != ControlKind::space) {
      auto id = c.find("id");
      if (id == c.end() || !id->is_string() || id->get<std::string>().empty()) {
        out.problems.push_back("Control " + std::to_string(i) + " (" + type->get<std::string>() +
                               ") has no \"id\"");
        continue;
      }
      control.id = id->get<std::string>();
    }
    out.controls.push_back(control);
  }
  return out;
}

std::string controlCallSnippet(const std::string& pool, const std::string& id,
                               const std::optional<json>& value) {
  const std::string what = value ? "idOneFunc" : "idVoidFunc";
  // Each text goes in through json(...).dump(), which quotes and escapes it: a pool named my"pool
  // is written as "my\"pool".
  return "marrowdeck.logger.warn(" + json(what + " getting \"" + pool + "\"").dump() + ");\n" +
         "const pool = marrowdeck._poolManager.getPool(" + json(pool).dump() + ");\n" +
         "const func = pool && pool.get(" + json(id).dump() + ");\n" +
         "if (typeof func !== 'function') throw new Error(" +
         json("No function \"" + id + "\" in the pool \"" + pool + "\"").dump() + ");\n" +
         "await func(" + (value ? value->dump() : "") + ");\n";
}

std::vector<std::pair<json, std::string>> controlElements(const json& control) {
  std::vector<std::pair<json, std::string>> out;
  auto elements = control.find("elements");
  if (elements == control.end() || !elements->is_array()) return out;
  for (auto& e : *elements)
    if (e.is_array() && e.size() == 2 && e[1].is_string()) out.push_back({e[0], e[1]});
  return out;
}

}  // namespace tw
