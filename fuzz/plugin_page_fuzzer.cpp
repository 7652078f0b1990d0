// The page objects a source plugin hands the player (a pushed page, its
// attributes, tabs, section list, headers, action buttons and items), as the
// host functions receive them: JSON text from the plugin's worker, parsed and
// read by the page model's readers. Every reader either refuses an object
// with std::invalid_argument naming what is wrong, or reads what the object
// says: integers as given, items that write back to what they read.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/model/item.h"
#include "core/model/page.h"
#include "plugins/js/host_argument.h"
#include "plugins/source/plugin_objects.h"
#include "support/fuzz_support.h"

using namespace tw;

namespace {

const std::string kSourceId = "demo";

// Runs one reader; a refusal is the plugin's error and ends that reading.
template <class Read>
void refusable(Read&& read) {
  try {
    read();
  } catch (const std::invalid_argument&) {
  }
}

// The integer a reader took is the one the object holds.
void checkInt(const Json& object, const char* key, int taken, const char* what) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return;
  fuzz::check(it->is_number_integer() && *it == taken, what);
}

std::shared_ptr<Item> readItem(const Json& object, ListType type) {
  if (type == ListType::tracklist) {
    auto track = MusicItem::fromJson(object, kSourceId);
    // Tracks are stored (queue, saved tracks) as they write themselves.
    const Json written = track->toJson();
    const Json again = MusicItem::fromJson(written, kSourceId)->toJson();
    fuzz::check(again == written, "a track does not read back as it was written");
    return track;
  }
  auto group = GroupItem::fromJson(object, kSourceId);
  fuzz::check(GroupItem::fromJson(group->toJson(), kSourceId)->toJson() == group->toJson(),
              "a group does not read back as it was written");
  return group;
}

void readAttrs(const Json& attrs) {
  PluginNav nav;
  applyPageAttrs(attrs, nav);
  const Json& tabsNav = attrs.contains("tabsNav") ? attrs["tabsNav"] : attrs;
  if (nav.navType == NavType::tabs && tabsNav.is_object()) {
    checkInt(tabsNav, "index", nav.currTabIdx, "a tab index other than the one given");
    if (tabsNav.contains("tabs") && !tabsNav["tabs"].is_null())
      fuzz::check(nav.tabs.size() == tabsNav["tabs"].size(), "tabs lost");
  }
  if (nav.navType == NavType::searchTabs && tabsNav.is_object())
    checkInt(tabsNav, "index", nav.currSearchTabIdx, "a search tab index other than the one given");
}

SectionDescr readSection(const Json& object) {
  auto shape = parseSectionShape(object);
  checkInt(object, "rowsCount", shape.rowsCount, "a row count other than the one given");
  SectionDescr section;
  section.header = shape.header;
  section.isBigTile = shape.isBigTile;
  section.rowsCount = shape.rowsCount;
  for (const auto& item : *shape.itemlist)
    section.itemlist.push_back(readItem(item, shape.listType));
  (void)section.toJson().dump();
  return section;
}

// A pushed page, read in the order the plugin source reads it.
void readPage(const Json& object) {
  const Json& type = requiredKey(object, "type", "page");
  if (!type.is_string() || type != "music") return;
  std::string title;
  if (auto t = object.find("title"); t != object.end() && t->is_string())
    title = t->get<std::string>();
  if (auto a = object.find("attrs"); a != object.end() && !a->is_null()) readAttrs(*a);
  const Json& list = requiredKey(object, "sectionlist", "page");
  if (!list.is_array()) return;
  MusicPageDescr page(title);
  for (const auto& section : list) page.sectionlist.push_back(readSection(section));
  if (auto h = object.find("header"); h != object.end())
    if (auto header = parsePageHeader(*h)) page.wrapper = header->header;
  if (auto b = object.find("actionBtn"); b != object.end())
    if (auto btn = parseActionBtn(*b)) page.actionBtnDescr = btn->descr;
  if (auto a = object.find("attrs"); a != object.end() && !a->is_null()) page.attrs = *a;
  (void)page.toJson().dump();
  (void)page.toString();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // As the plugin runtime receives a host call's argument.
  nlohmann::json argument;
  try {
    argument = js::parseHostArgument(text);
  } catch (const std::exception&) {
    return 0;
  }
  const Json object(argument);

  // The one object offered to every reader a host function may pass it to.
  refusable([&] { readPage(object); });
  refusable([&] { readAttrs(object); });
  refusable([&] { (void)parseTabs(object); });
  refusable([&] { (void)parseActionBtn(object); });
  refusable([&] { (void)parsePageHeader(object); });
  refusable([&] { (void)readSection(object); });
  refusable([&] { (void)readItem(object, ListType::tracklist); });
  refusable([&] { (void)readItem(object, ListType::grouplist); });
  return 0;
}
