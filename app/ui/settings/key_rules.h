#pragma once
// What the key-mapping editor accepts: the key names a recorded combination
// may consist of, and which actions already use a combination.

#include <string>
#include <string_view>
#include <vector>

namespace tw {
class BindingsHandler;
}

namespace tw::ui {

// One part of a combination: a modifier part ("<Ctrl>", "<Shift>", "<Alt>")
// or a key name that can be typed into the table ("A", "7", "-", "Enter",
// "Arrow Up", ...). Keys like Escape or F5 are left out on purpose: they
// keep their fixed meaning.
bool isAllowedKeyName(std::string_view part);

// The modifier parts in front, then the key name: "<Ctrl>--" gives
// {"<Ctrl>", "-"}. The key name is empty when nothing follows the modifiers.
std::vector<std::string> combinationParts(std::string_view combination);

// Every part allowed (and a key name present).
bool isAllowedCombination(std::string_view combination);

// The actions other than `ownAction` that use the combination, in table order.
std::vector<std::string> conflictingActions(const BindingsHandler& bindings,
                                            const std::string& combination,
                                            const std::string& ownAction);

// The action's label from the text table ("kb__" + action); the bare name
// when the table has no such entry.
std::string actionLabel(const std::string& action);

}  // namespace tw::ui
