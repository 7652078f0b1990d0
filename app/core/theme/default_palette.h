#pragma once
// The colours the window starts with, before the appearance settings apply.

#include <cstdint>

namespace tw::theme {

// ARGB values of the default (Dracula-like) palette.
inline constexpr std::uint32_t kDefaultBg = 0xFF282A36;
inline constexpr std::uint32_t kDefaultPrimary = 0xFF50FA7B;
inline constexpr std::uint32_t kDefaultText = 0xFFF8F8F2;
inline constexpr std::uint32_t kDefaultSubtitle = 0xFF6272A4;
inline constexpr std::uint32_t kDefaultAccent = 0xFFBD93F9;

}  // namespace tw::theme
