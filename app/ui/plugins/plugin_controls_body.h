#pragma once
// A plugin's controls (its settings screen, its "controls" pages) as a
// column of the player's inputs, texts and spaces. Every change goes to the
// function the control's "id" names in the plugin's pool, without waiting
// for the plugin; the control's "initial" in `controls` takes the new value
// so the list shows it when it is built again.

#include <gtkmm/box.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace tw::ui {

struct PluginControlsOptions {
  // The pool: the controls page's id, or "controlsPool" for settings.
  std::string poolName;
  // Runs a snippet in the plugin's worker (the control does not wait).
  std::function<void(std::string snippet)> runSnippet;
};

class PluginControlsBody : public Gtk::Box {
 public:
  // `controls` must outlive the widget. A list with an unknown "type" shows
  // "Controls type error" instead; controls without "id" are logged and left
  // out.
  PluginControlsBody(nlohmann::ordered_json& controls, PluginControlsOptions options);

 private:
  void call(const std::string& id, std::size_t index, std::optional<nlohmann::ordered_json> value);

  nlohmann::ordered_json& controls_;
  PluginControlsOptions options_;
};

}  // namespace tw::ui
