#pragma once
// Pieces both layouts put in their top bars.

#include <gtkmm/button.h>
#include <gtkmm/label.h>

#include <string>

namespace tw {
class Source;
}

namespace tw::ui {

struct UiContext;

// A flat button showing a symbolic icon, named (tooltip and screen readers).
Gtk::Button* iconButton(const char* icon, const std::string& name, int pixelSize = 20);
// The page title in the headline style.
Gtk::Label* makeHeadline();
// Goes back a page; shown only while the application state can go back.
Gtk::Button* makeUpButton(UiContext& context);
// Sends the current source its settings event.
Gtk::Button* makeSourceSettingsButton(UiContext& context);
// Whether the source asks for the header button ("search", "queue", "settings").
bool sourceAsksFor(const Source& source, const char* button);

}  // namespace tw::ui
