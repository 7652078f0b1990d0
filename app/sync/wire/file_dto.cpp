/*
 * Builds and splits a FILE body: one length byte, that many name bytes, then the rest as content,
 * which may be empty.
 */
#include "sync/wire/file_dto.h"

#include <stdexcept>

#include "sync/wire/message.h"

namespace tw {

std::string fileRecordPrefix(std::string_view filename) {
  if (filename.size() > 255) throw std::invalid_argument("file name longer than 255 bytes");
  std::string out;
  out.push_back(static_cast<char>(filename.size()));
  out += filename;
  return out;
}

std::string FileDTO::toBytes() const {
  return fileRecordPrefix(filename) + bContents;
}

FileDTO FileDTO::fromBytes(std::string_view bytes) {
  if (bytes.empty()) throw InvalidMessageError("empty file record");
  const std::size_t length = static_cast<unsigned char>(bytes[0]);
  // Example: a 4-byte record whose first byte is 3 gives the name from bytes 1 to 3 and empty
  // content, while a first byte of 4 fails.
  if (1 + length > bytes.size()) throw InvalidMessageError("file name past the record");
  return FileDTO{std::string(bytes.substr(1, length)), std::string(bytes.substr(1 + length))};
}

}  // namespace tw
