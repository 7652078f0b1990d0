/*
 * CoverGuarded sets its overlay layer from a playback watch, showing loading or a warning only
 * when its own track is the current one. CoverDialog is an undecorated, transparent window showing
 * one large thumbnail, modal when a main window exists. At most one dialog is held in
 * gCoverDialog. open closes the previous one first, and closeCurrent hides it and deletes it on
 * the next idle.
 */
#include "ui/playback/cover.h"

#include <gdk/gdkkeysyms.h>
#include <gdkmm/screen.h>
#include <glibmm/main.h>
#include <gtkmm/stylecontext.h>

#include "playback/playback.h"
#include "ui/ui_context.h"

namespace tw::ui {

CoverGuarded::CoverGuarded(UiContext& context, std::shared_ptr<MusicItem> track, int size,
                           Corners radius, double warningFraction)
    : ThumbnailWithLoader(context.thumbnails, track, size, radius, warningFraction),
      track_(std::move(track)),
      watch_(context, [this] { redraw(); }) {}

void CoverGuarded::setTrack(std::shared_ptr<MusicItem> track) {
  // Both track_ and the base class take the track. The layer is recomputed because the new track
  // may or may not be the current one.
  track_ = track;
  ThumbnailWithLoader::setTrack(std::move(track));
  redraw();
}

void CoverGuarded::redraw() {
  const auto& now = watch_.snapshot();
  // Only the track that is current is loading or failed.
  if (!track_ || now.track != track_) {
    setLayer(Layer::none);
    return;
  }
  // loading shows the loading layer and notReady the warning; every other state clears the layer.
  switch (now.state) {
    case PlayState::loading:
      setLayer(Layer::loading);
      break;
    case PlayState::notReady:
      setLayer(Layer::warning);
      break;
    default:
      setLayer(Layer::none);
  }
}

namespace {
std::unique_ptr<CoverDialog> gCoverDialog;
}

CoverDialog::CoverDialog(UiContext& context, std::shared_ptr<MusicItem> track)
    : picture_(context.thumbnails, std::move(track), kSize, kCoverRadius) {
  set_decorated(false);
  set_resizable(false);
  set_skip_taskbar_hint(true);
  set_type_hint(Gdk::WINDOW_TYPE_HINT_DIALOG);
  set_app_paintable(true);
  // An RGBA visual, when the screen offers one, lets the cleared background really be transparent
  // around the picture.
  if (auto visual = get_screen()->get_rgba_visual())
    gtk_widget_set_visual(GTK_WIDGET(gobj()), visual->gobj());
  get_style_context()->add_class("tw-popup");
  transparent_ = Gtk::CssProvider::create();
  transparent_->load_from_data(".tw-popup, .tw-popup.background { background: transparent; }");
  // Added one step above application priority, so this transparent background wins over CSS at
  // application level.
  get_style_context()->add_provider(transparent_, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
  add_events(Gdk::BUTTON_PRESS_MASK | Gdk::KEY_PRESS_MASK);
  add(picture_);
  // Without a main window the dialog is neither transient, modal nor centred on a parent.
  if (context.window) {
    set_transient_for(*context.window);
    set_modal(true);
    set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
  }
}

CoverDialog& CoverDialog::open(UiContext& context, std::shared_ptr<MusicItem> track) {
  closeCurrent();
  gCoverDialog = std::make_unique<CoverDialog>(context, std::move(track));
  gCoverDialog->show_all();
  return *gCoverDialog;
}

CoverDialog* CoverDialog::current() {
  return gCoverDialog.get();
}

void CoverDialog::closeCurrent() {
  if (!gCoverDialog) return;
  gCoverDialog->hide();
  // Not from inside one of its own handlers.
  auto* dialog = gCoverDialog.release();
  Glib::signal_idle().connect_once([dialog] { delete dialog; });
}

bool CoverDialog::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  cr->save();
  // The SOURCE operator with zero alpha clears the whole window to transparent before the children
  // draw.
  cr->set_operator(Cairo::OPERATOR_SOURCE);
  cr->set_source_rgba(0, 0, 0, 0);
  cr->paint();
  cr->restore();
  return Gtk::Window::on_draw(cr);
}

bool CoverDialog::on_key_press_event(GdkEventKey* event) {
  if (event->keyval == GDK_KEY_Escape) {
    closeCurrent();
    return true;
  }
  return Gtk::Window::on_key_press_event(event);
}

// Any click on the dialog, the picture included, closes it.
bool CoverDialog::on_button_press_event(GdkEventButton*) {
  closeCurrent();
  return true;
}

}  // namespace tw::ui
