/*
 * Holds the key table read from a JSON file, plus a list of bindings kept in insertion order under
 * their full names. loadMappings fills mappings_ and falls back to the built-in table when it
 * must. addMappedBindingsByName copies combinations onto bindings and stores them in bindings_.
 * Every later lookup, activation and edit walks that list. Edits change a binding's keyCodes,
 * register it again when it is active, and rewrite the file from bindings_ rather than from
 * mappings_.
 */
#include "input/bindings_handler.h"

#include <algorithm>
#include <filesystem>

#include "core/files/file_io.h"
#include "core/files/json_fast_parse.h"

namespace tw {

const BindingsHandler::Json& BindingsHandler::defaultMappings() {
  // Built on the first call; the ordered JSON type keeps this member order when the table is
  // dumped.
  static const Json table = Json{
      {"choose", {"Enter"}},
      {"focus_left_pane", {"<Ctrl>-H"}},
      {"focus_right_pane", {"<Ctrl>-L"}},
      {"show_item_dialog", {"I"}},
      {"back", {"<Ctrl>-O"}},
      {"to_prev_tab", {"H", "Arrow Left", "<Ctrl>-<Shift>-Tab"}},
      {"to_next_tab", {"L", "Arrow Right", "<Ctrl>-Tab"}},
      {"focus_search", {"/"}},
      {"focus_up", {"K", "Arrow Up"}},
      {"focus_down", {"J", "Arrow Down"}},
      {"to_top", {"G"}},
      {"to_bottom", {"<Shift>-G"}},
      {"toggle_playback", {"T"}},
      {"play_prev", {"P"}},
      {"play_next", {"N"}},
      {"shuffle", {"S"}},
      {"toggle_repeat", {"R"}},
      {"show_current_item_dialog", {"<Shift>-I"}},
      {"unfocus", {"Escape"}},
      {"prev_suggestion", {"<Ctrl>-P"}},
      {"next_suggestion", {"<Ctrl>-N"}},
  };
  return table;
}

BindingsHandler::BindingsHandler(std::string filepath, KeyboardHandler& keyboard)
    : filepath_(std::move(filepath)), keyboard_(keyboard) {
  // Loading here means mappings() is already filled when a caller maps bindings from it.
  loadMappings();
}

void BindingsHandler::loadMappings() {
  std::string error;
  ReadResult read = readWholeFile(filepath_);
  if (!read.ok()) {
    // A failed read with no message of its own gets one that names the file.
    error = read.error.empty() ? "Couldn't read " + filepath_ : read.error;
  } else {
    try {
      // Anything thrown while parsing is caught below and becomes the logged reason.
      Json parsed = parseJsonBounded(*read.text);
      if (parsed.is_object()) {
        mappings_ = std::move(parsed);
        // Only a JSON object returns here; every other case falls through to the defaults.
        return;
      }
      error = filepath_ + " is not a JSON object";
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  logger_.error(error);
  logger_.log("Using defaultMappings");
  // An empty file holds nothing worth keeping.
  if (!read.ok() || !read.text->empty()) keepBrokenFile();
  // The defaults replace the table in memory and are written over the missing or moved file.
  mappings_ = defaultMappings();
  // writeToFile logs its own failure.
  setSaveFailed(!writeToFile(filepath_, mappings_.dump(2)));
}

void BindingsHandler::keepBrokenFile() {
  // A table that exists but cannot be used is the user's work: it is kept
  // beside the defaults that replace it.
  std::error_code ec;
  // A file that does not exist has nothing to keep; a failing existence check also ends here.
  if (!std::filesystem::exists(filepath_, ec)) return;
  const std::string broken = filepath_ + ".broken";
  // A ".broken" file left from an earlier start is replaced by this one.
  std::filesystem::rename(filepath_, broken, ec);
  if (ec)
    logger_.error("Couldn't keep the unreadable key bindings in " + broken + ": " + ec.message());
  else
    logger_.warn("The unreadable key bindings were kept in " + broken);
}

void BindingsHandler::setSaveFailed(bool value) {
  // Listeners hear only real changes, not the same value set again.
  if (isSaveFailed_ == value) return;
  isSaveFailed_ = value;
  saveFailedChanged.notifyListeners();
}

namespace {

bool isStringList(const nlohmann::ordered_json& value) {
  return value.is_array() &&
         std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_string(); });
}

}  // namespace

void BindingsHandler::addMappedBindingsByName(const Json& table,
                                              const std::vector<BindingPtr>& allBindings) {
  if (!table.is_object()) return;
  // For example, a member "focus_up": ["K", "Arrow Up"] adds both combinations to every binding
  // named focus_up.
  for (const auto& [name, value] : table.items()) {
    std::vector<BindingPtr> found;
    for (const auto& binding : allBindings) {
      // Null entries in the input list are skipped.
      if (binding && binding->getName() == name) found.push_back(binding);
    }
    if (found.empty()) {
      logger_.warn("not found name=" + name);
      continue;
    }
    if (!isStringList(value)) {
      logger_.error("Bindings: name=" + name + " has no list of key combinations: " + value.dump());
      continue;
    }
    auto combinations = value.get<std::vector<std::string>>();
    for (const auto& binding : found) {
      // Appended after what keyCodes already holds, so running this again with the same table adds
      // the combinations a second time.
      binding->keyCodes.insert(binding->keyCodes.end(), combinations.begin(), combinations.end());
      // A binding whose full name is already stored takes that entry's place without moving it.
      storeBinding(binding);
    }
  }
}

void BindingsHandler::storeBinding(const BindingPtr& binding) {
  // A linear scan that keeps insertion order; each lookup walks the whole list.
  for (auto& [fullName, stored] : bindings_) {
    if (fullName == binding->fullName) {
      stored = binding;
      return;
    }
  }
  bindings_.emplace_back(binding->fullName, binding);
}

BindingsHandler::BindingPtr BindingsHandler::findByFullName(const std::string& fullName) const {
  for (const auto& [name, binding] : bindings_) {
    if (name == fullName) return binding;
  }
  return nullptr;
}

void BindingsHandler::activate(const std::string& ns) {
  logger_.debug("namespace=" + ns);
  for (const auto& [fullName, binding] : bindings_) {
    // A plain prefix test on the full name.
    if (fullName.starts_with(ns)) binding->activate(keyboard_);
  }
}

void BindingsHandler::deactivate(const std::string& ns) {
  for (const auto& [fullName, binding] : bindings_) {
    if (fullName.starts_with(ns)) binding->deactivate();
  }
}

std::vector<std::string> BindingsHandler::disable() {
  logger_.log("disable");
  std::vector<std::string> switchedOff;
  for (const auto& [fullName, binding] : bindings_) {
    // Only active bindings are recorded, so passing this result to enable switches back on exactly
    // the set that was on.
    if (!binding->isActive()) continue;
    binding->deactivate();
    switchedOff.push_back(fullName);
  }
  return switchedOff;
}

void BindingsHandler::enable(const std::vector<std::string>& fullNames) {
  logger_.log("enable");
  for (const auto& fullName : fullNames) {
    // Names that are no longer stored are skipped.
    if (auto binding = findByFullName(fullName)) binding->activate(keyboard_);
  }
}

BindingsHandler::Json BindingsHandler::getUserMappings() const {
  Json out = Json::object();
  // When several bindings share an action name, the last one's list is the one that appears.
  for (const auto& [fullName, binding] : bindings_) out[binding->getName()] = binding->keyCodes;
  return out;
}

std::vector<std::string> BindingsHandler::getMappingNamesByKeyCodes(
    const std::string& combination) const {
  std::vector<std::string> names;
  for (const auto& [fullName, binding] : bindings_) {
    const auto& codes = binding->keyCodes;
    // An exact string match, so "K" does not match "<Shift>-K".
    if (std::find(codes.begin(), codes.end(), combination) == codes.end()) continue;
    std::string name = binding->getName();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

std::vector<BindingsHandler::BindingPtr> BindingsHandler::_findKeyBindings(
    const std::string& action) const {
  std::vector<BindingPtr> found;
  // For action "focus_up", any full name ending in ".focus_up" matches, whatever namespace comes
  // before it.
  const std::string suffix = "." + action;
  for (const auto& [fullName, binding] : bindings_) {
    if (fullName.ends_with(suffix)) found.push_back(binding);
  }
  return found;
}

template <class Edit>
void BindingsHandler::editBinding(KeyBinding& binding, Edit&& edit) {
  const bool wasActive = binding.isActive();
  // Unregistering the old set and registering the new one leaves exactly the
  // new combinations working.
  if (wasActive) binding.deactivate();
  edit(binding.keyCodes);
  if (wasActive) binding.activate(keyboard_);
}

void BindingsHandler::addMapping(const std::string& action, const std::string& combination) {
  for (const auto& binding : _findKeyBindings(action)) {
    // Every matching binding gets the combination, even one that already has it.
    editBinding(*binding, [&](std::vector<std::string>& codes) { codes.push_back(combination); });
  }
  // The file is rewritten even when no binding matched the action.
  _saveMappings();
}

void BindingsHandler::removeMapping(const std::string& action, const std::string& combination) {
  for (const auto& binding : _findKeyBindings(action)) {
    editBinding(*binding, [&](std::vector<std::string>& codes) {
      // Only the first equal entry is removed.
      auto it = std::find(codes.begin(), codes.end(), combination);
      if (it != codes.end()) codes.erase(it);
    });
  }
  _saveMappings();
}

void BindingsHandler::changeMapping(const std::string& action, const std::string& oldCombination,
                                    const std::string& newCombination) {
  for (const auto& binding : _findKeyBindings(action)) {
    editBinding(*binding, [&](std::vector<std::string>& codes) {
      auto it = std::find(codes.begin(), codes.end(), oldCombination);
      // Only the first match is replaced; a binding without oldCombination is left unchanged.
      if (it != codes.end()) *it = newCombination;
    });
  }
  _saveMappings();
}

bool BindingsHandler::_saveMappings() {
  Json table = Json::object();
  for (const auto& [fullName, binding] : bindings_) {
    std::string name = binding->getName();
    // For a shared action name, the first binding's list is written, unlike getUserMappings, which
    // keeps the last.
    if (!table.contains(name)) table[name] = binding->keyCodes;
  }
  return writeToFile(filepath_, table.dump(2));
}

}  // namespace tw
