#include "library/tags/m4a/m4a_tags_handler.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "core/log/logger.h"
#include "library/tags/m4a/m4a_exception.h"

namespace tw {

namespace {

Logger& logger() {
  static Logger instance("M4aTagsHandler: ");
  return instance;
}

constexpr std::size_t kHeaderSize = 8;
constexpr std::uint32_t kJpegType = 13;
constexpr std::uint32_t kPngType = 14;

bool isNameChar(unsigned char c) {
  return c == 0xA9 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '_';
}

// Remaining bytes of a parsed payload become the atom's own data. A payload
// that children used up entirely leaves none.
void keepRest(Atom& atom, const AtomData& payload) {
  if (payload.remaining() > 0 || atom.children().empty()) {
    atom.setData(payload.slice(payload.cursor(), payload.size()));
  }
}

// Duration of an "mvhd" or "mdhd" atom; both share this layout.
std::optional<std::chrono::microseconds> headerDuration(const Atom* header) {
  if (header == nullptr || !header->content()) return std::nullopt;
  const AtomData& content = *header->content();
  std::uint64_t timescale = 0;
  std::uint64_t duration = 0;
  try {
    switch (content.getUint8(0)) {
      case 0:
        timescale = content.getUint32(12);
        duration = content.getUint32(16);
        if (duration == std::numeric_limits<std::uint32_t>::max()) return std::nullopt;  // unknown
        break;
      case 1:
        timescale = content.getUint32(20);
        duration = content.getUint64(24);
        if (duration == std::numeric_limits<std::uint64_t>::max()) return std::nullopt;  // unknown
        break;
      default:
        return std::nullopt;
    }
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
  if (timescale == 0 || duration == 0) return std::nullopt;
  constexpr std::uint64_t kMicros = 1'000'000;
  std::uint64_t seconds = duration / timescale;
  if (seconds >
      static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) / kMicros - 1) {
    return std::nullopt;
  }
  // The remainder is below the 32-bit timescale, so this cannot overflow.
  std::uint64_t micros = seconds * kMicros + (duration % timescale) * kMicros / timescale;
  if (micros == 0) return std::nullopt;
  return std::chrono::microseconds(static_cast<std::int64_t>(micros));
}

bool isAudioTrack(const Atom& trak) {
  const Atom* mdia = trak.getChild("mdia");
  const Atom* hdlr = mdia ? mdia->getChild("hdlr") : nullptr;
  if (hdlr == nullptr || !hdlr->content() || hdlr->content()->size() < 12) return false;
  // Version and flags, pre-defined word, then the handler type.
  return hdlr->content()->view().substr(8, 4) == "soun";
}

}  // namespace

bool isAtomName(std::string_view name) {
  if (name.size() != 4) return false;
  for (char c : name) {
    if (!isNameChar(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

void throwBadAtomSize(std::string_view name, std::uint64_t size) {
  std::string message =
      size <= 1 ? "0 and 1 length not supported. Tag " : "Erorr in mpeg encoding. Tag ";
  message += "\"" + atomNameToUtf8(name) + "\" [" + std::to_string(size) + "]";
  logger().log(message);
  throw M4aException(message);
}

// Each step reads an 8-byte header: a big-endian size that counts the header,
// then the name. It is a child when the name is valid, the size fits in what
// is left and the parent is not "sbgp" (whose payload only looks like atoms).
// A child's payload is split the same way, depth first, before its next
// sibling. Whatever is not a child ends the payload and stays as its data.
// An explicit stack keeps crafted deep nesting off the call stack.
void parseAtoms(Atom& parent, AtomData payload) {
  struct Frame {
    Atom* atom;
    AtomData payload;
  };
  payload.setCursor(0);
  parent.setContent(payload);
  std::vector<Frame> stack{{&parent, payload}};
  std::size_t count = 0;
  while (!stack.empty()) {
    Atom& atom = *stack.back().atom;
    AtomData& bytes = stack.back().payload;
    if (bytes.remaining() < kHeaderSize) {
      keepRest(atom, bytes);
      stack.pop_back();
      continue;
    }
    const std::size_t start = bytes.cursor();
    const std::uint32_t size = bytes.getUint32(start);
    const std::string_view name = bytes.view().substr(start + 4, 4);
    if (!isAtomName(name) || size > bytes.remaining() || atom.name() == "sbgp") {
      keepRest(atom, bytes);
      stack.pop_back();
      continue;
    }
    if (size < kHeaderSize) throwBadAtomSize(name, size);
    if (stack.size() > kMaxAtomDepth) {
      throw M4aException("Atoms nested deeper than " + std::to_string(kMaxAtomDepth) +
                         " levels. Tag \"" + atomNameToUtf8(name) + "\"");
    }
    if (++count > kMaxAtomCount) {
      throw M4aException("More than " + std::to_string(kMaxAtomCount) + " atoms. Tag \"" +
                         atomNameToUtf8(name) + "\"");
    }
    Atom& child = atom.addChild(std::string(name));
    bytes.setCursor(start + size);
    AtomData childPayload = bytes.slice(start + kHeaderSize + child.headerOffset(), start + size);
    child.setContent(childPayload);
    stack.push_back({&child, std::move(childPayload)});
  }
}

M4aTagsHandler::M4aTagsHandler(std::string fileBytes)
    : M4aTagsHandler(AtomData(std::move(fileBytes))) {}

M4aTagsHandler::M4aTagsHandler(AtomData file)
    : data_(std::move(file)), root_(std::make_unique<Atom>("root")) {
  parseAtoms(*root_, data_);
}

M4aTagsHandler::M4aTagsHandler(AtomData data, std::unique_ptr<Atom> root)
    : data_(std::move(data)), root_(std::move(root)) {}

M4aTagsHandler M4aTagsHandler::fromMoovPayload(std::optional<AtomData> moovPayload) {
  auto root = std::make_unique<Atom>("root");
  AtomData data = moovPayload ? *moovPayload : AtomData();
  if (moovPayload) parseAtoms(root->addChild("moov"), data);
  return M4aTagsHandler(std::move(data), std::move(root));
}

std::optional<AtomData> M4aTagsHandler::getDataAtom(Atom& parent, std::string_view name) const {
  const Atom* item = parent.getChild(name);
  if (item == nullptr || item->children().empty()) return std::nullopt;
  return item->children().front()->data();
}

Tags M4aTagsHandler::getTextTags() {
  Atom& ilst = root_->ensureChild(m4a::kTagListPath);
  auto text = [&](std::string_view name) {
    std::optional<AtomData> data = getDataAtom(ilst, name);
    return data ? data->getUtfStringOfContent() : std::string();
  };
  Tags tags;
  tags.title = text(m4a::kTitle);
  tags.artist = text(m4a::kArtist);
  tags.album = text(m4a::kAlbum);
  tags.year = text(m4a::kYear);
  tags.genre = text(m4a::kGenre);
  return tags;
}

Tags M4aTagsHandler::getCommonTags() {
  Tags tags = getTextTags();
  if (auto picture = getPicture()) tags.picture = PictureRef(std::move(*picture));
  return tags;
}

std::optional<std::string> M4aTagsHandler::getPictureMimeType() {
  std::optional<AtomData> covr = getDataAtom(root_->ensureChild(m4a::kTagListPath), m4a::kCover);
  // An image needs its type, its locale and at least one byte.
  if (!covr || covr->size() <= kHeaderSize) return std::nullopt;
  switch (covr->getUint32(0)) {
    case kJpegType:
      return "image/jpeg";
    case kPngType:
      return "image/png";
    default:
      return std::nullopt;
  }
}

std::optional<PictureTag> M4aTagsHandler::getPicture() {
  std::optional<std::string> mime = getPictureMimeType();
  if (!mime) return std::nullopt;
  std::optional<AtomData> covr = getDataAtom(root_->ensureChild(m4a::kTagListPath), m4a::kCover);
  return PictureTag::fromBytes(covr->getBytesOfContent(), std::move(*mime));
}

std::optional<std::chrono::microseconds> M4aTagsHandler::getDuration() const {
  const Atom* moov = root_->getChild("moov");
  if (moov == nullptr) return std::nullopt;
  if (auto duration = headerDuration(moov->getChild("mvhd"))) return duration;
  for (const auto& trak : moov->children()) {
    if (trak->name() != "trak" || !isAudioTrack(*trak)) continue;
    return headerDuration(trak->getChild("mdia")->getChild("mdhd"));
  }
  return std::nullopt;
}

bool M4aTagsHandler::hasAudioTrack() const {
  const Atom* moov = root_->getChild("moov");
  if (moov == nullptr) return false;
  for (const auto& trak : moov->children())
    if (trak->name() == "trak" && isAudioTrack(*trak)) return true;
  return false;
}

}  // namespace tw
