#pragma once
// The language of the text tables as a setting: chosen at start from the
// "language" setting or the platform locale, changed and saved by the user.

namespace tw {

class Config;
class Observable;
struct Lang;

// Picks the table from the setting (or the locale when it is missing) and
// makes it the global one.
const Lang& applyStartLang(const Config& config);

// Makes `table` the global one and saves its name under "language"; when
// the table changed, tells langSwitches() (after saving). Returns whether
// config.json was written.
bool setLang(Config& config, const Lang& table);

// Told on the main loop whenever the user switches the language: whatever
// holds a text read from the table before (page titles, accessible names,
// built screens) reads it again.
Observable& langSwitches();

}  // namespace tw
