#pragma once
// File-name and picture-type helpers: names of music files as shown and as
// cache keys, saved tracks and playlist entries.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The extension of the last path segment with its dot, "" when there is none.
std::string getExtension(std::string_view path);
// The last segment of a path split on "/".
std::string lastSegment(std::string_view path);
// The last segment as text to show: file names need not be UTF-8, so bytes
// that are not become U+FFFD.
std::string displayFileName(std::string_view path);
// A file name or path as a JSON text that gives it back exactly (for the keys
// of the track-information cache): valid UTF-8 stays as it is; each byte of a
// malformed sequence becomes a NUL character followed by its two hex digits.
// No name or path holds a NUL, so no two of them get the same key.
std::string fileNameKey(std::string_view raw);

// Replaces the characters that are unsafe in file names on common file systems
// by readable markers such as "[slash]" and "[colon]".
std::string escapeFilename(std::string_view text);

// "image/png" or "image/jpeg" from the path's extension (case-sensitive).
std::optional<std::string> mimeFromPath(std::string_view path);

// "png" or "jpeg" for the two picture types we write; nothing for others.
std::optional<std::string> extensionFromMime(std::string_view mime);

// Absolute names (starting with "/") unchanged, the rest placed under `dir`.
std::vector<std::string> prefixOrNotFilenames(const std::vector<std::string>& names,
                                              const std::string& dir);

}  // namespace tw
