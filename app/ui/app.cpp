#include "ui/app.h"

#include <gtkmm/settings.h>
#include <gtkmm/stylecontext.h>
#include <gtkmm/window.h>

#include "core/config/config.h"
#include "core/log/logger.h"
#include "core/state/app_state.h"
#include "platform/window_manager.h"
#include "playback/gst/gst_audio_player.h"
#include "playback/media_session/audio_handler.h"
#include "playback/playback_state.h"
#include "ui/theme/css_colour.h"
#include "ui/theme/default_palette.h"

namespace tw {

App& App::attach(Gtk::Window& window, std::unique_ptr<MyAudioHandler> handler) {
  if (window.get_child()) window.remove();
  auto* app = Gtk::manage(new App(std::move(handler)));
  window.add(*app);
  app->show_all();
  return *app;
}

App::App(std::unique_ptr<MyAudioHandler> handler) : handler_(std::move(handler)) {
  // The shared state objects, in the order the rest relies on.
  playbackState_ =
      std::make_unique<PlaybackState>(std::make_unique<GstAudioPlayer>(), handler_.get());
  appState_ = std::make_unique<AppState>(config, playbackState_->playback(), nullptr);

  set_name("tw-root");
  get_style_context()->add_class("tw-root");
  if (auto settings = Gtk::Settings::get_default())
    settings->property_gtk_application_prefer_dark_theme() = true;
  css_ = Gtk::CssProvider::create();
  css_->load_from_data(".tw-root { background-color: " + theme::cssColour(theme::kDefaultBg) +
                       "; color: " + theme::cssColour(theme::kDefaultText) + "; }");
  Gtk::StyleContext::add_provider_for_screen(Gdk::Screen::get_default(), css_,
                                             GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  set_can_focus(true);
  signal_map().connect([this] { onFirstFrame(); });
}

App::~App() {
  appState_.reset();
  // Stops the player and releases the media session.
  if (playbackState_) playbackState_->playback().dispose();
}

void App::onFirstFrame() {
  if (firstFrameDone_) return;
  firstFrameDone_ = true;
  if (auto* wm = platform::WindowManager::instance()) {
    wm->setPreventClose(true);
    wm->addListener([this] { onWindowClose(); });
  }
}

void App::onWindowClose() {
  gLogger.view("Closing window");
  auto* wm = platform::WindowManager::instance();
  if (!wm || !wm->isPreventClose()) return;
  // What holds the sound device and the bus name goes before the window.
  playbackState_->playback().dispose();
  wm->destroy();
}

}  // namespace tw
