#pragma once
// Reads a picture again from where a scan found it.

#include <optional>

#include "core/model/tags.h"

namespace tw {

// Nothing when the file no longer holds a picture or cannot be read.
std::optional<PictureTag> readPictureFromSource(const PictureSource& source);

}  // namespace tw
