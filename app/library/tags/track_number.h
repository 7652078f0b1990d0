#pragma once
// The track number of a track being saved: written as a number into M4A
// files, so it must be one.

#include <cstdint>
#include <string>

namespace tw {

// The decimal number `text` holds (digits only, 0 to 4294967295). Throws
// TagWriteError for anything else ("3/12", "", "x").
std::uint32_t parseTrackNumber(const std::string& text);

}  // namespace tw
