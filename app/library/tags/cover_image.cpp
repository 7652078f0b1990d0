/*
 * Picks a cover picture's MIME type from its leading bytes, accepting only the two recognised
 * prefixes and throwing TagWriteError for anything else.
 */
#include "library/tags/cover_image.h"

#include "library/tags/tag_write_error.h"

namespace tw {

namespace {

constexpr std::string_view kJpegMagic = "\xFF\xD8\xFF";
constexpr std::string_view kPngMagic = "\x89PNG\r\n\x1A\n";

}  // namespace

std::string coverMimeType(std::string_view imageBytes) {
  if (imageBytes.starts_with(kJpegMagic)) return "image/jpeg";
  if (imageBytes.starts_with(kPngMagic)) return "image/png";
  // Empty input matches neither prefix and lands here; other unrecognised input reports its size
  // instead, such as "(10 bytes)" for ten bytes.
  if (imageBytes.empty()) throw TagWriteError("The cover picture is empty");
  throw TagWriteError("The cover picture is not a JPEG or PNG image (" +
                      std::to_string(imageBytes.size()) + " bytes)");
}

}  // namespace tw
