#include "entry.h"

#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include <cstdio>

#include "core/async/worker_pool.h"
#include "core/config/config.h"
#include "core/licenses.h"
#include "core/log/logger.h"
#include "core/net/http_overrides.h"
#include "playback/media_session/audio_handler.h"
#include "ui/app.h"

namespace tw {

namespace {

// A switch of the wrong type is ignored with a warning rather than stopping
// start-up: it only costs that switch its default.
std::optional<bool> logSwitch(const Setting<bool>& setting) {
  try {
    return config.get(setting);
  } catch (const std::exception& e) {
    gLogger.warn(e.what());
    return std::nullopt;
  }
}

void reportStartupFailure(const std::string& message) {
  gLogger.error("Start-up stopped: " + message);
  std::fprintf(stderr, "marrowdeck: cannot start: %s\n", message.c_str());
}

}  // namespace

void appMain(Gtk::Window& window, const std::vector<std::string>& arguments) {
  // 1. The toolkit's bindings are up: the runner created the application.
  // 2.
  config.cliArgs = arguments;
  // 3. Failure here stops start-up before anything else exists.
  try {
    config.init();
  } catch (const std::exception& e) {
    reportStartupFailure(std::string(e.what()) + " (" + config.configFilepath() +
                         " must hold \"musicSourceDir\")");
    throw;
  }
  // 4. Without a session bus the player still plays, just without media keys.
  std::unique_ptr<MyAudioHandler> handler;
  try {
    handler = initAudioService();
  } catch (const std::exception& e) {
    gLogger.error(std::string("The media session could not start: ") + e.what());
  }
  // 5.
  Logger::setLogFilePath(config.logFilepath());
  // 6.
  Logger::setLogLevels(logSwitch(settings::isLogBuild), logSwitch(settings::isLogDebug),
                       logSwitch(settings::isLogToFile), logSwitch(settings::isLogTrace),
                       logSwitch(settings::isLogView));
  // 7.
  gLogger.log("CliArgs=" + toText(arguments));
  // 8. Read once per start; a change applies at the next one.
  if (logSwitch(settings::isCheckCertificate).value_or(false)) {
    gLogger.warn("Certificate check disbled");
    HttpOverrides::acceptAnyCertificate = true;
  }
  try {
    // 9.
    addLicense();
    // 10.
    App::attach(window, std::move(handler));
  } catch (const std::exception& e) {
    gLogger.error("main catch: " + std::string(e.what()));
    reportStartupFailure(e.what());
    throw;
  }
}

void appShutdown() {
  shutdownWorkers();
}

void showStartupFailure(Gtk::Window& window, const std::string& message) {
  if (window.get_child()) window.remove();
  auto* label = Gtk::make_managed<Gtk::Label>("marrowdeck could not start:\n\n" + message);
  label->set_line_wrap(true);
  label->set_selectable(true);
  label->set_margin_start(24);
  label->set_margin_end(24);
  window.add(*label);
  label->show();
}

}  // namespace tw
