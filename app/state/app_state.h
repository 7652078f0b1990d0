#pragma once
// The central state of the player: the music sources and the current one,
// the top-level page, navigation (tabs, search tabs, back, sidebar), the
// drawers and sheets, and reloading the local source and the plugins.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/log/logger.h"
#include "core/model/enums.h"
#include "core/model/page.h"
#include "core/stores/priority_storage.h"
#include "core/utils/observable.h"
#include "playback/autoplay_sources.h"
#include "playback/equalizer/equalizer_control.h"
#include "playback/gst/gst_duration_probe.h"
#include "plugins/plugin_host.h"
#include "state/play_commands.h"

namespace tw {

class LyricsProvider;

class Config;
class DirWatch;
class FsSource;
class Playback;
class PluginsPagesState;
class Source;

// The plugin a reload is about.
struct PluginRef {
  std::string id;
  std::string type;  // "js:source" or "js:lyrics"
};

class AppState : public Observable {
 public:
  struct SettingsNav {
    std::vector<std::string> subPages{"Main", "KeyBindings", "Log"};
    std::string currSubPage = "Main";
  };

  AppState(Config& config, Playback& playback, PluginHost* plugins);
  ~AppState() override;

  // Asynchronous start-up; the constructor starts it.
  Task<void> initAsync();
  bool isInitDone() const { return initDone_; }

  // Sources.
  const std::map<std::string, std::shared_ptr<Source>>& sources() const { return sources_; }
  Source& currentSource() const { return *currentSource_; }
  FsSource& fsSource() const { return *fsSource_; }
  FsSource* tempFsSource() const { return tempFsSource_.get(); }
  Source* getSourceByMi(const MusicItem& track) const;
  std::shared_ptr<MusicItem> findMusicItem(const std::string& id) const;

  std::shared_ptr<PageDescr> currPage() const;
  bool isShowPreloader() const;
  bool isShowChooseMusicDir() const;
  bool isPluginsDisclaimerRead() const;
  std::string headlineTitle() const;

  Task<bool> changeSource(std::string id);
  Task<void> toSource(std::string id);
  Task<void> chooseGroupAsync(std::shared_ptr<GroupItem> group);
  // A tap on item `index` of the current page's section `sectionUid` (-1:
  // the first section): a group opens its page; otherwise the section's
  // tracks become the queue and the tapped one (or the next track after a
  // tapped item that is not one) plays. A place outside the page does nothing.
  Task<void> tapItemAsync(int index, int sectionUid);
  Task<void> chooseTabAsync(int index);
  Task<void> chooseSearchTabAsync(int index);
  void toNextTab();
  void toPrevTab();
  void toNextSearchTab();
  void toPrevSearchTab();
  Task<void> triggerSourceEvent(std::string sourceId, std::string name,
                                nlohmann::ordered_json data);
  Task<bool> loadFromDirectoryAsync(std::string path);
  Task<void> reloadFsSource();
  void invalidateQueueScrollOffset() { queueScrollOffset = -1; }

  std::vector<std::function<void()>> getSidebarButtonOnTaps();
  std::vector<ItemAction> getDefaultActions(std::vector<std::shared_ptr<MusicItem>> tracks,
                                            std::function<void()> clearSelection = {});

  bool back();
  bool canBack() const;

  Task<void> reloadPlugins();
  Task<void> reloadPlugin(PluginRef plugin);
  // Deletes an installed plugin: its tracks leave the queue (playback moves
  // on to what remains, or stops when nothing does) and the plugins are
  // reloaded without it. False when the folder could not be deleted.
  Task<bool> deletePluginAsync(std::string pluginId);

  // Sheet listeners: sizes are fractions of the window height.
  void onQueueSheetSize(double size);
  void onControlsSheetSize(double size, double minSize);

  // Plain state the screens read and set.
  PriorityStorage searchSuggestionsStorage;
  bool isSearchOpen = false;
  bool isSourceReady = false;
  double queueScrollOffset = -1;
  bool isAudioAccessGranted = false;
  bool isWide = false;
  Pages currAppPage = Pages::source;
  SettingsNav settings;
  std::function<void()> closeDrawer;
  std::function<void()> closeEndDrawer;
  bool isDrawerOpen = false;
  bool isEndDrawerOpen = false;
  OpenDegree controlsSheetDegree = OpenDegree::closed;
  bool isQueueSheetOpen = false;
  bool isLyricsPluginLoaded = false;
  // The Plugins page's navigation (its back steps); set by the root screen.
  PluginsPagesState* pluginsPages = nullptr;
  bool isLyricsShown = false;
  // Set by the lyrics plugin while it is loaded; the lyrics views ask it.
  LyricsProvider* lyricsProvider = nullptr;
  std::function<void(OpenDegree)> onSheetControlsToggle;
  // Closing the sheets is animated by the screens that own them.
  std::function<void()> closeQueueSheet;
  std::function<void()> closeControlsSheet;
  EqualizerControl& equalizer() { return equalizer_; }
  PlayCommands& commands() { return commands_; }
  AutoplaySources& autoplaySources() { return autoplaySources_; }

 private:
  std::shared_ptr<FsSource> buildTempFsSource(const std::string& path);
  Task<void> loadPlugins();
  Task<void> playFileFromPath(std::string path);
  void notify() { notifyListeners(); }
  // Page titles and menus hold texts of the table they were made with.
  void onLangSwitched();

  Config& config_;
  Playback& playback_;
  PluginHost* plugins_;
  PlayCommands commands_;
  std::map<std::string, std::shared_ptr<Source>> sources_;
  std::shared_ptr<FsSource> fsSource_;
  std::shared_ptr<FsSource> tempFsSource_;
  Source* currentSource_ = nullptr;
  // The second audio player of the local sources: it only finds durations.
  GstDurationProbe durationProbe_;
  EqualizerControl equalizer_;
  AutoplaySources autoplaySources_;
  bool initDone_ = false;
  Observable::ListenerId langListener_ = 0;
  std::shared_ptr<DirWatch> pluginWatch_;
  Logger logger_{"📓 AppState: "};
};

}  // namespace tw
