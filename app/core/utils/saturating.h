#pragma once
// Sums of values that come from outside (D-Bus clients, files) and may be
// anywhere in their type's range: they stop at the range's ends instead of
// overflowing.

#include <chrono>
#include <cstdint>
#include <limits>

namespace tw {

inline std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<std::int64_t>::max()
               : std::numeric_limits<std::int64_t>::min();
}

inline std::chrono::microseconds saturatingAdd(std::chrono::microseconds a,
                                               std::chrono::microseconds b) {
  return std::chrono::microseconds(saturatingAdd(a.count(), b.count()));
}

}  // namespace tw
