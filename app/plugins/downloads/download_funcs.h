#pragma once
// Helpers of saving plugin tracks into the music folder.

#include <string>

#include "core/model/item.h"

namespace tw {

// The bytes of a downloaded track with the track's tags written in, by the
// track's extension: ".mp3" gets ID3v2.4 and ID3v1.1 tags, ".m4a" its atom
// tree's tags; any other extension has no tag writer and the bytes come back
// as they are. Throws (TagWriteError, M4aException) when the bytes cannot be
// tagged safely; nothing is half written then, as only the result is new.
std::string _addTags(std::string bytes, const MusicItem& track);

}  // namespace tw
