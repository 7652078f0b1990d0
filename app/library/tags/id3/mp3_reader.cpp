/*
 * Combines an MP3 file's ID3v2 and ID3v1 tags. The ID3v2 tag is always parsed, while the ID3v1
 * read is passed in as a function so it runs only when needed. The file name fills a missing title
 * as the last step.
 */
#include "library/tags/id3/mp3_reader.h"

#include <functional>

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

namespace {

Tags fromBothTags(const ID3TagsV2& v2, const std::function<Tags()>& readV1, const std::string& path,
                  bool loadPicture) {
  Tags tags = v2.getTags();
  // A missing year or track alone never triggers the ID3v1 read. joinTags drops the picture, which
  // is why the picture is set only afterwards.
  if (!tags.title || !tags.artist || !tags.album || !tags.genre) tags = joinTags(tags, readV1());
  if (v2.hasPicture()) {
    if (loadPicture)
      tags.picture = PictureRef(*v2.getPicture());
    else
      tags.picture = PictureRef(PictureSource{PictureSource::Kind::Id3Apic, path});
  }
  // Checked after the join, so an ID3v1 title still wins over the file name.
  if (!tags.title) tags.title = displayFileName(path);
  return tags;
}

}  // namespace

Tags readMp3Tags(const std::string& path, bool loadPicture) {
  ID3TagsV2 v2(path);
  return fromBothTags(
      v2, [&] { return readId3v1Tags(path); }, path, loadPicture);
}

Tags readMp3Tags(FileWindow& file, const std::string& path) {
  ID3TagsV2 v2(file, path);
  // The lambda captures by reference; this is fine because it is only called inside fromBothTags,
  // while file and path are still alive.
  return fromBothTags(
      v2, [&] { return readId3v1Tags(file, path); }, path, /*loadPicture=*/false);
}

std::optional<PictureTag> readId3v2Picture(const std::string& path) {
  return ID3TagsV2(path).getPicture();
}

}  // namespace tw
