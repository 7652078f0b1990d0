// Playlists: reading a playlist file as the player opens one (written by
// hand or by other programs), the path rewriting of playlists that travel
// between two devices, and the records the player writes, which must read
// back as the very tracks written.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "library/playlists/m3u.h"
#include "support/fuzz_support.h"
#include "support/tag_input.h"

using namespace tw;

namespace {

const std::string& playlistsDir() {
  static const std::string dir = [] {
    std::string d = fuzz::scratchDir() + "/playlists";
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

void checkEntries(const std::vector<std::string>& entries) {
  for (const auto& e : entries) {
    fuzz::check(!e.empty(), "an empty entry");
    fuzz::check(e.front() != '#', "a comment read as an entry");
    fuzz::check(e.find_first_of("\r\n") == std::string::npos, "an entry with a line break");
  }
}

void readAsTheUserOpensIt(std::string_view text) {
  checkEntries(m3uEntries(text));
  fuzz::putFile(fmtPlaylistPath(playlistsDir(), "opened"), text);
  M3uRead read = readPlaylistCanonical("opened", playlistsDir());
  fuzz::check(read.entries.size() == m3uEntries(text).size(), "entries were lost on reading");
  for (const auto& e : read.entries)
    fuzz::check(e.starts_with('/'), "an entry that is not absolute");

  // A playlist received from the partner device, and one sent to it.
  const std::string prefix = playlistsDir() + "/";
  M3uConversion received = prefixM3uPaths(text, prefix);
  if (!received.error) {
    fuzz::check(m3uEntries(received.text).size() == m3uEntries(text).size(),
                "receiving a playlist changed its number of entries");
  }
  unPrefixM3uPaths(text, prefix);
}

// Tracks written by the player read back as themselves.
void writeAndReadBack(FuzzedDataProvider& in) {
  std::vector<std::string> paths;
  std::vector<std::string> written;
  std::string text = "#EXTM3U";
  const int count = in.ConsumeIntegralInRange(1, 3);
  for (int i = 0; i < count; ++i) {
    const bool inside = in.ConsumeBool();
    const std::string name = in.ConsumeRandomLengthString(40);
    // Track paths are folders joined with file names: no "//" after the folder.
    if (inside && name.starts_with('/')) continue;
    std::string path = (inside ? playlistsDir() + "/" : "/") + name;
    auto artist = fuzz::optionalText(in, 24);
    auto title = fuzz::optionalText(in, 24);
    const long long seconds = in.ConsumeIntegral<int>();
    if (!isM3uPath(path)) {
      try {
        m3uRecord(seconds, artist, title, path, playlistsDir());
        fuzz::fail("a path that cannot be written was written");
      } catch (const std::invalid_argument&) {
      }
      continue;
    }
    // A folder is not a track.
    if (path.back() == '/') continue;
    text += m3uRecord(seconds, artist, title, path, playlistsDir());
    paths.push_back(canonicalPath(path));
    written.push_back(path);
  }
  fuzz::putFile(fmtPlaylistPath(playlistsDir(), "written"), text);
  M3uRead read = readPlaylistCanonical("written", playlistsDir());
  if (read.entries != paths) fuzz::fail("a written playlist reads back other tracks");
  bool plain = true;
  // Judged by the paths as written: a "name/.." may hide anything.
  for (const auto& p : written) {
    plain = plain && fuzz::isValidUtf8(p) && std::none_of(p.begin(), p.end(), [](char c) {
              return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F;
            });
  }
  if (plain && !read.complete)
    fuzz::fail("a playlist the player wrote counts as not understood: " + fuzz::escaped(text));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  if (in.ConsumeBool()) {
    writeAndReadBack(in);
  } else {
    const std::string text = in.ConsumeRemainingBytesAsString();
    readAsTheUserOpensIt(text);
  }
  return 0;
}
