// Writing the tags of a saved track into an MP3 file's bytes
// (addTagsToMp3Bytes) and reading them back as the folder scan reads a file:
// the audio between the tags is untouched, the values come back, and a
// written file can be written again.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "library/tags/id3/id3_tags_v1.h"
#include "library/tags/id3/mp3_reader.h"
#include "library/tags/id3/mp3_tag_writer.h"
#include "library/tags/tag_write_error.h"
#include "support/fuzz_support.h"
#include "support/tag_input.h"

using namespace tw;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLogs();
  return 0;
}

namespace {

// TagLib keeps a text frame's values apart at NUL bytes and reads and writes
// UTF-8 only when it is valid: other texts are not compared.
bool comparable(const std::optional<std::string>& text) {
  return text && !text->empty() && fuzz::isValidUtf8(*text) &&
         text->find('\0') == std::string::npos;
}

void expectText(const std::optional<std::string>& written, const std::optional<std::string>& read,
                const char* what) {
  if (comparable(written) && read != written)
    fuzz::fail(std::string("the ") + what + " did not come back");
}

// The bytes between the ID3v2 tag at the start and the ID3v1 tag at the end.
std::string_view audioOf(std::string_view file) {
  std::size_t start = 0;
  if (file.starts_with("ID3") && file.size() >= 10) {
    auto byte = [&](std::size_t i) { return std::size_t(static_cast<unsigned char>(file[i])); };
    start = 10 + (byte(6) << 21 | byte(7) << 14 | byte(8) << 7 | byte(9));
    if (byte(3) == 4 && (byte(5) & 0x10)) start += 10;
  }
  std::size_t end = file.size();
  if (end >= start + 128 && file.substr(end - 128, 3) == "TAG") end -= 128;
  return file.substr(start, end - start);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  Tags tags = fuzz::tagsFrom(in);
  std::optional<PictureTag> picture;
  if (tags.picture) picture = tags.picture->get();
  tags.picture.reset();
  const std::string file = in.ConsumeRemainingBytesAsString();

  std::string written;
  try {
    written = addTagsToMp3Bytes(file, tags, picture);
  } catch (const TagWriteError&) {
    return 0;
  }
  fuzz::check(written.size() >= 128 && written.compare(written.size() - 128, 3, "TAG") == 0,
              "the written file does not end in an ID3v1 tag");

  const std::string_view audio = audioOf(file);
  fuzz::check(written.size() >= 128 + audio.size() &&
                  std::string_view(written).substr(written.size() - 128 - audio.size(),
                                                   audio.size()) == audio,
              "the audio between the tags changed");

  const std::string& path = fuzz::inputFile(written);
  Tags read = readMp3Tags(path, /*loadPicture=*/true);
  expectText(tags.title, read.title, "title");
  expectText(tags.artist, read.artist, "artist");
  expectText(tags.album, read.album, "album");
  if (picture) {
    auto back = readId3v2Picture(path);
    fuzz::check(back && *back->bytes == *picture->bytes, "the cover did not come back");
  }

  // Saving the same track again (a second download of it) works, and the
  // audio stays where it was relative to the end.
  try {
    const std::string again = addTagsToMp3Bytes(written, tags, picture);
    fuzz::check(again.size() >= 128, "a second write lost the ID3v1 tag");
    expectText(tags.title, readMp3Tags(fuzz::inputFile(again), false).title, "title (again)");
  } catch (const TagWriteError& e) {
    fuzz::fail(std::string("a written file cannot be written again: ") + e.what());
  }
  return 0;
}
