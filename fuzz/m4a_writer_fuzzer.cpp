// Writing the tags of a saved track into an M4A file's bytes (setTags and
// build2) and reading them back as the player reads a file: the values come
// back, every chunk offset moves exactly as far as the audio moved, and
// bytes that are refused are never half-changed.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "library/tags/m4a/atom_data.h"
#include "library/tags/m4a/m4a_exception.h"
#include "library/tags/m4a/m4a_file.h"
#include "library/tags/m4a/m4a_tag_writer.h"
#include "library/tags/m4a/m4a_tags_handler.h"
#include "library/tags/tag_write_error.h"
#include "library/tags/track_number.h"
#include "support/fuzz_support.h"
#include "support/tag_input.h"

using namespace tw;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLogs();
  return 0;
}

namespace {

// Every chunk offset of every track, in tree order.
std::vector<std::uint64_t> chunkOffsets(const Atom& root) {
  std::vector<std::uint64_t> offsets;
  const Atom* moov = root.getChild("moov");
  if (moov == nullptr) return offsets;
  for (const auto& trak : moov->children()) {
    if (trak->name() != "trak") continue;
    const Atom* stbl = trak.get();
    for (const char* name : {"mdia", "minf", "stbl"}) stbl = stbl ? stbl->getChild(name) : nullptr;
    if (stbl == nullptr) continue;
    for (const auto& table : stbl->children()) {
      const std::size_t width = table->name() == "stco" ? 4 : table->name() == "co64" ? 8 : 0;
      if (width == 0 || !table->data()) continue;
      const AtomData& bytes = *table->data();
      for (std::size_t pos = 8; pos + width <= bytes.size(); pos += width)
        offsets.push_back(width == 4 ? bytes.getUint32(pos) : bytes.getUint64(pos));
    }
  }
  return offsets;
}

std::uint64_t moovLength(const Atom& root) {
  const Atom* moov = root.getChild("moov");
  return moov ? atomByteLength(*moov) : 0;
}

void expectText(const std::optional<std::string>& written, const std::optional<std::string>& read,
                const char* what) {
  if (!written) return;
  if (read != toValidUtf8(*written)) fuzz::fail(std::string("the ") + what + " did not come back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const Tags tags = fuzz::tagsFrom(in);
  const std::string file = in.ConsumeRemainingBytesAsString();

  std::string written;
  std::vector<std::uint64_t> before;
  std::uint64_t oldMoov = 0;
  bool movieFirst = false;
  try {
    M4aTagsHandler handler(file);
    before = chunkOffsets(handler.root());
    oldMoov = moovLength(handler.root());
    const int moov = handler.root().getChildIdx("moov");
    const int mdat = handler.root().getChildIdx("mdat");
    movieFirst = moov >= 0 && mdat >= 0 && moov < mdat;
    const std::string unchanged = handler.build2();
    try {
      handler.setTags(tags);
    } catch (const std::exception&) {
      // Refused: the tree is as it was.
      fuzz::check(handler.build2() == unchanged, "a refused write changed the tree");
      throw;
    }
    written = handler.build2();
  } catch (const M4aException&) {
    return 0;
  } catch (const TagWriteError&) {
    return 0;
  }

  // Read back the way the tag writer's caller hands it on: a whole-file parse.
  M4aTagsHandler back(written);
  Tags read = back.getTextTags();
  expectText(tags.title, read.title, "title");
  expectText(tags.artist, read.artist, "artist");
  expectText(tags.album, read.album, "album");
  expectText(tags.year, read.year, "year");
  expectText(tags.genre, read.genre, "genre");
  if (tags.picture) {
    auto picture = back.getPicture();
    fuzz::check(picture && *picture->bytes == *tags.picture->get()->bytes,
                "the cover did not come back");
  }
  if (tags.track) {
    Atom& ilst = back.root().ensureChild(m4a::kTagListPath);
    auto number = back.getDataAtom(ilst, m4a::kTrackNumber);
    fuzz::check(
        number && number->size() >= 12 && number->getUint32(8) == parseTrackNumber(*tags.track),
        "the track number did not come back");
  }

  // The audio moved by exactly the growth of the movie, and only when the
  // movie comes first.
  const std::vector<std::uint64_t> after = chunkOffsets(back.root());
  fuzz::check(after.size() == before.size(), "chunk offsets were lost or added");
  const std::int64_t growth =
      movieFirst ? std::int64_t(moovLength(back.root())) - std::int64_t(oldMoov) : 0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (after[i] != before[i] + std::uint64_t(growth))
      fuzz::fail("chunk offset " + std::to_string(i) + " moved by " +
                 std::to_string(std::int64_t(after[i] - before[i])) + " instead of " +
                 std::to_string(growth));
  }

  // And the folder scan reads the same tags from the written file.
  try {
    M4aFileInfo info = readM4aFile(fuzz::inputFile(written), /*loadPicture=*/false);
    expectText(tags.title, info.tags.title, "title (scan)");
    expectText(tags.album, info.tags.album, "album (scan)");
  } catch (const M4aException& e) {
    fuzz::fail(std::string("the scan refuses a written file: ") + e.what());
  }
  return 0;
}
