#pragma once
// Icon names (from the desktop's symbolic icon theme) for the item icons that
// sources name and for the player's own buttons.

#include <gdkmm/pixbuf.h>
#include <gdkmm/rgba.h>
#include <gtkmm/image.h>

#include <string>

#include "core/model/enums.h"

namespace tw::icons {

const char* forIconName(IconName name);

inline constexpr const char* kPlay = "media-playback-start-symbolic";
inline constexpr const char* kPause = "media-playback-pause-symbolic";
inline constexpr const char* kLoading = "content-loading-symbolic";
inline constexpr const char* kRestart = "view-refresh-symbolic";
inline constexpr const char* kNext = "media-skip-forward-symbolic";
inline constexpr const char* kPrev = "media-skip-backward-symbolic";
inline constexpr const char* kShuffle = "media-playlist-shuffle-symbolic";
inline constexpr const char* kRepeat = "media-playlist-repeat-symbolic";
inline constexpr const char* kRepeatOne = "media-playlist-repeat-song-symbolic";
inline constexpr const char* kVolumeHigh = "audio-volume-high-symbolic";
inline constexpr const char* kVolumeZero = "audio-volume-low-symbolic";
inline constexpr const char* kVolumeMuted = "audio-volume-muted-symbolic";
inline constexpr const char* kMore = "view-more-symbolic";
inline constexpr const char* kMenu = "open-menu-symbolic";
inline constexpr const char* kBack = "go-previous-symbolic";
inline constexpr const char* kUp = "go-up-symbolic";
inline constexpr const char* kCollapse = "pan-down-symbolic";
inline constexpr const char* kSearch = "system-search-symbolic";
inline constexpr const char* kHistory = "document-open-recent-symbolic";
inline constexpr const char* kFill = "go-up-symbolic";
inline constexpr const char* kClear = "edit-clear-symbolic";
inline constexpr const char* kClose = "window-close-symbolic";
inline constexpr const char* kSort = "view-sort-ascending-symbolic";
inline constexpr const char* kSortAsc = "go-up-symbolic";
inline constexpr const char* kSortDesc = "go-down-symbolic";
inline constexpr const char* kEqualizer = "emblem-system-symbolic";
inline constexpr const char* kSettings = "preferences-system-symbolic";
inline constexpr const char* kAppearance = "preferences-desktop-appearance-symbolic";
inline constexpr const char* kSync = "emblem-synchronizing-symbolic";
inline constexpr const char* kPlugins = "application-x-addon-symbolic";
inline constexpr const char* kFolder = "folder-music-symbolic";
inline constexpr const char* kPlugin = "application-x-addon-symbolic";
inline constexpr const char* kBadge = "starred-symbolic";
inline constexpr const char* kPanelOpen = "sidebar-show-right-symbolic";
inline constexpr const char* kPanelClosed = "view-dual-symbolic";
inline constexpr const char* kQueue = "view-list-symbolic";
inline constexpr const char* kLyrics = "format-justify-left-symbolic";
inline constexpr const char* kWarning = "dialog-warning-symbolic";
inline constexpr const char* kTrack = "audio-x-generic-symbolic";
inline constexpr const char* kAddToQueue = "list-add-symbolic";
inline constexpr const char* kPlayNext = "go-jump-symbolic";
inline constexpr const char* kCopy = "edit-copy-symbolic";
inline constexpr const char* kSelectAll = "edit-select-all-symbolic";

// A symbolic icon image at `pixelSize`.
Gtk::Image* makeIcon(const char* name, int pixelSize = 18);

// Shows the symbolic icon `name` at `pixelSize` in `image`, in the image's
// text colour, and draws it again when that colour changes (palette, hover,
// disabled). The theme's icons are taken from its pictures at the next larger
// size it has and scaled, not rendered from their vector form: that keeps the
// vector renderer, its start-up time and its memory out of the player.
void setIcon(Gtk::Image& image, const char* name, int pixelSize);

// The name of the icon setIcon last put in `image` ("" for none).
std::string iconNameOf(const Gtk::Image& image);

// The symbolic icon `name` at `pixelSize` in `colour` (for drawing code);
// null when the theme has no such icon.
Glib::RefPtr<Gdk::Pixbuf> loadSymbolic(const char* name, int pixelSize, const Gdk::RGBA& colour);

}  // namespace tw::icons
