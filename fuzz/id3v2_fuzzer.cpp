// The tags of an MP3 file as the folder scan and the cover view read them:
// TagLib over the file for the ID3v2 frames (with our own genre rule), the
// ID3v1 block for what ID3v2 lacks, and the attached picture; and the scan's
// one-read way, which must find the same frames.

#include <cstdint>
#include <string_view>

#include "core/media/file_window.h"
#include "library/tags/id3/id3_tags_v1.h"
#include "library/tags/id3/id3_tags_v2.h"
#include "library/tags/id3/mp3_reader.h"
#include "support/fuzz_support.h"

using namespace tw;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLogs();
  return 0;
}

namespace {

void checkTags(const Tags& tags) {
  fuzz::checkTagsUtf8(tags, "the ID3v2");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = fuzz::inputFile(data, size);
  ID3TagsV2 v2(path);
  checkTags(v2.getTags());
  auto picture = v2.getPicture();
  fuzz::check(picture.has_value() == v2.hasPicture(), "getPicture disagrees with hasPicture");
  if (picture) fuzz::check(picture->bytes != nullptr, "a picture without bytes");
  {
    // The scan's way must find the same: a kept start (short here, so that
    // reads past it happen too) and every picture's bytes skipped.
    FileWindow window(path, 512);
    window.keepStart(48 + size % 64);
    window.skip(id3v2PicturePayloads(window, 1));
    ID3TagsV2 fast(window, path);
    const Tags a = fast.getTags(), b = v2.getTags();
    fuzz::check(a.title == b.title && a.artist == b.artist && a.album == b.album &&
                    a.year == b.year && a.track == b.track && a.genre == b.genre,
                "the scan's reading finds other frames");
    fuzz::check(fast.hasPicture() == v2.hasPicture(), "the scan's reading finds another picture");
  }
  try {
    Tags tags = readMp3Tags(path, /*loadPicture=*/true);
    checkTags(tags);
    fuzz::check(tags.title.has_value(), "a track without a title");
    fuzz::check(readId3v2Picture(path).has_value() == v2.hasPicture(),
                "the cover view finds another picture than the scan");
  } catch (const MusicFileReadError&) {
    // Only the ID3v1 read of a file shorter than its block may fail.
    fuzz::check(size < 128, "a readable file failed");
  }
  toGenreName(std::string(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 64)));
  return 0;
}
