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
// `playlistsDir` when the track lies inside it, and begins with "./" when it
// would otherwise begin with "#" or white space (read back as a comment or
// trimmed). Throws std::invalid_argument for a path isM3uPath refuses.
std::string m3uRecord(long long durationSeconds, const std::optional<std::string>& artist,
                      const std::optional<std::string>& title, const std::string& filepath,
                      const std::string& playlistsDir);

// Whether a path can be written as an entry that reads back as itself: a
// line break would split it, and white space at its end would be trimmed.
bool isM3uPath(std::string_view path);

// The entries of an M3U text: nothing unless the first line is exactly
// "#EXTM3U"; then every trimmed line that is neither empty nor a comment.
std::vector<std::string> m3uEntries(std::string_view text);

// A playlist file as read. `complete` is false when the reading may have
// missed or misread something the file holds: it could not be read, it has
// no "#EXTM3U" header, or it has a comment line other than "#EXTINF:" (a
// name written by another program, or one of our older files, may hide
// there) or an entry with control characters or malformed UTF-8.
struct M3uRead {
  std::vector<std::string> entries;  // canonical paths
  bool complete = false;
};

// The canonical entries of playlist `name` in `dir`; relative entries are
// joined to `dir`. An unreadable file is logged and gives no entries.
std::vector<std::string> getPlaylistFilepathsCanonical(const std::string& name,
                                                       const std::string& dir);
M3uRead readPlaylistCanonical(const std::string& name, const std::string& dir);

// "dir/name.m3u".
std::string fmtPlaylistPath(const std::string& dir, const std::string& name);
// The longest name in bytes: with ".m3u" and the suffix of the temporary it
// is written through, it must still fit in a file name.
inline constexpr std::size_t kMaxPlaylistNameBytes = 240;
// Names are file names: "/" or a NUL inside, ".", "..", "" and names longer
// than kMaxPlaylistNameBytes are refused.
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
