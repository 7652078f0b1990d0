#pragma once
// ID3v1: the fixed 128-byte block at the end of an MP3 file ("TAG" and 125
// bytes of fields).

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/media/music_file_read_error.h"
#include "core/model/tags.h"

namespace tw {

class FileWindow;

// The fields of the 125 bytes that follow "TAG".
class ID3TagsV1 {
 public:
  static constexpr std::size_t kSize = 125;

  // Throws std::invalid_argument unless `bytes` has exactly kSize bytes.
  explicit ID3TagsV1(std::string_view bytes);

  const Tags& tags() const { return tags_; }

  // The next `count` bytes; the cursor moves past them. Throws
  // std::out_of_range when fewer remain.
  std::string_view next(std::size_t count);

 private:
  std::string bytes_;
  std::size_t cursor_ = 0;
  Tags tags_;
};

// An ID3v1 text field as UTF-8: every 0x00 and 0xFF byte is dropped wherever
// it stands (padding is either), the other bytes are Latin-1. Nothing when no
// byte is left.
std::optional<std::string> id3v1Text(std::string_view field);

// The ID3v1 tags of a file, reading only its last 128 bytes. Without an ID3v1
// block: a warning and a record whose only field is the title, the file name.
// Throws MusicFileReadError when the file cannot be read or is shorter than
// 128 bytes.
Tags readId3v1Tags(const std::string& path);
// The same from a file the caller holds open (`path` names it in messages).
Tags readId3v1Tags(FileWindow& file, const std::string& path);

}  // namespace tw
