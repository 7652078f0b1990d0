/*
 * Implements AppState. It owns the local FsSource, and also a TempFsSource when the command line
 * names a folder other than the music folder. Every loaded source sits in a map keyed by source
 * id, and page, tab, search-tab, group and back requests go to the current source. The constructor
 * builds the local sources and starts initAsync, which chooses the current source, sets up the
 * equalizer, loads plugins, may check for updates and watch plugin folders, then plays a file
 * named on the command line. State changes end with notify() so screens redraw, and isSourceReady
 * stays false while a source is being chosen or rebuilt. Plugin reloads rebuild sources_ from the
 * local sources plus whatever the plugin host loads.
 */
#include "state/app_state.h"

#include <malloc.h>

#include <algorithm>
#include <filesystem>

#include "core/config/config.h"
#include "core/model/dialog_funcs.h"
#include "core/texts/lang.h"
#include "core/texts/lang_setting.h"
#include "library/fs/files.h"
#include "library/fs_source/fs_source.h"
#include "library/scan/music_file_reader.h"
#include "playback/playback.h"
#include "state/plugins_pages_state.h"

namespace fs = std::filesystem;

namespace tw {

AppState::AppState(Config& config, Playback& playback, PluginHost* plugins)
    : searchSuggestionsStorage(config, settings::searchSuggestions),
      config_(config),
      playback_(playback),
      plugins_(plugins),
      commands_(playback,
                [this] {
                  // Sets queueScrollOffset to -1 before listeners hear of the change.
                  invalidateQueueScrollOffset();
                  notify();
                }),
      equalizer_(playback.equalizer(), config),
      autoplaySources_([this] { notify(); }) {
  searchSuggestionsStorage.load();

  logger_.log("Creating FsSource");
  // The three callbacks capture this: reloading goes through reloadFsSource, switching goes
  // through toSource, and any change notifies AppState's listeners.
  fsSource_ = std::make_shared<FsSource>(
      "FsSource", FsSource::Folders{config.musicDir, config.playlistsDir}, commands_, config,
      [this] { return reloadFsSource(); }, [this] { return toSource("FsSource"); },
      [this] { notify(); });
  fsSource_->setDurationProbe(
      [this](std::string path) { return durationProbe_.probeAsync(std::move(path)); });
  sources_["FsSource"] = fsSource_;
  // The local source is current unless the command-line block below makes the temp source current;
  // initAsync later chooses whichever one is current.
  currentSource_ = fsSource_.get();

  // A temp source is built only when the command-line folder is valid, differs from the music
  // folder, and at least one argument was given. The first argument is the path it is built from.
  if (config.isCliDirValid() && config.cliDir != config.musicDir && !config.cliArgs.empty()) {
    tempFsSource_ = buildTempFsSource(config.cliArgs.front());
    sources_["TempFsSource"] = tempFsSource_;
    currentSource_ = tempFsSource_.get();
  }

  logger_.log("Creating directories for plugins");
  std::error_code ec;
  // The error_code overloads report failures instead of throwing. The installed folder is only
  // attempted when the archives folder succeeded, and either failure is only logged.
  fs::create_directories(config.pluginsArchivesDir(), ec);
  if (!ec) fs::create_directories(config.pluginsInstalledDir(), ec);
  if (ec) logger_.error("Error while creatind plugins' directories: " + ec.message());

  // Playback finds a track's source through this. The destructor clears it so playback is not left
  // calling into a destroyed AppState.
  playback_.getSourceByMi = [this](const MusicItem& track) { return getSourceByMi(track); };
  langListener_ = langSwitches().addListener([this] { onLangSwitched(); });
  // Start-up runs detached; isInitDone() turns true when it has finished.
  initAsync().detach();
}

void AppState::onLangSwitched() {
  for (const auto& [id, source] : sources_) source->onLangSwitched();
  notify();
}

AppState::~AppState() {
  langSwitches().removeListener(langListener_);
  playback_.getSourceByMi = nullptr;
}

// Built like the local source but over the command-line folders, with callbacks that reload the
// local source and switch to "TempFsSource".
std::shared_ptr<FsSource> AppState::buildTempFsSource(const std::string& path) {
  logger_.debug("_buildTempFsSource filepath=" + path);
  logger_.log("Creating TempFsSource");
  auto temp = std::make_shared<FsSource>(
      "TempFsSource", FsSource::Folders{config_.cliDir, config_.cliPlaylistsDir}, commands_,
      config_, [this] { return reloadFsSource(); }, [this] { return toSource("TempFsSource"); },
      [this] { notify(); });
  temp->setDurationProbe(
      [this](std::string file) { return durationProbe_.probeAsync(std::move(file)); });
  std::error_code ec;
  // A regular file is the only entry of the source's file list, and only the tracks tab is used.
  // Any other path leaves the source on the command-line folders.
  if (fs::is_regular_file(path, ec)) {
    // Normalised absolute path, e.g. "./a/../b.mp3" run from /home/u becomes "/home/u/b.mp3".
    temp->setFileList({fs::absolute(path, ec).lexically_normal().string()});
    temp->useOnlyTracksTab();  // a file, not its folder, was named
  }
  return temp;
}

Task<void> AppState::initAsync() {
  isAudioAccessGranted = true;  // audio needs no permission here
  logger_.log("Is audio access granted: true");
  // The steps run strictly in order: source, equalizer, plugins, update check, folder watch,
  // command-line file.
  auto choosing = changeSource(currentSource_->sourceId());
  co_await choosing;
  auto equalizing = equalizer_.initEqSettingsAsync();
  co_await equalizing;
  auto loading = loadPlugins();
  co_await loading;
  // Update checks need both a plugin host and the setting turned on.
  if (plugins_ && config_.value(settings::isAutoCheckPluginUpdates)) {
    auto checking = plugins_->checkForUpdatesAsync();
    co_await checking;
  }
  // Any change under the installed-plugins folder reloads every plugin, for as long as
  // pluginWatch_ holds the watch.
  if (plugins_ && config_.value(settings::isWatchPluginDirs))
    pluginWatch_ =
        watchSubDirs(config_.pluginsInstalledDir(), [this] { reloadPlugins().detach(); });
  notify();
  if (!config_.cliArgs.empty()) {
    logger_.log("cliArgs isNotEmpty");
    auto playing = playFileFromPath(config_.cliArgs.front());
    co_await playing;
  }
  // Reached only after every step; an exception from an earlier step leaves it false.
  initDone_ = true;
}

Task<void> AppState::playFileFromPath(std::string path) {
  std::error_code ec;
  // Folders and missing paths are logged and ignored.
  if (!fs::is_regular_file(path, ec)) {
    logger_.warn("_playFileFromPath: File " + path + " doesn't exist");
    co_return;
  }
  std::string absolute = fs::absolute(path, ec).lexically_normal().string();
  auto reading = getMusicItemsAsync({absolute});
  auto tracks = co_await reading;
  // An empty result means the file could not be read as a track, so nothing is queued.
  if (tracks.empty()) {
    logger_.warn("_playFileFromPath: " + absolute + " is not a playable music file");
    co_return;
  }
  playback_.addAllNext_n(tracks);
  auto playing = playback_.playNext();
  co_await playing;
  logger_.log("played " + tracks.front()->toString());
}

// A track carries the id of the source that made it. An id no longer in sources_, for example
// after a plugin reload dropped it, yields nullptr.
Source* AppState::getSourceByMi(const MusicItem& track) const {
  auto it = sources_.find(track.sourceId());
  return it == sources_.end() ? nullptr : it->second.get();
}

// Searches the playback queue first, then only the tracks of the current source's page when it is
// a music page. Groups and other items are skipped.
std::shared_ptr<MusicItem> AppState::findMusicItem(const std::string& id) const {
  if (auto inQueue = playback_.findMusicItem(id)) return inQueue;
  auto page = std::dynamic_pointer_cast<MusicPageDescr>(currPage());
  if (!page) return nullptr;
  for (const auto& section : page->sectionlist)
    for (const auto& item : section.itemlist)
      if (auto track = std::dynamic_pointer_cast<MusicItem>(item); track && track->id() == id)
        return track;
  return nullptr;
}

std::shared_ptr<PageDescr> AppState::currPage() const {
  return currentSource_->currPage();
}

bool AppState::isShowPreloader() const {
  return currentSource_->isShowPreloader();
}

// The folder picker shows only on the local source while its music folder is invalid; temp and
// plugin sources never show it.
bool AppState::isShowChooseMusicDir() const {
  return currentSource_->sourceId() == "FsSource" && !config_.isMusicSourceDirValid();
}

bool AppState::isPluginsDisclaimerRead() const {
  // Any exception from reading the setting counts as not read.
  try {
    return config_.value(settings::isPluginsDisclaimerRead);
  } catch (const std::exception&) {
    return false;
  }
}

std::string AppState::headlineTitle() const {
  switch (currAppPage) {
    case Pages::settings:
      return lang().Settings;
    case Pages::appearance:
      return lang().Appearance;
    case Pages::sync:
      return lang().Sync;
    case Pages::plugins:
      return lang().Plugins;
    case Pages::source: {
      auto page = currPage();
      return page ? page->title : "";
    }
  }
  // Reached only for a page value the switch does not list.
  return "";
}

// An unknown id is logged and returns false without touching the current source. Otherwise the
// source becomes current at once, the cleared isSourceReady is published, and chooseSourceAsync
// runs. A throwing choice is only logged, so the source still ends up ready and true is returned.
Task<bool> AppState::changeSource(std::string id) {
  auto it = sources_.find(id);
  if (it == sources_.end()) {
    logger_.error("changeSource: no source \"" + id + "\"");
    co_return false;
  }
  auto source = it->second;  // kept alive while it is being chosen
  currentSource_ = source.get();
  isSourceReady = false;
  notify();
  logger_.log("Source chooseSource \"" + id + "\"");
  try {
    auto choosing = source->chooseSourceAsync();
    co_await choosing;
  } catch (const std::exception& e) {
    // An unreadable folder must not leave the page spinning for ever.
    logger_.error("Source chooseSource \"" + id + "\" failed: " + e.what());
  }
  // Loading a library leaves freed memory in the scan workers' allocator
  // arenas; give it back to the system.
  malloc_trim(0);
  isSourceReady = true;
  notify();
  co_return true;
}

// The app page turns to the source after changeSource ends, even when the id was not found.
Task<void> AppState::toSource(std::string id) {
  auto changing = changeSource(std::move(id));
  co_await changing;
  currAppPage = Pages::source;
}

Task<void> AppState::chooseGroupAsync(std::shared_ptr<GroupItem> group) {
  auto choosing = currentSource_->chooseGroupAsync(std::move(group));
  co_await choosing;
}

Task<void> AppState::tapItemAsync(int index, int sectionUid) {
  auto page = std::dynamic_pointer_cast<MusicPageDescr>(currPage());
  if (!page) co_return;
  const SectionDescr* section = nullptr;
  if (sectionUid == -1)
    section = page->sectionlist.empty() ? nullptr : &page->sectionlist.front();
  else
    section = page->findSection(sectionUid);
  // A missing section or an index outside it, negative or too large, does nothing.
  if (!section || index < 0 || index >= int(section->itemlist.size())) co_return;

  if (auto group = std::dynamic_pointer_cast<GroupItem>(section->itemlist[index])) {
    auto choosing = chooseGroupAsync(std::move(group));
    co_await choosing;
    co_return;
  }
  // Copied before loading: playing may rebuild the page that owns the section.
  PlayCommands::Tracks tracks;
  int position = 0;
  // position counts the tracks before the tapped index. With items [t1, header, t2, t3] and index
  // 1, the queue is [t1, t2, t3] with position 1, so t2 plays.
  for (int i = 0; i < int(section->itemlist.size()); ++i)
    if (auto track = std::dynamic_pointer_cast<MusicItem>(section->itemlist[i])) {
      if (i < index) ++position;
      tracks.push_back(std::move(track));
    }
  auto playing = commands_.playTracksAsync(std::move(tracks), position);
  co_await playing;
}

Task<void> AppState::chooseTabAsync(int index) {
  auto choosing = currentSource_->chooseTabAsync(index);
  co_await choosing;
}

Task<void> AppState::chooseSearchTabAsync(int index) {
  auto choosing = currentSource_->chooseSearchTabAsync(index);
  co_await choosing;
}

// Wraps around: with 3 tabs, index 2 goes to 0. The Prev variants add n before the modulo so index
// 0 goes to 2 instead of -1.
void AppState::toNextTab() {
  int n = int(currentSource_->getTabs().size());
  if (n == 0) return;
  chooseTabAsync((currentSource_->currTabIdx() + 1) % n).detach();
}

void AppState::toPrevTab() {
  int n = int(currentSource_->getTabs().size());
  if (n == 0) return;
  chooseTabAsync((currentSource_->currTabIdx() - 1 + n) % n).detach();
}

void AppState::toNextSearchTab() {
  int n = int(currentSource_->getSearchTabs().size());
  if (n == 0) return;
  chooseSearchTabAsync((currentSource_->currSearchTabIdx() + 1) % n).detach();
}

void AppState::toPrevSearchTab() {
  int n = int(currentSource_->getSearchTabs().size());
  if (n == 0) return;
  chooseSearchTabAsync((currentSource_->currSearchTabIdx() - 1 + n) % n).detach();
}

// An event for an unknown source id is logged and dropped.
Task<void> AppState::triggerSourceEvent(std::string sourceId, std::string name,
                                        nlohmann::ordered_json data) {
  logger_.log("Event (" + sourceId + "): " + name);
  auto it = sources_.find(sourceId);
  if (it == sources_.end()) {
    logger_.error("triggerSourceEvent: no source \"" + sourceId + "\"");
    co_return;
  }
  auto triggering = it->second->triggerEventAsync(std::move(name), std::move(data));
  co_await triggering;
}

// Returns false when the config rejects the folder. Otherwise the local source gets the new
// folders and is rebuilt while isSourceReady is false. A failing rebuild is logged and still
// returns true.
Task<bool> AppState::loadFromDirectoryAsync(std::string path) {
  if (!config_.setDirsFromSourceDir(path)) co_return false;
  fsSource_->setFolders({config_.musicDir, config_.playlistsDir});
  isSourceReady = false;
  notify();
  logger_.log("FsSource reinitAsync");
  try {
    auto reinit = fsSource_->reinitAsync();
    co_await reinit;
  } catch (const std::exception& e) {
    logger_.error(std::string("FsSource reinitAsync failed: ") + e.what());
  }
  isSourceReady = true;
  notify();
  co_return true;
}

// A failing reload is only logged; listeners are notified either way.
Task<void> AppState::reloadFsSource() {
  logger_.log("FsSource reloadAsync");
  try {
    auto reloading = fsSource_->reloadAsync();
    co_await reloading;
  } catch (const std::exception& e) {
    logger_.error(std::string("FsSource reloadAsync failed: ") + e.what());
  }
  notify();
}

// The four general pages come first, then one tap per source in the map's id order. toPage closes
// the drawer only in the narrow layout.
std::vector<std::function<void()>> AppState::getSidebarButtonOnTaps() {
  std::vector<std::function<void()>> taps;
  auto toPage = [this](Pages page) {
    logger_.trace("General Page btn");
    currAppPage = page;
    notify();
    if (!isWide && closeDrawer) closeDrawer();
  };
  for (Pages page : {Pages::settings, Pages::appearance, Pages::sync, Pages::plugins})
    taps.push_back([toPage, page] { toPage(page); });
  for (const auto& [id, _] : sources_) {  // std::map: ordered by id
    taps.push_back([this, toPage, id = id] {
      logger_.trace(id + " source btn");
      // The source switch runs detached, so the page turns to the source before the choice
      // finishes.
      changeSource(id).detach();
      toPage(Pages::source);
    });
  }
  return taps;
}

std::vector<ItemAction> AppState::getDefaultActions(std::vector<std::shared_ptr<MusicItem>> tracks,
                                                    std::function<void()> clearSelection) {
  std::vector<ItemAction> actions;
  // Plain lambdas: a coroutine lambda would read its captures from the
  // action list, which the menu may drop while the action runs.
  actions.push_back(ItemAction{lang().Add_to_queue,
                               [this, tracks, clearSelection](DialogFuncs& d) {
                                 // Each action clears the selection, closes the menu, then queues
                                 // the copied tracks.
                                 if (clearSelection) clearSelection();
                                 d.closeActions();
                                 playback_.addAll_n(tracks);
                                 return doneAsync();
                               },
                               IconName::plus});
  actions.push_back(ItemAction{lang().Play_next,
                               [this, tracks, clearSelection](DialogFuncs& d) {
                                 if (clearSelection) clearSelection();
                                 d.closeActions();
                                 playback_.addAllNext_n(tracks);
                                 return doneAsync();
                               },
                               IconName::chevron_right});
  return actions;
}

// Returns true only when nothing consumed the press. The checks go in this order: drawers, the
// non-source pages, the queue sheet, the fully opened controls sheet, search, and last the
// source's own page stack.
bool AppState::back() {
  logger_.log("back", "blue");
  if (isDrawerOpen) {
    logger_.log("closeDrawer");
    if (closeDrawer) closeDrawer();
    return false;
  }
  if (isEndDrawerOpen) {
    logger_.log("closeEndDrawer");
    if (closeEndDrawer) closeEndDrawer();
    return false;
  }
  switch (currAppPage) {
    case Pages::settings: {
      // Settings consumes the press by returning to its Main sub-page. It reports true only when
      // it was already there.
      bool nothing = settings.currSubPage == "Main";
      settings.currSubPage = "Main";
      notify();
      return nothing;
    }
    case Pages::plugins: {
      bool nothing = pluginsPages ? pluginsPages->back() : true;
      notify();
      return nothing;
    }
    case Pages::appearance:
    case Pages::sync:
      return true;
    case Pages::source:
      break;
  }
  if (isQueueSheetOpen) {
    if (closeQueueSheet) closeQueueSheet();
    return false;
  }
  if (controlsSheetDegree == OpenDegree::opened) {
    if (closeControlsSheet) closeControlsSheet();
    return false;
  }
  if (isSearchOpen) {
    isSearchOpen = false;
    notify();
    return false;
  }
  // The source changes its page here: screens hear of it afterwards, or
  // they would show the page it is leaving.
  const bool atRoot = currentSource_->back();
  notify();
  return atRoot;
}

// Follows the same order as back(): open drawers, sheets or search always count as something to go
// back from.
bool AppState::canBack() const {
  if (isDrawerOpen || isEndDrawerOpen) return true;
  switch (currAppPage) {
    case Pages::settings:
      return settings.currSubPage != "Main";
    case Pages::plugins:
      return pluginsPages && pluginsPages->canBack();
    case Pages::appearance:
    case Pages::sync:
      return false;
    case Pages::source:
      break;
  }
  if (isQueueSheetOpen || controlsSheetDegree == OpenDegree::opened || isSearchOpen) return true;
  return currentSource_->canBack();
}

Task<void> AppState::loadPlugins() {
  if (!plugins_) co_return;
  // Each source joins the sidebar as soon as its plugin has loaded; slow
  // plugins hold up nobody.
  auto loading = plugins_->loadInstalledPluginsAsync([this](std::shared_ptr<Source> source) {
    sources_[source->sourceId()] = std::move(source);
    notify();
  });
  auto loaded = co_await loading;
  logger_.log("Plugins: " + plugins_->pluginsText());
  // Sources already added by the callback come again in the returned list; assigning by id stores
  // each id once.
  for (auto& source : loaded) sources_[source->sourceId()] = source;
  isLyricsPluginLoaded = !plugins_->lyricsPluginId().empty();
  lyricsProvider = plugins_->lyricsProvider();
}

Task<void> AppState::reloadPlugins() {
  std::string current = currentSource_->sourceId();
  // Sources being replaced stay alive until the switch below is done.
  auto previous = sources_;
  sources_.clear();
  sources_["FsSource"] = fsSource_;
  if (tempFsSource_) sources_["TempFsSource"] = tempFsSource_;
  auto loading = loadPlugins();
  co_await loading;
  // Falls back to the local source when the previously current source did not load again.
  auto changing = changeSource(sources_.count(current) ? current : std::string("FsSource"));
  co_await changing;
  if (plugins_) plugins_->checkPluginVersions();
  notify();
}

// Only a "js:source" plugin is taken out of sources_ beforehand. If it was current, the local
// source becomes current without being chosen again while the new one loads. A failed load is
// logged and leaves it out. A loaded source is added back and chosen again if it was current.
// Other plugin types only refresh the lyrics state.
Task<void> AppState::reloadPlugin(PluginRef plugin) {
  logger_.log("reloadPlugin: " + plugin.id);
  if (!plugins_) co_return;
  const bool isSource = plugin.type == "js:source";
  const bool wasCurrent = currentSource_->sourceId() == plugin.id;
  std::shared_ptr<Source> old;
  if (isSource) {
    if (auto it = sources_.find(plugin.id); it != sources_.end()) {
      old = it->second;  // alive while it may still be the current source
      sources_.erase(it);
      if (wasCurrent) currentSource_ = fsSource_.get();
    }
    notify();
  }
  std::shared_ptr<Source> loaded;
  bool ok = true;
  try {
    auto loading = plugins_->loadPluginAsync(plugin.id);
    loaded = co_await loading;
  } catch (const std::exception& e) {
    ok = false;
    logger_.error("reloadPlugin " + plugin.id + ": " + e.what());
  }
  if (ok) {
    logger_.log("Plugins: " + plugins_->pluginsText());
    if (isSource && loaded) {
      sources_[loaded->sourceId()] = loaded;
      if (wasCurrent) {
        auto changing = changeSource(loaded->sourceId());
        co_await changing;
      }
    } else if (!isSource) {
      isLyricsPluginLoaded = !plugins_->lyricsPluginId().empty();
      lyricsProvider = plugins_->lyricsProvider();
    }
  }
  plugins_->checkPluginVersions();
  notify();
}

Task<bool> AppState::deletePluginAsync(std::string pluginId) {
  if (!plugins_ || !plugins_->deletePlugin(pluginId)) co_return false;
  // The plugin's tracks leave the queue before the reload drops its source.
  auto removing = playback_.removeSourceItemsFromQueue(pluginId);
  co_await removing;
  auto reloading = reloadPlugins();
  co_await reloading;
  co_return true;
}

void AppState::onQueueSheetSize(double size) {
  // Open means full height, within 0.001 of rounding: 0.9995 counts as open. Listeners hear only
  // of a change.
  bool open = size + 0.001 >= 1.0;
  if (open == isQueueSheetOpen) return;
  isQueueSheetOpen = open;
  notify();
}

void AppState::onControlsSheetSize(double size, double minSize) {
  // With minSize 0.1, size 0.5 gives middle, while 0.1005 stays closed because it lies within
  // 0.001 of the minimum.
  OpenDegree degree = size + 0.001 >= 1.0      ? OpenDegree::opened
                      : size - 0.001 > minSize ? OpenDegree::middle
                                               : OpenDegree::closed;
  if (degree == controlsSheetDegree) return;
  if (degree == OpenDegree::closed) logger_.log("closed", "blue");
  controlsSheetDegree = degree;
  // The queue sheet lives on the playback page: it goes down with it.
  if (degree == OpenDegree::closed && isQueueSheetOpen && closeQueueSheet) closeQueueSheet();
  if (onSheetControlsToggle) onSheetControlsToggle(degree);
  if (degree == OpenDegree::opened) {
    auto track = playback_.getCurrentMusicItem();
    // Opening the controls fully sends "PlaybackControlsOpen" to the playing track's source. With
    // no track, or a source that is gone, nothing is sent.
    if (Source* source = track ? getSourceByMi(*track) : nullptr)
      source->triggerEventAsync("PlaybackControlsOpen", track->toJson()).detach();
  }
  notify();
}

}  // namespace tw
