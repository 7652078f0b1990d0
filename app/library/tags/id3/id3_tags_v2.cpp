#include "library/tags/id3/id3_tags_v2.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/mpegheader.h>
#include <taglib/tfile.h>
#include <taglib/tfilestream.h>

#include "core/media/file_window.h"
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

int64_t synchsafe(const unsigned char* b) {
  return int64_t(b[0] & 0x7F) << 21 | int64_t(b[1] & 0x7F) << 14 | int64_t(b[2] & 0x7F) << 7 |
         (b[3] & 0x7F);
}

std::optional<std::string> frameText(const TagLib::ID3v2::Tag& tag, const char* id) {
  const auto& frames = tag.frameListMap();
  auto it = frames.find(id);
  if (it == frames.end() || it->second.isEmpty()) return std::nullopt;
  std::string text = it->second.front()->toString().to8Bit(true);
  if (text.empty()) return std::nullopt;
  return text;
}

// TagLib reads through this from a file the scan already holds open: the
// start of the file comes from memory, anything else from one read each.
class WindowStream : public TagLib::IOStream {
 public:
  WindowStream(FileWindow& file, const std::string& path) : file_(file), path_(path) {}

  TagLib::FileName name() const override { return path_.c_str(); }
  TagLib::ByteVector readBlock(unsigned long length) override {
    if (length == 0 || pos_ >= file_.size()) return TagLib::ByteVector();
    length = static_cast<unsigned long>(std::min<int64_t>(length, file_.size() - pos_));
    if (pos_ + static_cast<int64_t>(length) <= static_cast<int64_t>(file_.startLength())) {
      TagLib::ByteVector bytes(reinterpret_cast<const char*>(file_.start()) + pos_,
                               static_cast<unsigned int>(length));
      pos_ += static_cast<int64_t>(length);
      return bytes;
    }
    TagLib::ByteVector bytes(static_cast<unsigned int>(length), '\0');
    std::size_t got = 0;
    try {
      got = file_.copy(pos_, reinterpret_cast<unsigned char*>(bytes.data()), length);
    } catch (const std::exception&) {
      // Like a file stream: a failed read gives fewer bytes, no exception
      // through TagLib.
    }
    bytes.resize(static_cast<unsigned int>(got));
    pos_ += static_cast<int64_t>(got);
    return bytes;
  }
  void writeBlock(const TagLib::ByteVector&) override {}
  void insert(const TagLib::ByteVector&, unsigned long, unsigned long) override {}
  void removeBlock(unsigned long, unsigned long) override {}
  bool readOnly() const override { return true; }
  bool isOpen() const override { return true; }
  void seek(long offset, Position p) override {
    int64_t base = p == Beginning ? 0 : p == Current ? pos_ : file_.size();
    pos_ = std::max<int64_t>(0, base + offset);
  }
  long tell() const override { return static_cast<long>(pos_); }
  long length() override { return static_cast<long>(file_.size()); }
  void truncate(long) override {}

 private:
  FileWindow& file_;
  const std::string& path_;
  int64_t pos_ = 0;
};

// Only to hand TagLib's ID3v2 and MPEG header readers a file over a stream.
class StreamFile : public TagLib::File {
 public:
  explicit StreamFile(TagLib::IOStream* stream) : TagLib::File(stream) {}
  TagLib::Tag* tag() const override { return nullptr; }
  TagLib::AudioProperties* audioProperties() const override { return nullptr; }
  bool save() override { return false; }
};

}  // namespace

struct ID3TagsV2::Data {
  Tags tags;
  bool hasPicture = false;
  bool pictureSkipped = false;
  std::string mimeType;
  TagLib::ByteVector picture;  // shared with TagLib's copy, not duplicated
};

ID3TagsV2::ID3TagsV2(const std::string& path) : data_(std::make_unique<Data>()) {
  TagLib::FileStream stream(path.c_str(), true);
  if (!stream.isOpen())
    throw MusicFileReadError("FileSystemException while reading music file: cannot open " + path);
  RawGenreFrameFactory factory;
  TagLib::MPEG::File file(&stream, &factory, false);
  if (file.hasID3v2Tag()) readFrames(*file.ID3v2Tag());
}

ID3TagsV2::ID3TagsV2(FileWindow& window, const std::string& path)
    : data_(std::make_unique<Data>()) {
  data_->pictureSkipped = window.skipsAny();
  WindowStream stream(window, path);
  RawGenreFrameFactory factory;
  // Where TagLib's MPEG reader looks for the tag, taken from the bytes in
  // hand in the two usual cases: a tag at the very start, or audio there.
  // Anything else (junk before the tag) goes through that reader itself.
  bool atStart = window.startLength() >= 3 && std::memcmp(window.start(), "ID3", 3) == 0;
  StreamFile file(&stream);
  if (atStart) {
    TagLib::ID3v2::Tag tag(&file, 0, &factory);
    readFrames(tag);
    return;
  }
  if (TagLib::MPEG::Header(&file, 0, true).isValid()) return;
  stream.seek(0, TagLib::IOStream::Beginning);
  TagLib::MPEG::File mpeg(&stream, &factory, false);
  if (mpeg.hasID3v2Tag()) readFrames(*mpeg.ID3v2Tag());
}

void ID3TagsV2::readFrames(const TagLib::ID3v2::Tag& tag) {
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
  if (!data_->hasPicture || data_->pictureSkipped) return std::nullopt;
  std::string mime = data_->mimeType;
  if (mime.empty() || mime == "image/jpg") mime = "image/jpeg";
  return PictureTag::fromBytes(std::string(data_->picture.data(), data_->picture.size()),
                               std::move(mime));
}

std::vector<std::pair<int64_t, int64_t>> id3v2PicturePayloads(FileWindow& file, int64_t minSize) {
  std::vector<std::pair<int64_t, int64_t>> payloads;
  const unsigned char* h = file.at(0, 10);
  if (!h || std::memcmp(h, "ID3", 3) != 0) return payloads;
  const int version = h[3];
  // Whole-tag unsynchronisation, an extended header or a footer move what
  // TagLib reads; only plain ID3v2.3 and 2.4 tags are walked here.
  if ((version != 3 && version != 4) || (h[5] & 0xD0) != 0) return payloads;
  if ((h[6] | h[7] | h[8] | h[9]) & 0x80) return payloads;
  const int64_t bodyEnd = 10 + synchsafe(h + 6);
  if (bodyEnd > file.size()) return payloads;
  auto validId = [&](int64_t at) {
    if (at + 4 > bodyEnd) return false;
    const unsigned char* id = file.at(at, 4);
    if (!id) return false;
    for (int i = 0; i < 4; ++i)
      if (!((id[i] >= 'A' && id[i] <= 'Z') || (id[i] >= '0' && id[i] <= '9'))) return false;
    return true;
  };
  // Frame by frame as TagLib's parser goes; the walk stops wherever TagLib
  // could go another way, keeping what it found before.
  for (int64_t pos = 10; pos < bodyEnd - 10;) {
    const unsigned char* f = file.at(pos, 10);
    if (!f || f[0] == 0) break;  // padding
    if (!validId(pos)) break;
    f = file.at(pos, 10);  // validId may have moved the window
    const bool isPicture = std::memcmp(f, "APIC", 4) == 0;
    const unsigned char flags = f[9];
    int64_t size = 0;
    if (version == 3) {
      size = int64_t(f[4]) << 24 | int64_t(f[5]) << 16 | int64_t(f[6]) << 8 | f[7];
    } else {
      if ((f[4] | f[5] | f[6] | f[7]) & 0x80) break;
      size = synchsafe(f + 4);
      const int64_t plainSize =
          int64_t(f[4]) << 24 | int64_t(f[5]) << 16 | int64_t(f[6]) << 8 | f[7];
      // TagLib takes a plain size instead when the synchsafe one does not
      // lead to a frame and the plain one does.
      if (size > 127 && !validId(pos + 10 + size) && pos + 10 + plainSize + 4 <= bodyEnd) break;
      if ((flags & 0x01) && size <= 4) break;
    }
    if (size == 0 || pos + 10 + size > bodyEnd) break;
    if (isPicture && flags == 0) {
      int64_t from = std::max<int64_t>(pos + 10, static_cast<int64_t>(file.startLength()));
      if (pos + 10 + size - from >= minSize) payloads.emplace_back(from, pos + 10 + size);
    }
    pos += 10 + size;
  }
  return payloads;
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
