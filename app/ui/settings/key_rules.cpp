/*
 * Checks recorded key combinations and supplies the labels and conflict lists the mapping editor
 * shows. A combination is a run of leading modifiers, each followed by "-", and then one key name.
 * It is allowed when that last part is non-empty and every part is a known key name.
 */
#include "ui/settings/key_rules.h"

#include <algorithm>
#include <array>

#include "core/texts/lang.h"
#include "input/bindings_handler.h"

namespace tw::ui {

namespace {

constexpr std::array<std::string_view, 3> kModifiers = {"<Ctrl>", "<Shift>", "<Alt>"};

constexpr std::array<std::string_view, 8> kNamedKeys = {
    "Enter", "Tab", "Space", "Caps Lock", "Arrow Left", "Arrow Right", "Arrow Down", "Arrow Up"};

constexpr std::string_view kSymbols = "!@#$%^&*()~-_=+[{]}|;:,<.>/?`\\'\"";

}  // namespace

// A single character passes only as a digit, an uppercase letter or a listed symbol, so lowercase
// letters fail; longer parts must be a named key or a modifier.
bool isAllowedKeyName(std::string_view part) {
  if (part.size() == 1) {
    char c = part[0];
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return true;
    return kSymbols.find(c) != std::string_view::npos;
  }
  return std::find(kNamedKeys.begin(), kNamedKeys.end(), part) != kNamedKeys.end() ||
         std::find(kModifiers.begin(), kModifiers.end(), part) != kModifiers.end();
}

std::vector<std::string> combinationParts(std::string_view combination) {
  std::vector<std::string> parts;
  bool stripped = true;
  // The scan restarts from the first modifier after each strip, so modifiers may come in any
  // order: "<Alt>-<Ctrl>--" gives <Alt>, <Ctrl> and "-".
  while (stripped) {
    stripped = false;
    for (auto modifier : kModifiers) {
      // A modifier part is always followed by the joining "-".
      if (combination.size() > modifier.size() && combination.starts_with(modifier) &&
          combination[modifier.size()] == '-') {
        parts.emplace_back(modifier);
        combination.remove_prefix(modifier.size() + 1);
        stripped = true;
        break;
      }
    }
  }
  parts.emplace_back(combination);
  return parts;
}

bool isAllowedCombination(std::string_view combination) {
  auto parts = combinationParts(combination);
  // "<Ctrl>-" splits into <Ctrl> and an empty key and is refused here.
  if (parts.back().empty()) return false;
  return std::all_of(parts.begin(), parts.end(),
                     [](const std::string& part) { return isAllowedKeyName(part); });
}

std::vector<std::string> conflictingActions(const BindingsHandler& bindings,
                                            const std::string& combination,
                                            const std::string& ownAction) {
  auto names = bindings.getMappingNamesByKeyCodes(combination);
  std::erase(names, ownAction);
  return names;
}

std::string actionLabel(const std::string& action) {
  // Looks up "kb__" plus the action; when there is no text, the action name itself is shown.
  auto text = lang().text("kb__" + action);
  return text.empty() ? action : std::string(text);
}

}  // namespace tw::ui
