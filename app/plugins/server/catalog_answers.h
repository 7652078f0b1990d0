#pragma once
// What the screens read from a plugin server's answers, checked: a server
// may send anything, so wrong types and nulls become missing values (or, for
// what the page cannot do without, an error naming the key) instead of
// reaching the screens.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tw {

struct PluginSummary {
  std::string name;
  std::optional<std::string> approvedBy;  // only when not empty
  std::string title;                      // "langs_longtitle", "longtitle", "title", the name
  std::string descr;                      // "langs_descr", "descr"
  std::optional<std::int64_t> downloads;
  std::optional<std::string> author;  // nothing: the author's account was deleted
};

struct SortOrder {
  std::string orderBy, orderDirection, text;
};

struct CatalogPage {
  std::vector<PluginSummary> plugins;
  std::int64_t count = 0;
  std::int64_t limit = 1;
  // The orders the server offers; empty when it offers none or sent a
  // malformed list (then badSortBy is set).
  std::vector<SortOrder> sortBy;
  bool badSortBy = false;

  // The last page: the smallest integer not below count / limit (at least 1).
  long lastPage() const;
};

struct PluginDescription {
  PluginSummary summary;
  std::string title;  // "langs_title", else "title", else the name
  std::optional<std::string> longTitle;
  std::optional<std::string> version, minimumAppVersion, permissions;
  std::optional<std::string> homepage, repository, publishedAt;
  std::optional<std::int64_t> unpackedSize;
  // The Markdown description, or nothing when the server has none.
  std::optional<std::string> readmeMd;
};

// Throw std::runtime_error naming the key when "data" cannot be used.
CatalogPage parsePluginsPage(const nlohmann::json& data);
PluginDescription parsePluginDescription(const nlohmann::json& data);
// The texts of a suggestions answer (other elements are dropped).
std::vector<std::string> parseSuggestions(const nlohmann::json& data);

}  // namespace tw
