#pragma once
// The five colours every screen is drawn with, and the fixed ones beside them.

#include <cstdint>

#include "core/theme/default_palette.h"

namespace tw::theme {

struct Palette {
  std::uint32_t bg = kDefaultBg;
  std::uint32_t primary = kDefaultPrimary;
  std::uint32_t text = kDefaultText;
  std::uint32_t subtitle = kDefaultSubtitle;
  std::uint32_t accent = kDefaultAccent;
};

inline constexpr std::uint32_t kErrorColour = 0xFFCF6679;
inline constexpr std::uint32_t kWindowBackground = 0xFF121212;

// `argb` with its alpha replaced.
constexpr std::uint32_t withAlpha(std::uint32_t argb, std::uint8_t alpha) {
  return (argb & 0x00FFFFFFu) | (std::uint32_t(alpha) << 24);
}

// Mixes `over` into `base` by `amount` (0..1); alpha from `base`.
std::uint32_t blend(std::uint32_t base, std::uint32_t over, double amount);

// Colours derived from the palette that several screens share.
struct DerivedColours {
  std::uint32_t card;        // tiles, menus, dialogs
  std::uint32_t hover;       // a row under the pointer
  std::uint32_t focus;       // a row with keyboard focus
  std::uint32_t separator;   // lines between panes
  std::uint32_t searchTint;  // the search field's background
};
DerivedColours derive(const Palette& palette);

}  // namespace tw::theme
