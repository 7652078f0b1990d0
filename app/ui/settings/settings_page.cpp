/*
 * Hosts the settings screen and switches its content between the key-binding table, the developer
 * sub-page and the main sub-page, following the application state. A subscription compares the
 * wanted sub-page and layout with what was last built and calls redraw only when they differ.
 * redraw discards the old children and builds the new sub-page from scratch inside a centred,
 * vertically scrolling column.
 */
#include "ui/settings/settings_page.h"

#include <gtkmm/label.h>
#include <gtkmm/scrolledwindow.h>

#include <algorithm>

#include "core/texts/lang.h"
#include "state/app_state.h"
#include "ui/capped_column.h"
#include "ui/settings/developer_settings.h"
#include "ui/settings/key_bindings_table.h"
#include "ui/settings/main_settings.h"
#include "ui/ui_context.h"
#include "ui/widget_utils.h"

namespace tw::ui {

// Only vertical scrolling is allowed, and the scroller expands to fill the page height.
Gtk::Widget* centredScroller(Gtk::Widget& content, int maxWidth) {
  auto* column = Gtk::make_managed<CappedColumn>(maxWidth, 0);
  column->set_halign(Gtk::ALIGN_CENTER);
  column->set_border_width(16);
  column->pack_start(content, false, false);
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller->set_vexpand(true);
  scroller->add(*column);
  return scroller;
}

SettingsPage::SettingsPage(UiContext& context, BindingsHandler& bindings, KeyboardHandler& keyboard)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      context_(context),
      bindings_(bindings),
      keyboard_(keyboard) {
  appSub_ = Subscription(*context_.appState, [this] {
    const auto& app = *context_.appState;
    // The main sub-page shows the volume only in the narrow layout.
    if (app.settings.currSubPage != shown_ || (shown_ == "Main" && app.isWide != shownWide_))
      redraw();
  });
  // The first build happens here, so shown_ and shownWide_ hold real values before any
  // notification is compared against them.
  redraw();
}

void SettingsPage::redraw() {
  const auto& app = *context_.appState;
  shown_ = app.settings.currSubPage;
  shownWide_ = app.isWide;
  discardChildren(*this);
  // Any name other than "KeyBindings" or "Log" builds the main sub-page; subPage_ points at the
  // content itself, not at its scroller.
  Gtk::Widget* content = nullptr;
  if (shown_ == "KeyBindings") {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
    auto* heading = Gtk::make_managed<Gtk::Label>(std::string(lang().Key_bindings));
    heading->set_xalign(0);
    heading->get_style_context()->add_class("tw-headline");
    box->pack_start(*heading, false, false);
    box->pack_start(*Gtk::make_managed<KeyBindingsTable>(context_.window, bindings_, keyboard_),
                    false, false);
    content = box;
  } else if (shown_ == "Log") {
    content = Gtk::make_managed<DeveloperSettings>(context_);
  } else {
    content = Gtk::make_managed<MainSettings>(context_);
  }
  subPage_ = content;
  pack_start(*centredScroller(*content), true, true);
  show_all();
}

}  // namespace tw::ui
