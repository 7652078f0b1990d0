#pragma once
// The values that choice controls (radio groups, drop-downs) carry: whatever
// the owner keys its choices by, a number or a text, as a JSON value.

#include <string>

#include <nlohmann/json.hpp>

namespace tw::ui {

using InputValue = nlohmann::ordered_json;

// One choice: what the owner gets back, and what the user reads.
struct InputElement {
  InputValue value{};
  std::string label{};
};

// A text as it is, anything else in its JSON form (for logs).
inline std::string inputValueText(const InputValue& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace tw::ui
