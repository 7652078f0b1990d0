#include "ui/actions/dialog_funcs_impl.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>
#include <gtkmm/scrolledwindow.h>

#include "core/log/logger.h"
#include "core/state/app_state.h"
#include "core/texts/lang.h"
#include "library/fs_source/fs_source.h"
#include "ui/actions/item_actions.h"
#include "ui/dialogs/dialogs.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

Logger& logger() {
  static Logger instance{"💬 DialogFuncs: "};
  return instance;
}

struct AddToPlaylistDialog {
  Gtk::EventBox* layer = nullptr;
  std::vector<Gtk::Button*> rows;
};
std::unique_ptr<AddToPlaylistDialog> gAddDialog;
int gAddDestroyToken = 0;

void* onAddLayerDestroyed(void*) {
  gAddDialog.reset();
  return nullptr;
}

// The source whose playlists the tracks go to: the temporary one for its
// own tracks, else the music folder.
FsSource& playlistSourceFor(const DialogFuncs::Tracks& tracks) {
  auto& app = *ctx().appState;
  if (!tracks.empty() && tracks.front() && app.tempFsSource() &&
      tracks.front()->sourceId() == app.tempFsSource()->sourceId())
    return *app.tempFsSource();
  return app.fsSource();
}

Task<void> confirmAsync(std::shared_ptr<DialogFuncsImpl> self, std::string heading,
                        std::function<Task<void>()> onConfirm, std::function<void()> onCancel) {
  // `self` stays alive until the answer is handled: the confirmed action may
  // still close the menu through it.
  auto asking = showConfirmDialogAsync(heading, "", lang().Ok, lang().Cancel);
  const std::optional<bool> answer = co_await asking;
  if (answer.value_or(false)) {
    if (!onConfirm) co_return;
    try {
      auto running = onConfirm();
      co_await running;
    } catch (const std::exception& e) {
      logger().error(std::string("Confirmed action failed: ") + e.what());
    }
  } else if (onCancel) {
    onCancel();
  }
  (void)self;
}

Task<void> newPlaylistAsync(std::function<void(const std::string&)> onNewPlaylist) {
  auto asking = showTextDialogAsync(lang().New_playlist, lang().Name);
  const auto name = co_await asking;
  if (name && !name->empty() && onNewPlaylist) onNewPlaylist(*name);
}

}  // namespace

std::vector<std::string> addToPlaylistNames(FsSource& source) {
  auto& handler = source.playlistHandler();
  std::vector<std::string> names;
  if (handler.fsPlaylist().existsPlaylist()) names.push_back(FsPlaylist::kFavourites);
  for (const auto& [name, picture] :
       handler.getRecentPlaylistsNamesWithPictures(source.musicItems()))
    names.push_back(name);
  return names;
}

void DialogFuncsImpl::showAddToPlaylist(std::function<void(const std::string& name)> onAdd,
                                        std::function<void(const std::string& name)> onNewPlaylist,
                                        Tracks tracklist) {
  closeAddToPlaylist();
  auto names = addToPlaylistNames(playlistSourceFor(tracklist));
  logger().view("showAddToPlaylist: " + std::to_string(tracklist.size()) + " tracks");

  auto dialog = std::make_unique<AddToPlaylistDialog>();
  auto* card = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  card->get_style_context()->add_class("tw-card");
  card->get_style_context()->add_class("tw-popup");
  card->set_size_request(320, -1);
  card->set_halign(Gtk::ALIGN_CENTER);
  card->set_valign(Gtk::ALIGN_CENTER);
  auto* inner = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  inner->set_margin_start(10);
  inner->set_margin_end(10);
  inner->set_margin_top(10);
  inner->set_margin_bottom(10);
  card->pack_start(*inner, true, true);
  auto* title = Gtk::make_managed<Gtk::Label>(lang().Add_to_playlist);
  title->get_style_context()->add_class("tw-headline");
  title->set_xalign(0);
  title->set_margin_bottom(6);
  inner->pack_start(*title, false, false);

  auto* list = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  auto self = shared_from_this();
  auto* newRow = makeActionRow(lang().New_playlist, icons::forIconName(IconName::plus));
  newRow->signal_clicked().connect([self, onNewPlaylist] {
    closeAddToPlaylist();
    self->closeActions();
    newPlaylistAsync(onNewPlaylist).detach();
  });
  list->pack_start(*newRow, false, false);
  dialog->rows.push_back(newRow);
  for (const auto& name : names) {
    const bool favourites = name == FsPlaylist::kFavourites;
    auto* row =
        makeActionRow(favourites ? lang().Favourites : name,
                      icons::forIconName(favourites ? IconName::heart : IconName::playlist));
    row->signal_clicked().connect([self, onAdd, name] {
      closeAddToPlaylist();
      self->closeActions();
      logger().log("Add to playlist: " + name);
      if (onAdd) onAdd(name);
    });
    list->pack_start(*row, false, false);
    dialog->rows.push_back(row);
  }
  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll->set_propagate_natural_height(true);
  scroll->set_max_content_height(420);
  scroll->add(*list);
  inner->pack_start(*scroll, true, true);

  dialog->layer = addOverlayLayer(*card, true, [] { closeAddToPlaylist(); });
  dialog->layer->add_destroy_notify_callback(&gAddDestroyToken, &onAddLayerDestroyed);
  dialog->rows.front()->grab_focus();
  gAddDialog = std::move(dialog);
}

void DialogFuncsImpl::confirm(std::string heading, std::function<Task<void>()> onConfirm,
                              std::function<void()> onCancel) {
  confirmAsync(shared_from_this(), std::move(heading), std::move(onConfirm), std::move(onCancel))
      .detach();
}

void DialogFuncsImpl::closeActions() {
  closeActionsMenu("closeActions");
}

std::shared_ptr<DialogFuncs> getDialogFuncs() {
  return std::make_shared<DialogFuncsImpl>();
}

std::vector<Gtk::Button*> addToPlaylistRows() {
  return gAddDialog ? gAddDialog->rows : std::vector<Gtk::Button*>{};
}

bool isAddToPlaylistOpen() {
  return gAddDialog != nullptr;
}

void closeAddToPlaylist() {
  if (!gAddDialog) return;
  auto dialog = std::move(gAddDialog);
  dialog->layer->remove_destroy_notify_callback(&gAddDestroyToken);
  removeOverlayLayer(dialog->layer);
  // The keys go back to the menu beneath, when there is one.
  if (openActionsLayout()) setActionsFocusIndex(actionsFocusIndex());
}

}  // namespace tw::ui
