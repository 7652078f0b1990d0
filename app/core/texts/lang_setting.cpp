/*
 * Connects the text tables to the configuration: applyStartLang passes the stored setting and the
 * locale to chooseLang, and setLang stores the chosen table's langName, which chooseLang matches
 * on the next start.
 */
#include "core/texts/lang_setting.h"

#include "core/config/config.h"
#include "core/texts/lang.h"
#include "core/utils/observable.h"

namespace tw {

const Lang& applyStartLang(const Config& config) {
  std::optional<std::string> stored;
  Json value = config.stored(settings::language);
  if (value.is_string())
    stored = value.get<std::string>();
  else if (!value.is_null())
    stored = value.dump();  // not a language name: English stays
  const Lang& table = chooseLang(stored, platformLocaleName());
  setGlobalLang(table);
  return table;
}

bool setLang(Config& config, const Lang& table) {
  // Compared before the store, because afterwards lang() already returns table; listeners hear
  // only real changes.
  const bool switched = &lang() != &table;
  setGlobalLang(table);
  const bool saved = config.save(settings::language, std::string(table.langName));
  if (switched) langSwitches().notifyListeners();
  return saved;
}

Observable& langSwitches() {
  static Observable switches;
  return switches;
}

}  // namespace tw
