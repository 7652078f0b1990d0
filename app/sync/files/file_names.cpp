/*
 * Decides which sync file names are acceptable and how a name is quoted for logs.
 */
#include "sync/files/file_names.h"

#include <glib.h>

#include <nlohmann/json.hpp>

namespace tw {

std::string_view syncExtensionOf(std::string_view name) {
  // A name must be longer than the extension, so ".mp3" alone gives "".
  for (auto ext : {kMp3, kM4a, kM3u})
    if (name.size() > ext.size() && name.ends_with(ext)) return ext;
  return "";
}

bool isSyncableName(std::string_view name) {
  // The limit is in bytes; a leading dot also refuses "." and "..".
  if (name.empty() || name.size() > 255 || name.front() == '.') return false;
  if (!g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr)) return false;
  for (unsigned char c : name)
    if (c == '/' || c < 0x20 || c == 0x7F) return false;
  return !syncExtensionOf(name).empty();
}

std::string quotedName(std::string_view name) {
  return nlohmann::json(std::string(name))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tw
