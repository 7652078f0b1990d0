#pragma once
// File-name and picture-type helpers for saved tracks and playlist entries.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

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
