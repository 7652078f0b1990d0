/*
 * Builds a plugin's controls page as a scrolling column and sends each control change to the
 * plugin that was current when the page was built. The page keeps only that source's id, so each
 * change looks the source up again and is dropped with a warning once the plugin is no longer
 * loaded.
 */
#include "ui/plugins/controls_page.h"

#include "core/async/task.h"
#include "core/log/logger.h"
#include "core/model/page.h"
#include "plugins/source/plugin_source.h"
#include "state/app_state.h"
#include "ui/plugins/plugin_controls_body.h"

namespace tw::ui {

namespace {
Logger logger("ControlsPage: ");

// The coroutine frame holds its own copy of the shared pointer, so the plugin source stays alive
// until the snippet finishes. The static cast relies on the dynamic_cast check made by the caller.
Task<void> runLogged(std::shared_ptr<Source> keep, std::string snippet) {
  auto* plugin = static_cast<PluginSource*>(keep.get());
  try {
    auto running = plugin->proxy().runCodeInAsyncFunc(snippet);
    co_await running;
  } catch (const std::exception& e) {
    logger.error(std::string("A control's function failed: ") + e.what());
  }
}
}  // namespace

void runInPluginSource(AppState& app, const std::string& sourceId, std::string snippet) {
  auto it = app.sources().find(sourceId);
  if (it == app.sources().end() || !dynamic_cast<PluginSource*>(it->second.get())) {
    logger.warn("The plugin \"" + sourceId + "\" is not loaded");
    return;
  }
  runLogged(it->second, std::move(snippet)).detach();
}

ControlsPage::ControlsPage(AppState& app, std::shared_ptr<ControlsPageDescr> page)
    : page_(std::move(page)) {
  set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  set_hexpand(true);
  set_vexpand(true);
  auto* plugin = dynamic_cast<PluginSource*>(&app.currentSource());
  // When the current source is not a plugin, the id stays empty, and every change then only logs
  // that no plugin is loaded.
  const std::string sourceId = plugin ? plugin->sourceId() : "";
  PluginControlsOptions options;
  options.poolName = plugin ? plugin->currPageId() : "";
  AppState* state = &app;
  options.runSnippet = [state, sourceId](std::string snippet) {
    runInPluginSource(*state, sourceId, std::move(snippet));
  };
  auto* body = Gtk::make_managed<PluginControlsBody>(page_->controls, options);
  add(*body);
  get_accessible()->set_name(page_->title);
}

}  // namespace tw::ui
