#pragma once
// The tags of an MP3 file: ID3v2 first, ID3v1 for what ID3v2 lacks.

#include <optional>
#include <string>

#include "core/model/tags.h"

namespace tw {

class FileWindow;

// Title, artist, album, year, track and genre from `v2` where present, else
// from `v1`. The result has no picture.
Tags joinTags(const Tags& v2, const Tags& v1);

// The tags of an MP3 file. The ID3v1 block is read only when the ID3v2 tag
// lacks the title, artist, album or genre. The picture is the first ID3v2
// attached picture: loaded when `loadPicture`, else only a reference to it.
// An absent title becomes the file name (extension included).
// Throws MusicFileReadError when the file cannot be read; a file shorter than
// 128 bytes whose ID3v2 tag is incomplete also throws, from the ID3v1 read.
Tags readMp3Tags(const std::string& path, bool loadPicture);
// The same from a file the caller holds open, the picture only located: no
// second open, and the ID3v1 block costs one small read only when it is
// needed.
Tags readMp3Tags(FileWindow& file, const std::string& path);

// The first attached picture of the file's ID3v2 tag, nothing when it has
// none. Throws MusicFileReadError when the file cannot be opened.
std::optional<PictureTag> readId3v2Picture(const std::string& path);

}  // namespace tw
