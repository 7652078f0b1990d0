// The atom reader of M4A files: the folder scan's read of the "moov" atom
// from the file, the cover view's read of the picture, and the whole-file
// parse the tag writer starts from, whose tree must encode back to bytes
// that parse to the same tree.

#include <cstdint>
#include <string>
#include <string_view>

#include "library/tags/m4a/m4a_exception.h"
#include "library/tags/m4a/m4a_file.h"
#include "library/tags/m4a/m4a_tag_writer.h"
#include "library/tags/m4a/m4a_tags_handler.h"
#include "support/fuzz_support.h"

using namespace tw;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLogs();
  return 0;
}

namespace {

void checkTags(const Tags& tags) {
  fuzz::checkTagsUtf8(tags, "the M4A");
}

void readAsTheScanDoes(const std::string& path) {
  try {
    M4aFileInfo info = readM4aFile(path, /*loadPicture=*/false);
    checkTags(info.tags);
    if (info.duration) fuzz::check(info.duration->count() > 0, "a duration that is not positive");
    fuzz::check(!info.hasAudioTrack || info.hasMovie, "an audio track outside a movie");
    auto picture = readM4aPicture(path);
    fuzz::check(picture.has_value() == info.hasPicture, "the cover view finds another picture");
    M4aFileInfo loaded = readM4aFile(path, /*loadPicture=*/true);
    fuzz::check(loaded.hasPicture == info.hasPicture, "loading the picture changes the answer");
  } catch (const M4aException&) {
  } catch (const std::runtime_error&) {
    // Read errors name the path; the memory file is always readable.
  }
}

void parseWhole(std::string_view bytes) {
  std::string encoded;
  try {
    M4aTagsHandler handler{std::string(bytes)};
    encoded = handler.build2();
    fuzz::check(encoded.size() == atomByteLength(handler.root()),
                "atomByteLength disagrees with the encoding");
    handler.getDuration();
    handler.hasAudioTrack();
    checkTags(handler.getCommonTags());
  } catch (const M4aException&) {
    return;
  }
  // An encoded tree is a fixed point: parsing and encoding it again changes
  // nothing, so rewriting a file never drifts.
  std::string again;
  try {
    again = M4aTagsHandler{encoded}.build2();
  } catch (const M4aException& e) {
    fuzz::fail(std::string("an encoded tree does not parse again: ") + e.what());
  }
  fuzz::check(again == encoded, "encoding a parsed encoding changes the bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  readAsTheScanDoes(fuzz::inputFile(bytes));
  parseWhole(bytes);
  return 0;
}
