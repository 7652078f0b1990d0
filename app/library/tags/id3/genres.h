#pragma once
// The ID3v1 genre list: the 80 original names and Winamp's extensions.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

inline constexpr std::size_t kId3v1GenreCount = 192;

// Index 0 "Blues" to 191 "Psybient".
const std::array<std::string_view, kId3v1GenreCount>& id3v1Genres();

// The name of genre `index`; nothing outside 0-191.
std::optional<std::string> id3v1GenreName(int index);

}  // namespace tw
