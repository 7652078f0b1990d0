#pragma once
// The playlist editor shown in place of a page's sections: the name (fixed
// for the favourites), the tracks in an order the user drags into shape,
// and "Save", which hands name and order to the page's source.

#include <gtkmm/box.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/async/task.h"
#include "core/model/page.h"
#include "library/playlists/fs_playlist.h"

namespace Gtk {
class Button;
class Label;
}  // namespace Gtk

namespace tw::ui {

struct UiContext;
class TextInput;
class TrackRowsView;

// Letters of any script, ASCII digits, "_", "-" and spaces; not empty.
bool isValidPlaylistName(std::string_view name);

class ModifyPlaylist : public Gtk::Box {
 public:
  ModifyPlaylist(UiContext& context, std::shared_ptr<MusicPageDescr> page);

  const Playlist& playlist() const { return playlist_; }
  bool isNameValid() const { return nameValid_; }
  bool isFavourites() const;
  // Null for the favourites, whose name cannot change.
  TextInput* nameInput() { return nameInput_; }
  Gtk::Label& errorLabel() { return *error_; }
  Gtk::Button& saveButton() { return *save_; }
  TrackRowsView& trackRows() { return *rows_; }

  // What the drag handle and the remove mark end in.
  void moveTrack(int from, int to);
  void removeTrack(int index);
  // Validates, then sends the name and the order to the source.
  Task<void> saveAsync();

 private:
  void onNameChanged(const std::string& name);
  void syncPage();

  UiContext& context_;
  std::shared_ptr<MusicPageDescr> page_;
  Playlist playlist_;
  bool nameValid_ = true;
  TextInput* nameInput_ = nullptr;
  Gtk::Label* error_ = nullptr;
  Gtk::Button* save_ = nullptr;
  TrackRowsView* rows_ = nullptr;
};

}  // namespace tw::ui
