// The ID3v1 block at the end of an MP3 file, read from a file as the folder
// scan reads it.

#include <cstdint>
#include <string_view>

#include "library/tags/id3/id3_tags_v1.h"
#include "support/fuzz_support.h"

using namespace tw;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLogs();
  return 0;
}

namespace {

void checkTags(const Tags& tags) {
  fuzz::checkTagsUtf8(tags, "the ID3v1");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    checkTags(readId3v1Tags(fuzz::inputFile(bytes)));
    fuzz::check(size >= 128, "a file shorter than an ID3v1 block was read");
  } catch (const MusicFileReadError&) {
    fuzz::check(size < 128, "a whole ID3v1 block could not be read");
  }
  // The block's fields straight from the bytes after "TAG".
  if (size >= 3 + ID3TagsV1::kSize) {
    checkTags(ID3TagsV1(bytes.substr(size - ID3TagsV1::kSize)).tags());
  }
  fuzz::checkUtf8(id3v1Text(bytes), "an ID3v1 text");
  return 0;
}
