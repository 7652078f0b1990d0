#pragma once

#include <cstdint>
#include <string>

namespace tw::theme {

// "rgba(r,g,b,a)" for an ARGB value, for CSS.
std::string cssColour(std::uint32_t argb);

}  // namespace tw::theme
