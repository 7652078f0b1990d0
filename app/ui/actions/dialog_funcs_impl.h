#pragma once
// The dialog operations handed to item actions, over the real dialogs: the
// confirmation dialog, the add-to-playlist dialog and closing the menu.

#include <memory>
#include <string>

#include "core/model/dialog_funcs.h"

namespace tw::ui {

class DialogFuncsImpl : public DialogFuncs, public std::enable_shared_from_this<DialogFuncsImpl> {
 public:
  // The recently used local playlists and "New playlist"; choosing one
  // closes the item menu too.
  void showAddToPlaylist(std::function<void(const std::string& name)> onAdd,
                         std::function<void(const std::string& name)> onNewPlaylist,
                         Tracks tracklist) override;
  void confirm(std::string heading, std::function<Task<void>()> onConfirm,
               std::function<void()> onCancel) override;
  void closeActions() override;
};

// A fresh set of dialog operations, one per menu.
std::shared_ptr<DialogFuncs> getDialogFuncs();

}  // namespace tw::ui
