#include "generated_plugin_registrant.h"

#include "ui/platform/url_opener.h"
#include "ui/platform/window_manager.h"
#include "playback/gst/gst_init.h"

// The one place that fixes the order: the audio player, the JavaScript
// engine, the URL opener, the window manager.
void registerPlugins(Gtk::Window& window) {
  tw::initAudioEngine();
  tw::platform::UrlOpener::registerWith(window);
  tw::platform::WindowManager::registerWith(window);
}
