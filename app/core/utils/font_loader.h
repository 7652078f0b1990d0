#pragma once
// Custom fonts chosen by the user, made available to the UI under a family name.

#include <optional>
#include <string>

namespace tw {

// Registers the TrueType/OpenType font at `path` so that text can use it under
// the family name `family`. Returns nothing on success, else the message to
// show (already logged as a warning). Call on the UI thread: it changes the
// process-wide font configuration and the default Pango font map.
std::optional<std::string> loadFont(const std::string& family, const std::string& path);

}  // namespace tw
