/*
 * Checks user folder paths using GLib's UTF-8 decoding and Unicode character categories, and trims
 * one trailing slash.
 */
#include "core/utils/paths.h"

#include <glib.h>

namespace tw {

namespace {

bool isLetter(gunichar c) {
  switch (g_unichar_type(c)) {
    case G_UNICODE_UPPERCASE_LETTER:
    case G_UNICODE_LOWERCASE_LETTER:
    case G_UNICODE_TITLECASE_LETTER:
    case G_UNICODE_MODIFIER_LETTER:
    case G_UNICODE_OTHER_LETTER:
      return true;
    default:
      return false;
  }
}

bool isAsciiWord(gunichar c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isPathChar(gunichar c) {
  switch (c) {
    case '-':
    case ' ':
    case '/':
    case '.':
    case '\\':
    case '(':
    case ')':
    case '\'':
    case '"':
      return true;
    default:
      return isAsciiWord(c) || isLetter(c);
  }
}

}  // namespace

bool isValidAbsolutePath(std::string_view utf8) {
  if (utf8.empty()) return false;
  // A positive length also makes embedded NULs fail validation.
  if (!g_utf8_validate(utf8.data(), static_cast<gssize>(utf8.size()), nullptr)) return false;

  const char* p = utf8.data();
  const char* const end = p + utf8.size();
  // "/home" takes this branch; "C:\Music" takes the other, where the drive letter may be any
  // Unicode letter and is decoded whole, so a multibyte letter is stepped over before looking for
  // ':'.
  if (*p == '/') {
    ++p;
  } else {
    // "1:" fails here, because a digit is not a letter.
    if (!isLetter(g_utf8_get_char(p))) return false;
    p = g_utf8_next_char(p);
    if (p == end || *p != ':') return false;
    ++p;
  }
  // So "/" and "C:" on their own are rejected.
  if (p == end) return false;
  for (; p < end; p = g_utf8_next_char(p)) {
    if (!isPathChar(g_utf8_get_char(p))) return false;
  }
  return true;
}

// Only one slash goes: "/music//" becomes "/music/", and "/" becomes "".
std::string removeTrailingSlash(std::string_view text) {
  if (text.ends_with('/')) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace tw
