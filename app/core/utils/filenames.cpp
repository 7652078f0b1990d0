/*
 * Turns file names and paths into forms for display, cache keys and saved files. escapeFilename
 * swaps each unsafe ASCII character for the bracketed marker from markerFor. lastSegment feeds
 * both displayFileName and getExtension. fileNameKey copies valid UTF-8 runs and encodes each byte
 * that stops validation as a NUL plus two hex digits. The MIME helpers know only png and jpeg, in
 * each direction.
 */
#include "core/utils/filenames.h"

#include <glib.h>

namespace tw {

namespace {

std::string_view markerFor(char c) {
  switch (c) {
    case '|':
      return "[pipe]";
    case '\\':
      return "[backslash]";
    case '?':
      return "[question_mark]";
    case '*':
      return "[asterisk]";
    case '<':
      return "[less_than]";
    case '>':
      return "[more_than]";
    case '"':
      return "[double_quotes]";
    case ':':
      return "[colon]";
    case '/':
      return "[slash]";
    default:
      return {};
  }
}

}  // namespace

std::string escapeFilename(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // All marked characters are ASCII, so bytes of multi-byte UTF-8 sequences
  // (always >= 0x80) can never be mistaken for one.
  for (char c : text) {
    std::string_view marker = markerFor(c);
    if (marker.empty()) {
      out += c;
    } else {
      out += marker;
    }
  }
  return out;
}

std::optional<std::string> mimeFromPath(std::string_view path) {
  if (path.ends_with(".png")) return "image/png";
  if (path.ends_with(".jpeg") || path.ends_with(".jpg")) return "image/jpeg";
  return std::nullopt;
}

std::optional<std::string> extensionFromMime(std::string_view mime) {
  if (mime == "image/png") return "png";
  if (mime == "image/jpeg") return "jpeg";
  return std::nullopt;
}

std::vector<std::string> prefixOrNotFilenames(const std::vector<std::string>& names,
                                              const std::string& dir) {
  std::vector<std::string> out;
  out.reserve(names.size());
  for (const std::string& name : names) {
    // A name starting with '/' or an empty dir keeps the name as is; otherwise exactly one '/'
    // joins them, so "music/" and "a.mp3" give "music/a.mp3".
    if (name.starts_with('/') || dir.empty()) {
      out.push_back(name);
    } else if (dir.ends_with('/')) {
      out.push_back(dir + name);
    } else {
      out.push_back(dir + "/" + name);
    }
  }
  return out;
}

std::string lastSegment(std::string_view path) {
  auto slash = path.rfind('/');
  // With no slash the whole path is returned; a trailing slash gives an empty segment.
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string displayFileName(std::string_view path) {
  const std::string name = lastSegment(path);
  gchar* shown = g_filename_display_name(name.c_str());
  std::string out = shown;
  g_free(shown);
  return out;
}

std::string fileNameKey(std::string_view raw) {
  std::string key;
  key.reserve(raw.size());
  const gchar* p = raw.data();
  const gchar* end = raw.data() + raw.size();
  while (p < end) {
    const gchar* invalid = nullptr;
    g_utf8_validate(p, end - p, &invalid);
    // When the rest is valid, invalid points at end, so the whole run is copied and the loop
    // stops.
    key.append(p, invalid);
    if (invalid == end) break;
    // An embedded NUL stops g_utf8_validate like a malformed byte does.
    static constexpr char kHex[] = "0123456789ABCDEF";
    auto byte = static_cast<unsigned char>(*invalid);
    key += '\0';
    key += kHex[byte >> 4];
    key += kHex[byte & 0xF];
    // Validation resumes just past the offending byte; a byte 0xFF becomes NUL, 'F', 'F'.
    p = invalid + 1;
  }
  return key;
}

std::string getExtension(std::string_view path) {
  std::string name = lastSegment(path);
  auto dot = name.rfind('.');
  // A leading dot names a hidden file, not an extension.
  if (dot == std::string::npos || dot == 0) return "";
  // "a/b.tar.gz" gives ".gz", while ".bashrc" gives "".
  return name.substr(dot);
}

}  // namespace tw
