#pragma once
// Puts tracks into one of the local playlists: the recently used ones with
// their pictures, and a "New playlist" button that asks for a name. The
// favourites are not offered here (they have their own like action).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/tags.h"

namespace Gtk {
class Button;
}

namespace tw {
class MusicItem;
}

namespace tw::ui {

class AddToPlaylistDialog {
 public:
  using Tracks = std::vector<std::shared_ptr<MusicItem>>;
  using Callback = std::function<void(const std::string& name, const Tracks& tracks)>;
  using Playlists = std::vector<std::pair<std::string, std::optional<PictureRef>>>;

  // Opens the dialog on the window (replacing an open one). `onAdd` gets the
  // chosen playlist, `onNewPlaylist` a new name; either closes the dialog.
  // `onClosed` runs however it closes.
  static void show(Playlists playlists, Tracks tracks, Callback onAdd, Callback onNewPlaylist,
                   std::function<void()> onClosed = {});
  static bool isOpen();
  static void close();

  // The open dialog's buttons: one per playlist, then "New playlist".
  static std::vector<Gtk::Button*> rows();
  // Its width in a window `windowWidth` pixels wide.
  static int widthFor(int windowWidth);

  static constexpr int kThumbnailSize = 32;
};

}  // namespace tw::ui
