#pragma once
// What replaces a library page's body until it can be shown: the audio
// permission request, the music folder chooser, a spinner while the source
// gets ready, and the source's message with "Reload".

#include <functional>
#include <optional>
#include <string>

#include "core/async/task.h"

namespace Gtk {
class Widget;
}

namespace tw::ui {

// Which of the guards applies now, in the order they are tested.
enum class PageGuard { audioAccess, chooseMusicDir, sourceNotReady, sourceMessage, none };
PageGuard currentPageGuard();

// A fresh managed widget: the guard screen, or `body` itself when no guard
// applies. `body` is a managed widget without a parent; it is dropped when a
// guard shows instead. The caller rebuilds when the application state
// notifies.
Gtk::Widget* addGuardsToPageBody(Gtk::Widget* body);
// The same, building the body only when it is shown.
Gtk::Widget* addGuardsToPageBody(const std::function<Gtk::Widget*()>& buildBody);

// The music folder chooser alone (the sync page needs only the folder).
Gtk::Widget* musicDirChooser();

// The folder picker of the folder chooser; a chosen folder goes to
// applyMusicFolderAsync.
void pickMusicFolder();
// Handles the picker's answer (nothing: cancelled).
void onMusicFolderPicked(std::optional<std::string> path);
// Makes `path` the music folder; on success the queue loses the tracks of the
// old folder, on failure a notification says so.
Task<void> applyMusicFolderAsync(std::string path);

}  // namespace tw::ui
