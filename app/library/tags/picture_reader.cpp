/*
 * Reloads a picture from where a scan found it: through the ID3 or M4A readers for embedded art,
 * or as a whole image file. PictureRef::get prefers a picture it already holds and reads again
 * only when a source is set.
 */
#include "library/tags/picture_reader.h"

#include "core/files/file_io.h"
#include "core/log/logger.h"
#include "core/utils/filenames.h"
#include "library/tags/id3/mp3_reader.h"
#include "library/tags/m4a/m4a_file.h"

namespace tw {

std::optional<PictureTag> readPictureFromSource(const PictureSource& source) {
  try {
    switch (source.kind) {
      case PictureSource::Kind::Id3Apic:
        return readId3v2Picture(source.path);
      case PictureSource::Kind::M4aCovr:
        return readM4aPicture(source.path);
      case PictureSource::Kind::File: {
        auto read = readWholeFile(source.path);
        // A failed read is rethrown so the catch below logs it and the function ends in nothing.
        if (!read.ok()) throw std::runtime_error(read.error);
        // The MIME type comes from the path, falling back to JPEG when the path yields none.
        return PictureTag::fromBytes(std::move(*read.text),
                                     mimeFromPath(source.path).value_or("image/jpeg"));
      }
    }
  } catch (const std::exception& e) {
    gLogger.warn("Cannot read the picture of " + source.path + ": " + e.what());
  }
  return std::nullopt;
}

std::optional<PictureTag> PictureRef::get() const {
  if (loaded_) return loaded_;
  if (!source_) return std::nullopt;
  return readPictureFromSource(*source_);
}

}  // namespace tw
