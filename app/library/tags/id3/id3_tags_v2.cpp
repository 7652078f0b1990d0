#include "library/tags/id3/id3_tags_v2.h"

#include <charconv>

#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tfilestream.h>

#include "library/tags/id3/genres.h"
#include "library/tags/id3/id3_tags_v1.h"

namespace tw {

namespace {

// TagLib rewrites TCON while parsing it ("(13)" becomes "13", "(13)Pop"
// becomes "Pop", "(200)" is lost), but genres are resolved by our own rule
// on the text as written. Renaming the frame before it is parsed makes
// TagLib read it as a plain text frame.
constexpr char kRawGenreId[] = "TCNX";

// Frame::Header is protected in Frame; updateFrame's parameter type is taken
// from the member itself so that the override can be declared.
template <class T>
struct FirstParam;
template <class R, class C, class A>
struct FirstParam<R (C::*)(A) const> {
  using type = A;
};
class FrameFactoryAccess : public TagLib::ID3v2::FrameFactory {
 protected:
  using FrameHeaderPtr = FirstParam<decltype(&FrameFactoryAccess::updateFrame)>::type;
};

class RawGenreFrameFactory : public FrameFactoryAccess {
 public:
  RawGenreFrameFactory() = default;
  ~RawGenreFrameFactory() override = default;

 protected:
  bool updateFrame(FrameHeaderPtr header) const override {
    // The base also maps the ID3v2.2 "TCO" to "TCON".
    if (!TagLib::ID3v2::FrameFactory::updateFrame(header)) return false;
    if (header->frameID() == "TCON") header->setFrameID(kRawGenreId);
    return true;
  }
};

std::optional<std::string> frameText(const TagLib::ID3v2::Tag& tag, const char* id) {
  const auto& frames = tag.frameListMap();
  auto it = frames.find(id);
  if (it == frames.end() || it->second.isEmpty()) return std::nullopt;
  std::string text = it->second.front()->toString().to8Bit(true);
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace

struct ID3TagsV2::Data {
  Tags tags;
  bool hasPicture = false;
  std::string mimeType;
  TagLib::ByteVector picture;  // shared with TagLib's copy, not duplicated
};

ID3TagsV2::ID3TagsV2(const std::string& path) : data_(std::make_unique<Data>()) {
  TagLib::FileStream stream(path.c_str(), true);
  if (!stream.isOpen())
    throw MusicFileReadError("FileSystemException while reading music file: cannot open " + path);
  RawGenreFrameFactory factory;
  TagLib::MPEG::File file(&stream, &factory, false);
  if (!file.hasID3v2Tag()) return;
  const TagLib::ID3v2::Tag& tag = *file.ID3v2Tag();

  data_->tags.title = frameText(tag, "TIT2");
  data_->tags.artist = frameText(tag, "TPE1");
  data_->tags.album = frameText(tag, "TALB");
  data_->tags.track = frameText(tag, "TRCK");
  data_->tags.genre = toGenreName(frameText(tag, kRawGenreId));

  const auto& frames = tag.frameListMap();
  auto apic = frames.find("APIC");
  if (apic == frames.end()) return;
  for (auto* frame : apic->second) {
    auto* picture = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frame);
    if (!picture) continue;
    data_->hasPicture = true;
    data_->mimeType = picture->mimeType().to8Bit(true);
    data_->picture = picture->picture();
    break;
  }
}

ID3TagsV2::~ID3TagsV2() = default;
ID3TagsV2::ID3TagsV2(ID3TagsV2&&) noexcept = default;
ID3TagsV2& ID3TagsV2::operator=(ID3TagsV2&&) noexcept = default;

Tags ID3TagsV2::getTags() const {
  return data_->tags;
}

bool ID3TagsV2::hasPicture() const {
  return data_->hasPicture;
}

std::optional<PictureTag> ID3TagsV2::getPicture() const {
  if (!data_->hasPicture) return std::nullopt;
  std::string mime = data_->mimeType;
  if (mime.empty() || mime == "image/jpg") mime = "image/jpeg";
  return PictureTag::fromBytes(std::string(data_->picture.data(), data_->picture.size()),
                               std::move(mime));
}

std::optional<std::string> toGenreName(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  const std::string& s = *text;
  if (s.size() >= 3 && s.front() == '(' && s.back() == ')') {
    const char* first = s.data() + 1;
    const char* last = s.data() + s.size() - 1;
    if (*first == '+') ++first;  // "+13" is still the integer 13
    int index = 0;
    auto [end, ec] = std::from_chars(first, last, index);
    if (ec == std::errc() && end == last) {
      if (auto name = id3v1GenreName(index)) return name;
    }
  }
  return s;
}

}  // namespace tw
