/*
 * Builds audio fixtures on demand by running a repository script or ffmpeg through the shell, into
 * one process-wide temporary folder. mp3Fixture and m4aFixture each make a file once and return
 * its path. The probe helpers read the key=value sidecar that the MP3 script writes beside each
 * MP3. Every shell argument goes through quote, and runOrThrow turns any nonzero status into an
 * exception.
 */
#include "support/music_fixtures.h"

#include <cstdlib>
#include <set>
#include <sstream>
#include <stdexcept>

#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace tw::test {

namespace {

TempDir& fixtureDir() {
  // Created on the first fixture request and destroyed at process exit, which deletes every
  // fixture.
  static TempDir dir;
  return dir;
}

// This file is tests/support/music_fixtures.cpp.
fs::path repoRoot() {
  return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

std::string quote(const std::string& s) {
  std::string out = "'";
  // Single-quotes the whole string and turns each quote into '\'' so the shell sees one literal
  // word; for example it's becomes 'it'\''s'.
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

void runOrThrow(const std::string& command, const std::string& what) {
  if (std::system(command.c_str()) != 0) throw std::runtime_error("could not make " + what);
}

fs::path mp3Fixture(const std::string& name) {
  // Names already made in this process; asking again skips the script.
  static std::set<std::string> made;
  if (!made.count(name)) {
    fs::path script = repoRoot() / "scripts" / "make-mp3-fixtures";
    if (!fs::exists(script))
      throw std::runtime_error("fixture script not found: " + script.string());
    runOrThrow(
        "bash " + quote(script.string()) + " " + quote(fixtureDir().str()) + " " + quote(name),
        name + " (needs ffmpeg with libmp3lame)");
    made.insert(name);
  }
  return fixtureDir() / name;
}

std::map<std::string, std::string> mp3FixtureProbe(const fs::path& mp3) {
  std::map<std::string, std::string> values;
  std::istringstream lines(readFile(fs::path(mp3).replace_extension(".probe")));
  for (std::string line; std::getline(lines, line);)
    if (auto eq = line.find('='); eq != std::string::npos)
      values[line.substr(0, eq)] = line.substr(eq + 1);
  return values;
}

std::chrono::microseconds mp3FixtureFramesDuration(const fs::path& mp3) {
  auto probe = mp3FixtureProbe(mp3);
  const long long frames = std::stoll(probe.at("packets"));
  const long long rate = std::stoll(probe.at("sample_rate"));
  // An MPEG-1 Layer III frame holds 1152 samples; for example 100 frames at 44100 Hz give
  // 115200000000 / 44100 = 2612244 µs, truncated.
  return std::chrono::microseconds(frames * 1152 * 1000000 / rate);
}

fs::path m4aFixture(const std::string& name, const std::string& title, const std::string& artist,
                    const std::string& album, bool withCover) {
  fs::path out = fixtureDir() / name;
  // Cached by file name alone: a later call with the same name but other tags returns the first
  // file unchanged.
  if (fs::exists(out)) return out;
  const std::string ff = "ffmpeg -nostdin -hide_banner -loglevel error -y ";
  std::string meta = " -metadata title=" + quote(title) + " -metadata artist=" + quote(artist) +
                     " -metadata album=" + quote(album);
  std::string tone = "-f lavfi -i sine=frequency=330:duration=2 ";
  if (withCover) {
    fs::path cover = fixtureDir() / "m4a-cover.png";
    if (!fs::exists(cover))
      runOrThrow(ff + "-f lavfi -i color=c=blue:size=16x16 -frames:v 1 " + quote(cover.string()),
                 "the cover picture");
    runOrThrow(ff + tone + "-i " + quote(cover.string()) +
                   " -map 0:a -map 1:v -c:a aac -b:a 64k -c:v png -disposition:v attached_pic" +
                   meta + " " + quote(out.string()),
               name + " (needs ffmpeg)");
  } else {
    runOrThrow(ff + tone + "-c:a aac -b:a 64k" + meta + " " + quote(out.string()),
               name + " (needs ffmpeg)");
  }
  return out;
}

}  // namespace tw::test
