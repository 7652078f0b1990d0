/*
 * Turns the plugin server's JSON answers into the checked structs of catalog_answers.h. Small
 * readers (text, nonEmptyText, integer) look up one key and return nothing for a missing key or a
 * wrong type, so each field falls back instead of throwing. summaryOf builds the PluginSummary
 * that both parsePluginsPage and parsePluginDescription start from. Only the keys a page cannot
 * work without (the "plugins" list, "count", "limit" and a name) raise std::runtime_error; bad
 * list entries are logged and skipped.
 */
#include "plugins/server/catalog_answers.h"

#include <stdexcept>

#include "core/log/logger.h"

namespace tw {

namespace {

Logger logger("PluginsClient: ");
using nlohmann::json;

// A missing key and a non-string value both give nothing, so a null "author" reads the same as an
// absent one.
std::optional<std::string> text(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// An empty string counts as missing, which lets the value_or chains fall through to the next key.
std::optional<std::string> nonEmptyText(const json& object, const char* key) {
  auto t = text(object, key);
  if (t && t->empty()) return std::nullopt;
  return t;
}

// Signed, unsigned and float numbers are accepted. An unsigned value above INT64_MAX gives nothing
// rather than wrapping. A float in [0, 9e18) is truncated toward zero, so 12.9 becomes 12; a
// negative or larger float gives nothing, while negative integers pass unchanged.
std::optional<std::int64_t> integer(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  if (it->is_number_integer() || it->is_number_unsigned()) {
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > INT64_MAX) return std::nullopt;
    return it->get<std::int64_t>();
  }
  if (it->is_number_float()) {
    double d = it->get<double>();
    if (d >= 0 && d < 9e18) return static_cast<std::int64_t>(d);
  }
  return std::nullopt;
}

// Null for a non-object or a missing or empty name. The title tries "langs_longtitle", then
// "longtitle" (each only when non-empty), then "title" even if empty, then the name.
std::optional<PluginSummary> summaryOf(const json& p) {
  if (!p.is_object()) return std::nullopt;
  auto name = nonEmptyText(p, "name");
  if (!name) return std::nullopt;
  PluginSummary s;
  s.name = *name;
  s.approvedBy = nonEmptyText(p, "approved_by");
  s.title = nonEmptyText(p, "langs_longtitle")
                .value_or(nonEmptyText(p, "longtitle").value_or(text(p, "title").value_or(*name)));
  s.descr = nonEmptyText(p, "langs_descr").value_or(text(p, "descr").value_or(""));
  s.downloads = integer(p, "downloads");
  s.author = text(p, "author");
  return s;
}

}  // namespace

// Ceiling division: count 45 and limit 20 give (45 + 19) / 20 = 3. A zero count still yields one
// page.
long CatalogPage::lastPage() const {
  if (limit <= 0 || count <= 0) return 1;
  return static_cast<long>((count + limit - 1) / limit);
}

CatalogPage parsePluginsPage(const json& data) {
  if (!data.is_object()) throw std::runtime_error("The plugin list must be an object");
  CatalogPage page;
  auto plugins = data.find("plugins");
  if (plugins == data.end() || !plugins->is_array())
    throw std::runtime_error("The plugin list has no list \"plugins\"");
  auto count = integer(data, "count");
  auto limit = integer(data, "limit");
  // A count of 0 is an empty result and is allowed. The limit must be positive because lastPage
  // divides by it.
  if (!count || *count < 0) throw std::runtime_error("The plugin list has no number \"count\"");
  if (!limit || *limit <= 0) throw std::runtime_error("The plugin list has no number \"limit\"");
  page.count = *count;
  page.limit = *limit;
  // Entries without a usable name are dropped one by one and logged, cut to 200 characters, so one
  // bad plugin does not lose the whole page.
  for (auto& p : *plugins) {
    if (auto s = summaryOf(p))
      page.plugins.push_back(std::move(*s));
    else
      logger.warn("A plugin without a name was skipped: " + p.dump().substr(0, 200));
  }
  // A missing or null "sort_by" leaves the list empty. Any malformed entry discards every order
  // already read and sets badSortBy, so the screen never shows a partial list.
  if (auto sortBy = data.find("sort_by"); sortBy != data.end() && !sortBy->is_null()) {
    bool good = sortBy->is_array();
    if (good)
      for (auto& o : *sortBy) {
        auto by = o.is_object() ? text(o, "order_by") : std::nullopt;
        auto dir = o.is_object() ? text(o, "order_direction") : std::nullopt;
        auto label = o.is_object() ? text(o, "text") : std::nullopt;
        if (!by || !dir || !label) {
          good = false;
          break;
        }
        page.sortBy.push_back({*by, *dir, *label});
      }
    if (!good) {
      logger.warn("Bad sortBy structure");
      page.sortBy.clear();
      page.badSortBy = true;
    }
  }
  return page;
}

PluginDescription parsePluginDescription(const json& data) {
  // The description reuses summaryOf, so a missing or empty name is the only fatal case.
  auto summary = summaryOf(data);
  if (!summary) throw std::runtime_error("The plugin description has no text \"name\"");
  PluginDescription d;
  d.summary = *summary;
  // Unlike the summary's title, this skips the long titles and goes from "langs_title" straight to
  // "title".
  d.title = nonEmptyText(data, "langs_title").value_or(text(data, "title").value_or(summary->name));
  d.longTitle = nonEmptyText(data, "langs_longtitle");
  if (!d.longTitle) d.longTitle = nonEmptyText(data, "longtitle");
  d.version = text(data, "version");
  d.minimumAppVersion = text(data, "minimum_app_version");
  d.permissions = text(data, "permissions");
  d.homepage = nonEmptyText(data, "homepage");
  d.repository = nonEmptyText(data, "repository");
  d.publishedAt = nonEmptyText(data, "published_at");
  d.unpackedSize = integer(data, "unpacked_size");
  d.readmeMd = nonEmptyText(data, "readme_md");
  return d;
}

// Only a non-array answer throws; non-string elements are skipped silently.
std::vector<std::string> parseSuggestions(const json& data) {
  std::vector<std::string> out;
  if (!data.is_array()) throw std::runtime_error("The suggestions must be a list");
  for (auto& s : data)
    if (s.is_string()) out.push_back(s);
  return out;
}

}  // namespace tw
