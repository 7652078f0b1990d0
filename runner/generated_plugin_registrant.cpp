#include "generated_plugin_registrant.h"

#include "ui/platform/url_opener.h"
#include "ui/platform/window_manager.h"

// The one place that fixes the order: the URL opener, the window manager.
// The audio engine starts on first use (see LazyAudioPlayer), off the way to
// the first window.
void registerPlugins(Gtk::Window& window) {
  tw::platform::UrlOpener::registerWith(window);
  tw::platform::WindowManager::registerWith(window);
}
