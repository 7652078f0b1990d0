#pragma once
// Checks on folder paths typed or stored by the user.

#include <string>
#include <string_view>

namespace tw {

// True when `utf8` is "/" or a drive letter and ":" followed by at least one
// character among Unicode letters, ASCII word characters, "-", space, "/",
// ".", "\", "(", ")", "'" and '"'. Invalid UTF-8 is never valid.
bool isValidAbsolutePath(std::string_view utf8);

// `text` without one trailing "/" (if it has one).
std::string removeTrailingSlash(std::string_view text);

}  // namespace tw
