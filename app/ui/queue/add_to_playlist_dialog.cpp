/*
 * Shows one overlay dialog at a time that lists playlists with thumbnails and a "New playlist"
 * row, and passes the chosen name and the tracks to a callback. The open dialog lives in the
 * file-level gOpen, and gGeneration numbers each show so that a late answer to "New playlist" can
 * tell whether its dialog is still open. close() unhooks the destroy notification before it
 * removes the layer, while onLayerDestroyed handles a layer destroyed any other way, so onClosed
 * runs once per dialog. show() closes any dialog already open before building a new one.
 */
#include "ui/queue/add_to_playlist_dialog.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/window.h>

#include <algorithm>

#include "core/async/task.h"
#include "core/log/logger.h"
#include "core/texts/lang.h"
#include "ui/actions/item_actions.h"
#include "ui/dialogs/dialogs.h"
#include "ui/library/picture_view.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

// The function-local static builds the logger on first use.
Logger& logger() {
  static Logger instance{"📃 AddToPlaylist: "};
  return instance;
}

struct OpenDialog {
  Gtk::EventBox* layer = nullptr;
  std::vector<Gtk::Button*> rows;
  std::function<void()> onClosed;
  // Tells an answer to "New playlist" whether this dialog is still the one open.
  int generation = 0;
};
// Null when no dialog is open.
std::unique_ptr<OpenDialog> gOpen;
int gGeneration = 0;
// Only its address is used, as the key under which the destroy callback is added to and removed
// from the layer.
int gDestroyToken = 0;

// Moving gOpen out before onClosed makes isOpen() false during the callback and makes a re-entrant
// close() do nothing.
void* onLayerDestroyed(void*) {
  auto closed = std::move(gOpen);
  if (closed && closed->onClosed) closed->onClosed();
  return nullptr;
}

// Uses the picture's source path when there is one, else "playlist:" plus the name, e.g.
// "playlist:Jazz", so playlists without a sourced picture still get distinct cache keys.
std::string cacheKey(const std::string& name, const std::optional<PictureRef>& picture) {
  if (picture && picture->source()) return picture->source()->path;
  return "playlist:" + name;
}

Gtk::Button* makePlaylistRow(const std::string& name, const std::optional<PictureRef>& picture) {
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->get_style_context()->add_class("tw-flat");
  button->get_style_context()->add_class("tw-menu-row");
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 10);
  auto* thumbnail = Gtk::make_managed<PictureView>(AddToPlaylistDialog::kThumbnailSize, kThumbnailRadius);
  thumbnail->setPicture(cacheKey(name, picture), picture);
  box->pack_start(*thumbnail, false, false);
  auto* label = Gtk::make_managed<Gtk::Label>(name);
  label->set_xalign(0);
  label->set_ellipsize(Pango::ELLIPSIZE_END);
  box->pack_start(*label, true, true);
  button->add(*box);
  // The accessible name is the playlist's, as for the other menu rows.
  button->get_accessible()->set_name(name);
  return button;
}

// The parameters are taken by value because the coroutine outlives the click that started it.
Task<void> askNewPlaylistAsync(int generation, AddToPlaylistDialog::Tracks tracks,
                               AddToPlaylistDialog::Callback onNewPlaylist) {
  auto asking = showTextDialogAsync(lang().New_playlist, lang().Name);
  const auto name = co_await asking;
  // An empty or cancelled answer leaves the dialog open for another choice.
  if (!name || name->empty()) co_return;
  // Drops the answer if the dialog was closed or replaced meanwhile: asked from dialog 3 while
  // dialog 4 is open, 4 != 3, so nothing happens.
  if (!gOpen || gOpen->generation != generation) co_return;
  logger().log("New playlist: " + *name);
  // Closing first means the callback runs with no dialog open.
  AddToPlaylistDialog::close();
  if (onNewPlaylist) onNewPlaylist(*name, tracks);
}

}  // namespace

// Window width minus 40, at most 600 and never negative: 640 gives 600, 300 gives 260, 30 gives 0.
int AddToPlaylistDialog::widthFor(int windowWidth) {
  return std::max(0, std::min(windowWidth - 40, 600));
}

void AddToPlaylistDialog::show(Playlists playlists, Tracks tracks, Callback onAdd,
                               Callback onNewPlaylist, std::function<void()> onClosed) {
  // Replacing an open dialog runs its onClosed first.
  close();
  logger().view("show: " + std::to_string(tracks.size()) + " tracks, " +
                std::to_string(playlists.size()) + " playlists");
  auto dialog = std::make_unique<OpenDialog>();
  dialog->generation = ++gGeneration;
  dialog->onClosed = std::move(onClosed);

  auto* card = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  card->get_style_context()->add_class("tw-card");
  card->get_style_context()->add_class("tw-popup");
  // A layer does not take part in the window's size, so a width taken from
  // the window cannot feed back into it.
  const int windowWidth = ctx().window ? ctx().window->get_width() : 640;
  card->set_size_request(widthFor(windowWidth), -1);
  card->set_halign(Gtk::ALIGN_CENTER);
  card->set_valign(Gtk::ALIGN_CENTER);
  auto* inner = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  inner->set_margin_start(12);
  inner->set_margin_end(12);
  inner->set_margin_top(12);
  inner->set_margin_bottom(12);
  card->pack_start(*inner, true, true);

  auto* title = Gtk::make_managed<Gtk::Label>(lang().Add_to_playlist);
  title->get_style_context()->add_class("tw-headline");
  title->set_xalign(0);
  title->set_margin_bottom(6);
  inner->pack_start(*title, false, false);

  auto* list = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  for (const auto& [name, picture] : playlists) {
    auto* row = makePlaylistRow(name, picture);
    // The row closes the dialog before calling onAdd, as the "New playlist" path does.
    row->signal_clicked().connect([name = name, tracks, onAdd] {
      logger().log("Add to playlist: " + name);
      close();
      if (onAdd) onAdd(name, tracks);
    });
    list->pack_start(*row, false, false);
    dialog->rows.push_back(row);
  }
  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll->set_propagate_natural_height(true);
  // The list scrolls beyond the window height minus 200, but never below 120: 600 gives 400 and
  // 250 gives 120.
  scroll->set_max_content_height(
      std::max(120, (ctx().window ? ctx().window->get_height() : 600) - 200));
  scroll->add(*list);
  inner->pack_start(*scroll, true, true);

  auto* newRow = makeActionRow(lang().New_playlist, icons::forIconName(IconName::plus));
  const int generation = dialog->generation;
  // Capturing the generation rather than the dialog lets the answer detect that its dialog is
  // gone.
  newRow->signal_clicked().connect([generation, tracks, onNewPlaylist] {
    askNewPlaylistAsync(generation, tracks, onNewPlaylist).detach();
  });
  newRow->set_margin_top(4);
  inner->pack_start(*newRow, false, false);
  dialog->rows.push_back(newRow);

  dialog->layer = addOverlayLayer(*card, true, [] { close(); });
  dialog->layer->add_destroy_notify_callback(&gDestroyToken, &onLayerDestroyed);
  // rows is never empty here because the "New playlist" row was just added, so focus lands on the
  // first playlist, or on "New playlist" when there are none.
  dialog->rows.front()->grab_focus();
  gOpen = std::move(dialog);
}

bool AddToPlaylistDialog::isOpen() {
  return gOpen != nullptr;
}

void AddToPlaylistDialog::close() {
  if (!gOpen) return;
  auto dialog = std::move(gOpen);
  // Unhooking first keeps onLayerDestroyed from running onClosed a second time.
  dialog->layer->remove_destroy_notify_callback(&gDestroyToken);
  removeOverlayLayer(dialog->layer);
  if (dialog->onClosed) dialog->onClosed();
}

std::vector<Gtk::Button*> AddToPlaylistDialog::rows() {
  // Returns an empty list when no dialog is open.
  return gOpen ? gOpen->rows : std::vector<Gtk::Button*>{};
}

}  // namespace tw::ui
