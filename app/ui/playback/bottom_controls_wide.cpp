/*
 * Builds the wide layout's bottom bar as a vertical box with the position slider on top and a row
 * below it. In the row, the track description fills the left, the transport is the centre widget,
 * and the volume, equalizer and more buttons are packed at the end. The equalizer button opens its
 * panel at the point given by pointInWindow, and the more button opens the dialog for the current
 * music item. Subscriptions to the selection and the app state keep the more button's sensitivity
 * and the volume slider's mode current.
 */
#include "ui/playback/bottom_controls_wide.h"

#include <atkmm/object.h>

#include <gtkmm/stylecontext.h>

#include "core/texts/lang.h"
#include "input/selection_state.h"
#include "playback/playback.h"
#include "state/app_state.h"
#include "ui/actions/tap_handlers.h"
#include "ui/equalizer/equalizer_widget.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

// Gives both icon buttons the same look: flat, no focus grab on click, and a 20-pixel icon kept
// visible even where settings hide button images.
void iconButton(Gtk::Button& button, const char* icon, const std::string& tooltip) {
  button.get_style_context()->add_class("tw-flat");
  button.set_relief(Gtk::RELIEF_NONE);
  button.set_focus_on_click(false);
  button.set_tooltip_text(tooltip);
  // Image-only buttons are named for screen readers by their tooltip.
  button.get_accessible()->set_name(tooltip);
  button.set_image(*icons::makeIcon(icon, 20));
  button.set_always_show_image(true);
}

}  // namespace

std::pair<double, double> pointInWindow(Gtk::Widget& widget) {
  auto* toplevel = widget.get_toplevel();
  auto topWindow = toplevel ? toplevel->get_window() : Glib::RefPtr<Gdk::Window>();
  // gtk_get_current_event returns a copy, so it is freed before either return path.
  if (GdkEvent* event = gtk_get_current_event()) {
    double rx = 0, ry = 0;
    // Only button presses and releases count as pointer positions; a key activation falls through
    // to the widget's centre.
    const bool pointer = gdk_event_get_root_coords(event, &rx, &ry) &&
                         (event->type == GDK_BUTTON_PRESS || event->type == GDK_BUTTON_RELEASE);
    gdk_event_free(event);
    if (pointer && topWindow) {
      int ox = 0, oy = 0;
      // Root coordinates less the toplevel's origin: a click at (500, 300) on screen, in a window
      // at (100, 50), gives (400, 250).
      topWindow->get_origin(ox, oy);
      return {rx - ox, ry - oy};
    }
  }
  // From the keyboard: the middle of the widget.
  int x = widget.get_allocated_width() / 2, y = widget.get_allocated_height() / 2;
  // A widget that is itself the toplevel keeps its own centre coordinates.
  if (toplevel && toplevel != &widget) widget.translate_coordinates(*toplevel, x, y, x, y);
  return {double(x), double(y)};
}

BottomControlsWide::BottomControlsWide(UiContext& context)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL),
      context_(context),
      slider_(context, 1, 6),
      row_(Gtk::ORIENTATION_HORIZONTAL),
      description_(context, true),
      transport_(context, TransportOptions{.iconSize = 20,
                                           .playIconSize = 30,
                                           .disableWhileIdle = true,
                                           .tellSource = false,
                                           .narrowSet = false}),
      right_(Gtk::ORIENTATION_HORIZONTAL, 4),
      volume_(context, !context.appState->isWide) {
  get_style_context()->add_class("tw-bottom-bar");
  // The transport stays in the middle without making the three parts equal:
  // equal parts would need three times the widest one, which kept the window
  // from shrinking to the narrow layout.
  row_.set_margin_start(14);
  row_.set_margin_end(14);
  row_.set_margin_bottom(8);
  description_.set_halign(Gtk::ALIGN_FILL);
  right_.set_halign(Gtk::ALIGN_END);
  right_.set_valign(Gtk::ALIGN_CENTER);

  iconButton(equalizer_, icons::kEqualizer, lang().Equalizer);
  iconButton(more_, icons::kMore, lang().kb__show_current_item_dialog);
  equalizer_.signal_clicked().connect([this] {
    auto [x, y] = pointInWindow(equalizer_);
    showEqualizerPanel(context_, x, y);
  });
  more_.signal_clicked().connect(
      [this] { showCurrItemDialog(context_.playback().getCurrentMusicItem()); });

  right_.pack_start(volume_, false, false);
  right_.pack_start(equalizer_, false, false);
  right_.pack_start(more_, false, false);
  row_.pack_start(description_, true, true);
  row_.set_center_widget(transport_);
  row_.pack_end(right_, true, true);
  pack_start(slider_, false, false);
  pack_start(row_, false, false);

  // Both subscriptions are members, so their listeners go with the bar. redrawSelection runs once
  // here to set the starting state.
  selectionSub_ = Subscription(*context_.selection, [this] { redrawSelection(); });
  appSub_ = Subscription(*context_.appState,
                         [this] { volume_.setAlwaysShowSlider(!context_.appState->isWide); });
  redrawSelection();
}

void BottomControlsWide::redrawSelection() {
  // The more button acts on the current item, so it is disabled while any item is selected.
  more_.set_sensitive(context_.selection->count() == 0);
}

}  // namespace tw::ui
