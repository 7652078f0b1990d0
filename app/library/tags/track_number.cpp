#include "library/tags/track_number.h"

#include <charconv>

#include "library/tags/tag_write_error.h"

namespace tw {

std::uint32_t parseTrackNumber(const std::string& text) {
  std::uint32_t number = 0;
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, number);
  // from_chars takes no sign, but "-0" must not slip through either.
  if (text.empty() || text.front() == '-' || ec != std::errc() || stop != end)
    throw TagWriteError("The track number is not a whole number: \"" + text + "\"");
  return number;
}

}  // namespace tw
