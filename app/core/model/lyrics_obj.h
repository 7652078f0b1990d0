#pragma once
// Lyrics as a lyrics plugin answers them: plain text, or LRC text when the
// lines carry their times.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace tw {

struct LyricsObj {
  // LRC text when isSynced.
  std::string text;
  bool isSynced = false;
  // A note shown under the lyrics (where they came from).
  std::optional<std::string> descr;

  bool operator==(const LyricsObj&) const = default;
};

}  // namespace tw

template <>
struct std::hash<tw::LyricsObj> {
  std::size_t operator()(const tw::LyricsObj& o) const noexcept {
    std::size_t h = std::hash<std::string>{}(o.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<bool>{}(o.isSynced));
    mix(o.descr ? std::hash<std::string>{}(*o.descr) : 0x51ed27ULL);
    return h;
  }
};
