#pragma once
// The plain objects a source plugin writes (page attributes, tabs, action
// buttons, section and page headers) read into the page model. Every reader
// throws std::invalid_argument naming what is wrong, which fails the host
// function that received the object and so the plugin's call.

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/enums.h"
#include "core/model/item.h"
#include "core/model/page.h"
#include "library/source.h"

namespace tw {

// The fields of a plugin source that page attributes set.
struct PluginNav {
  NavType navType = NavType::none;
  std::vector<SourceTab> tabs;
  int currTabIdx = 0;
  std::vector<std::string> searchTabs;
  int currSearchTabIdx = 0;
  bool isShowSearch = false;
};

// Applies {"isShowSearch", "tabsNav": {"type", "tabs", "index"}} in that
// order, so "type" decides how "tabs" and "index" are read.
void applyPageAttrs(const Json& attrs, PluginNav& nav);
// [{"text", "icon"}] into tabs.
std::vector<SourceTab> parseTabs(const Json& list);
// "tabs" and "searchTabs" select those; any other text none.
NavType navTypeFromPlugin(const std::string& name);

// An action button object: the button (its tap is set by the caller) and the
// name of its callback in the page's pool.
struct PluginActionBtn {
  ActionBtnDescr descr;
  std::string callbackName;
};
std::optional<PluginActionBtn> parseActionBtn(const Json& object);

// The parts of a section object other than its items.
struct PluginSectionShape {
  ListType listType = ListType::tracklist;
  std::optional<SectionHeaderDescr> header;
  std::optional<std::string> headerCallback;
  bool isBigTile = false;
  int rowsCount = -1;
  const Json* itemlist = nullptr;
};
PluginSectionShape parseSectionShape(const Json& section);

// A page header object without its picture; the picture address apart.
struct PluginPageHeader {
  PageHeaderDescr header;
  std::optional<std::string> callbackName;
  std::optional<std::string> thumbnailUrl;
};
std::optional<PluginPageHeader> parsePageHeader(const Json& object);

// An integer a plugin may give for an index or a count: one that fits an int
// (a larger one would wrap to another value).
template <class JsonValue>
bool isPluginInt(const JsonValue& value) {
  if (value.is_number_unsigned()) return value.template get<std::uint64_t>() <= INT_MAX;
  if (!value.is_number_integer()) return false;
  const auto number = value.template get<std::int64_t>();
  return number >= INT_MIN && number <= INT_MAX;
}

// Reads a required key of a plugin object; throws naming it.
const Json& requiredKey(const Json& object, const char* key, const char* objectName);

}  // namespace tw
