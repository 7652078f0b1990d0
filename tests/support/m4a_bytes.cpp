/*
 * Builds small M4A files for tests and reads chunk offsets and top-level atoms back from them.
 * movieFile joins ftyp, a moov holding a movie header, one sound track whose sample table has a
 * stco or co64 table and the given udta, and an mdat with the audio, with moov before or after
 * mdat. Chunk offsets point into mdat, so moov is built once with zero offsets to learn its size,
 * then again with the real offsets. chunkOffsets parses the result through M4aTagsHandler, and the
 * top-level helpers walk only outermost atoms.
 */
#include "support/m4a_bytes.h"

#include <stdexcept>

#include "library/tags/m4a/m4a_tags_handler.h"

namespace tw::test {

std::string be32(std::uint32_t value) {
  std::string out(4, '\0');
  // Fills from the last byte backward: 0x0000002C gives 00 00 00 2C.
  for (int i = 3; i >= 0; --i, value >>= 8)
    out[static_cast<std::size_t>(i)] = static_cast<char>(value & 0xFF);
  return out;
}

std::string be64(std::uint64_t value) {
  return be32(static_cast<std::uint32_t>(value >> 32)) + be32(static_cast<std::uint32_t>(value));
}

std::string atom(std::string_view name, std::string_view payload) {
  return be32(static_cast<std::uint32_t>(8 + payload.size())) + std::string(name) +
         std::string(payload);
}

std::string rawAtom(std::uint32_t size, std::string_view name, std::string_view payload) {
  return be32(size) + std::string(name) + std::string(payload);
}

std::string metaAtom(std::string_view children) {
  // meta is a full atom: the zero word is its version and flags, ahead of its children.
  return atom("meta", be32(0) + std::string(children));
}

std::string dataAtom(std::uint32_t type, std::string_view value) {
  // Payload: the type word, then a zero word, then the value.
  return atom("data", be32(type) + be32(0) + std::string(value));
}

namespace {

std::string chunkTable(bool wide, const std::vector<std::uint64_t>& offsets) {
  // Version and flags, entry count, then one offset per entry, 4 bytes each in stco and 8 in co64.
  std::string payload = be32(0) + be32(static_cast<std::uint32_t>(offsets.size()));
  for (std::uint64_t offset : offsets)
    payload += wide ? be64(offset) : be32(static_cast<std::uint32_t>(offset));
  return atom(wide ? "co64" : "stco", payload);
}

std::string moovAtom(const MovieParts& parts, const std::vector<std::uint64_t>& offsets) {
  const std::string mvhd =
      atom("mvhd", be32(0) + be32(0) + be32(0) + be32(1000) + be32(2000) + std::string(80, '\0'));
  const std::string mdhd =
      atom("mdhd", be32(0) + be32(0) + be32(0) + be32(44100) + be32(88200) + std::string(4, '\0'));
  const std::string hdlr =
      atom("hdlr", be32(0) + be32(0) + "soun" + std::string(12, '\0') + std::string("Sound\0", 6));
  const std::string stbl =
      atom("stbl", atom("stsd", be32(0) + be32(0)) + chunkTable(parts.use64BitOffsets, offsets));
  const std::string trak =
      atom("trak",
           atom("tkhd", std::string(84, '\0')) +
               atom("mdia", mdhd + hdlr + atom("minf", atom("smhd", std::string(8, '\0')) + stbl)));
  return atom("moov", mvhd + trak + parts.udta);
}

}  // namespace

std::string movieFile(const MovieParts& parts) {
  const std::string ftyp = atom("ftyp", "M4A " + be32(0) + "M4A mp42isom");
  const std::string mdat = atom("mdat", parts.audio);
  // The audio is split evenly: 1000 bytes in 4 chunks give offsets start, +250, +500 and +750, and
  // any remainder falls into the last chunk.
  const std::size_t slice = parts.audio.size() / static_cast<std::size_t>(parts.chunks);
  // The movie's size does not depend on the offsets' values.
  const std::size_t moovSize = moovAtom(parts, std::vector<std::uint64_t>(parts.chunks)).size();
  // ftyp is 28 bytes (8 + 20), so with moov after mdat the audio starts at 28 + 8 = 36, just past
  // mdat's header.
  const std::size_t audioStart = ftyp.size() + (parts.moovFirst ? moovSize : 0) + 8;
  std::vector<std::uint64_t> offsets;
  for (int i = 0; i < parts.chunks; ++i) offsets.push_back(audioStart + i * slice);
  const std::string moov = moovAtom(parts, offsets);
  return parts.moovFirst ? ftyp + moov + mdat : ftyp + mdat + moov;
}

std::vector<std::uint64_t> chunkOffsets(const std::string& file) {
  M4aTagsHandler handler(file);
  std::vector<std::uint64_t> offsets;
  Atom* moov = handler.root().getChild("moov");
  if (moov == nullptr) throw std::runtime_error("no moov");
  for (const auto& trak : moov->children()) {
    if (trak->name() != "trak") continue;
    const Atom* stbl = trak->getChild("mdia");
    // Walks mdia, minf, stbl in turn, staying null once any step is missing.
    for (const char* name : {"minf", "stbl"}) stbl = stbl ? stbl->getChild(name) : nullptr;
    if (stbl == nullptr) throw std::runtime_error("no sample table");
    for (const auto& table : stbl->children()) {
      const std::size_t width = table->name() == "stco" ? 4 : table->name() == "co64" ? 8 : 0;
      if (width == 0) continue;
      const AtomData& data = *table->data();
      // pos starts at 8 to skip the version/flags and count words; every whole entry in the data
      // is read, whatever the count says.
      for (std::size_t pos = 8; pos + width <= data.size(); pos += width)
        offsets.push_back(width == 4 ? data.getUint32(pos) : data.getUint64(pos));
    }
  }
  return offsets;
}

std::size_t topLevelPayloadOffset(std::string_view file, std::string_view name) {
  std::size_t pos = 0;
  while (file.size() - pos >= 8) {
    std::uint32_t size = 0;
    for (std::size_t i = 0; i < 4; ++i)
      size = (size << 8) | static_cast<unsigned char>(file[pos + i]);
    // A size under 8 or one running past the file stops the walk, which then gives npos.
    if (size < 8 || size > file.size() - pos) break;
    // Returns the offset just past the header: a 28-byte ftyp followed by moov gives 36 for
    // "moov".
    if (file.substr(pos + 4, 4) == name) return pos + 8;
    pos += size;
  }
  return std::string_view::npos;
}

std::string_view topLevelPayload(std::string_view file, std::string_view name) {
  const std::size_t at = topLevelPayloadOffset(file, name);
  if (at == std::string_view::npos) return {};
  std::uint32_t size = 0;
  for (std::size_t i = 0; i < 4; ++i)
    size = (size << 8) | static_cast<unsigned char>(file[at - 8 + i]);
  // The size is read again from the header 8 bytes back; the walk already checked that it fits, so
  // the view is exactly the payload.
  return file.substr(at, size - 8);
}

}  // namespace tw::test
