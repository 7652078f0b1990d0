/*
 * Keeps the list of plugins offered from a folder and answers the catalog's queries about it.
 * refresh scans the folder and re-reads a plugin only when its info.json, README.md or script.js
 * changes. It keeps entries sorted by name so find can binary-search. readEntry checks each
 * manifest with validateManifest and precomputes folded search and title text. list filters, sorts
 * and pages entries using counts from Counters, and describe adds one plugin's details. Plugins
 * that fail to read are logged and skipped until their files change.
 */
#include "catalog.h"

#include "counters.h"

#include <glib.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;

namespace pserver {
namespace {

// 1 MiB for info.json; the next line allows 4 MiB for README.md.
constexpr std::uintmax_t kMaxManifestBytes = 1 << 20;
constexpr std::uintmax_t kMaxReadmeBytes = 4 << 20;

// Returns nullopt for a missing file, a link or a non-regular file. Throws when the file is over
// the limit or its size cannot be read.
std::optional<std::string> readSmallFile(const fs::path& path, std::uintmax_t limit) {
  std::error_code ec;
  auto status = fs::symlink_status(path, ec);
  if (ec || !fs::is_regular_file(status)) return std::nullopt;
  if (fs::file_size(path, ec) > limit || ec)
    throw std::runtime_error(path.string() + " is too big");
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Size and modification time of a file, or "-" when there is none.
std::string fileStamp(const fs::path& path) {
  struct stat st;
  // lstat stamps a link itself, not its target. The inode part changes when a file is replaced,
  // even if size and time stay the same.
  if (lstat(path.c_str(), &st) != 0) return "-";
  return std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
         std::to_string(st.st_mtim.tv_nsec) + ":" + std::to_string(st.st_ino);
}

// Absent and null keys both give nullopt; any other non-text value throws.
std::optional<std::string> optText(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw std::runtime_error(std::string("\"") + key + "\" must be a text");
  return it->get<std::string>();
}

// Unlike optText, a null value counts as present and throws as not a text.
std::string requiredText(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end())
    throw std::runtime_error(std::string("The key \"") + key + "\" is missing");
  if (!it->is_string()) throw std::runtime_error(std::string("\"") + key + "\" must be a text");
  return it->get<std::string>();
}

// Sum of the sizes of the plugin's regular files (links are not followed and
// never served).
std::uint64_t unpackedSize(const fs::path& dir) {
  std::uint64_t total = 0;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    auto status = it->symlink_status(ec);
    if (!ec && fs::is_regular_file(status)) total += it->file_size(ec);
  }
  return total;
}

// Throws on a missing or linked script.js, a missing or oversized info.json, bad JSON or a
// manifest validateManifest rejects; refresh turns each of these into a refused plugin.
PluginEntry readEntry(const std::string& name, const fs::path& dir) {
  if (!fs::is_regular_file(fs::symlink_status(dir / "script.js")))
    throw std::runtime_error("script.js is missing");
  auto text = readSmallFile(dir / "info.json", kMaxManifestBytes);
  if (!text) throw std::runtime_error("info.json is missing");
  json manifest = json::parse(*text);
  validateManifest(manifest);

  PluginEntry e;
  e.name = name;
  e.dir = dir;
  // These keys were checked to be texts above, so the conversions do not fail.
  e.type = manifest["type"];
  e.title = manifest["title"];
  e.version = manifest["version"];
  e.minimumAppVersion = manifest["minimum_app_version"];
  e.longtitle = optText(manifest, "longtitle");
  e.descr = optText(manifest, "descr");
  e.author = optText(manifest, "author");
  e.homepage = optText(manifest, "homepage");
  e.repository = optText(manifest, "repository");
  for (auto& p : manifest["permissions"]) e.permissions.push_back(p);
  if (auto langs = manifest.find("langs"); langs != manifest.end() && langs->is_object())
    for (auto& [code, texts] : langs->items()) {
      if (!texts.is_object()) continue;
      LangTexts t;
      t.title = optText(texts, "title");
      t.longtitle = optText(texts, "longtitle");
      t.descr = optText(texts, "descr");
      e.langs[code] = t;
    }
  e.readme = readSmallFile(dir / "README.md", kMaxReadmeBytes);
  e.unpackedSize = unpackedSize(dir);

  // Newlines separate the texts, so a search without a newline matches inside one text only.
  // Example: name "lyr" and title "ics" give "lyr\nics", which does not contain "lyrics".
  std::string hay =
      name + "\n" + e.title + "\n" + e.longtitle.value_or("") + "\n" + e.descr.value_or("");
  for (auto& [code, t] : e.langs)
    hay +=
        "\n" + t.title.value_or("") + "\n" + t.longtitle.value_or("") + "\n" + t.descr.value_or("");
  e.haystack = caseFold(hay);
  // The "" entry is the fallback foldedTitle uses for languages the plugin has no texts for.
  e.foldedTitles[""] = caseFold(e.longtitle.value_or(e.title));
  for (auto& [code, t] : e.langs) e.foldedTitles[code] = caseFold(e.displayTitle(code));
  return e;
}

const LangTexts* langTexts(const PluginEntry& p, const std::string& lang) {
  auto it = p.langs.find(lang);
  return it == p.langs.end() ? nullptr : &it->second;
}

// The keys a summary and a description share.
void putSummary(ordered_json& out, const PluginEntry& p, const std::string& lang,
                Counters& counters) {
  out["name"] = p.name;
  auto approvedBy = counters.approvedBy(p.name);
  out["approved_by"] = approvedBy ? json(*approvedBy) : json(nullptr);
  const LangTexts* t = langTexts(p, lang);
  if (t && t->longtitle) out["langs_longtitle"] = *t->longtitle;
  if (p.longtitle) out["longtitle"] = *p.longtitle;
  out["title"] = p.title;
  if (t && t->descr) out["langs_descr"] = *t->descr;
  out["descr"] = p.descr.value_or("");
  out["downloads"] = counters.downloads(p.name);
  out["author"] = p.author ? json(*p.author) : json(nullptr);
}

}  // namespace

// Invalid UTF-8 is lowered byte by byte in ASCII only, because g_utf8_casefold needs valid input.
std::string caseFold(const std::string& text) {
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
    std::string lower = text;
    for (auto& c : lower) c = static_cast<char>(g_ascii_tolower(c));
    return lower;
  }
  gchar* folded = g_utf8_casefold(text.data(), static_cast<gssize>(text.size()));
  std::string out(folded);
  g_free(folded);
  return out;
}

// Accepts 1 to 128 ASCII letters, digits, '-', '_' or '.', not starting with '.'. So ".", ".." and
// names holding '/' are never taken as plugin folders.
bool isPluginId(const std::string& name) {
  if (name.empty() || name.size() > 128 || name[0] == '.') return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return g_ascii_isalnum(c) || c == '-' || c == '_' || c == '.'; });
}

// Only checks the manifest, keeping nothing; any problem throws runtime_error with a message
// naming the key.
void validateManifest(const json& m) {
  if (!m.is_object()) throw std::runtime_error("info.json must hold an object");
  auto type = requiredText(m, "type");
  if (type != "js:source" && type != "js:lyrics")
    throw std::runtime_error("Unknown type \"" + type + "\"");
  requiredText(m, "title");
  auto version = requiredText(m, "version");
  int parts = 0;
  {
    std::istringstream in(version);
    std::string part;
    while (std::getline(in, part, '.')) {
      if (part.empty() ||
          !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw std::runtime_error("\"version\" must be major.minor.patch");
      ++parts;
    }
  }
  if (parts < 3) throw std::runtime_error("\"version\" must be major.minor.patch");
  requiredText(m, "minimum_app_version");
  auto perms = m.find("permissions");
  if (perms == m.end()) throw std::runtime_error("The key \"permissions\" is missing");
  if (!perms->is_array()) throw std::runtime_error("\"permissions\" must be a list");
  for (auto& p : *perms) {
    if (!p.is_string() || (p != "net" && p != "read" && p != "write"))
      throw std::runtime_error("Wrong name \"" + (p.is_string() ? p.get<std::string>() : p.dump()) +
                               "\"");
  }
  // Called only for their checks: each key must be absent, null or a text.
  for (const char* key : {"longtitle", "descr", "author", "homepage", "repository"})
    optText(m, key);
  if (auto langs = m.find("langs"); langs != m.end() && !langs->is_null()) {
    if (!langs->is_object()) throw std::runtime_error("\"langs\" must be a map");
    for (auto& [code, texts] : langs->items()) {
      if (!texts.is_object()) throw std::runtime_error("\"langs\"." + code + " must be a map");
      for (const char* key : {"title", "longtitle", "descr"}) optText(texts, key);
    }
  }
}

// Tries the language's longtitle, then its title, then the plugin's longtitle, then its title.
std::string PluginEntry::displayTitle(const std::string& lang) const {
  if (auto it = langs.find(lang); it != langs.end()) {
    if (it->second.longtitle) return *it->second.longtitle;
    if (it->second.title) return *it->second.title;
  }
  return longtitle.value_or(title);
}

const std::string& PluginEntry::foldedTitle(const std::string& lang) const {
  auto it = foldedTitles.find(lang);
  // readEntry always sets the "" entry, so the fallback exists for entries it built.
  return it != foldedTitles.end() ? it->second : foldedTitles.at("");
}

// A static list: list reports all four in sort_by, and a query's order_by must name one of their
// fields.
const std::vector<Order>& offeredOrders() {
  static const std::vector<Order> orders = {
      {"downloads", "desc", {{"en", "Most downloaded"}, {"ru", "Больше всего загрузок"}}},
      {"published_at", "desc", {{"en", "Newest"}, {"ru", "Сначала новые"}}},
      {"title", "asc", {{"en", "Title (A to Z)"}, {"ru", "Название (А–Я)"}}},
      {"title", "desc", {{"en", "Title (Z to A)"}, {"ru", "Название (Я–А)"}}},
  };
  return orders;
}

Catalog::Catalog(fs::path pluginsDir, std::size_t pageSize)
    : dir_(std::move(pluginsDir)), pageSize_(pageSize) {}

// Returns true when the offered set may have changed: a plugin was read anew, a previously offered
// one is now refused, or the count differs.
bool Catalog::refresh() {
  // Pointers into plugins_ stay valid until plugins_ is replaced at the end, which is why reused
  // entries are copied into next first.
  std::map<std::string, const PluginEntry*> old;
  for (auto& p : plugins_) old[p.name] = &p;
  std::vector<PluginEntry> next;
  bool changed = false;
  std::error_code ec;
  for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    std::error_code sec;
    if (!isPluginId(name) || !fs::is_directory(it->symlink_status(sec))) continue;
    std::string stamp = fileStamp(it->path() / "info.json") + "|" +
                        fileStamp(it->path() / "README.md") + "|" +
                        fileStamp(it->path() / "script.js");
    // An unchanged stamp reuses the old entry without reading any file.
    if (auto o = old.find(name); o != old.end() && o->second->stamp == stamp) {
      next.push_back(*o->second);
      continue;
    }
    // A refused plugin is not read or logged again until one of its three files changes.
    if (auto r = refused_.find(name); r != refused_.end() && r->second == stamp) continue;
    try {
      PluginEntry e = readEntry(name, it->path());
      e.stamp = stamp;
      next.push_back(std::move(e));
      refused_.erase(name);
      changed = true;
    } catch (const std::exception& e) {
      std::cerr << "Plugin \"" << name << "\" is not offered: " << e.what() << std::endl;
      refused_[name] = stamp;
      // Refusing a plugin that was offered before removes it, which counts as a change.
      changed = changed || old.count(name);
    }
  }
  if (ec) std::cerr << "Cannot read " << dir_ << ": " << ec.message() << std::endl;
  std::sort(next.begin(), next.end(),
            [](const PluginEntry& a, const PluginEntry& b) { return a.name < b.name; });
  // Covers plugins whose folders vanished, since they are simply missing from next.
  if (next.size() != plugins_.size()) changed = true;
  plugins_ = std::move(next);
  return changed;
}

// Needs plugins_ sorted by name, as refresh leaves it.
const PluginEntry* Catalog::find(const std::string& name) const {
  auto it = std::lower_bound(plugins_.begin(), plugins_.end(), name,
                             [](const PluginEntry& p, const std::string& n) { return p.name < n; });
  return it != plugins_.end() && it->name == name ? &*it : nullptr;
}

ordered_json Catalog::list(const Query& q, Counters& counters) const {
  const Order* order = nullptr;
  if (!q.orderBy.empty()) {
    for (auto& o : offeredOrders())
      if (o.orderBy == q.orderBy) order = &o;
    if (!order) throw std::invalid_argument("Unknown order_by \"" + q.orderBy + "\"");
  }
  // Example: order_by "title" with no direction gives "asc"; no order_by and no direction gives
  // downloads "desc". A direction alone still sorts by downloads.
  std::string direction =
      q.orderDirection.empty() ? (order ? order->orderDirection : "desc") : q.orderDirection;
  if (direction != "asc" && direction != "desc")
    throw std::invalid_argument("Unknown order_direction \"" + direction + "\"");
  enum class By { downloads, published, title };
  By by = !order || order->orderBy == "downloads" ? By::downloads
          : order->orderBy == "title"             ? By::title
                                                  : By::published;
  const bool desc = direction == "desc";

  // Sort keys are looked up once per plugin, not once per comparison.
  struct Row {
    const PluginEntry* p;
    std::int64_t count;
    const std::string* key;
  };
  std::vector<Row> rows;
  rows.reserve(plugins_.size());
  const std::string needle = caseFold(q.search);
  const std::string lang = q.lang;
  for (auto& p : plugins_) {
    if (!needle.empty() && p.haystack.find(needle) == std::string::npos) continue;
    Row r{&p, 0, nullptr};
    switch (by) {
      case By::downloads:
        r.count = counters.downloads(p.name);
        break;
      case By::title:
        r.key = &p.foldedTitle(lang);
        break;
      case By::published:
        r.key = &counters.publishedAt(p.name, p.version);
        break;
    }
    rows.push_back(r);
  }
  // Ties fall back to ascending name in either direction, so the order of equal rows is fixed
  // between requests.
  std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
    if (by == By::downloads) {
      if (a.count != b.count) return desc ? a.count > b.count : a.count < b.count;
    } else if (int c = a.key->compare(*b.key); c != 0) {
      return desc ? c > 0 : c < 0;
    }
    return a.p->name < b.p->name;
  });

  ordered_json data;
  ordered_json list = ordered_json::array();
  // Pages start at 1, and lower values count as 1. Page 3 with pageSize_ 20 gives rows 40 to 59,
  // while count is every match before paging.
  std::size_t start = static_cast<std::size_t>(std::max(1L, q.page) - 1) * pageSize_;
  for (std::size_t i = start; i < rows.size() && i < start + pageSize_; ++i) {
    ordered_json s;
    putSummary(s, *rows[i].p, lang, counters);
    list.push_back(std::move(s));
  }
  data["plugins"] = std::move(list);
  data["count"] = rows.size();
  data["limit"] = pageSize_;
  ordered_json sortBy = ordered_json::array();
  for (auto& o : offeredOrders()) {
    // Languages without a text fall back to English.
    auto text = o.text.count(lang) ? o.text.at(lang) : o.text.at("en");
    sortBy.push_back(
        {{"order_by", o.orderBy}, {"order_direction", o.orderDirection}, {"text", text}});
  }
  data["sort_by"] = std::move(sortBy);
  return data;
}

ordered_json Catalog::describe(const PluginEntry& p, const std::string& lang,
                               Counters& counters) const {
  ordered_json d;
  putSummary(d, p, lang, counters);
  const LangTexts* t = langTexts(p, lang);
  if (t && t->title) d["langs_title"] = *t->title;
  d["type"] = p.type;
  d["version"] = p.version;
  d["minimum_app_version"] = p.minimumAppVersion;
  std::string perms;
  // Example: ["net", "read"] becomes "net, read".
  for (auto& perm : p.permissions) perms += (perms.empty() ? "" : ", ") + perm;
  d["permissions"] = perms;
  d["homepage"] = p.homepage.value_or("");
  d["repository"] = p.repository.value_or("");
  d["published_at"] = counters.publishedAt(p.name, p.version);
  d["unpacked_size"] = p.unpackedSize;
  d["readme_md"] = p.readme ? json(*p.readme) : json(nullptr);
  return d;
}

// Returns up to limit distinct texts in plugin name order; each plugin offers its title, then its
// localized titles, then its id. Duplicates are dropped by exact text, so spellings that differ
// only in case both appear.
json Catalog::suggestions(const std::string& search, std::size_t limit) const {
  json out = json::array();
  std::string needle = caseFold(search);
  if (needle.empty()) return out;
  std::set<std::string> seen;
  auto offer = [&](const std::string& text) {
    if (out.size() >= limit || seen.count(text)) return;
    if (caseFold(text).find(needle) == std::string::npos) return;
    seen.insert(text);
    out.push_back(text);
  };
  for (auto& p : plugins_) {
    offer(p.title);
    for (auto& [code, t] : p.langs)
      if (t.title) offer(*t.title);
    offer(p.name);
  }
  return out;
}

// Takes comma-separated names and answers in request order. Repeated and unknown names are
// dropped, so the empty piece in "a,,b" finds nothing.
json Catalog::versions(const std::string& names) const {
  json out = json::array();
  std::istringstream in(names);
  std::set<std::string> seen;
  for (std::string name; std::getline(in, name, ',');) {
    if (!seen.insert(name).second) continue;
    if (auto* p = find(name)) out.push_back({{"name", p->name}, {"version", p->version}});
  }
  return out;
}

}  // namespace pserver
