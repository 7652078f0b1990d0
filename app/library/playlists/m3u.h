#pragma once
// The M3U dialect of local playlists: how a track is written as a record,
// how a file is read back into canonical paths, and the path rewriting used
// when playlists travel between two installations.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// One record: "\n#EXTINF:<seconds>, <artist> - <title>\n<path>\n", with the
// three values single-quoted when they hold "#", "," or "-", missing artist
// and title replaced by the current language's "Unknown …" texts, and only
// "\n<path>\n" when a value holds a line break. The path is relative to
// `playlistsDir` when the track lies inside it.
std::string m3uRecord(long long durationSeconds, const std::optional<std::string>& artist,
                      const std::optional<std::string>& title, const std::string& filepath,
                      const std::string& playlistsDir);

// The entries of an M3U text: nothing unless the first line is exactly
// "#EXTM3U"; then every trimmed line that is neither empty nor a comment.
std::vector<std::string> m3uEntries(std::string_view text);

// The canonical entries of playlist `name` in `dir`; relative entries are
// joined to `dir`. An unreadable file is logged and gives no entries.
std::vector<std::string> getPlaylistFilepathsCanonical(const std::string& name,
                                                       const std::string& dir);

// "dir/name.m3u".
std::string fmtPlaylistPath(const std::string& dir, const std::string& name);
// Names are file names: "/" inside, ".", ".." and "" are refused.
bool isValidPlaylistName(std::string_view name);

// The canonical form of a path: absolute, "." and ".." resolved, no trailing "/".
std::string canonicalPath(std::string_view path);

struct M3uConversion {
  std::string text;
  std::optional<std::string> error;
};
// Removes `prefix` (ending in "/") from relative entries, for sending.
M3uConversion unPrefixM3uPaths(std::string_view text, const std::string& prefix);
// Joins `prefix` to relative entries, for receiving.
M3uConversion prefixM3uPaths(std::string_view text, const std::string& prefix);

}  // namespace tw
