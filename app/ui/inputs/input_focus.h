#pragma once
// While a text field has keyboard focus only the text-input key bindings may
// act, so every field of the player reports its focus changes to one
// process-wide listener (the keyboard layer).

#include <functional>

namespace Gtk {
class Entry;
}

namespace tw::ui {

using InputFocusListener = std::function<void(bool hasFocus)>;

// Replaces the listener; an empty one switches the reports off.
void setInputFocusListener(InputFocusListener listener);

// Reports the entry's focus-in and focus-out to the listener in place at the
// time of the change.
void registerInputFocus(Gtk::Entry& entry);

}  // namespace tw::ui
