/*
 * Turns the page descriptions into JSON and log text and gives them a few helpers. Each toJson
 * writes unset optionals as null and nested descriptions through their own toJson, so the JSON
 * follows the struct tree: page, sections, headers, action buttons. Sections take their uids from
 * one process-wide atomic counter. A page's destructor callback runs at most once, and a music
 * page's first section can be read or replaced whether or not it exists yet.
 */
#include "core/model/page.h"

#include <atomic>

namespace tw {

namespace {

Json orNull(const std::optional<std::string>& v) {
  return v ? Json(*v) : Json(nullptr);
}
Json orNull(const std::optional<Json>& v) {
  return v ? *v : Json(nullptr);
}
template <class T>
Json jsonOrNull(const std::optional<T>& v) {
  return v ? v->toJson() : Json(nullptr);
}

// Atomic because sections may be created on several threads, and no two sections may get the same
// uid.
std::atomic<int> gSectionUidCounter{0};

}  // namespace

Json ActionBtnDescr::toJson() const {
  // The icon is written as its enumerator's text name, or null when there is none.
  return Json{{"text", orNull(text)},
              {"iconName", icon ? Json(std::string(toString(*icon))) : Json(nullptr)}};
}

Json SectionHeaderDescr::toJson() const {
  return Json{{"title", orNull(title)},
              {"subtitle", orNull(subtitle)},
              {"actionBtnDescr", jsonOrNull(actionBtnDescr)}};
}

// Pre-increment makes the first uid 1, so 0 is never handed out from here.
int nextSectionUid() {
  return ++gSectionUidCounter;
}

ListType SectionDescr::listType() const {
  // Only the first item decides: a list that starts with a GroupItem is a grouplist whatever
  // follows. An empty list, or a null first item (dynamic_cast of null gives null), is a
  // tracklist.
  if (!itemlist.empty() && dynamic_cast<const GroupItem*>(itemlist.front().get()))
    return ListType::grouplist;
  return ListType::tracklist;
}

Json SectionDescr::toJson() const {
  Json items = Json::array();
  // Null entries stay as JSON null, so array positions keep matching itemlist positions.
  for (const auto& item : itemlist) items.push_back(item ? item->toJson() : Json(nullptr));
  return Json{
      {"header", jsonOrNull(header)},
      {"listType", std::string(toString(listType()))},
      {"itemlist", std::move(items)},
      {"isBigTile", isBigTile},
      {"rowsCount", rowsCount},
      {"index", index},
      {"props", props},
  };
}

// The same rule as Item::hasPicture: a loaded picture, or one with a known source.
bool PageHeaderDescr::hasPicture() const {
  return picture && (picture->isLoaded() || picture->source().has_value());
}

Json PageHeaderDescr::toJson() const {
  return Json{{"title", title},
              {"subtitle", orNull(subtitle)},
              {"hasPicture", hasPicture()},
              {"actionBtnDescr", jsonOrNull(actionBtnDescr)}};
}

void PageDescr::runDestructor() {
  // Taken out first: a second call, even from inside the destructor, finds none.
  auto fn = std::exchange(destructor, nullptr);
  if (fn) fn();
}

Json MusicPageDescr::toJson() const {
  Json sections = Json::array();
  for (const auto& s : sectionlist) sections.push_back(s.toJson());
  return Json{
      {"type", std::string(tw::toString(type()))},
      {"title", title},
      {"sectionlist", std::move(sections)},
      {"wrapper", jsonOrNull(wrapper)},
      {"actionBtnDescr", jsonOrNull(actionBtnDescr)},
      {"scrollPos", scrollPos},
      {"attrs", orNull(attrs)},
      {"props", props},
  };
}

std::string MusicPageDescr::toString() const {
  const std::string attrsText =
      attrs ? attrs->dump(-1, ' ', false, Json::error_handler_t::replace) : "null";
  return "{ title: " + title + ", type: " + std::string(tw::toString(type())) +
         ", sectionlist.length: " + std::to_string(sectionlist.size()) +
         ",\n    attrs: " + attrsText + " }";
}

std::ostream& operator<<(std::ostream& out, const MusicPageDescr& page) {
  return out << page.toString();
}

// A linear scan that returns the first section with that uid, or nullptr when none has it.
SectionDescr* MusicPageDescr::findSection(int uid) {
  for (auto& s : sectionlist)
    if (s.uid == uid) return &s;
  return nullptr;
}

const SectionDescr* MusicPageDescr::findSection(int uid) const {
  // Shares the search with the non-const overload, which only reads, so casting away const changes
  // nothing.
  return const_cast<MusicPageDescr*>(this)->findSection(uid);
}

void MusicPageDescr::setFirstItemlist(std::vector<std::shared_ptr<Item>> itemlist) {
  // A page with no sections gets a default section at index 0, so callers can always set the first
  // list.
  if (sectionlist.empty()) {
    SectionDescr section;
    section.index = 0;
    sectionlist.push_back(std::move(section));
  }
  sectionlist.front().itemlist = std::move(itemlist);
}

std::vector<std::shared_ptr<Item>> MusicPageDescr::firstItemlistOrEmpty() const {
  // Returns a copy of the vector, whose shared_ptrs still point to the same item objects.
  return sectionlist.empty() ? std::vector<std::shared_ptr<Item>>{} : sectionlist.front().itemlist;
}

Json ControlsPageDescr::toJson() const {
  // The controls are written as they are stored, with no conversion.
  return Json{
      {"type", std::string(tw::toString(type()))},
      {"title", title},
      {"controls", controls},
      {"attrs", orNull(attrs)},
      {"props", props},
  };
}

Json WebViewPageDescr::toJson() const {
  return Json{
      {"type", std::string(tw::toString(type()))},
      {"title", title},
      {"attrs", orNull(attrs)},
      {"props", props},
  };
}

}  // namespace tw
