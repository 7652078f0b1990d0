#pragma once
// A view of bytes of an M4A file with a read cursor. Views share the bytes
// they were cut from, so splitting a file into atoms copies nothing.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tw {

class AtomData {
 public:
  // No bytes.
  AtomData();
  explicit AtomData(std::string bytes);
  // Bytes [offset, offset + length) of `buffer`, clamped to its end.
  AtomData(std::shared_ptr<const std::string> buffer, std::size_t offset, std::size_t length);

  std::size_t size() const { return length_; }
  bool empty() const { return length_ == 0; }
  std::string_view view() const;
  // Bytes [from, to) of this view, both clamped to its size (empty when
  // from >= to). The cursor of the result starts at 0.
  AtomData slice(std::size_t from, std::size_t to) const;

  // Big-endian reads at an offset of this view; std::out_of_range past the end.
  std::uint8_t getUint8(std::size_t offset) const;
  std::uint32_t getUint32(std::size_t offset) const;
  std::uint64_t getUint64(std::size_t offset) const;

  // For the payload of a "data" atom: the value after its 4-byte type
  // indicator and 4-byte locale. As text, malformed UTF-8 sequences become
  // U+FFFD so the result is always valid UTF-8; "" when there is no value.
  std::string getUtfStringOfContent() const;
  std::string getBytesOfContent() const;

  std::size_t cursor() const { return cursor_; }
  void setCursor(std::size_t cursor) { cursor_ = cursor < length_ ? cursor : length_; }
  std::size_t remaining() const { return length_ - cursor_; }

 private:
  std::shared_ptr<const std::string> buffer_;
  std::size_t offset_ = 0;
  std::size_t length_ = 0;
  std::size_t cursor_ = 0;
};

// `bytes` with every malformed UTF-8 sequence replaced by U+FFFD.
std::string toValidUtf8(std::string_view bytes);

}  // namespace tw
