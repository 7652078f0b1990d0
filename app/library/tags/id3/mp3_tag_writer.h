#pragma once
// Writing the tags of a saved track into an MP3 file's bytes: a fresh
// ID3v2.4.0 tag in front of the audio and an ID3v1.1 tag after it, through
// TagLib's tag renderers. The audio bytes in between are copied untouched.

#include <optional>
#include <string>

#include "core/model/tags.h"

namespace tw {

namespace id3v1 {
// The first 30 characters of `text` ("" for nothing), each one that is not a
// letter A-Z a-z, a digit or one of ( ) . , ; ? replaced by a space: what an
// ID3v1 text field can hold everywhere.
std::string truncate(const std::optional<std::string>& text);
}  // namespace id3v1

// `bytes` with any ID3v2 tag at the start and any ID3v1 tag at the end
// replaced. The new ID3v2 tag keeps the frames of the old one except the
// title, artist and album, which become the track's (none where missing);
// year, track number and genre replace theirs when the track has them; a
// given picture replaces all attached pictures. The ID3v1 tag holds the
// truncated title, artist and album, and no year, comment, track or genre.
// Throws TagWriteError when the data holds no MPEG audio, when an existing
// ID3v2 tag is broken (its size runs past the end, a bad version or size
// field), when the picture is not a JPEG or PNG image, or when the track
// number is not a whole number.
std::string addTagsToMp3Bytes(std::string bytes, const Tags& tags,
                              const std::optional<PictureTag>& picture);

}  // namespace tw
