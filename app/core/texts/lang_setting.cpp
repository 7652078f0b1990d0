#include "core/texts/lang_setting.h"

#include "core/config/config.h"
#include "core/texts/lang.h"

namespace tw {

const Lang& applyStartLang(const Config& config) {
  std::optional<std::string> stored;
  Json value = config.getProperty("language");
  if (value.is_string())
    stored = value.get<std::string>();
  else if (!value.is_null())
    stored = value.dump();  // not a language name: English stays
  const Lang& table = chooseLang(stored, platformLocaleName());
  setGlobalLang(table);
  return table;
}

bool setLang(Config& config, const Lang& table) {
  setGlobalLang(table);
  return config.saveProperty("language", table.langName);
}

}  // namespace tw
