#pragma once
// The root screen: the themed surface every other screen lives on. It owns
// the shared state objects and the window-wide services, and the window's
// close sequence, so that whatever must be released first (playback) is
// released before the window goes.

#include <gtkmm/eventbox.h>
#include <gtkmm/overlay.h>

#include <memory>
#include <vector>

#include "ui/observe.h"
#include "ui/ui_context.h"

namespace Gtk {
class Window;
}

namespace tw {

class AppState;
class AppearanceState;
class ConfigSyncSettings;
class DownloadsState;
class TrackSaver;
class MyAudioHandler;
class NetworkState;
class PlaybackState;
class PluginManager;
class PluginsPagesState;
struct PluginSourceEnv;
class FileCache;
class SelectionState;
class ThumbnailCache;
namespace theme {
class ThemeSheet;
}
namespace ui {
class HomeScreen;
class SnackBarHost;
class AppearanceTheme;
class KeyboardBridge;
class PriorityPrompt;
class ThumbnailLoader;
}  // namespace ui

class App : public Gtk::EventBox {
 public:
  // Builds the root screen and makes it the window's only child; it keeps
  // the media-session handler (may be null) for the life of the window.
  static App& attach(Gtk::Window& window, std::unique_ptr<MyAudioHandler> handler);
  ~App() override;

  MyAudioHandler* handler() const { return handler_.get(); }
  PlaybackState& playbackState() const { return *playbackState_; }
  AppState& appState() const { return *appState_; }
  NetworkState& networkState() const { return *network_; }

 protected:
  bool on_focus(Gtk::DirectionType direction) override;

 private:
  App(Gtk::Window& window, std::unique_ptr<MyAudioHandler> handler);
  void onFirstFrame();
  void onWindowClose();
  // Connects the local sources' menus to the screens, once per source.
  void connectSources();
  PluginSourceEnv pluginEnv();

  // Destroyed in reverse order: the application state before the playback
  // state it drives, both before the media session.
  std::unique_ptr<MyAudioHandler> handler_;
  // Made first: playback and the plugins report their downloads to it.
  std::unique_ptr<DownloadsState> downloads_;
  // Cached copies of plugin tracks, and the saving of tracks into the music folder.
  std::unique_ptr<FileCache> webFiles_;
  std::unique_ptr<TrackSaver> saver_;
  std::unique_ptr<PlaybackState> playbackState_;
  // Plugin pictures are kept for 10 minutes.
  std::unique_ptr<FileCache> pluginPictures_;
  // Gone after the application state, whose source map shares its sources.
  std::unique_ptr<PluginManager> plugins_;
  std::unique_ptr<PluginsPagesState> pluginsPages_;
  std::unique_ptr<AppState> appState_;
  std::unique_ptr<AppearanceState> appearance_;
  std::unique_ptr<ui::AppearanceTheme> appearanceTheme_;
  std::unique_ptr<SelectionState> selection_;
  // Device sync: its settings seam and the state the sync page shows.
  std::unique_ptr<ConfigSyncSettings> syncSettings_;
  std::unique_ptr<NetworkState> network_;
  std::unique_ptr<ThumbnailCache> thumbnails_;
  std::unique_ptr<ui::ThumbnailLoader> thumbnailLoader_;
  std::unique_ptr<theme::ThemeSheet> theme_;
  std::unique_ptr<ui::SnackBarHost> snackBars_;
  std::unique_ptr<ui::KeyboardBridge> keyboard_;
  // Asks the playlist question of a running sync, whatever page is shown.
  std::unique_ptr<ui::PriorityPrompt> priorityPrompt_;
  ui::UiContext context_;
  Gtk::Overlay overlay_;
  ui::HomeScreen* home_ = nullptr;
  std::vector<const void*> connectedSources_;
  std::unique_ptr<ui::Subscription> appSub_;
  bool firstFrameDone_ = false;
};

}  // namespace tw
