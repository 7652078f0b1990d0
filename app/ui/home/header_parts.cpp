/*
 * Builds small header widgets shared by both layouts: named icon buttons, the headline label, an
 * up button and a source-settings button wired to the application state, and a check of which
 * header buttons the source requests.
 */
#include "ui/home/header_parts.h"

#include <atkmm/object.h>

#include <algorithm>

#include "core/log/logger.h"
#include "state/app_state.h"
#include "core/texts/lang.h"
#include "library/source.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"

namespace tw::ui {

Gtk::Button* iconButton(const char* icon, const std::string& name, int pixelSize) {
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_relief(Gtk::RELIEF_NONE);
  button->get_style_context()->add_class("tw-flat");
  button->set_image(*icons::makeIcon(icon, pixelSize));
  // An image-only button has no name of its own for screen readers.
  button->get_accessible()->set_name(name);
  button->set_tooltip_text(name);
  return button;
}

Gtk::Label* makeHeadline() {
  auto* title = Gtk::make_managed<Gtk::Label>();
  title->get_style_context()->add_class("tw-headline");
  title->set_ellipsize(Pango::ELLIPSIZE_END);
  title->set_xalign(0);
  return title;
}

Gtk::Button* makeUpButton(UiContext& context) {
  auto* up = iconButton(icons::kUp, lang().Up);
  // Hidden from a parent's show_all so the layout's refresh decides when it appears.
  up->set_no_show_all(true);
  // The handler holds the context by reference, so the context must outlive the button.
  up->signal_clicked().connect([&context] {
    gLogger.view("getAppBar back");
    context.appState->back();
  });
  return up;
}

Gtk::Button* makeSourceSettingsButton(UiContext& context) {
  auto* button = iconButton(icons::kSettings, lang().Source_settings);
  button->set_no_show_all(true);
  button->signal_clicked().connect([&context] {
    auto& app = *context.appState;
    // Targets the source that is current at click time; the call's result is detached rather than
    // awaited.
    app.triggerSourceEvent(app.currentSource().sourceId(), "SourceSettingsClick",
                           nlohmann::ordered_json::object())
        .detach();
  });
  return button;
}

bool sourceAsksFor(const Source& source, const char* button) {
  const auto buttons = source.buttons();
  // Any exact match counts; an empty list answers false.
  return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

}  // namespace tw::ui
