#pragma once
// The music source behind one "js:source" plugin. Every Source operation is
// a call of a method of the plugin's global object "plugin" in its worker;
// the plugin builds its pages by calling the host functions "PS.*"
// (host_functions.cpp), which read its plain objects into the page model.
// Everything runs on the main loop.

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/async/lifetime.h"
#include "core/log/logger.h"
#include "core/stores/json_storage.h"
#include "library/source.h"
#include "plugins/http/http_client.h"
#include "plugins/js/vesk_js_proxy.h"
#include "plugins/manager/plugin_info.h"
#include "plugins/source/plugin_objects.h"

namespace tw {

class AutoplaySources;
class DownloadsState;
class TrackSaver;
class EventRegistrar;
class FileCache;
class Playback;

// What a plugin source reaches of the application; every member may be left
// empty, and the host functions that need it then fail saying so.
struct PluginSourceEnv {
  Playback* playback = nullptr;
  AutoplaySources* autoplay = nullptr;
  EventRegistrar* events = nullptr;
  FileCache* pictureCache = nullptr;
  DownloadsState* downloads = nullptr;
  TrackSaver* saver = nullptr;
  std::function<void()> updateAppState;
  std::function<void()> updatePlaybackState;
  std::function<std::shared_ptr<MusicItem>(const std::string& id)> findMusicItem;
  // Makes the source with this id the application's current source.
  std::function<Task<void>(std::string sourceId)> toSource;
  std::function<bool(const std::string& sourceId)> isCurrentSource;
  std::function<void(std::string message)> showSnackBar;
  std::function<Task<void>()> reloadFsSource;
  // Shows an action menu at a window position (or where the screen chooses);
  // `onClose` runs when it closes.
  std::function<void(std::vector<ItemAction> actions, std::optional<std::pair<double, double>> pos,
                     std::function<void()> onClose)>
      showActions;
  std::function<void()> closeActions;
};

class PluginSource : public Source {
 public:
  PluginSource(const PluginInfo& info, std::shared_ptr<js::VeskJsProxy> proxy, PluginSourceEnv env);
  ~PluginSource() override;

  // Registers the host functions; the plugin's script is loaded after this.
  Task<void> initAsync();
  // Calls the plugin's initAsync().
  Task<void> afterPluginLoaded();

  // Source
  std::string sourceId() const override { return id_; }
  // The manifest's title in the language in use.
  std::string displayTitle() const override;
  Task<void> chooseSourceAsync() override;
  Task<void> reloadAsync() override;
  std::shared_ptr<PageDescr> currPage() const override;
  const std::vector<std::shared_ptr<PageDescr>>& currPageStack() const override;
  std::vector<SourceTab> getTabs() const override { return nav_.tabs; }
  int currTabIdx() const override { return nav_.currTabIdx; }
  Task<void> chooseTabAsync(int index) override;
  std::vector<std::string> getSearchTabs() const override { return nav_.searchTabs; }
  int currSearchTabIdx() const override { return nav_.currSearchTabIdx; }
  Task<void> chooseSearchTabAsync(int index) override;
  NavType navType() const override { return nav_.navType; }
  bool isShowSearch() const override { return nav_.isShowSearch; }
  bool isShowPreloader() const override { return isShowPreloader_; }
  std::string errorText() const override { return errorText_; }
  std::vector<std::string> buttons() const override;
  std::chrono::milliseconds debounceDelay() const override { return debounceDelay_; }
  Task<void> searchAsync(std::string text) override;
  Task<std::optional<std::vector<std::string>>> getSuggestionsAsync(std::string text) override;
  Task<void> chooseGroupAsync(std::shared_ptr<GroupItem> group) override;
  bool back() override;
  bool canBack() const override;
  Task<std::vector<ItemAction>> buildActionsAsync(IndexedItem item, int sectionIndex) override;
  Task<std::vector<ItemAction>> buildMultiActionsAsync(
      SelectionMap selection, std::function<void()> clearSelection) override;
  // Runs the plugin's setPlaybackSourceAsync; what it chose through the
  // "playback.set…SourceAsync" host functions is what the player plays.
  Task<PlaybackInput> playbackInputAsync(std::shared_ptr<MusicItem> track) override;
  Task<bool> seekAsync(std::int64_t positionMs) override;
  Task<void> triggerEventAsync(std::string name, Json data) override;

  const std::string& title() const { return title_; }
  const PluginSourceEnv& env() const { return env_; }
  const std::set<PluginPermissions>& permissions() const { return permissions_; }
  const Json& controls() const { return controls_; }
  js::VeskJsProxy& proxy() { return *proxy_; }
  // The top page's id ("home.0"): the pool of its callbacks.
  std::string currPageId() const;
  Logger& logger() { return logger_; }
  // Fetches a picture for track `id`; false when there is no such track or
  // no picture.
  Task<bool> updateThumbnailFromUrlAsync(std::string id, std::string url);
  void freeActionsPoolAsync();
  std::string printPageStacks() const;

  friend Task<void> registerHostFunctions(PluginSource& source);
  friend class DownloadHostFunctions;

 private:
  std::vector<std::shared_ptr<PageDescr>>& stack();
  std::string pageId(std::size_t position) const;
  // Reads a page object into a page for `id`; throws on a malformed object.
  std::shared_ptr<PageDescr> makePage(const Json& object, const std::string& id);
  void pushPage(const Json& object);
  void replaceTopPage(const Json& object);
  bool popPage();
  void applyAttrs(const std::optional<Json>& attrs);
  std::vector<SectionDescr> makeSections(const Json& list);
  std::vector<std::shared_ptr<Item>> makeItems(const Json& list, ListType type);
  std::shared_ptr<MusicItem> makeTrack(const Json& object);
  ActionBtnDescr withTap(ActionBtnDescr descr, const std::string& callbackName);
  void fetchHeaderPicture(std::weak_ptr<PageDescr> page, std::string url);
  Task<std::optional<PictureTag>> fetchPicture(std::string url);
  void onPicturesArrived();
  void startPictureFetches();
  void deletePool(const std::string& name);
  Task<nlohmann::json> callPlugin(std::string code);
  Task<std::vector<ItemAction>> actionsFromSnippet(std::string buildCode);
  void notifyBoth();

  // Fetches the picture at `url` and hands it (nothing when it failed, which
  // is logged) to `deliver`, unless the source is gone by then.
  static Task<void> gatherPicture(LifetimeToken alive, PluginSource* self, std::string url,
                                  std::function<void(std::optional<PictureTag>)> deliver);

  std::string id_;
  std::string title_;
  PluginInfo info_;
  std::string dir_;
  std::set<PluginPermissions> permissions_;
  std::shared_ptr<js::VeskJsProxy> proxy_;
  PluginSourceEnv env_;
  JsonStorage settings_;
  http::HttpClient http_;
  Lifetime lifetime_;

  PluginNav nav_;
  std::vector<std::string> rightControls_{"search", "queue"};
  bool isShowPreloader_ = false;
  std::string errorText_;
  std::chrono::milliseconds debounceDelay_{0};
  Json controls_ = Json::array();
  std::string currStackName_;
  std::map<std::string, std::vector<std::shared_ptr<PageDescr>>> stacks_;
  std::vector<std::shared_ptr<PageDescr>> missingStack_;
  int pictureBatch_ = 15;
  int pictureCountdown_ = 15;
  std::set<std::string> pendingPictures_;
  // Pictures wait here while kMaxPictureFetches are being downloaded.
  std::deque<std::pair<std::string, std::vector<std::weak_ptr<Item>>>> pictureQueue_;
  int picturesInFlight_ = 0;
  // Counts the action menus built; the newest one owns "actionsPool".
  long actionsMenus_ = 0;
  static constexpr int kMaxPictureFetches = 6;
  std::vector<std::size_t> counterCallbacks_;
  // The plugin's proxy for streamed URLs ("" for none).
  std::string httpProxy_;
  // Set by the host functions while the plugin picks a track's source.
  std::optional<PlaybackInput> pendingInput_;
  // The byte stream of the track being played, fed by "playback.pushBufferAsync".
  std::shared_ptr<ByteStream> byteStream_;
  Logger logger_;
};

// Registers the "PS.*" channels of `source` on its proxy.
Task<void> registerHostFunctions(PluginSource& source);

}  // namespace tw
