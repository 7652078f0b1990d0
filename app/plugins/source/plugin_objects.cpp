/*
 * Turns the JSON objects a source plugin hands to the player (tab lists, page attributes, action
 * buttons, section shapes and page headers) into player structures. An absent key and a key set to
 * null both mean "not given". A key of the wrong type, or a value that should be an object and is
 * not, throws std::invalid_argument with a message naming the key and the object. applyPageAttrs
 * changes a PluginNav in place, while the other parsers return new values.
 */
#include "plugins/source/plugin_objects.h"

#include <stdexcept>

namespace tw {

namespace {

std::invalid_argument wrongType(const char* key, const char* objectName, const char* type) {
  return std::invalid_argument(std::string("The key \"") + key + "\" of the " + objectName +
                               " must be " + type);
}

// A null value counts as missing; a number or a bool fails as not a text.
std::optional<std::string> optionalText(const Json& object, const char* key,
                                        const char* objectName) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw wrongType(key, objectName, "a text");
  return it->get<std::string>();
}

// The value is checked with isPluginInt; key and objectName only feed the error message.
int intValue(const Json& value, const char* key, const char* objectName) {
  if (!isPluginInt(value)) throw wrongType(key, objectName, "an int");
  return value.get<int>();
}

void requireObject(const Json& value, const char* objectName) {
  if (!value.is_object())
    throw std::invalid_argument(std::string("The ") + objectName + " must be an object");
}

}  // namespace

// The object itself is checked first, so a non-object fails as "The … must be an object" instead
// of as a missing key. A key that is present but null is returned as null.
const Json& requiredKey(const Json& object, const char* key, const char* objectName) {
  requireObject(object, objectName);
  auto it = object.find(key);
  if (it == object.end())
    throw std::invalid_argument(std::string("The ") + objectName + " has no \"" + key + "\"");
  return *it;
}

// Any name but "tabs" and "searchTabs", the empty name included, gives none.
NavType navTypeFromPlugin(const std::string& name) {
  if (name == "tabs") return NavType::tabs;
  if (name == "searchTabs") return NavType::searchTabs;
  return NavType::none;
}

std::vector<SourceTab> parseTabs(const Json& list) {
  if (!list.is_array()) throw std::invalid_argument("The tabs must be a list");
  std::vector<SourceTab> tabs;
  for (const auto& tab : list) {
    requireObject(tab, "tab");
    // A tab without text gets an empty title, and its icon is null when absent.
    tabs.push_back({optionalText(tab, "text", "tab").value_or(""),
                    toIconNameOrNull(optionalText(tab, "icon", "tab"))});
  }
  return tabs;
}

void applyPageAttrs(const Json& attrs, PluginNav& nav) {
  requireObject(attrs, "page attributes");
  // A missing or null value leaves nav.isShowSearch as it was.
  if (auto it = attrs.find("isShowSearch"); it != attrs.end() && !it->is_null()) {
    if (!it->is_boolean()) throw wrongType("isShowSearch", "page attributes", "a bool");
    nav.isShowSearch = it->get<bool>();
  }
  auto tabsNav = attrs.find("tabsNav");
  if (tabsNav == attrs.end() || tabsNav->is_null()) return;
  requireObject(*tabsNav, "\"tabsNav\" attribute");
  // Without "type", the nav type already in nav decides how the tabs and the index are read.
  if (auto type = optionalText(*tabsNav, "type", "\"tabsNav\" attribute"))
    nav.navType = navTypeFromPlugin(*type);
  // With nav type none, the tabs and the index are ignored.
  if (nav.navType == NavType::none) return;
  if (auto tabs = tabsNav->find("tabs"); tabs != tabsNav->end() && !tabs->is_null()) {
    // Example: a tabsNav of {"type":"searchTabs","tabs":["a","b"],"index":1} sets navType to
    // searchTabs, searchTabs to ["a","b"] and currSearchTabIdx to 1. With type "tabs", the list
    // must hold tab objects instead.
    if (nav.navType == NavType::tabs) {
      nav.tabs = parseTabs(*tabs);
    } else {
      if (!tabs->is_array()) throw wrongType("tabs", "\"tabsNav\" attribute", "a list");
      std::vector<std::string> names;
      for (const auto& name : *tabs) {
        if (!name.is_string()) throw wrongType("tabs", "\"tabsNav\" attribute", "a list of texts");
        names.push_back(name.get<std::string>());
      }
      nav.searchTabs = std::move(names);
    }
  }
  if (auto index = tabsNav->find("index"); index != tabsNav->end() && !index->is_null()) {
    (nav.navType == NavType::tabs ? nav.currTabIdx : nav.currSearchTabIdx) =
        intValue(*index, "index", "\"tabsNav\" attribute");
  }
}

std::optional<PluginActionBtn> parseActionBtn(const Json& object) {
  if (object.is_null()) return std::nullopt;
  requireObject(object, "action button");
  PluginActionBtn btn;
  btn.descr.text = optionalText(object, "text", "action button").value_or("");
  btn.descr.icon = toIconNameOrNull(optionalText(object, "icon", "action button"));
  // Every button object must name a callback; one without "_callbackName" fails.
  const Json& name = requiredKey(object, "_callbackName", "action button");
  if (!name.is_string()) throw wrongType("_callbackName", "action button", "a text");
  btn.callbackName = name.get<std::string>();
  return btn;
}

PluginSectionShape parseSectionShape(const Json& section) {
  PluginSectionShape shape;
  const Json& listType = requiredKey(section, "listType", "section");
  if (!listType.is_string()) throw wrongType("listType", "section", "a text");
  shape.listType = toListType(listType.get<std::string>());
  const Json& itemlist = requiredKey(section, "itemlist", "section");
  if (!itemlist.is_array()) throw wrongType("itemlist", "section", "a list");
  // shape.itemlist points into section, so section must outlive the shape.
  shape.itemlist = &itemlist;
  const Json& rows = requiredKey(section, "rowsCount", "section");
  shape.rowsCount = intValue(rows, "rowsCount", "section");
  if (auto big = section.find("isBigTile"); big != section.end() && !big->is_null()) {
    if (!big->is_boolean()) throw wrongType("isBigTile", "section", "a bool");
    shape.isBigTile = big->get<bool>();
  }
  if (auto header = section.find("header"); header != section.end() && !header->is_null()) {
    requireObject(*header, "section header");
    SectionHeaderDescr descr;
    descr.title = optionalText(*header, "title", "section header");
    descr.subtitle = optionalText(*header, "subtitle", "section header");
    // An actionBtn set to null gives neither a button nor a callback.
    if (auto btn = header->find("actionBtn"); btn != header->end()) {
      if (auto parsed = parseActionBtn(*btn)) {
        descr.actionBtnDescr = parsed->descr;
        shape.headerCallback = parsed->callbackName;
      }
    }
    shape.header = std::move(descr);
  }
  return shape;
}

std::optional<PluginPageHeader> parsePageHeader(const Json& object) {
  // Any value other than null that is not an object fails at requiredKey; title is the only
  // required key.
  if (object.is_null()) return std::nullopt;
  PluginPageHeader result;
  const Json& title = requiredKey(object, "title", "page header");
  if (!title.is_string()) throw wrongType("title", "page header", "a text");
  result.header.title = title.get<std::string>();
  result.header.subtitle = optionalText(object, "subtitle", "page header");
  if (auto btn = object.find("actionBtn"); btn != object.end()) {
    if (auto parsed = parseActionBtn(*btn)) {
      result.header.actionBtnDescr = parsed->descr;
      result.callbackName = parsed->callbackName;
    }
  }
  result.thumbnailUrl = optionalText(object, "thumbnailUrl", "page header");
  return result;
}

}  // namespace tw
