#pragma once
// ID3v2: the tag at the start of an MP3 file, read once when the wrapper is
// made.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/tags.h"

namespace TagLib::ID3v2 {
class Tag;
}

namespace tw {

class FileWindow;

class ID3TagsV2 {
 public:
  // A file without an ID3v2 tag gives empty tags. Throws MusicFileReadError
  // when the file cannot be opened.
  explicit ID3TagsV2(const std::string& path);
  // The same from a file the caller holds open; its kept start serves the
  // reads it covers, so a tag within it costs no read at all. Gives what
  // the constructor above gives for the same file, except that getPicture()
  // gives nothing when the file skips the picture's bytes.
  ID3TagsV2(FileWindow& file, const std::string& path);
  ~ID3TagsV2();
  ID3TagsV2(ID3TagsV2&&) noexcept;
  ID3TagsV2& operator=(ID3TagsV2&&) noexcept;

  // Title (TIT2), artist (TPE1), album (TALB), track (TRCK, the frame's text
  // as written, e.g. "3/12") and genre (toGenreName of TCON). The year and
  // the picture are not set. Empty frames count as absent.
  Tags getTags() const;

  // Whether the tag holds an attached picture (APIC).
  bool hasPicture() const;
  // The first attached picture; "image/jpg" and a missing MIME type become
  // "image/jpeg".
  std::optional<PictureTag> getPicture() const;

 private:
  void readFrames(const TagLib::ID3v2::Tag& tag);

  struct Data;
  std::unique_ptr<Data> data_;
};

// Where the payloads of the attached pictures (APIC) of a plain ID3v2.3 or
// 2.4 tag at the start of the file lie beyond the file's kept start: ranges
// that TagLib's parser, walking the frames, only stores and never looks
// into, so that the reader above finds the same frames with them skipped
// (their bytes then read as zeros, which leaves the picture itself unusable).
// Empty when there are none, or where the frame layout leaves any doubt (an
// unsynchronised tag, an extended header, sizes that are not synchsafe,
// flagged picture frames).
// Pictures smaller than `minSize` are left in: skipping them saves nothing.
std::vector<std::pair<int64_t, int64_t>> id3v2PicturePayloads(FileWindow& file,
                                                              int64_t minSize = 4 << 10);

// A TCON text as a genre name: "(N)" with N in 0-191 is that ID3v1 genre;
// "" and nothing give nothing; any other text ("(13)Pop", "(200)") is kept.
std::optional<std::string> toGenreName(const std::optional<std::string>& text);

}  // namespace tw
