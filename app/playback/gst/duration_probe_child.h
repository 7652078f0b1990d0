#pragma once
// The duration probe's own process (the helper program "marrowdeck-probe"):
// the engine's demuxers meet files nobody vetted there, so a file that
// crashes or hangs them costs that process only.
//
// Usage: marrowdeck-probe PATH (one file), or without arguments: paths on
// standard input, each ended by a NUL (see HelperProcess), until the input
// ends or none came for kDurationProbeIdleExit. Answers one line per file:
// "duration MICROSECONDS", "unknown", or "error MESSAGE".

#include <chrono>
#include <optional>
#include <string>

namespace tw {

inline constexpr const char* kDurationProbeProgram = "marrowdeck-probe";
// An idle helper leaves by itself: it holds the engine's decoders in memory.
inline constexpr std::chrono::milliseconds kDurationProbeIdleExit{20'000};

// The helper's main.
int runDurationProbeChild(int argc, char** argv);

// The outcome a "duration"/"unknown" line stands for; throws
// std::runtime_error with the message of an "error" line or for anything else.
std::optional<std::chrono::microseconds> parseDurationProbeLine(const std::string& output);

}  // namespace tw
