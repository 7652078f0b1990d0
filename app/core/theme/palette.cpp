/*
 * Mixes colours channel by channel and derives the shared surface colours by blending the
 * palette's background toward its text, accent or subtitle colour.
 */
#include "core/theme/palette.h"

#include <algorithm>
#include <cmath>

namespace tw::theme {

std::uint32_t blend(std::uint32_t base, std::uint32_t over, double amount) {
  amount = std::clamp(amount, 0.0, 1.0);
  auto channel = [&](int shift) {
    double a = (base >> shift) & 0xFF, b = (over >> shift) & 0xFF;
    // Linear mix of one 8-bit channel: a=40, b=248, amount 0.5 gives lround(40 + 208 * 0.5) = 144.
    return std::uint32_t(std::lround(a + (b - a) * amount)) << shift;
  };
  return (base & 0xFF000000u) | channel(16) | channel(8) | channel(0);
}

DerivedColours derive(const Palette& p) {
  return {
      .card = blend(p.bg, p.text, 0.06),
      .hover = blend(p.bg, p.text, 0.08),
      .focus = blend(p.bg, p.accent, 0.28),
      .separator = blend(p.bg, p.subtitle, 0.45),
      .searchTint = blend(p.bg, p.text, 0.1),
  };
}

}  // namespace tw::theme
