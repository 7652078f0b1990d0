#pragma once
// Reading an M4A file from disk. Files are mostly audio ("mdat"); only the
// "moov" atom, which holds the tags, the cover and the track headers, is
// read: the other top-level atoms are stepped over by their sizes.

#include <chrono>
#include <optional>
#include <string>

#include "core/model/tags.h"
#include "library/tags/m4a/m4a_tags_handler.h"

namespace tw {

struct M4aFileInfo {
  Tags tags;
  std::optional<std::chrono::microseconds> duration;
  bool hasPicture = false;
  // False when the file has no "moov" atom: no tracks, nothing to play.
  bool hasMovie = false;
  // Whether the movie holds an audio track.
  bool hasAudioTrack = false;
};

// The tree of the file's first "moov" atom, with the same tags, cover and
// duration as parsing the whole file would give. Unlike a whole-file parse,
// 64-bit top-level sizes and a last atom of size 0 (up to the end of the
// file) are read as such, and the payloads of other top-level atoms are not
// looked at. Throws std::runtime_error naming the path when the file cannot
// be read, M4aException for malformed atoms (also for more than
// kMaxAtomCount top-level atoms, or a "moov" nested or crowded beyond the
// bounds of parseAtoms).
M4aTagsHandler readM4aMoov(const std::string& path);

// Tags as M4aTagsHandler::getCommonTags gives them, and the duration. With
// loadPicture false a JPEG/PNG cover is only referred to (PictureSource
// M4aCovr of the path) and its bytes are not kept. Throws as readM4aMoov.
M4aFileInfo readM4aFile(const std::string& path, bool loadPicture);

// The cover; nothing when there is no JPEG/PNG one. Throws as readM4aMoov.
std::optional<PictureTag> readM4aPicture(const std::string& path);

}  // namespace tw
