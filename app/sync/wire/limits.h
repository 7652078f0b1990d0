#pragma once
// Bounds on what a partner may send. A frame or message beyond them is
// refused and the connection closed, so a peer can never make us hold more
// than a few megabytes in memory (file contents go to disk as they arrive).

#include <cstddef>
#include <cstdint>

namespace tw {

inline constexpr std::uint64_t kMiB = 1024 * 1024;

// The largest music file we send or accept.
inline constexpr std::uint64_t kMaxSyncFileBytes = 2048 * kMiB;
// The JSON header of a message.
inline constexpr std::uint64_t kMaxHeaderBytes = 1 * kMiB;
// A file list and the number of entries in it (a folder of music files,
// read without subfolders, never comes close).
inline constexpr std::uint64_t kMaxFileListBytes = 64 * kMiB;
inline constexpr std::size_t kMaxFileListEntries = 200000;
// A playlist travels whole in memory; so do the bodies of other messages.
inline constexpr std::uint64_t kMaxPlaylistBytes = 16 * kMiB;
inline constexpr std::uint64_t kMaxSmallBodyBytes = 1 * kMiB;
// A file record: length byte, name, contents.
inline constexpr std::uint64_t kMaxFileRecordBytes = 1 + 255 + kMaxSyncFileBytes;
// One frame: a whole message may travel unfragmented.
inline constexpr std::uint64_t kMaxFramePayload = 4 + kMaxHeaderBytes + kMaxFileRecordBytes;

}  // namespace tw
