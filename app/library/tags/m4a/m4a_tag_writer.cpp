#include "library/tags/m4a/m4a_tag_writer.h"

#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/log/logger.h"
#include "library/tags/cover_image.h"
#include "library/tags/m4a/m4a_exception.h"
#include "library/tags/m4a/m4a_tags_handler.h"
#include "library/tags/tag_write_error.h"
#include "library/tags/track_number.h"

namespace tw {

namespace {

Logger& logger() {
  static Logger instance("M4aTagsHandler: ");
  return instance;
}

constexpr std::uint64_t kHeaderSize = 8;
// A "data" atom's payload starts with a type word and a locale word.
constexpr std::size_t kDataHeaderSize = 8;
// Version and flags, then the entry count.
constexpr std::size_t kTableHeaderSize = 8;
constexpr std::uint32_t kUtf8TextType = 1;
constexpr std::uint32_t kJpegType = 13;
constexpr std::uint32_t kPngType = 14;
// Type and locale words, the number, then zeros: 40 bytes in all.
constexpr std::size_t kTrackPayloadSize = 40;

void appendBe32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

std::uint64_t readBe(std::string_view bytes, std::size_t at, std::size_t width) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < width; ++i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void writeBe(std::string& bytes, std::size_t at, std::size_t width, std::uint64_t value) {
  for (std::size_t i = width; i-- > 0; value >>= 8) bytes[at + i] = static_cast<char>(value & 0xFF);
}

std::string textPayload(const std::string& text) {
  std::string payload;
  payload.reserve(kDataHeaderSize + text.size());
  appendBe32(payload, kUtf8TextType);
  appendBe32(payload, 0);  // locale
  payload += text;
  return payload;
}

std::string trackPayload(std::uint32_t number) {
  std::string payload(kDataHeaderSize, '\0');
  appendBe32(payload, number);
  payload.resize(kTrackPayloadSize, '\0');
  return payload;
}

std::string coverPayload(const PictureTag& picture) {
  static const std::string kNoBytes;
  const std::string& image = picture.bytes ? *picture.bytes : kNoBytes;
  const std::string mime = coverMimeType(image);
  std::string payload;
  payload.reserve(kDataHeaderSize + image.size());
  appendBe32(payload, mime == "image/jpeg" ? kJpegType : kPngType);
  appendBe32(payload, 0);
  payload += image;
  return payload;
}

// Bytes the reader could not split into atoms. Containers of a well-formed
// file have none; bytes there mean a size that ran past its parent or data
// that is not an atom tree at all.
std::size_t strayBytes(const Atom& atom) {
  return atom.data() ? atom.data()->size() : 0;
}

void requireAtomsOnly(const Atom& atom) {
  if (std::size_t stray = strayBytes(atom)) {
    throw M4aException("Malformed M4A file: \"" + atomNameToUtf8(atom.name()) + "\" holds " +
                       std::to_string(stray) + " bytes that are not whole atoms");
  }
}

// The file as a whole: atoms end to end, one of them "moov".
Atom& requireMovie(Atom& root) {
  if (root.children().empty()) throw M4aException("Not an M4A file: it holds no atoms");
  if (std::size_t stray = strayBytes(root)) {
    throw M4aException("Malformed M4A file: its last " + std::to_string(stray) +
                       " bytes are not a whole atom (a size runs past the end, or the file "
                       "is cut short)");
  }
  Atom* moov = root.getChild("moov");
  if (moov == nullptr) throw M4aException("Malformed M4A file: it has no \"moov\" atom");
  requireAtomsOnly(*moov);
  return *moov;
}

bool movieBeforeAudio(const Atom& root) {
  const int moov = root.getChildIdx("moov");
  const int mdat = root.getChildIdx("mdat");
  return moov >= 0 && mdat >= 0 && moov < mdat;
}

// A "stco" (32-bit entries) or "co64" (64-bit entries) of one track.
struct ChunkTable {
  Atom* atom;
  std::size_t entryWidth;
};

// Every chunk offset table of the movie. Each track must have one; the
// containers on the way must be whole, or a table could hide in bytes the
// reader did not split and be left pointing at the old places.
std::vector<ChunkTable> chunkTables(Atom& moov) {
  std::vector<ChunkTable> tables;
  int trackNumber = 0;
  for (const auto& trak : moov.children()) {
    if (trak->name() != "trak") continue;
    ++trackNumber;
    Atom* atom = trak.get();
    for (std::string_view name : {"mdia", "minf", "stbl"}) {
      requireAtomsOnly(*atom);
      atom = atom->getChild(name);
      if (atom == nullptr) {
        throw M4aException("Malformed M4A file: track " + std::to_string(trackNumber) +
                           " has no \"" + std::string(name) + "\" atom");
      }
    }
    requireAtomsOnly(*atom);
    bool found = false;
    for (const auto& table : atom->children()) {
      const bool is32 = table->name() == "stco";
      if (!is32 && table->name() != "co64") continue;
      if (!table->children().empty() || !table->data() ||
          table->data()->size() < kTableHeaderSize) {
        throw M4aException("Malformed M4A file: the \"" + table->name() + "\" of track " +
                           std::to_string(trackNumber) + " is not a chunk offset table");
      }
      tables.push_back({table.get(), is32 ? std::size_t{4} : std::size_t{8}});
      found = true;
    }
    if (!found) {
      throw M4aException("Malformed M4A file: track " + std::to_string(trackNumber) +
                         " has no chunk offset table");
    }
  }
  return tables;
}

// Adds `growth` to every entry. All tables are computed before any is
// replaced, so a failure leaves the tree as it was.
void offsetChunkTables(const std::vector<ChunkTable>& tables, std::int64_t growth) {
  const bool grows = growth >= 0;
  const std::uint64_t magnitude =
      grows ? static_cast<std::uint64_t>(growth) : 0 - static_cast<std::uint64_t>(growth);
  std::vector<std::string> updated;
  updated.reserve(tables.size());
  for (const ChunkTable& table : tables) {
    std::string bytes(table.atom->data()->view());
    const std::uint64_t max = table.entryWidth == 4 ? std::numeric_limits<std::uint32_t>::max()
                                                    : std::numeric_limits<std::uint64_t>::max();
    for (std::size_t pos = kTableHeaderSize; pos + table.entryWidth <= bytes.size();
         pos += table.entryWidth) {
      const std::uint64_t offset = readBe(bytes, pos, table.entryWidth);
      if (grows && offset > max - magnitude) {
        throw M4aException("The tags cannot be added: the audio would move past what the file's " +
                           std::to_string(table.entryWidth * 8) +
                           "-bit chunk offsets can address (4 GiB for \"stco\")");
      }
      if (!grows && offset < magnitude)
        throw M4aException("Malformed M4A file: a chunk offset points into the movie atom");
      writeBe(bytes, pos, table.entryWidth, grows ? offset + magnitude : offset - magnitude);
      if (Logger::isLogTrace) {
        logger().trace("Offsetting " + table.atom->name() + " [pos: " + std::to_string(pos) +
                       "] data by " + std::to_string(growth) + " bytes.");
      }
    }
    updated.push_back(std::move(bytes));
  }
  for (std::size_t i = 0; i < tables.size(); ++i)
    tables[i].atom->setData(AtomData(std::move(updated[i])));
}

// "data" below `name` in the tag list, emptied of anything it held.
void setDataAtom(Atom& ilst, std::string_view name, std::string payload) {
  Atom& data = ilst.ensureChild(std::string(name) + ".data");
  data.removeChildren();
  data.setData(AtomData(std::move(payload)));
}

}  // namespace

std::uint64_t atomByteLength(const Atom& atom) {
  std::uint64_t length = 0;
  for (std::vector<const Atom*> pending{&atom}; !pending.empty();) {
    const Atom* current = pending.back();
    pending.pop_back();
    if (current->parent() != nullptr) length += kHeaderSize + current->headerOffset();
    length += strayBytes(*current);
    for (const auto& child : current->children()) pending.push_back(child.get());
  }
  return length;
}

std::string encodeAtomTree(const Atom& root) {
  // Lengths first, children before parents (reverse pre-order), so that the
  // output is reserved once and every byte is copied once.
  std::vector<const Atom*> preOrder;
  for (std::vector<const Atom*> pending{&root}; !pending.empty();) {
    const Atom* atom = pending.back();
    pending.pop_back();
    preOrder.push_back(atom);
    for (const auto& child : atom->children()) pending.push_back(child.get());
  }
  std::unordered_map<const Atom*, std::uint64_t> lengths;
  lengths.reserve(preOrder.size());
  for (auto it = preOrder.rbegin(); it != preOrder.rend(); ++it) {
    const Atom* atom = *it;
    std::uint64_t length = strayBytes(*atom);
    if (atom != &root) length += kHeaderSize + atom->headerOffset();
    for (const auto& child : atom->children()) length += lengths.at(child.get());
    if (atom != &root && length > std::numeric_limits<std::uint32_t>::max()) {
      throw M4aException("The atom \"" + atomNameToUtf8(atom->name()) +
                         "\" would be larger than its 32-bit size field can say");
    }
    lengths.emplace(atom, length);
  }

  std::string out;
  out.reserve(lengths.at(&root));
  struct Step {
    const Atom* atom;
    bool dataPart;  // the atom's own bytes, after its children
  };
  for (std::vector<Step> steps{{&root, false}}; !steps.empty();) {
    Step step = steps.back();
    steps.pop_back();
    const Atom& atom = *step.atom;
    if (step.dataPart) {
      if (atom.data()) out += atom.data()->view();
      continue;
    }
    if (&atom != &root) {
      appendBe32(out, static_cast<std::uint32_t>(lengths.at(&atom)));
      out += atom.name();
      out.append(atom.headerOffset(), '\0');
    }
    steps.push_back({&atom, true});
    const auto& children = atom.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      steps.push_back({it->get(), false});
  }
  return out;
}

M4aTagsHandler& M4aTagsHandler::setTags(const Tags& tags) {
  logger().log("setTags()");
  Atom& moov = requireMovie(*root_);
  if (Atom* udta = moov.getChild("udta")) {
    if (Atom* meta = udta->getChild("meta")) requireAtomsOnly(*meta);
  }
  const bool shiftsAudio = movieBeforeAudio(*root_);
  const std::vector<ChunkTable> tables =
      shiftsAudio ? chunkTables(moov) : std::vector<ChunkTable>{};
  // The movie's length in the file, whatever lookups have added to the tree
  // since it was read.
  const std::uint64_t oldMoovLength = kHeaderSize + (moov.content() ? moov.content()->size() : 0);

  // Every value is checked before the tree changes.
  std::vector<std::pair<std::string_view, std::string>> items;
  std::vector<std::string> logLines;
  auto addItem = [&](std::string_view name, std::string payload, std::string logLine) {
    items.emplace_back(name, std::move(payload));
    logLines.push_back(std::move(logLine));
  };
  auto addText = [&](std::string_view name, const std::optional<std::string>& value) {
    if (!value) return;
    const std::string line =
        "Adding data atom: " + atomNameToUtf8(name) + " with value \"" + *value + "\"";
    // An empty text is an empty "data" atom: no type, no locale, no value.
    addItem(name, value->empty() ? std::string() : textPayload(*value), line);
  };
  if (tags.track) {
    addItem(m4a::kTrackNumber, trackPayload(parseTrackNumber(*tags.track)),
            "Adding data atom: trkn with value \"" + *tags.track + "\"");
  }
  addText(m4a::kTitle, tags.title);
  addText(m4a::kArtist, tags.artist);
  addText(m4a::kYear, tags.year);
  addText(m4a::kAlbum, tags.album);
  addText(m4a::kGenre, tags.genre);
  if (tags.picture) {
    std::optional<PictureTag> picture = tags.picture->get();
    if (!picture) throw TagWriteError("The cover picture could not be read");
    addItem(m4a::kCover, coverPayload(*picture), "Adding cover art");
  }

  Atom& meta = moov.ensureChild("udta.meta");
  Atom& hdlr = meta.ensureChild("hdlr");
  hdlr.removeChildren();
  hdlr.setData(AtomData(std::string(8, '\0') + "mdirappl" + std::string(9, '\0')));
  Atom& ilst = meta.ensureChild("ilst");
  for (std::size_t i = 0; i < items.size(); ++i) {
    logger().log(logLines[i]);
    setDataAtom(ilst, items[i].first, std::move(items[i].second));
  }

  const auto growth =
      static_cast<std::int64_t>(atomByteLength(moov)) - static_cast<std::int64_t>(oldMoovLength);
  if (shiftsAudio && growth != 0) offsetChunkTables(tables, growth);
  return *this;
}

std::string M4aTagsHandler::build2() const {
  return encodeAtomTree(*root_);
}

}  // namespace tw
