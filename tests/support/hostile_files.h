#pragma once
// Byte images of damaged and crafted music files, made at test time: what
// a music folder may hold that no encoder wrote.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tw::test {

std::string bigEndian32(std::uint32_t value);
std::string bigEndian64(std::uint64_t value);

// An M4A atom: size (header included), name, payload.
std::string m4aAtom(std::string_view name, std::string_view payload);
// An atom whose size field says `size`, whatever follows.
std::string m4aRawAtom(std::uint32_t size, std::string_view name, std::string_view payload = "");
// "ftyp" for an M4A file.
std::string m4aFileType();
// A track whose handler is `handlerType` ("soun" for audio).
std::string m4aTrack(std::string_view handlerType);
// ftyp, then a "moov" holding an audio track and `moreMoovChildren`; no
// movie header, so no duration, and no media data.
std::string m4aMovieWithoutDuration(std::string_view moreMoovChildren = "");
// ftyp, then `depth` "moov" atoms each inside the one before.
std::string m4aNestedMoov(std::size_t depth);
// ftyp, then a "moov" holding an audio track and `count` empty "free" atoms.
std::string m4aCrowdedMoov(std::size_t count);

// An ID3v2.3 header whose tag size field says `size` (synchsafe), then `body`.
std::string id3v2Tag(std::uint32_t size, std::string_view body);
// An ID3v2.3 text frame with the given size field, whatever the text.
std::string id3v2TextFrame(std::string_view id, std::uint32_t size, std::string_view text);

// `count` bytes from a generator seeded with `seed`: the same every run.
std::string randomBytes(std::size_t count, unsigned seed);

}  // namespace tw::test
