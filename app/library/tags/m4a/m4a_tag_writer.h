#pragma once
// Writing an M4A atom tree back to bytes, and moving the audio's chunk
// offsets when the tree in front of the audio grows. M4aTagsHandler's
// setTags and build2 are built on these.

#include <cstdint>
#include <string>

#include "library/tags/m4a/atom.h"

namespace tw {

namespace m4a {
inline constexpr std::string_view kTrackNumber = "trkn";
}  // namespace m4a

// Bytes an atom takes in the file: its 8-byte header, its header offset, its
// children and then the bytes of its payload that are not children (what the
// reader keeps as the atom's data). The root has no header.
std::uint64_t atomByteLength(const Atom& atom);

// The root's encoding: each child as size, name, header-offset bytes (zero),
// children, own data; in file order. A tree parsed from a file and left
// unchanged encodes to the same bytes (the version word of "meta" aside,
// which is zero in every tagged file). Throws M4aException when an atom would
// exceed the 32-bit size field.
std::string encodeAtomTree(const Atom& root);

}  // namespace tw
