/*
 * Writes a track's tags into its bytes according to the extension. For MP3 the cover is read
 * first; M4A bytes go to an atom handler.
 */
#include "plugins/downloads/download_funcs.h"

#include "library/tags/id3/mp3_tag_writer.h"
#include "library/tags/m4a/m4a_tags_handler.h"
#include "library/tags/tag_write_error.h"

namespace tw {

std::string _addTags(std::string bytes, const MusicItem& track) {
  const Tags& tags = track.tags();
  if (track.extension() == ".mp3") {
    std::optional<PictureTag> picture;
    if (tags.picture) {
      picture = tags.picture->get();
      // A cover that cannot be read fails the whole write; the track is not tagged without it.
      if (!picture) throw TagWriteError("The cover picture could not be read");
    }
    return addTagsToMp3Bytes(std::move(bytes), tags, picture);
  }
  if (track.extension() == ".m4a") {
    M4aTagsHandler handler(std::move(bytes));
    handler.setTags(tags);
    return handler.build2();
  }
  return bytes;
}

}  // namespace tw
