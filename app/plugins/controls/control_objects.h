#pragma once
// A plugin's control objects (its settings screen and its "controls" pages):
// which controls a list describes, and the snippets that hand a change back
// to the function named by a control's "id" in one of the plugin's pools.

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tw {

enum class ControlKind {
  textInput,
  selectInput,
  radioGroupInput,
  checkboxInput,
  switchInput,
  buttonInput,
  text,
  space
};

struct ControlObject {
  ControlKind kind;
  std::size_t index;  // in the plugin's list; the screen writes "initial" back there
  std::string id;     // the function's name in the pool; empty for texts and spaces
};

struct ControlList {
  std::vector<ControlObject> controls;
  // One line per control left out (an input control without "id", a
  // control that is not an object).
  std::vector<std::string> problems;
};

// An element of another "type" fails the whole list with "Controls type
// error".
class ControlsTypeError : public std::runtime_error {
 public:
  ControlsTypeError() : std::runtime_error("Controls type error") {}
};

ControlList parseControls(const nlohmann::ordered_json& list);

// The snippet that calls the function `id` of pool `pool` with `value` (no
// argument when there is none); every text goes in as a JSON string literal.
std::string controlCallSnippet(const std::string& pool, const std::string& id,
                               const std::optional<nlohmann::ordered_json>& value);

// [value, label] pairs of "elements"; malformed pairs are dropped.
std::vector<std::pair<nlohmann::ordered_json, std::string>> controlElements(
    const nlohmann::ordered_json& control);

}  // namespace tw
