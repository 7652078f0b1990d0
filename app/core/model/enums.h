#pragma once
// Small enumerations of the music-library model. Their names are stored and
// compared as texts (plugins, caches, settings), so toString gives exactly the
// enumerator's name.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace tw {

enum class PageDescrType { music, controls, webView };
enum class ListType { tracklist, grouplist };
enum class NavType { tabs, searchTabs, none };
enum class OpenDegree { closed, middle, opened };
enum class Pages { settings, appearance, sync, plugins, source };
enum class SortBy { titleAsc, titleDesc, durationAsc, durationDesc };
enum class IconName {
  plus,
  chevron_right,
  clear,
  playlist,
  trash_can,
  artist,
  minus,
  remove,
  download,
  shuffle,
  house,
  vinyl_record,
  pencil,
  music_note,
  music_notes,
  heart,
  thumbs_up,
  thumbs_down,
  dots_three_vertical,
  dots_three_horizontal,
};

std::string_view toString(PageDescrType value);
std::string_view toString(ListType value);
std::string_view toString(NavType value);
std::string_view toString(OpenDegree value);
std::string_view toString(Pages value);
std::string_view toString(SortBy value);
std::string_view toString(IconName value);

// Throw std::invalid_argument: Wrong icon name "x" / Wrong type name "x".
IconName toIconName(std::string_view name);
std::optional<IconName> toIconNameOrNull(const std::optional<std::string>& name);
ListType toListType(std::string_view name);

// Nothing for an unknown name.
std::optional<SortBy> parseSortBy(std::string_view name);

// For log lines.
std::ostream& operator<<(std::ostream& out, PageDescrType value);
std::ostream& operator<<(std::ostream& out, ListType value);
std::ostream& operator<<(std::ostream& out, NavType value);
std::ostream& operator<<(std::ostream& out, OpenDegree value);
std::ostream& operator<<(std::ostream& out, Pages value);
std::ostream& operator<<(std::ostream& out, SortBy value);
std::ostream& operator<<(std::ostream& out, IconName value);

}  // namespace tw
