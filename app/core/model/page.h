#pragma once
// Pages of a source: a music page is a list of sections, a section a list of
// items; pages, page headers and section headers may carry an action button.

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/model/enums.h"
#include "core/model/item.h"

namespace tw {

// The operations an item action may use (confirmations, the add-to-playlist
// dialog, closing the menu); defined with the action menus.
class DialogFuncs;

struct ActionBtnDescr {
  std::optional<std::string> text = {};
  std::optional<IconName> icon = {};
  std::function<void()> onTap = {};
  // What screen readers call a button without text (its icon says it on screen).
  std::optional<std::string> name = {};

  // {"text", "iconName"}.
  Json toJson() const;
};

// One entry of an item's action menu.
struct ItemAction {
  std::string text = {};
  // Every action closes the menu first.
  std::function<Task<void>(DialogFuncs&)> onTap = {};
  IconName icon = IconName::plus;
};

struct SectionHeaderDescr {
  std::optional<std::string> title = {};
  std::optional<std::string> subtitle = {};
  std::optional<ActionBtnDescr> actionBtnDescr = {};

  // {"title", "subtitle", "actionBtnDescr"}.
  Json toJson() const;
};

// The next section serial number; the first one given out is 1.
int nextSectionUid();

struct SectionDescr {
  std::optional<SectionHeaderDescr> header = {};
  std::vector<std::shared_ptr<Item>> itemlist = {};
  // The section's groups are shown as big tiles.
  bool isBigTile = false;
  // Rows of tiles in a horizontal grid; -1 for a plain vertical list.
  int rowsCount = -1;
  Json props = Json::object();
  // Process-wide serial number, given when a section is made (copies keep
  // it): finds the section again after its page was rebuilt.
  int uid = nextSectionUid();
  // Position in the page; -1 when not set.
  int index = -1;

  // "grouplist" when the first item is a group, otherwise "tracklist".
  ListType listType() const;
  // {"header", "listType", "itemlist", "isBigTile", "rowsCount", "index", "props"}.
  Json toJson() const;
};

struct PageHeaderDescr {
  std::string title = {};
  std::optional<std::string> subtitle = {};
  std::optional<PictureRef> picture = {};
  std::optional<ActionBtnDescr> actionBtnDescr = {};

  PageHeaderDescr clone() const { return *this; }
  bool hasPicture() const;
  // {"title", "subtitle", "hasPicture", "actionBtnDescr"}.
  Json toJson() const;
};

// A page of a source. Pages live in shared_ptrs on their source's page stacks;
// they are not copied, since a copy would share the destructor.
class PageDescr {
 public:
  virtual ~PageDescr() = default;
  PageDescr(const PageDescr&) = delete;
  PageDescr& operator=(const PageDescr&) = delete;

  virtual PageDescrType type() const = 0;
  virtual Json toJson() const = 0;

  // Runs `destructor` when set, at most once over the page's life: the page
  // was removed from its stack (plugins free the page's callbacks here).
  void runDestructor();

  std::string title;
  // Page attributes a plugin uses to switch features of the page.
  std::optional<Json> attrs;
  Json props = Json::object();
  std::function<void()> destructor;

 protected:
  explicit PageDescr(std::string title) : title(std::move(title)) {}
};

class MusicPageDescr : public PageDescr {
 public:
  explicit MusicPageDescr(std::string title = "", std::vector<SectionDescr> sectionlist = {})
      : PageDescr(std::move(title)), sectionlist(std::move(sectionlist)) {}

  PageDescrType type() const override { return PageDescrType::music; }
  // {"type", "title", "sectionlist", "wrapper", "actionBtnDescr", "scrollPos",
  // "attrs", "props"}.
  Json toJson() const override;
  // "{ title: …, type: music, sectionlist.length: N,\n    attrs: … }".
  std::string toString() const;

  // Null when no section has that uid.
  SectionDescr* findSection(int uid);
  const SectionDescr* findSection(int uid) const;
  // Replaces the first section's items; a page without sections gets one.
  void setFirstItemlist(std::vector<std::shared_ptr<Item>> itemlist);
  std::vector<std::shared_ptr<Item>> firstItemlistOrEmpty() const;

  std::vector<SectionDescr> sectionlist;
  // The page header.
  std::optional<PageHeaderDescr> wrapper;
  std::optional<ActionBtnDescr> actionBtnDescr;
  // The page shows the playlist editor instead of its sections.
  bool isModifyPlaylist = false;
  // The last scroll offset.
  double scrollPos = 0;
  // Increased on each reload in place, so that screens showing the page rebuild.
  int reloadCount = 0;
};

std::ostream& operator<<(std::ostream& out, const MusicPageDescr& page);

class ControlsPageDescr : public PageDescr {
 public:
  explicit ControlsPageDescr(std::string title = "", Json controls = Json::array())
      : PageDescr(std::move(title)), controls(std::move(controls)) {}

  PageDescrType type() const override { return PageDescrType::controls; }
  // {"type", "title", "controls", "attrs", "props"}.
  Json toJson() const override;

  // The control descriptions a plugin returned.
  Json controls;
};

class WebViewPageDescr : public PageDescr {
 public:
  explicit WebViewPageDescr(std::string title = "") : PageDescr(std::move(title)) {}

  PageDescrType type() const override { return PageDescrType::webView; }
  // {"type", "title", "attrs", "props"}.
  Json toJson() const override;
};

}  // namespace tw
