/*
 * Byte views that share one immutable buffer through shared_ptr and record only an offset and a
 * length into it, so slicing copies nothing. Constructors and slice clamp to the buffer's end
 * instead of failing, while the getUint reads throw std::out_of_range. Text from a "data" atom
 * goes through toValidUtf8, which rewrites malformed UTF-8 as U+FFFD.
 */
#include "library/tags/m4a/atom_data.h"

#include <stdexcept>

namespace tw {

namespace {

const std::shared_ptr<const std::string>& emptyBuffer() {
  // One shared empty string, so no view ever holds a null buffer_ for view() and the reads to
  // dereference.
  static const auto buffer = std::make_shared<const std::string>();
  return buffer;
}

constexpr std::size_t kDataHeaderSize = 8;  // type indicator + locale

}  // namespace

AtomData::AtomData() : buffer_(emptyBuffer()) {}

AtomData::AtomData(std::string bytes)
    : buffer_(std::make_shared<const std::string>(std::move(bytes))), length_(buffer_->size()) {}

AtomData::AtomData(std::shared_ptr<const std::string> buffer, std::size_t offset,
                   std::size_t length)
    : buffer_(buffer ? std::move(buffer) : emptyBuffer()) {
  // Offset and length are clamped one after the other. With a 10-byte buffer, offset 4 and length
  // 100 give bytes 4 to 9, while offset 12 gives offset 10 and length 0.
  offset_ = offset < buffer_->size() ? offset : buffer_->size();
  std::size_t available = buffer_->size() - offset_;
  length_ = length < available ? length : available;
}

std::string_view AtomData::view() const {
  return std::string_view(*buffer_).substr(offset_, length_);
}

AtomData AtomData::slice(std::size_t from, std::size_t to) const {
  if (to > length_) to = length_;
  // The empty result keeps the same buffer and sits at this view's end.
  if (from >= to) return AtomData(buffer_, offset_ + length_, 0);
  return AtomData(buffer_, offset_ + from, to - from);
}

std::uint8_t AtomData::getUint8(std::size_t offset) const {
  if (offset >= length_) throw std::out_of_range("AtomData: read past the end");
  return static_cast<std::uint8_t>((*buffer_)[offset_ + offset]);
}

std::uint32_t AtomData::getUint32(std::size_t offset) const {
  // The test never computes offset + 4, which could wrap for a huge offset.
  if (offset > length_ || length_ - offset < 4) {
    throw std::out_of_range("AtomData: read past the end");
  }
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // The value is read big-endian, so bytes 00 00 01 02 give 258.
    value = (value << 8) | static_cast<std::uint8_t>((*buffer_)[offset_ + offset + i]);
  }
  return value;
}

std::uint64_t AtomData::getUint64(std::size_t offset) const {
  if (offset > length_ || length_ - offset < 8) {
    throw std::out_of_range("AtomData: read past the end");
  }
  // Once the check above passes, both halves are in range, so neither inner read throws.
  return (std::uint64_t{getUint32(offset)} << 32) | getUint32(offset + 4);
}

std::string AtomData::getUtfStringOfContent() const {
  // A payload of 8 bytes or fewer holds at most the type and locale words.
  if (length_ <= kDataHeaderSize) return {};
  return toValidUtf8(view().substr(kDataHeaderSize));
}

std::string AtomData::getBytesOfContent() const {
  if (length_ <= kDataHeaderSize) return {};
  return std::string(view().substr(kDataHeaderSize));
}

std::string toValidUtf8(std::string_view bytes) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  while (i < n) {
    unsigned char lead = at(i);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    std::size_t need = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      need = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      need = 2;
      if (lead == 0xE0) lo = 0xA0;  // overlong
      if (lead == 0xED) hi = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      need = 3;
      if (lead == 0xF0) lo = 0x90;  // overlong
      if (lead == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
      // A continuation byte 0x80 to 0xBF without a lead, or 0xC0, 0xC1 or 0xF5 to 0xFF, each
      // becomes one U+FFFD.
      out += kReplacement;
      ++i;
      continue;
    }
    // Replace the longest valid prefix of a broken sequence with one U+FFFD
    // and carry on at the byte that broke it.
    std::size_t len = 1;
    bool ok = true;
    for (std::size_t k = 0; k < need; ++k) {
      if (i + len >= n) {
        ok = false;
        break;
      }
      unsigned char c = at(i + len);
      unsigned char min = k == 0 ? lo : 0x80;
      unsigned char max = k == 0 ? hi : 0xBF;
      if (c < min || c > max) {
        ok = false;
        break;
      }
      ++len;
    }
    if (ok) {
      out.append(bytes.substr(i, len));
    } else {
      out += kReplacement;
    }
    // On failure, len stops before the byte that broke the sequence, so E2 82 41 yields U+FFFD and
    // then A. A sequence cut off by the end is replaced once and ends the loop.
    i += len;
  }
  return out;
}

}  // namespace tw
