#pragma once
// A music source: the local music folder or a plugin. A source keeps a stack
// of pages for each tab and for search; the top of the current stack is the
// page on screen. The application state drives its current source through
// this interface; the playback controller asks the source that owns a
// track what to play (TrackSource).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/async/task.h"
#include "core/model/enums.h"
#include "core/model/item.h"
#include "core/model/page.h"
#include "core/model/track_source.h"

namespace tw {

// One entry of a source's tab row.
struct SourceTab {
  std::string title = {};
  std::optional<IconName> icon = {};
};

class Source : public TrackSource {
 public:
  ~Source() override = default;

  // The source's key: "FsSource", "TempFsSource" or a plugin id.
  virtual std::string sourceId() const = 0;
  // The name the sidebar shows for a plugin's source.
  virtual std::string displayTitle() const { return sourceId(); }

  // The user switched to this source: load or refresh what it needs and make
  // its current page ready.
  virtual Task<void> chooseSourceAsync() = 0;
  virtual Task<void> reloadAsync() = 0;

  // The top of the current stack.
  virtual std::shared_ptr<PageDescr> currPage() const = 0;
  virtual const std::vector<std::shared_ptr<PageDescr>>& currPageStack() const = 0;

  // In display order.
  virtual std::vector<SourceTab> getTabs() const = 0;
  virtual int currTabIdx() const = 0;
  // That tab's stack becomes current.
  virtual Task<void> chooseTabAsync(int index) = 0;

  // Shown over search results; may be empty.
  virtual std::vector<std::string> getSearchTabs() const = 0;
  virtual int currSearchTabIdx() const = 0;
  virtual Task<void> chooseSearchTabAsync(int index) = 0;

  // Which tab row the window shows now.
  virtual NavType navType() const = 0;
  virtual bool isShowSearch() const = 0;
  // Busy: screens show a spinner instead of the page.
  virtual bool isShowPreloader() const = 0;
  // Replaces the page body with a "Reload" button; empty when there is none.
  virtual std::string errorText() const = 0;

  // The header buttons the source asks for ("search", "queue", "settings").
  virtual std::vector<std::string> buttons() const { return {"search", "queue"}; }
  // How long search suggestions wait for more typing.
  virtual std::chrono::milliseconds debounceDelay() const { return std::chrono::milliseconds(0); }

  // Shows the results as the current page.
  virtual Task<void> searchAsync(std::string text) = 0;
  // Nothing means no suggestions.
  virtual Task<std::optional<std::vector<std::string>>> getSuggestionsAsync(std::string text) = 0;
  // Pushes the group's page on the current stack.
  virtual Task<void> chooseGroupAsync(std::shared_ptr<GroupItem> group) = 0;

  // Goes back one page. True when there was nothing to go back to (the caller
  // handles "back" itself), false when handled here.
  virtual bool back() = 0;
  virtual bool canBack() const = 0;

  // The language was switched: the texts the pages were made with (titles,
  // menus) are read again from the table.
  virtual void onLangSwitched() {}

  // The action menu of one item. `sectionIndex` is the index of the section
  // showing it (0 where a list has none), -1 for the play queue.
  virtual Task<std::vector<ItemAction>> buildActionsAsync(IndexedItem item, int sectionIndex) = 0;
  // The source's own actions for a multiple selection; they call
  // `clearSelection` when they run.
  virtual Task<std::vector<ItemAction>> buildMultiActionsAsync(
      SelectionMap selection, std::function<void()> clearSelection) = 0;

  // TrackSource: what to play for a track, seeks offered first, events
  // from the player and the screens ("PlaybackControlsOpen",
  // "ModifyPlaylistEnd", "TapArtistTitle", ...).

 protected:
  Source() = default;
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;
};

}  // namespace tw
