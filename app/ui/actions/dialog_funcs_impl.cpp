#include "ui/actions/dialog_funcs_impl.h"

#include "core/log/logger.h"
#include "core/texts/lang.h"
#include "library/fs_source/fs_source.h"
#include "state/app_state.h"
#include "ui/actions/item_actions.h"
#include "ui/dialogs/dialogs.h"
#include "ui/queue/add_to_playlist_dialog.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

Logger& logger() {
  static Logger instance{"💬 DialogFuncs: "};
  return instance;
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

}  // namespace

void DialogFuncsImpl::showAddToPlaylist(std::function<void(const std::string& name)> onAdd,
                                        std::function<void(const std::string& name)> onNewPlaylist,
                                        Tracks tracklist) {
  auto& source = playlistSourceFor(tracklist);
  auto playlists =
      source.playlistHandler().getRecentPlaylistsNamesWithPictures(source.musicItems());
  logger().view("showAddToPlaylist: " + std::to_string(tracklist.size()) + " tracks");
  auto self = shared_from_this();
  // Choosing closes the item menu too; dismissing goes back to it.
  AddToPlaylistDialog::show(
      std::move(playlists), std::move(tracklist),
      [self, onAdd](const std::string& name, const Tracks&) {
        self->closeActions();
        if (onAdd) onAdd(name);
      },
      [self, onNewPlaylist](const std::string& name, const Tracks&) {
        self->closeActions();
        if (onNewPlaylist) onNewPlaylist(name);
      },
      [] {
        if (openActionsLayout()) setActionsFocusIndex(actionsFocusIndex());
      });
}

void DialogFuncsImpl::confirm(std::string heading, std::function<Task<void>()> onConfirm,
                              std::function<void()> onCancel) {
  // The question replaces the menu that asked it: a menu left under the
  // dialog shows through it.
  closeActionsMenu("confirm", true);
  confirmAsync(shared_from_this(), std::move(heading), std::move(onConfirm), std::move(onCancel))
      .detach();
}

void DialogFuncsImpl::closeActions() {
  closeActionsMenu("closeActions");
}

std::shared_ptr<DialogFuncs> getDialogFuncs() {
  return std::make_shared<DialogFuncsImpl>();
}

}  // namespace tw::ui
