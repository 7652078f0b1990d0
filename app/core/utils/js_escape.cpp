#include "core/utils/js_escape.h"

namespace tw {

namespace {

// One pass is equivalent to doubling backslashes first and escaping the quote
// afterwards, since the added backslashes are never doubled again.
std::string escapeFor(std::string_view text, char quote) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    if (c == '\\' || c == quote) out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

std::string sanitize(std::string_view text) {
  return escapeFor(text, '\'');
}

std::string sanitizeWithTicks(std::string_view text) {
  return escapeFor(text, '`');
}

}  // namespace tw
