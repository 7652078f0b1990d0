#include "library/tags/id3/mp3_tag_writer.h"

#include <taglib/attachedpictureframe.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/mpegheader.h>
#include <taglib/textidentificationframe.h>
#include <taglib/tiostream.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "library/tags/cover_image.h"
#include "library/tags/tag_write_error.h"
#include "library/tags/track_number.h"

namespace tw {

namespace {

constexpr std::size_t kId3v1Size = 128;
constexpr std::size_t kId3v1TextLength = 30;
constexpr std::size_t kId3v2HeaderSize = 10;
constexpr unsigned kNoGenre = 255;

// TagLib reads the bytes in place: a 10 MB download is not copied into a
// ByteVector only to be looked at.
class ReadOnlyBytesStream : public TagLib::IOStream {
 public:
  explicit ReadOnlyBytesStream(std::string_view bytes) : bytes_(bytes) {}

  TagLib::FileName name() const override { return "downloaded bytes"; }
  TagLib::ByteVector readBlock(unsigned long length) override {
    if (position_ >= size()) return {};
    const auto count = static_cast<unsigned>(std::min<unsigned long>(length, size() - position_));
    TagLib::ByteVector block(bytes_.data() + position_, count);
    position_ += count;
    return block;
  }
  void writeBlock(const TagLib::ByteVector&) override {}
  void insert(const TagLib::ByteVector&, unsigned long, unsigned long) override {}
  void removeBlock(unsigned long, unsigned long) override {}
  bool readOnly() const override { return true; }
  bool isOpen() const override { return true; }
  void seek(long offset, Position from) override {
    long base = from == Beginning ? 0 : from == Current ? static_cast<long>(position_) : length();
    position_ = static_cast<unsigned long>(std::max(0L, base + offset));
  }
  long tell() const override { return static_cast<long>(position_); }
  long length() override { return static_cast<long>(bytes_.size()); }
  void truncate(long) override {}

 private:
  unsigned long size() const { return bytes_.size(); }

  std::string_view bytes_;
  unsigned long position_ = 0;
};

[[noreturn]] void brokenTag(const std::string& why) {
  throw TagWriteError("The MP3 file's ID3v2 tag is broken: " + why);
}

// Where the ID3v2 tag at the start ends (0 when there is none). A header that
// cannot be trusted fails: cutting the file at a wrong size would cut into
// the audio or drop all of it.
std::size_t id3v2TagEnd(std::string_view data) {
  if (!data.starts_with("ID3")) return 0;
  if (data.size() < kId3v2HeaderSize) brokenTag("its header is cut short");
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(data[i]); };
  if (byte(3) < 2 || byte(3) > 4 || byte(4) == 0xFF) {
    brokenTag("unknown version 2." + std::to_string(byte(3)) + "." + std::to_string(byte(4)));
  }
  std::size_t size = 0;
  for (std::size_t i = 6; i < kId3v2HeaderSize; ++i) {
    if (byte(i) & 0x80) brokenTag("its size field is not a sync-safe number");
    size = (size << 7) | byte(i);
  }
  const bool footer = byte(3) == 4 && (byte(5) & 0x10);
  const std::size_t end = kId3v2HeaderSize + size + (footer ? kId3v2HeaderSize : 0);
  if (end > data.size()) {
    brokenTag("it claims " + std::to_string(end) + " bytes, but the file has only " +
              std::to_string(data.size()));
  }
  return end;
}

// Whether a run of MPEG audio frames starts at or after `start`. One frame
// sync is found by chance in any large binary (an AAC stream, a picture);
// several frames, each where the one before it ends, are not.
bool holdsMpegAudio(TagLib::MPEG::File& file, std::size_t start, std::size_t end) {
  constexpr int kFramesInARow = 4;
  const auto last = static_cast<long>(end);
  for (long candidate = file.nextFrameOffset(static_cast<long>(start));
       candidate >= 0 && candidate < last; candidate = file.nextFrameOffset(candidate + 1)) {
    long offset = candidate;
    int frames = 0;
    while (frames < kFramesInARow && offset < last) {
      TagLib::MPEG::Header header(&file, offset, true);
      if (!header.isValid() || header.frameLength() <= 0) break;
      offset += header.frameLength();
      ++frames;
    }
    if (frames == kFramesInARow || (frames > 0 && offset >= last)) return true;
  }
  return false;
}

void setTextFrame(TagLib::ID3v2::Tag& tag, const char* id, const std::optional<std::string>& text) {
  tag.removeFrames(id);
  if (!text || text->empty()) return;
  auto frame = std::make_unique<TagLib::ID3v2::TextIdentificationFrame>(TagLib::ByteVector(id),
                                                                        TagLib::String::UTF8);
  frame->setText(TagLib::String(*text, TagLib::String::UTF8));
  tag.addFrame(frame.release());
}

void setPictureFrame(TagLib::ID3v2::Tag& tag, const PictureTag& picture) {
  static const std::string kNoBytes;
  const std::string& image = picture.bytes ? *picture.bytes : kNoBytes;
  const std::string mime = coverMimeType(image);
  auto frame = std::make_unique<TagLib::ID3v2::AttachedPictureFrame>();
  frame->setTextEncoding(TagLib::String::Latin1);
  frame->setMimeType(TagLib::String(mime));
  frame->setType(TagLib::ID3v2::AttachedPictureFrame::Other);
  frame->setDescription(TagLib::String("default_description"));
  frame->setPicture(TagLib::ByteVector(image.data(), static_cast<unsigned>(image.size())));
  tag.removeFrames("APIC");
  tag.addFrame(frame.release());
}

bool isId3v1Char(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         std::string_view("().,;?").find(static_cast<char>(c)) != std::string_view::npos;
}

TagLib::ByteVector renderId3v1(const Tags& tags) {
  TagLib::ID3v1::Tag v1;
  v1.setTitle(TagLib::String(id3v1::truncate(tags.title)));
  v1.setArtist(TagLib::String(id3v1::truncate(tags.artist)));
  v1.setAlbum(TagLib::String(id3v1::truncate(tags.album)));
  v1.setComment(TagLib::String());
  v1.setYear(0);  // no year: an empty field
  v1.setTrack(0);
  v1.setGenreNumber(kNoGenre);
  return v1.render();
}

}  // namespace

namespace id3v1 {

std::string truncate(const std::optional<std::string>& text) {
  std::string out;
  if (!text) return out;
  const std::string& s = *text;
  for (std::size_t i = 0; i < s.size() && out.size() < kId3v1TextLength;) {
    const auto lead = static_cast<unsigned char>(s[i]);
    out += isId3v1Char(lead) ? static_cast<char>(lead) : ' ';
    // A character is one UTF-8 sequence (a stray continuation byte counts as
    // one character too).
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    i += std::min(length, s.size() - i);
  }
  return out;
}

}  // namespace id3v1

std::string addTagsToMp3Bytes(std::string bytes, const Tags& tags,
                              const std::optional<PictureTag>& picture) {
  const std::string_view data(bytes);
  const std::size_t audioStart = id3v2TagEnd(data);
  std::size_t audioEnd = data.size();
  if (audioEnd - audioStart >= kId3v1Size && data.substr(audioEnd - kId3v1Size).starts_with("TAG"))
    audioEnd -= kId3v1Size;

  // The audio is judged on its own bytes: what surrounds it (our own tags
  // after a first save) must not change the verdict, or a saved file could
  // not be saved again.
  const std::string_view audio = data.substr(audioStart, audioEnd - audioStart);
  ReadOnlyBytesStream audioStream(audio);
  TagLib::MPEG::File audioFile(&audioStream, TagLib::ID3v2::FrameFactory::instance(), false);
  if (!audioFile.isValid() || !holdsMpegAudio(audioFile, 0, audio.size()))
    throw TagWriteError("The data holds no MPEG audio frames: it is not an MP3 file");

  ReadOnlyBytesStream stream(data);
  TagLib::MPEG::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);

  // The tag at the start keeps its other frames; a tag TagLib finds further
  // in is not ours to move.
  std::unique_ptr<TagLib::ID3v2::Tag> fresh;
  TagLib::ID3v2::Tag* tag = audioStart > 0 ? file.ID3v2Tag() : nullptr;
  if (audioStart > 0 && tag == nullptr) brokenTag("it cannot be read");
  if (tag == nullptr) {
    fresh = std::make_unique<TagLib::ID3v2::Tag>();
    tag = fresh.get();
  }
  setTextFrame(*tag, "TIT2", tags.title);
  setTextFrame(*tag, "TPE1", tags.artist);
  setTextFrame(*tag, "TALB", tags.album);
  if (tags.year) setTextFrame(*tag, "TDRC", tags.year);
  if (tags.track) {
    parseTrackNumber(*tags.track);
    setTextFrame(*tag, "TRCK", tags.track);
  }
  if (tags.genre) setTextFrame(*tag, "TCON", tags.genre);
  if (picture) setPictureFrame(*tag, *picture);

  const TagLib::ByteVector v2 = tag->render(TagLib::ID3v2::v4);
  const TagLib::ByteVector v1 = renderId3v1(tags);
  std::string out;
  out.reserve(v2.size() + (audioEnd - audioStart) + v1.size());
  out.append(v2.data(), v2.size());
  out.append(data.substr(audioStart, audioEnd - audioStart));
  out.append(v1.data(), v1.size());
  return out;
}

}  // namespace tw
