#pragma once
// The dialog operations every item action receives. The screens implement
// them over real dialogs; logic only calls them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/async/task.h"

namespace tw {

class MusicItem;

class DialogFuncs {
 public:
  using Tracks = std::vector<std::shared_ptr<MusicItem>>;
  virtual ~DialogFuncs() = default;

  // Opens the add-to-playlist dialog for the tracks; does not wait for it.
  // `onAdd` gets a chosen playlist's name, `onNewPlaylist` a new name.
  virtual void showAddToPlaylist(std::function<void(const std::string& name)> onAdd,
                                 std::function<void(const std::string& name)> onNewPlaylist,
                                 Tracks tracklist) = 0;
  // A confirmation dialog ("Ok" / "Cancel"); runs `onConfirm` or `onCancel`
  // (also when dismissed).
  virtual void confirm(std::string heading, std::function<Task<void>()> onConfirm,
                       std::function<void()> onCancel) = 0;
  // Closes the item-actions menu and gives the keyboard focus back.
  virtual void closeActions() = 0;
};

}  // namespace tw
