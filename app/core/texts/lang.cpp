/*
 * Implements lookup, plural counts and global selection of the text tables: text() finds a member
 * pointer by key name in a map built once from the key list, lang() reads the single atomic table
 * pointer and falls back to the English table, and chooseLang with platformLocaleName picks the
 * starting table.
 */
#include "core/texts/lang.h"

#include <atomic>
#include <cstdlib>
#include <unordered_map>

#include "core/log/logger.h"

namespace tw {

namespace {

using TextMember = std::string Lang::*;

const std::unordered_map<std::string_view, TextMember>& membersByKey() {
  // Built on the first call, with thread-safe static initialisation; its keys view the macro's
  // string literals, so they never dangle.
  static const std::unordered_map<std::string_view, TextMember> members = {
#define TW_LANG_MEMBER_ENTRY(key) {#key, &Lang::key},
      TW_LANG_KEYS(TW_LANG_MEMBER_ENTRY)
#undef TW_LANG_MEMBER_ENTRY
  };
  return members;
}

// Screens may read the table from other threads while the settings page
// switches it, hence atomic. Null means "not chosen yet": the English table.
std::atomic<const Lang*> gLang{nullptr};

}  // namespace

std::vector<std::pair<std::string_view, std::string_view>> Lang::entries() const {
  return {
#define TW_LANG_ENTRY(key) {#key, key},
      TW_LANG_KEYS(TW_LANG_ENTRY)
#undef TW_LANG_ENTRY
  };
}

std::string_view Lang::text(std::string_view key) const {
  const auto& members = membersByKey();
  auto it = members.find(key);
  if (it == members.end()) return {};
  // Reads the member through the pointer, so the view lives as long as this table does.
  return this->*(it->second);
}

std::string Lang::countOf(unsigned long long count, const std::string& one, const std::string& few,
                          const std::string& other) const {
  const Plural form = pluralOf(count);
  // On RuLang, countOf(22, ...) picks few and gives "22 " followed by that string.
  const std::string& noun = form == Plural::one ? one : form == Plural::few ? few : other;
  return std::to_string(count) + " " + noun;
}

const EnLang& enLang() {
  static const EnLang table;
  return table;
}

const RuLang& ruLang() {
  static const RuLang table;
  return table;
}

const Lang& lang() {
  const Lang* current = gLang.load(std::memory_order_acquire);
  return current ? *current : enLang();
}

void setGlobalLang(const Lang& table) {
  gLang.store(&table, std::memory_order_release);
}

std::string fillPlaceholder(std::string_view text, std::string_view value) {
  std::string result(text);
  auto pos = result.find("{}");
  if (pos != std::string::npos) result.replace(pos, 2, value);
  return result;
}

const Lang& chooseLang(const std::optional<std::string>& stored, std::string_view localeName) {
  gLogger.debug("langProp: " + (stored ? *stored : std::string("null")));
  if (!stored) {
    gLogger.warn("defaultLocale: " + std::string(localeName));
    // A locale such as ru_RU.UTF-8 picks Russian; the "C" fallback and any other name pick
    // English.
    if (localeName.starts_with("ru")) return ruLang();
    return enLang();
  }
  if (*stored == "russian") return ruLang();
  // "english" and anything unrecognised keep the English table.
  return enLang();
}

std::string platformLocaleName() {
  // Same precedence as setlocale(LC_MESSAGES, ""): an empty variable counts as unset.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "C";
}

}  // namespace tw
