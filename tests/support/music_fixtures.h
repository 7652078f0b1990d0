#pragma once
// Real music files for tests, made with ffmpeg on first use into one
// temporary folder per test process.

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

namespace tw::test {

// NAME.mp3 made by scripts/make-mp3-fixtures (with NAME.probe beside it).
std::filesystem::path mp3Fixture(const std::string& name);

// What ffprobe said about an MP3 fixture (NAME.probe): "packets",
// "sample_rate", "duration".
std::map<std::string, std::string> mp3FixtureProbe(const std::filesystem::path& mp3);
// The exact playing time of an MPEG-1 Layer III fixture from its frame count.
std::chrono::microseconds mp3FixtureFramesDuration(const std::filesystem::path& mp3);

// A 2-second AAC .m4a with the given tags; `withCover` adds a PNG cover.
std::filesystem::path m4aFixture(const std::string& name, const std::string& title,
                                 const std::string& artist, const std::string& album,
                                 bool withCover);

// Runs a shell command; throws with `what` when it fails.
void runOrThrow(const std::string& command, const std::string& what);

}  // namespace tw::test
