/*
 * Turns error names and text from the partner into the lines a sync shows, using the text table
 * from lang(). Every text that comes from the partner passes through displayText before it is
 * shown.
 */
#include "sync/ws/sync_texts.h"

#include <glib.h>

#include "core/texts/lang.h"

namespace tw {

// An unknown name is shown as itself, but cleaned by displayText, because it comes from the
// partner.
std::string exceptionToText(std::string_view name) {
  const Lang& l = lang();
  if (name == "PathAccessException") return l.Unable_to_access_path;
  if (name == "PathNotFoundException") return l.Path_not_found;
  if (name == "FileSystemException") return l.File_system_error;
  if (name == "FetchDirectoryFilesException") return l.Unable_to_read_directory;
  if (name == "UndefindException") return l.Undefind_error;
  return displayText(name);
}

std::string partnerErrorLine(std::string_view name, const std::optional<std::string>& message) {
  std::string line = "(" + lang().Error_from_partner + ") " + exceptionToText(name);
  // Only these three names add the partner's message; a missing message adds ": " followed by
  // nothing.
  const bool namesSomething = name == "PathAccessException" || name == "PathNotFoundException" ||
                              name == "FetchDirectoryFilesException";
  if (namesSomething) line += ": " + displayText(message.value_or(""));
  return line;
}

std::string displayText(std::string_view text) {
  std::string out;
  // The cut to 300 bytes can split a multi-byte UTF-8 character; g_utf8_make_valid then replaces
  // the broken tail instead of passing invalid text on.
  for (char c : text.substr(0, 300)) {
    const auto u = static_cast<unsigned char>(c);
    out.push_back(u < 0x20 || u == 0x7F ? '?' : c);
  }
  gchar* valid = g_utf8_make_valid(out.data(), static_cast<gssize>(out.size()));
  std::string result = valid;
  g_free(valid);
  return result;
}

}  // namespace tw
