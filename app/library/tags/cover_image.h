#pragma once
// Covers written into music files must be JPEG or PNG images: those are the
// two kinds an M4A cover atom can declare and the two our readers hand on.

#include <string>
#include <string_view>

namespace tw {

// "image/jpeg" or "image/png", told from the image's first bytes (a download's
// Content-Type is often wrong or generic). Throws TagWriteError for anything
// else.
std::string coverMimeType(std::string_view imageBytes);

}  // namespace tw
