#pragma once
// What every screen reaches through the root screen: the window, the shared
// state objects and the window-wide services (notifications, the theme).
// Functions that key bindings and plugins also call (menus, taps) find
// everything here instead of through their callers.

#include <functional>
#include <string>

namespace Gtk {
class Window;
class Overlay;
}  // namespace Gtk

namespace tw {

class AppState;
class AppearanceState;
class Config;
class DownloadsState;
class FocusManagerState;
class NetworkState;
class PlaybackState;
class Playback;
class PluginsPagesState;
class SelectionState;
class ThumbnailCache;

namespace theme {
class ThemeSheet;
}
namespace ui {
class KeyboardBridge;
class ThumbnailLoader;
}  // namespace ui

namespace ui {

struct UiContext {
  Gtk::Window* window = nullptr;
  // Floating layers (menus, sheets, notifications) go on this overlay.
  Gtk::Overlay* overlay = nullptr;
  Config* config = nullptr;
  AppState* appState = nullptr;
  PlaybackState* playbackState = nullptr;
  SelectionState* selection = nullptr;
  ThumbnailCache* thumbnails = nullptr;
  // Decodes list pictures in the background; may be null (decoded in place).
  ui::ThumbnailLoader* thumbnailLoader = nullptr;
  theme::ThemeSheet* theme = nullptr;
  AppearanceState* appearance = nullptr;
  // The downloads in progress; may be null (no indicator, no loading marks).
  DownloadsState* downloads = nullptr;
  // What the Plugins page shows; null in screen tests that do not need it.
  PluginsPagesState* pluginsPages = nullptr;
  // Device sync; may be null (no sync page).
  NetworkState* network = nullptr;
  // The keyboard set-up (key table and focus states); null in screen tests.
  ui::KeyboardBridge* keyboard = nullptr;
  // Keyboard focus over the panes; null until the keyboard is set up.
  FocusManagerState* focus = nullptr;
  // A short notification at the bottom of the window.
  std::function<void(const std::string& text)> showSnackBar;
  // Builds every screen again (after the language changed).
  std::function<void()> redrawAll;

  Playback& playback() const;
};

// The context of the root screen; throws std::logic_error before it exists.
UiContext& ctx();
bool hasCtx();
void setCtx(UiContext* context);

}  // namespace ui
}  // namespace tw
