/*
 * Converts the model enumerations to and from their text names through one name table per
 * enumeration, where an enumerator's position in its enumeration is its index in the table. nameOf
 * looks a value up by that index, and find scans a table for a name and casts the position back.
 * toIconName and toListType throw std::invalid_argument on an unknown name, while parseSortBy
 * returns nothing. Every operator<< writes exactly the text toString gives.
 */
#include "core/model/enums.h"

#include <array>
#include <stdexcept>

namespace tw {

namespace {

// Names in enumerator order; the enumerations have no explicit values.
constexpr std::array<std::string_view, 3> kPageDescrTypeNames{"music", "controls", "webView"};
constexpr std::array<std::string_view, 2> kListTypeNames{"tracklist", "grouplist"};
constexpr std::array<std::string_view, 3> kNavTypeNames{"tabs", "searchTabs", "none"};
constexpr std::array<std::string_view, 3> kOpenDegreeNames{"closed", "middle", "opened"};
constexpr std::array<std::string_view, 5> kPagesNames{"settings", "appearance", "sync", "plugins",
                                                      "source"};
constexpr std::array<std::string_view, 4> kSortByNames{"titleAsc", "titleDesc", "durationAsc",
                                                       "durationDesc"};
constexpr std::array<std::string_view, 20> kIconNames{
    "plus",
    "chevron_right",
    "clear",
    "playlist",
    "trash_can",
    "artist",
    "minus",
    "remove",
    "download",
    "shuffle",
    "house",
    "vinyl_record",
    "pencil",
    "music_note",
    "music_notes",
    "heart",
    "thumbs_up",
    "thumbs_down",
    "dots_three_vertical",
    "dots_three_horizontal",
};
// These asserts compare three tables' lengths with their last enumerator, so adding an enumerator
// without its name stops the build; the PageDescrType, ListType, NavType and OpenDegree tables
// must be kept in step by hand.
static_assert(static_cast<size_t>(IconName::dots_three_horizontal) + 1 == kIconNames.size());
static_assert(static_cast<size_t>(SortBy::durationDesc) + 1 == kSortByNames.size());
static_assert(static_cast<size_t>(Pages::source) + 1 == kPagesNames.size());

// A value outside the table, such as one cast from 7 for a three-name table, gives "?" instead of
// reading past the array.
template <class E, size_t N>
std::string_view nameOf(const std::array<std::string_view, N>& names, E value) {
  const auto i = static_cast<size_t>(value);
  return i < N ? names[i] : std::string_view("?");
}

// An exact, case-sensitive linear match: "Music" does not find "music". The first matching
// position is cast back to E.
template <class E, size_t N>
std::optional<E> find(const std::array<std::string_view, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

}  // namespace

std::string_view toString(PageDescrType value) {
  return nameOf(kPageDescrTypeNames, value);
}
std::string_view toString(ListType value) {
  return nameOf(kListTypeNames, value);
}
std::string_view toString(NavType value) {
  return nameOf(kNavTypeNames, value);
}
std::string_view toString(OpenDegree value) {
  return nameOf(kOpenDegreeNames, value);
}
std::string_view toString(Pages value) {
  return nameOf(kPagesNames, value);
}
std::string_view toString(SortBy value) {
  return nameOf(kSortByNames, value);
}
std::string_view toString(IconName value) {
  return nameOf(kIconNames, value);
}

IconName toIconName(std::string_view name) {
  if (auto icon = find<IconName>(kIconNames, name)) return *icon;
  throw std::invalid_argument("Wrong icon name \"" + std::string(name) + "\"");
}

// Only an absent name gives nothing; a present but unknown name still throws from toIconName.
std::optional<IconName> toIconNameOrNull(const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  return toIconName(*name);
}

ListType toListType(std::string_view name) {
  if (auto type = find<ListType>(kListTypeNames, name)) return *type;
  throw std::invalid_argument("Wrong type name \"" + std::string(name) + "\"");
}

// Unlike the other parsers, this one reports an unknown name as nothing instead of throwing.
std::optional<SortBy> parseSortBy(std::string_view name) {
  return find<SortBy>(kSortByNames, name);
}

std::ostream& operator<<(std::ostream& out, PageDescrType value) {
  return out << toString(value);
}
std::ostream& operator<<(std::ostream& out, ListType value) {
  return out << toString(value);
}
std::ostream& operator<<(std::ostream& out, NavType value) {
  return out << toString(value);
}
std::ostream& operator<<(std::ostream& out, OpenDegree value) {
  return out << toString(value);
}
std::ostream& operator<<(std::ostream& out, Pages value) {
  return out << toString(value);
}
std::ostream& operator<<(std::ostream& out, SortBy value) {
  return out << toString(value);
}
std::ostream& operator<<(std::ostream& out, IconName value) {
  return out << toString(value);
}

}  // namespace tw
