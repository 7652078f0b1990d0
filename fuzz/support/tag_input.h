#pragma once
// Tags of a track being saved, taken from the front of a fuzz input: what a
// plugin hands the tag step of a download.

#include <fuzzer/FuzzedDataProvider.h>

#include <optional>
#include <string>

#include "core/model/tags.h"

namespace tw::fuzz {

inline std::optional<std::string> optionalText(FuzzedDataProvider& in, std::size_t maxLength) {
  if (!in.ConsumeBool()) return std::nullopt;
  return in.ConsumeRandomLengthString(maxLength);
}

// Title, artist, album, year and genre (each present or not), a track
// number (mostly digits), and now and then a JPEG, PNG or other cover.
inline Tags tagsFrom(FuzzedDataProvider& in) {
  Tags tags;
  tags.title = optionalText(in, 64);
  tags.artist = optionalText(in, 64);
  tags.album = optionalText(in, 64);
  tags.year = optionalText(in, 8);
  tags.genre = optionalText(in, 32);
  switch (in.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
      break;
    case 1:
      tags.track = std::to_string(in.ConsumeIntegral<std::uint32_t>());
      break;
    default:
      tags.track = in.ConsumeRandomLengthString(12);
  }
  if (in.ConsumeIntegralInRange<int>(0, 7) == 0) {
    static const std::string kMagic[] = {"\xFF\xD8\xFF", "\x89PNG\r\n\x1A\n", ""};
    std::string image = kMagic[in.ConsumeIntegralInRange<int>(0, 2)];
    image += in.ConsumeRandomLengthString(256);
    tags.picture = PictureRef(PictureTag::fromBytes(std::move(image)));
  }
  return tags;
}

}  // namespace tw::fuzz
