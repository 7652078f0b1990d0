#pragma once
// The language of the text tables as a setting: chosen at start from the
// "language" setting or the platform locale, changed and saved by the user.

namespace tw {

class Config;
struct Lang;

// Picks the table from the setting (or the locale when it is missing) and
// makes it the global one.
const Lang& applyStartLang(const Config& config);

// Makes `table` the global one and saves its name under "language".
// Returns whether config.json was written.
bool setLang(Config& config, const Lang& table);

}  // namespace tw
