#pragma once
// The key-mapping table (keyMappings.json: action name -> list of key
// combinations) and the bindings that received its entries. Loads the table,
// hands the combinations to the bindings by action name, switches whole
// namespaces of bindings on and off, and applies and saves the user's edits.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/log/logger.h"
#include "core/utils/observable.h"
#include "input/key_binding.h"
#include "input/keyboard_handler.h"

namespace tw {

class BindingsHandler {
 public:
  using Json = nlohmann::ordered_json;
  using BindingPtr = std::shared_ptr<KeyBinding>;

  // The table used when the file is missing or unusable.
  static const Json& defaultMappings();

  // Loads the table right away (see loadMappings). The keyboard handler must
  // outlive this object and the bindings it activates.
  BindingsHandler(std::string filepath, KeyboardHandler& keyboard);

  // Reads the file; when it is missing, unreadable or not a JSON object, logs
  // why, switches to the default table and writes it (setting isSaveFailed
  // when that write fails).
  void loadMappings();

  // For each member of the table, in order: appends its combinations to every
  // binding whose action name matches and keeps those bindings. Members naming
  // no binding, or whose value is not a list of strings, are logged and skipped.
  void addMappedBindingsByName(const Json& table, const std::vector<BindingPtr>& allBindings);

  // Bindings whose full name starts with the namespace.
  void activate(const std::string& ns);
  void deactivate(const std::string& ns);

  // Switches every active binding off; returns their full names, in order.
  std::vector<std::string> disable();
  // Switches the named bindings on.
  void enable(const std::vector<std::string>& fullNames);

  // Action name -> combinations, over the kept bindings in order.
  Json getUserMappings() const;
  // Action names (each once) of the bindings that have the combination.
  std::vector<std::string> getMappingNamesByKeyCodes(const std::string& combination) const;

  // Edits take effect at once for active bindings and are saved.
  void addMapping(const std::string& action, const std::string& combination);
  void removeMapping(const std::string& action, const std::string& combination);
  void changeMapping(const std::string& action, const std::string& oldCombination,
                     const std::string& newCombination);

  std::vector<BindingPtr> _findKeyBindings(const std::string& action) const;
  // Writes the table; false (logged) when the file could not be written.
  bool _saveMappings();

  const std::string& filepath() const { return filepath_; }
  const Json& mappings() const { return mappings_; }
  const std::vector<std::pair<std::string, BindingPtr>>& bindings() const { return bindings_; }

  // Set when the default table could not be written; listeners of
  // saveFailedChanged hear when it changes.
  bool isSaveFailed() const { return isSaveFailed_; }
  Observable saveFailedChanged;

 private:
  void storeBinding(const BindingPtr& binding);
  BindingPtr findByFullName(const std::string& fullName) const;
  // Applies an edit to a binding's combinations; an active binding ends up
  // registered with exactly its new set.
  template <class Edit>
  void editBinding(KeyBinding& binding, Edit&& edit);
  void setSaveFailed(bool value);
  // Moves an existing but unusable table to "keyMappings.json.broken".
  void keepBrokenFile();

  std::string filepath_;
  KeyboardHandler& keyboard_;
  // Insertion-ordered: full name -> binding.
  std::vector<std::pair<std::string, BindingPtr>> bindings_;
  Json mappings_ = Json::object();
  bool isSaveFailed_ = false;
  Logger logger_{"⌨️ BindingsHandler: "};
};

}  // namespace tw
