#pragma once
// The application library's entry: the runner calls it once the window
// exists, with the command-line arguments (program name excluded).

#include <string>
#include <vector>

namespace Gtk {
class Window;
}

namespace tw {

// Reads the settings, sets up logging, registers the licence and puts the
// root screen into `window`. Throws when start-up cannot go on (settings that
// cannot be used, a missing asset); the error has been logged by then.
void appMain(Gtk::Window& window, const std::vector<std::string>& arguments);

// Joins the background workers; the runner calls it once the main loop has
// ended (jobs not yet started are dropped).
void appShutdown();

// Shows why start-up stopped, in place of the root screen.
void showStartupFailure(Gtk::Window& window, const std::string& message);

}  // namespace tw
