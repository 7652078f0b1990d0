/*
 * Splits ARGB into bytes, with alpha scaled to 0–1 at three decimals: 0x80FF0000 gives
 * "rgba(255,0,0,0.502)".
 */
#include "ui/theme/css_colour.h"

#include <cstdio>

namespace tw::theme {

std::string cssColour(std::uint32_t argb) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "rgba(%u,%u,%u,%.3f)", (argb >> 16) & 0xFF, (argb >> 8) & 0xFF,
                argb & 0xFF, ((argb >> 24) & 0xFF) / 255.0);
  return buf;
}

}  // namespace tw::theme
