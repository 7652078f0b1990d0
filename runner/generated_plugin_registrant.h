#pragma once

namespace Gtk {
class Window;
}

// Starts the native platform components in their fixed order.
void registerPlugins(Gtk::Window& window);
