/*
 * Builds byte strings for malformed M4A and ID3v2 files by joining big-endian size fields,
 * four-character names and payloads. m4aAtom computes a true size, while m4aRawAtom writes
 * whatever size it is given, which lets the nested and crowded builders claim sizes their contents
 * don't match. The movie builders stack a file type atom and a sound track holding only tkhd and
 * hdlr inside a moov that has no movie header.
 */
#include "support/hostile_files.h"

#include <random>

namespace tw::test {

std::string bigEndian32(std::uint32_t value) {
  std::string out(4, '\0');
  // Fills from the last byte backward, shifting 8 bits per step: 0x00000010 gives 00 00 00 10.
  for (int i = 3; i >= 0; --i, value >>= 8)
    out[static_cast<std::size_t>(i)] = static_cast<char>(value & 0xFF);
  return out;
}

std::string bigEndian64(std::uint64_t value) {
  return bigEndian32(static_cast<std::uint32_t>(value >> 32)) +
         bigEndian32(static_cast<std::uint32_t>(value));
}

std::string m4aAtom(std::string_view name, std::string_view payload) {
  return bigEndian32(static_cast<std::uint32_t>(8 + payload.size())) + std::string(name) +
         std::string(payload);
}

std::string m4aRawAtom(std::uint32_t size, std::string_view name, std::string_view payload) {
  return bigEndian32(size) + std::string(name) + std::string(payload);
}

std::string m4aFileType() {
  return m4aAtom("ftyp", "M4A " + bigEndian32(0) + "M4A mp42isom");
}

std::string m4aTrack(std::string_view handlerType) {
  // Version and flags, pre-defined word, handler type, reserved words, name.
  const std::string hdlr =
      m4aAtom("hdlr", bigEndian32(0) + bigEndian32(0) + std::string(handlerType) +
                          std::string(12, '\0') + std::string("x\0", 2));
  return m4aAtom("trak", m4aAtom("tkhd", std::string(84, '\0')) + m4aAtom("mdia", hdlr));
}

std::string m4aMovieWithoutDuration(std::string_view moreMoovChildren) {
  return m4aFileType() + m4aAtom("moov", m4aTrack("soun") + std::string(moreMoovChildren));
}

std::string m4aNestedMoov(std::size_t depth) {
  std::string bytes = m4aFileType();
  bytes.reserve(bytes.size() + 8 * depth);
  for (std::size_t i = 0; i < depth; ++i)
    bytes += m4aRawAtom(static_cast<std::uint32_t>(8 * (depth - i)), "moov");
  return bytes;
}

std::string m4aCrowdedMoov(std::size_t count) {
  std::string frees;
  frees.reserve(8 * count);
  for (std::size_t i = 0; i < count; ++i) frees += m4aRawAtom(8, "free");
  return m4aMovieWithoutDuration(frees);
}

namespace {
// Seven bits per byte with the top bit clear, as ID3v2 tag sizes are stored: 200 becomes 00 00 01
// 48.
std::string synchsafe(std::uint32_t value) {
  std::string out(4, '\0');
  for (int i = 3; i >= 0; --i, value >>= 7)
    out[static_cast<std::size_t>(i)] = static_cast<char>(value & 0x7F);
  return out;
}
}  // namespace

std::string id3v2Tag(std::uint32_t size, std::string_view body) {
  return std::string("ID3\x03\x00\x00", 6) + synchsafe(size) + std::string(body);
}

std::string id3v2TextFrame(std::string_view id, std::uint32_t size, std::string_view text) {
  // The size here is plain big-endian, not synchsafe; the three zero bytes are the two flag bytes
  // and the text encoding byte.
  return std::string(id) + bigEndian32(size) + std::string(3, '\0') + std::string(text);
}

std::string randomBytes(std::size_t count, unsigned seed) {
  // std::mt19937's algorithm is fixed by the standard, so a seed gives the same bytes on every
  // platform; each byte is the low 8 bits of one draw.
  std::mt19937 generator(seed);
  std::string out(count, '\0');
  for (auto& c : out) c = static_cast<char>(generator() & 0xFF);
  return out;
}

}  // namespace tw::test
