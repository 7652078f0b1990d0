#pragma once
// Buffers for the pieces of a transfer, reused from one piece (and one file) to
// the next: a fresh megabyte per piece costs page faults and zeroing every
// time, which was most of the work of a transfer apart from the copies
// themselves. Safe to use from any thread.

#include <cstddef>
#include <string>

namespace tw {

// The size of a piece: what one disk write or one file frame carries.
inline constexpr std::size_t kPieceBytes = 1024 * 1024;
// Room for a piece and a frame header in front of it.
inline constexpr std::size_t kPieceBufferBytes = kPieceBytes + 64;

// An empty buffer with room for at least kPieceBufferBytes.
std::string takePieceBuffer();
// Keeps `buffer` for a later piece (a few are kept; the rest are freed).
void givePieceBuffer(std::string buffer);

}  // namespace tw
