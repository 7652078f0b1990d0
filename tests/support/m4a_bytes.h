#pragma once
// Building M4A atom trees byte by byte, and looking into written files: the
// chunk offsets of every track and the audio payload.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw::test {

std::string be32(std::uint32_t value);
std::string be64(std::uint64_t value);
// An atom with a correct size field.
std::string atom(std::string_view name, std::string_view payload);
// An atom whose size field says `size`, whatever follows.
std::string rawAtom(std::uint32_t size, std::string_view name, std::string_view payload = "");
// "meta" with its version-and-flags word.
std::string metaAtom(std::string_view children);
// A "data" atom: type, locale, value.
std::string dataAtom(std::uint32_t type, std::string_view value);

// A small file that players would accept structurally: "ftyp", then "moov"
// (movie header, one sound track whose sample table ends in `chunkTable`, and
// `udta` when given) and "mdat" holding `audio`, in that order when
// `moovFirst`, else "mdat" before "moov".
struct MovieParts {
  bool moovFirst = true;
  bool use64BitOffsets = false;  // "co64" instead of "stco"
  std::string udta = {};         // a whole "udta" atom, or nothing
  std::string audio = std::string(4000, '\x5A');
  int chunks = 4;  // equal slices of `audio`
};
// The file, with chunk offsets pointing at the slices of `audio`.
std::string movieFile(const MovieParts& parts);

// The chunk offsets of every track, in file order ("stco" and "co64").
std::vector<std::uint64_t> chunkOffsets(const std::string& file);
// The payload of the first top-level atom of that name ("" when none).
std::string_view topLevelPayload(std::string_view file, std::string_view name);
// Where that payload starts in the file (npos when there is none).
std::size_t topLevelPayloadOffset(std::string_view file, std::string_view name);

}  // namespace tw::test
