#pragma once
// Which names a partner may ask for or send. A name is only ever used as a
// plain file name inside the music folder (audio) or the playlists folder
// (playlists), so anything that could leave the folder, hide a file or carry
// control characters is refused.

#include <string>
#include <string_view>

namespace tw {

inline constexpr std::string_view kMp3 = ".mp3";
inline constexpr std::string_view kM4a = ".m4a";
inline constexpr std::string_view kM3u = ".m3u";

// ".mp3", ".m4a" or ".m3u" when `name` ends in one of them, "" otherwise.
std::string_view syncExtensionOf(std::string_view name);

// True for a name of at most 255 bytes of valid UTF-8 without "/", a leading
// dot, or control characters, ending in one of the three extensions.
bool isSyncableName(std::string_view name);

// The name as a JSON string (quoted, control characters escaped), for log
// lines and error lines.
std::string quotedName(std::string_view name);

}  // namespace tw
