/*
 * Builds the application's root widget: it creates the shared state objects in dependency order,
 * gathers pointers to them in a UI context published through setCtx, gives plugins an environment
 * of callbacks into that state, and puts the home screen on an overlay. Two paths release things.
 * onWindowClose, hooked to the window manager at first map, disposes playback and the network
 * before destroying the window. The destructor frees screens before the state they observe and
 * disposes playback last.
 */
#include "ui/app.h"

#include "core/texts/lang.h"
#include "state/plugins_pages_state.h"

#include <gtkmm/settings.h>

#include <gtkmm/stylecontext.h>
#include <gtkmm/window.h>
#include <algorithm>

#include "core/config/config.h"
#include "core/log/logger.h"
#include "core/stores/file_cache.h"
#include "core/utils/event_registrar.h"
#include "input/selection_state.h"
#include "library/cache/thumbnail_cache.h"
#include "library/fs_source/fs_source.h"
#include "playback/gst/lazy_gst_player.h"
#include "playback/media_session/audio_handler.h"
#include "plugins/downloads/downloads_state.h"
#include "plugins/downloads/track_saver.h"
#include "plugins/manager/plugin_manager.h"
#include "state/app_state.h"
#include "state/appearance_state.h"
#include "state/playback_state.h"
#include "sync/network_state.h"
#include "sync/sync_settings.h"
#include "ui/actions/snack_bar.h"
#include "ui/actions/tap_handlers.h"
#include "ui/appearance/appearance_theme.h"
#include "ui/dialogs/dialogs.h"
#include "ui/home/home_screen.h"
#include "ui/keyboard_bridge.h"
#include "ui/library/thumbnail_loader.h"
#include "ui/platform/window_manager.h"
#include "ui/sync/sync_dialogs.h"
#include "ui/theme/theme_css.h"

namespace tw {

// Any existing child is removed first, since a window holds only one. Gtk::manage hands the new
// root to the window, which frees it with itself, so the returned reference lasts as long as the
// window keeps it.
App& App::attach(Gtk::Window& window, std::unique_ptr<MyAudioHandler> handler) {
  if (window.get_child()) window.remove();
  auto* app = Gtk::manage(new App(window, std::move(handler)));
  window.add(*app);
  app->show_all();
  return *app;
}

App::App(Gtk::Window& window, std::unique_ptr<MyAudioHandler> handler)
    : handler_(std::move(handler)) {
  // The shared state objects, in the order the rest relies on.
  downloads_ = std::make_unique<DownloadsState>();
  playbackState_ =
      std::make_unique<PlaybackState>(makeLazyGstAudioPlayer(), handler_.get(), downloads_.get());
  // pluginEnv() reads playbackState_ and downloads_, so both must be made before this line. It
  // also creates the picture and track caches and the track saver as side effects.
  plugins_ = std::make_unique<PluginManager>(config.pluginsDir(), pluginEnv());
  appState_ = std::make_unique<AppState>(config, playbackState_->playback(), plugins_.get());
  // AppState is made after the plugin manager it takes, so the environment's autoplay pointer can
  // only be filled in now.
  plugins_->env().autoplay = &appState_->autoplaySources();
  // Also chooses the language, before any screen reads a text.
  appearance_ =
      std::make_unique<AppearanceState>(config, appState_.get(), &playbackState_->playback());
  selection_ = std::make_unique<SelectionState>();
  // The snack-bar service reaches snackBars_, which is made only further down, so pages must not
  // call it during construction.
  pluginsPages_ = std::make_unique<PluginsPagesState>(
      config, *appState_, plugins_.get(), &playbackState_->playback(),
      PluginsPagesState::Services{[this](std::string text) { snackBars_->show(text); },
                                  [] { return std::string(lang().langCode); }});
  appState_->pluginsPages = pluginsPages_.get();
  syncSettings_ = std::make_unique<ConfigSyncSettings>(config);
  network_ = std::make_unique<NetworkState>(*syncSettings_);
  // What a sync brought shows in the library at once.
  network_->reloadLibrary = [this] {
    // The reload's result is not awaited; the check skips it once appState_ has been reset.
    if (appState_) appState_->reloadFsSource().detach();
  };
  network_->tryInit();
  thumbnails_ = std::make_unique<ThumbnailCache>();
  thumbnailLoader_ = std::make_unique<ui::ThumbnailLoader>(*thumbnails_);

  set_name("tw-root");
  get_style_context()->add_class("tw-root");
  window.get_style_context()->add_class("tw-root");
  if (auto settings = Gtk::Settings::get_default())
    settings->property_gtk_application_prefer_dark_theme() = true;
  theme_ = std::make_unique<theme::ThemeSheet>();
  theme_->apply(theme::Palette{});
  appearanceTheme_ = std::make_unique<ui::AppearanceTheme>(*appearance_, *theme_, &window);

  add(overlay_);
  // The host adds its bar to overlay_, so the overlay must already be this widget's child.
  snackBars_ = std::make_unique<ui::SnackBarHost>(overlay_);
  context_.window = &window;
  context_.overlay = &overlay_;
  context_.config = &config;
  context_.appState = appState_.get();
  context_.playbackState = playbackState_.get();
  context_.selection = selection_.get();
  context_.thumbnails = thumbnails_.get();
  context_.thumbnailLoader = thumbnailLoader_.get();
  context_.theme = theme_.get();
  context_.appearance = appearance_.get();
  context_.downloads = downloads_.get();
  context_.pluginsPages = pluginsPages_.get();
  context_.network = network_.get();
  context_.showSnackBar = [this](const std::string& text) { snackBars_->show(text); };
  context_.redrawAll = [this] {
    if (home_) home_->rebuild();
  };
  // Published before the keyboard bridge and the screens are made, since they can read it. The
  // destructor clears it again only after those are gone.
  ui::setCtx(&context_);

  ui::connectSelectionActions(*selection_);
  keyboard_ = std::make_unique<ui::KeyboardBridge>(context_, window);
  context_.keyboard = keyboard_.get();
  priorityPrompt_ = std::make_unique<ui::PriorityPrompt>(*network_);
  home_ = Gtk::make_managed<ui::HomeScreen>(context_);
  overlay_.add(*home_);
  connectSources();
  // Runs connectSources again after every app-state change, so sources added later get their
  // dialogs; its duplicate check makes repeats harmless.
  appSub_ = std::make_unique<ui::Subscription>(*appState_, [this] { connectSources(); });
  // The mouse's back button goes back a page, as the back gesture does.
  add_events(Gdk::BUTTON_PRESS_MASK);
  signal_button_press_event().connect([this](GdkEventButton* event) {
    // Only a plain press of button 8 while a page can be popped is taken; anything else returns
    // false so other handlers still see it. A press that is taken returns true even when back()
    // reports no pop.
    if (event->type != GDK_BUTTON_PRESS || event->button != 8 || !appState_->canBack())
      return false;
    const bool result = appState_->back();
    gLogger.view(std::string("MainPopScope: didPop=") + (result ? "true" : "false"));
    return true;
  });

  set_can_focus(true);
  // The map signal can fire again after an unmap; onFirstFrame's flag keeps its work to one run.
  signal_map().connect([this] { onFirstFrame(); });
}

bool App::on_focus(Gtk::DirectionType direction) {
  // The root holds the keyboard focus only while no control does (it keeps
  // a text field from taking it at start); Tab goes on into the controls.
  set_can_focus(false);
  // With focus turned off on the root, the base handler moves focus among the children instead of
  // settling on the root. Focus is turned back on so the root can take it again when no control
  // holds it.
  const bool moved = Gtk::EventBox::on_focus(direction);
  set_can_focus(true);
  return moved;
}

PluginSourceEnv App::pluginEnv() {
  // Created here as a side effect and owned by App: picture copies expire after 600 seconds, track
  // copies after 24 × 30 hours, thirty days.
  pluginPictures_ = std::make_unique<FileCache>(FileCache::pictures().dir() + "-plugins",
                                                std::chrono::seconds(600));
  PluginSourceEnv env;
  env.playback = &playbackState_->playback();
  env.events = &eventRegistrar();
  env.pictureCache = pluginPictures_.get();
  webFiles_ = std::make_unique<FileCache>(FileCache::pictures().dir() + "-tracks",
                                          std::chrono::hours(24 * 30));
  TrackSaver::Env saving;
  saving.musicDir = []() -> std::optional<std::string> {
    // No valid music folder gives nullopt, leaving the saver without a place to save.
    if (!config.isMusicSourceDirValid()) return std::nullopt;
    return config.musicDir;
  };
  saving.askFileExists = [](std::string alternativePath) {
    return ui::showRenameFileDialogAsync(std::move(alternativePath));
  };
  // The local source lists the new file at once.
  saving.onSaved = [this](const std::string&) {
    if (appState_) appState_->reloadFsSource().detach();
  };
  saver_ = std::make_unique<TrackSaver>(std::move(saving), *webFiles_);
  env.downloads = downloads_.get();
  env.saver = saver_.get();
  env.updateAppState = [this] {
    if (appState_) appState_->notifyListeners();
  };
  env.updatePlaybackState = [this] { playbackState_->notifyListeners(); };
  // Returns nullptr while appState_ is not yet made, which is the case while this environment is
  // being built.
  env.findMusicItem = [this](const std::string& id) {
    return appState_ ? appState_->findMusicItem(id) : nullptr;
  };
  env.toSource = [this](std::string id) { return appState_->toSource(std::move(id)); };
  env.isCurrentSource = [this](const std::string& id) {
    return appState_ && appState_->currentSource().sourceId() == id;
  };
  env.showSnackBar = [this](std::string message) {
    if (context_.showSnackBar) context_.showSnackBar(message);
  };
  env.reloadFsSource = [this] { return appState_->reloadFsSource(); };
  env.showActions = [](std::vector<ItemAction> actions,
                       std::optional<std::pair<double, double>> pos,
                       std::function<void()> onClose) {
    std::optional<ui::TapPos> tap;
    if (pos) tap = ui::TapPos{pos->first, pos->second};
    ui::showActionsDialog(std::move(actions), std::move(onClose), tap);
  };
  env.closeActions = [] { ui::closeActions(); };
  return env;
}

void App::connectSources() {
  // Only FsSource instances are connected. Each is remembered by address and looked up linearly,
  // so a source already handled is skipped.
  for (const auto& [id, source] : appState_->sources()) {
    auto* fs = dynamic_cast<FsSource*>(source.get());
    if (!fs || std::find(connectedSources_.begin(), connectedSources_.end(), fs) !=
                   connectedSources_.end())
      continue;
    connectedSources_.push_back(fs);
    ui::connectSourceDialogs(*fs);
  }
}

App::~App() {
  // Dropped first so state changes during teardown no longer call connectSources.
  appSub_.reset();
  // The notification host takes its bar off the overlay: before the
  // overlay's children are freed.
  snackBars_.reset();
  // Screens observe the state objects: they go first.
  for (auto* child : overlay_.get_children()) {
    static_cast<Gtk::Container&>(overlay_).remove(*child);
    delete child;
  }
  priorityPrompt_.reset();
  keyboard_.reset();
  // Cleared only after the screens and keyboard bridge that read the context are gone.
  ui::setCtx(nullptr);
  // The partner sees the connection close; nothing is left listening.
  network_.reset();
  appearanceTheme_.reset();
  appearance_.reset();
  appState_.reset();
  // Stops the player and releases the media session.
  if (playbackState_) playbackState_->playback().dispose();
}

void App::onFirstFrame() {
  if (firstFrameDone_) return;
  firstFrameDone_ = true;
  // The defaults stay in use for this run; the user should know edits will not last.
  if (keyboard_ && keyboard_->bindings().isSaveFailed())
    context_.showSnackBar("Couldn't save default to file. Filesystem error");
  if (auto* wm = platform::WindowManager::instance()) {
    // Closing the window is intercepted so onWindowClose can release playback and the network
    // first.
    wm->setPreventClose(true);
    wm->addListener([this] { onWindowClose(); });
  }
}

void App::onWindowClose() {
  gLogger.view("Closing window");
  auto* wm = platform::WindowManager::instance();
  if (!wm || !wm->isPreventClose()) return;
  // What holds the sound device and the bus name goes before the window;
  // the partner of a sync learns at once that we are gone.
  playbackState_->playback().dispose();
  if (network_ && network_->isNetworkActivated()) network_->deactivateNetwork();
  wm->destroy();
}

}  // namespace tw
