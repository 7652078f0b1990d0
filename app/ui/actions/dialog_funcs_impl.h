#pragma once
// The dialog operations handed to item actions, over the real dialogs: the
// confirmation dialog, the add-to-playlist dialog and closing the menu.

#include <memory>
#include <string>
#include <vector>

#include "library/dialog_funcs.h"

namespace Gtk {
class Button;
}

namespace tw {
class FsSource;
}

namespace tw::ui {

class DialogFuncsImpl : public DialogFuncs, public std::enable_shared_from_this<DialogFuncsImpl> {
 public:
  // Lists the local playlists (favourites first) and "New playlist"; choosing
  // one closes the item menu too.
  void showAddToPlaylist(std::function<void(const std::string& name)> onAdd,
                         std::function<void(const std::string& name)> onNewPlaylist,
                         Tracks tracklist) override;
  void confirm(std::string heading, std::function<Task<void>()> onConfirm,
               std::function<void()> onCancel) override;
  void closeActions() override;
};

// A fresh set of dialog operations, one per menu.
std::shared_ptr<DialogFuncs> getDialogFuncs();

// The playlists the add-to-playlist dialog offers for `source`: the
// favourites first when they exist, then the recently used, then the others.
std::vector<std::string> addToPlaylistNames(FsSource& source);

// The open add-to-playlist dialog's rows: "New playlist" first, then one per
// name of addToPlaylistNames. Empty when it is not open.
std::vector<Gtk::Button*> addToPlaylistRows();
bool isAddToPlaylistOpen();
void closeAddToPlaylist();

}  // namespace tw::ui
