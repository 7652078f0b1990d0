#pragma once
// The tags of one track and its picture. Pictures are large (covers are
// 50-500 KB) and most are never looked at, so a picture may be held as a
// reference to where its bytes live and read only when someone asks.

#include <memory>
#include <optional>
#include <string>

namespace tw {

// An image and its MIME type. The bytes are shared, never copied.
struct PictureTag {
  std::string mimeType = "image/jpeg";
  std::shared_ptr<const std::string> bytes;

  static PictureTag fromBytes(std::string data, std::string mime = "image/jpeg") {
    return PictureTag{std::move(mime), std::make_shared<const std::string>(std::move(data))};
  }
  std::size_t size() const { return bytes ? bytes->size() : 0; }
};

// Where a picture that is not in memory can be read from again.
struct PictureSource {
  enum class Kind { Id3Apic, M4aCovr, File };
  Kind kind = Kind::File;
  std::string path;
  bool operator==(const PictureSource&) const = default;
};

// A picture present in memory, or only known to exist at a source.
class PictureRef {
 public:
  PictureRef() = default;
  explicit PictureRef(PictureTag loaded) : loaded_(std::move(loaded)) {}
  explicit PictureRef(PictureSource source) : source_(std::move(source)) {}

  bool isLoaded() const { return loaded_.has_value(); }
  const std::optional<PictureSource>& source() const { return source_; }
  // The picture, read from its source when needed (not kept: callers that
  // show pictures keep their own bounded cache).
  std::optional<PictureTag> get() const;

 private:
  std::optional<PictureTag> loaded_;
  std::optional<PictureSource> source_;
};

// Every field is optional.
struct Tags {
  std::optional<std::string> title;
  std::optional<std::string> artist;
  std::optional<std::string> album;
  std::optional<std::string> year;
  std::optional<std::string> track;
  std::optional<std::string> genre;
  std::optional<PictureRef> picture;
};

}  // namespace tw
