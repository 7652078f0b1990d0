#pragma once
// The body of a FILE message: one length byte, the file's base name in UTF-8,
// then the file's content. Music files are streamed (only the name prefix is
// built here); playlists travel whole.

#include <string>
#include <string_view>

namespace tw {

struct FileDTO {
  std::string filename;
  std::string bContents;

  // Throws std::invalid_argument for a name longer than 255 bytes.
  std::string toBytes() const;
  // Throws InvalidMessageError when the name runs past the body.
  static FileDTO fromBytes(std::string_view bytes);
};

// The length byte and the name: what precedes the content in a FILE body.
std::string fileRecordPrefix(std::string_view filename);

}  // namespace tw
