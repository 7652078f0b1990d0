#include "library/tags/id3/mp3_reader.h"

#include "library/fs/files.h"
#include "library/tags/id3/id3_tags_v1.h"
#include "library/tags/id3/id3_tags_v2.h"

namespace tw {

namespace {

std::optional<std::string> either(const std::optional<std::string>& first,
                                  const std::optional<std::string>& second) {
  return first ? first : second;
}

}  // namespace

Tags joinTags(const Tags& v2, const Tags& v1) {
  Tags joined;
  joined.title = either(v2.title, v1.title);
  joined.artist = either(v2.artist, v1.artist);
  joined.album = either(v2.album, v1.album);
  joined.year = either(v2.year, v1.year);
  joined.track = either(v2.track, v1.track);
  joined.genre = either(v2.genre, v1.genre);
  return joined;
}

Tags readMp3Tags(const std::string& path, bool loadPicture) {
  ID3TagsV2 v2(path);
  Tags tags = v2.getTags();
  if (!tags.title || !tags.artist || !tags.album || !tags.genre)
    tags = joinTags(tags, readId3v1Tags(path));
  if (v2.hasPicture()) {
    if (loadPicture)
      tags.picture = PictureRef(*v2.getPicture());
    else
      tags.picture = PictureRef(PictureSource{PictureSource::Kind::Id3Apic, path});
  }
  if (!tags.title) tags.title = displayFileName(path);
  return tags;
}

std::optional<PictureTag> readId3v2Picture(const std::string& path) {
  return ID3TagsV2(path).getPicture();
}

}  // namespace tw
