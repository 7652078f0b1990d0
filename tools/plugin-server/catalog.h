#pragma once
// The plugins a server offers: one folder per plugin under the plugins
// folder, named by the plugin id and holding info.json, script.js and
// optionally README.md. The catalogue reads the manifests, notices edited,
// added and removed folders on refresh(), and answers the list, search,
// suggestion and version queries of the HTTP interface.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pserver {

class Counters;

struct LangTexts {
  std::optional<std::string> title, longtitle, descr;
};

struct PluginEntry {
  std::string name;  // the folder's name: the plugin id
  std::filesystem::path dir;
  std::string type, title, version, minimumAppVersion;
  std::optional<std::string> longtitle, descr, author, homepage, repository;
  std::vector<std::string> permissions;
  std::map<std::string, LangTexts> langs;
  std::optional<std::string> readme;  // README.md as written
  std::uint64_t unpackedSize = 0;
  // Case-folded texts that a search matches against (name, titles,
  // descriptions in every language).
  std::string haystack;
  // When info.json and README.md were last read (size and time stamps).
  std::string stamp;
  // Case-folded display titles per language code ("" for languages without
  // texts of their own), the key of the title orders.
  std::map<std::string, std::string> foldedTitles;
  const std::string& foldedTitle(const std::string& lang) const;

  // The title shown for `lang`: its long title, its title, the long title,
  // the title (the order the player's catalogue shows them in).
  std::string displayTitle(const std::string& lang) const;
};

// Checks a manifest as the player does; throws std::runtime_error naming the
// key at fault.
void validateManifest(const nlohmann::json& manifest);

// A plugin id the server accepts: a plain folder name without "/", not
// starting with ".", of letters, digits, "-", "_" and ".".
bool isPluginId(const std::string& name);

// Lower-cases `text` for comparisons in any script (Unicode case folding).
std::string caseFold(const std::string& text);

struct Query {
  std::string search;
  long page = 1;
  std::string lang = "en";
  std::string orderBy;         // "" for the default order
  std::string orderDirection;  // "asc" or "desc"; "" for the order's own
};

struct Order {
  std::string orderBy, orderDirection;
  std::map<std::string, std::string> text;  // per language
};

// The orders the list offers, in the order the player shows them.
const std::vector<Order>& offeredOrders();

class Catalog {
 public:
  Catalog(std::filesystem::path pluginsDir, std::size_t pageSize);

  // Reads the plugins folder again; manifests and READMEs are re-read only
  // where their size or time stamp changed. Gives true when anything changed.
  bool refresh();

  const std::vector<PluginEntry>& plugins() const { return plugins_; }
  const PluginEntry* find(const std::string& name) const;
  std::size_t pageSize() const { return pageSize_; }
  const std::filesystem::path& dir() const { return dir_; }

  // The "data" of a list request, with the counts and dates of
  // `counters`. Throws std::invalid_argument for an unknown order.
  nlohmann::ordered_json list(const Query& query, Counters& counters) const;
  // The "data" of a one-plugin request.
  nlohmann::ordered_json describe(const PluginEntry& plugin, const std::string& lang,
                                  Counters& counters) const;
  // Up to `limit` titles and ids that contain the text.
  nlohmann::json suggestions(const std::string& search, std::size_t limit = 10) const;
  // [{"name", "version"}] of the ids given that the server has.
  nlohmann::json versions(const std::string& commaSeparatedNames) const;

 private:
  std::filesystem::path dir_;
  std::size_t pageSize_;
  std::vector<PluginEntry> plugins_;  // sorted by name
  // Folders whose manifest was refused, with the stamp it was refused at, so
  // the reason is logged once.
  std::map<std::string, std::string> refused_;
};

}  // namespace pserver
