#pragma once
// Text forms of durations and sizes shown in lists and dialogs.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// "M:SS": whole minutes (not wrapped at 60) and seconds padded to two digits.
// Negative durations are shown as "0:00".
std::string formatDuration(std::chrono::microseconds duration);

// The line under a title: `text` alone when there is no time to show.
std::string formatBottomLine(std::string_view time, std::string_view text);

// "0 Bytes", or the size in the largest unit up to TB with two decimals ("1.50 KB").
std::string formatBytes(uint64_t n);

}  // namespace tw
