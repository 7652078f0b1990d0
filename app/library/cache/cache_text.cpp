/*
 * Writes and reads the folder cache text without building a JSON tree for the whole file.
 * compactMembers splits the old text into its top-level members only when every value has the
 * compact form the JSON library writes, as CompactChecker checks. cacheTextWith then swaps in the
 * folder's object built by appendEntries and copies the other members byte for byte.
 * readFolderEntries uses the same split and parses the folder's object with EntryReader, which
 * accepts only the exact layout appendEntries writes. Any departure gives nothing, so the caller
 * can fall back to the library.
 */
#include "library/cache/cache_text.h"

#include <glib.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "core/model/item.h"
#include "core/utils/filenames.h"

namespace tw {

namespace {

using Json = nlohmann::ordered_json;

// Text can go between quotes unchanged only when it needs no escape: no byte below 0x20, no quote
// or backslash, and valid UTF-8.
bool plainString(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\') return false;
  return g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr);
}

// Checks that a value is in the compact form the JSON library writes, so
// that copying it is the same as reading and writing it again: no
// whitespace, integers only, strings of valid UTF-8 with the library's own
// escapes. Moves `pos` past the value.
class CompactChecker {
 public:
  explicit CompactChecker(std::string_view text) : text_(text) {}

  bool value(std::size_t& pos, int depth) {
    // Each nested container adds one to depth, so input nested deeper than kMaxDepth fails instead
    // of recursing without limit.
    if (pos >= text_.size() || depth > kMaxDepth) return false;
    char c = text_[pos];
    if (c == '{') return container(pos, depth, '}', true);
    if (c == '[') return container(pos, depth, ']', false);
    if (c == '"') return string(pos);
    if (c == '-' || (c >= '0' && c <= '9')) return integer(pos);
    // Literals are matched by prefix; the caller then requires a comma, a closing bracket or the
    // end after them.
    for (std::string_view word : {"true", "false", "null"})
      if (text_.substr(pos, word.size()) == word) {
        pos += word.size();
        return true;
      }
    return false;
  }

  bool string(std::size_t& pos) {
    if (pos >= text_.size() || text_[pos] != '"') return false;
    std::size_t start = ++pos;
    while (pos < text_.size() && text_[pos] != '"') {
      auto c = static_cast<unsigned char>(text_[pos]);
      if (c < 0x20) return false;
      if (c == '\\') {
        if (pos + 1 >= text_.size()) return false;
        char e = text_[pos + 1];
        if (e == 'u') {
          // The library writes \u only for control characters, in lower case.
          std::string_view hex = text_.substr(pos + 2, 4);
          if (hex.size() != 4 || hex.substr(0, 2) != "00" || !(hex[2] == '0' || hex[2] == '1'))
            return false;
          if (!((hex[3] >= '0' && hex[3] <= '9') || (hex[3] >= 'a' && hex[3] <= 'f'))) return false;
          char code = static_cast<char>((hex[2] - '0') * 16 +
                                        (hex[3] <= '9' ? hex[3] - '0' : hex[3] - 'a' + 10));
          if (code == '\b' || code == '\t' || code == '\n' || code == '\f' || code == '\r')
            return false;
          pos += 6;
        } else if (e == '"' || e == '\\' || e == 'b' || e == 'f' || e == 'n' || e == 'r' ||
                   e == 't') {
          pos += 2;
        } else {
          return false;
        }
        continue;
      }
      ++pos;
    }
    // A missing closing quote fails. UTF-8 is checked over the raw bytes between the quotes, where
    // the escapes are plain ASCII.
    if (pos >= text_.size()) return false;
    std::string_view inside = text_.substr(start, pos - start);
    ++pos;
    return g_utf8_validate(inside.data(), static_cast<gssize>(inside.size()), nullptr);
  }

 private:
  static constexpr int kMaxDepth = 200;

  bool container(std::size_t& pos, int depth, char close, bool keyed) {
    ++pos;
    // An empty container is accepted only when the closing bracket comes right after the opening
    // one: "[]" passes, "[ ]" fails.
    if (pos < text_.size() && text_[pos] == close) {
      ++pos;
      return true;
    }
    while (true) {
      if (keyed) {
        // Object members need a checked key and then ':'. Repeated keys inside nested objects are
        // not looked for.
        if (!string(pos) || pos >= text_.size() || text_[pos] != ':') return false;
        ++pos;
      }
      if (!value(pos, depth + 1) || pos >= text_.size()) return false;
      if (text_[pos] == close) {
        ++pos;
        return true;
      }
      if (text_[pos] != ',') return false;
      ++pos;
    }
  }

  bool integer(std::size_t& pos) {
    std::size_t start = pos;
    if (text_[pos] == '-') ++pos;
    std::size_t digits = pos;
    while (pos < text_.size() && text_[pos] >= '0' && text_[pos] <= '9') ++pos;
    std::size_t count = pos - digits;
    // At most 18 digits keeps the value inside a 64-bit integer, since 999999999999999999 is below
    // 2^63 ≈ 9.22e18. A fraction or exponent stops the scan at '.' or 'e', and the enclosing
    // container then rejects that byte.
    if (count == 0 || count > 18) return false;  // larger ones may be written otherwise
    if (text_[digits] == '0' && (count > 1 || digits != start)) return false;  // "01", "-0"
    return true;
  }

  std::string_view text_;
};

struct Member {
  std::string_view key;    // as written, quotes included
  std::string_view value;  // as written
};

// The members of the top-level object, when the whole text is in compact form
// and no key repeats.
std::optional<std::vector<Member>> compactMembers(std::string_view text) {
  std::vector<Member> members;
  if (text.empty() || text.front() != '{') return std::nullopt;
  CompactChecker check(text);
  std::size_t pos = 1;
  // "{}" gives an empty member list, while "{}x" is rejected.
  if (text.size() >= 2 && text[1] == '}')
    return text.size() == 2 ? std::optional(members) : std::nullopt;
  while (true) {
    std::size_t keyStart = pos;
    if (!check.string(pos)) return std::nullopt;
    std::string_view key = text.substr(keyStart, pos - keyStart);
    // Keys with escapes would need decoding to be compared.
    if (key.find('\\') != std::string_view::npos) return std::nullopt;
    if (pos >= text.size() || text[pos] != ':') return std::nullopt;
    std::size_t valueStart = ++pos;
    // Member values start at depth 1, so the top-level object itself counts toward kMaxDepth.
    if (!check.value(pos, 1)) return std::nullopt;
    // Repeated top-level keys are refused, so each folder appears once and replacing by key hits a
    // single member.
    for (const auto& m : members)
      if (m.key == key) return std::nullopt;
    members.push_back({key, text.substr(valueStart, pos - valueStart)});
    if (pos >= text.size()) return std::nullopt;
    // The closing brace must be the last byte; trailing whitespace or text fails.
    if (text[pos] == '}') return pos + 1 == text.size() ? std::optional(members) : std::nullopt;
    if (text[pos] != ',') return std::nullopt;
    ++pos;
  }
}

// Reads a folder's object laid out as appendEntries writes it, from text
// that CompactChecker has accepted (so every string is valid UTF-8 with the
// library's own escapes, every integer fits).
class EntryReader {
 public:
  explicit EntryReader(std::string_view text) : text_(text) {}

  bool entries(std::vector<CacheEntry>& out) {
    if (!literal("{")) return false;
    if (literal("}")) return pos_ == text_.size();
    do {
      // Entries are appended as they are read, so a failure can leave a partial entry in `out`.
      // readFolderEntries then drops the whole result.
      CacheEntry& e = out.emplace_back();
      // Keys must come in appendEntries' order with no extra members. A reordered, missing or
      // extra key fails and sends the caller to the library.
      if (!string(e.name) || !literal(":{\"title\":") || !optionalString(e.title) ||
          !literal(",\"artist\":") || !optionalString(e.artist) || !literal(",\"album\":") ||
          !optionalString(e.album) || !literal(",\"year\":") || !optionalString(e.year) ||
          !literal(",\"track\":") || !optionalString(e.track) || !literal(",\"genre\":") ||
          !optionalString(e.genre) || !literal(",\"duration\":") || !integer(e.duration) ||
          !literal(",\"hasPicture\":"))
        return false;
      if (literal("true"))
        e.hasPicture = true;
      else if (!literal("false"))
        return false;
      if (!literal(",\"extension\":") || !string(e.extension) || !literal("}")) return false;
    } while (literal(","));
    return literal("}") && pos_ == text_.size();
  }

 private:
  bool literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  bool optionalString(std::optional<std::string>& out) {
    if (literal("null")) return true;
    return string(out.emplace());
  }

  bool string(std::string& out) {
    if (!literal("\"")) return false;
    while (pos_ < text_.size()) {
      // Copies the run up to the next quote or backslash in one append, then decodes a single
      // escape.
      std::size_t run = text_.find_first_of("\"\\", pos_);
      if (run == std::string_view::npos) return false;
      out.append(text_.data() + pos_, run - pos_);
      pos_ = run + 1;
      if (text_[run] == '"') return true;
      if (pos_ >= text_.size()) return false;
      switch (text_[pos_]) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          // Only \u00XX: a control character.
          unsigned code = 0;
          auto hex = text_.substr(pos_ + 1, 4);
          auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), code, 16);
          // Exactly four hex digits must parse to a control character, e.g. "001f" gives 31.
          if (ec != std::errc() || end != hex.data() + 4 || code >= 0x20) return false;
          out += static_cast<char>(code);
          // pos_ now sits on the last hex digit; the ++pos_ after the switch steps past it.
          pos_ += 4;
          break;
        }
        default:
          return false;
      }
      ++pos_;
    }
    return false;
  }

  bool integer(long long& out) {
    // from_chars takes an optional minus and digits, stopping at the comma that follows.
    auto [end, ec] = std::from_chars(text_.data() + pos_, text_.data() + text_.size(), out);
    if (ec != std::errc()) return false;
    pos_ = static_cast<std::size_t>(end - text_.data());
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

void appendOptional(std::string& out, const char* key, const std::optional<std::string>& text) {
  out += key;
  if (text)
    appendJsonString(out, *text);
  else
    out += "null";
}

void appendEntries(std::string& out, const std::vector<CacheEntry>& entries) {
  // A later entry with the same name replaces the earlier one in its place.
  std::unordered_map<std::string_view, std::size_t> last;
  last.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) last[entries[i].name] = i;
  out += '{';
  bool first = true;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto at = last.find(entries[i].name);
    if (at == last.end()) continue;  // written already
    const CacheEntry& e = entries[at->second];
    last.erase(at);
    if (!first) out += ',';
    first = false;
    appendJsonString(out, e.name);
    appendOptional(out, ":{\"title\":", e.title);
    appendOptional(out, ",\"artist\":", e.artist);
    appendOptional(out, ",\"album\":", e.album);
    appendOptional(out, ",\"year\":", e.year);
    appendOptional(out, ",\"track\":", e.track);
    appendOptional(out, ",\"genre\":", e.genre);
    out += ",\"duration\":";
    out += std::to_string(e.duration);
    out += e.hasPicture ? ",\"hasPicture\":true" : ",\"hasPicture\":false";
    out += ",\"extension\":";
    appendJsonString(out, e.extension);
    out += '}';
  }
  out += '}';
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
  // Fast path that skips building a library value for the common plain name.
  if (plainString(text)) {
    out += '"';
    out += text;
    out += '"';
    return;
  }
  // indent -1 writes compact output, ensure_ascii false keeps UTF-8 bytes as they are, and
  // `replace` turns invalid bytes into U+FFFD.
  out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::vector<CacheEntry>> cacheEntriesOf(
    const std::vector<std::shared_ptr<MusicItem>>& tracks) {
  std::vector<CacheEntry> entries;
  entries.reserve(tracks.size());
  for (const auto& track : tracks) {
    // One track without a file path makes the whole list fail instead of being left out.
    if (!track->filepath()) return std::nullopt;
    const Tags& t = track->tags();
    entries.push_back({fileNameKey(lastSegment(*track->filepath())), t.title, t.artist, t.album,
                       t.year, t.track, t.genre, track->durationInSeconds(), track->hasPicture(),
                       track->extension()});
  }
  return entries;
}

std::optional<std::string> cacheTextWith(std::string_view oldText, const std::string& folderKey,
                                         const std::vector<CacheEntry>& entries,
                                         std::size_t maxFolders) {
  // Text in any other form is not patched here; the caller rewrites it through the library.
  auto members = compactMembers(oldText);
  if (!members) return std::nullopt;
  std::string key;
  appendJsonString(key, folderKey);
  std::string folder;
  appendEntries(folder, entries);

  std::vector<Member> kept = std::move(*members);
  bool replaced = false;
  for (auto& m : kept)
    if (m.key == key) {
      // The views point into `folder` and `oldText`, both alive until `out` is built below.
      m.value = folder;
      replaced = true;
    }
  if (!replaced) kept.push_back({key, folder});
  // Drops from the front, skipping the folder just written, so the oldest other folders go first.
  // With maxFolders 2, folders A and B, and a new C, A is dropped and B, C remain.
  while (kept.size() > maxFolders) {
    for (auto it = kept.begin(); it != kept.end(); ++it) {
      if (it->key == key) continue;
      kept.erase(it);
      break;
    }
  }
  std::string out;
  // An upper bound for the output: the braces, plus each member's key, value, ':' and ','. That is
  // one byte more than the result.
  std::size_t size = 2;
  for (const auto& m : kept) size += m.key.size() + m.value.size() + 2;
  out.reserve(size);
  out += '{';
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (i > 0) out += ',';
    out += kept[i].key;
    out += ':';
    out += kept[i].value;
  }
  out += '}';
  return out;
}

std::optional<CachedFolderEntries> readFolderEntries(std::string_view text,
                                                     const std::string& folderKey) {
  std::string key;
  appendJsonString(key, folderKey);
  // A key the library escapes or repairs is compared only after decoding.
  if (std::string_view(key).substr(1, key.size() - 2) != folderKey) return std::nullopt;
  auto members = compactMembers(text);
  if (!members) return std::nullopt;
  CachedFolderEntries result;
  for (const auto& m : *members) {
    // compactMembers has refused repeated keys, so at most one member matches.
    if (m.key != key) continue;
    result.found = true;
    if (!EntryReader(m.value).entries(result.entries)) return std::nullopt;
  }
  // Text without the folder gives found false and no entries.
  return result;
}

}  // namespace tw
