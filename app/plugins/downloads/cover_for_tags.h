#pragma once
// Covers of saved tracks: the tag writers take JPEG and PNG only, plugin
// pictures may be anything the web serves (WebP, GIF...).

#include <optional>
#include <string>

#include "core/model/tags.h"

namespace tw {

// The picture as JPEG or PNG with its MIME type told from its bytes; other
// formats the image loader reads are converted to JPEG. Nothing when the
// picture cannot be read, with the reason in `why`.
std::optional<PictureTag> coverForTags(const PictureTag& picture, std::string* why = nullptr);

}  // namespace tw
