// cached_file_info.json as a start-up finds it (left by a crash, another
// version or a hand edit): read with the fast parser, its entries turned into
// tracks for the folder's files (the same when the folder is read alone), and the tracks written
// back, which must read back as the same tracks, the bytes those the JSON library writes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/item.h"
#include "library/cache/track_info_cache.h"
#include "library/fs/files.h"
#include "library/scan/music_file_reader.h"
#include "support/fuzz_support.h"

using namespace tw;
using Json = TrackInfoCache::Json;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLogs();
  return 0;
}

namespace {

// The files are never there: a file without an entry is read from disk,
// fails, and is left out as the scan leaves out unreadable files.
const std::string kFolder = "/nonexistent-music-folder";

std::vector<std::string> filesOf(const Json& entries) {
  std::vector<std::string> files;
  if (!entries.is_object()) return files;
  for (const auto& [key, entry] : entries.get_ref<const Json::object_t&>()) {
    // Keys of names that are not UTF-8 hold NULs; such names are not made here.
    if (key.empty() || key.find_first_of(std::string_view("/\0", 2)) != std::string::npos) continue;
    // The folder listing gives only these.
    if (!key.ends_with(".mp3") && !key.ends_with(".m4a")) continue;
    files.push_back(kFolder + "/" + key);
  }
  return files;
}

void checkItems(const MusicItems& items) {
  for (const auto& item : items) {
    fuzz::check(fuzz::isValidUtf8(item->title()), "a title that is not UTF-8");
    const auto duration = item->duration();
    fuzz::check(duration.count() >= 0 && duration <= kMaxTrackDuration, "a duration out of range");
    if (auto subtitle = item->subtitle()) fuzz::checkUtf8(subtitle, "a subtitle");
  }
}

std::vector<Json> entriesOf(const MusicItems& items) {
  std::vector<Json> out;
  for (const auto& item : items) out.push_back(item->toFilepathKeyMap());
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::scratchDir() + "/cached_file_info.json";
  fuzz::putFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
  TrackInfoCache cache(path);
  const Json info = cache.getCachedInfo();
  fuzz::check(info.is_object(), "the cache is not an object");

  std::size_t folders = 0;
  for (const auto& [folder, entries] : info.items()) {
    if (++folders > TrackInfoCache::kMaxFolders) break;
    const auto files = filesOf(entries);
    const MusicItems items = getMusicItemsWithCache(files, entries);
    checkItems(items);

    // Read alone, without the document, whichever way: the same folder and
    // tracks (of a name twice, the first).
    if (fileNameKey(folder) == folder && &*info.find(folder) == &entries) {
      const auto alone = cache.getCachedFolder(folder);
      fuzz::check(alone.found, "a folder of the document was not found alone");
      fuzz::check(alone.size() == entries.size(), "a folder alone has another size");
      if (entriesOf(getMusicItemsWithCache(files, alone)) != entriesOf(items))
        fuzz::fail("a folder read alone gives other tracks");
    }

    // Whenever the writer takes the file as one of its own, it writes the
    // bytes the JSON library would.
    if (auto entries = cacheEntriesOf(items)) {
      const std::string key = fileNameKey(kFolder);
      const std::string_view input(reinterpret_cast<const char*>(data), size);
      if (auto text = cacheTextWith(input, key, *entries, TrackInfoCache::kMaxFolders)) {
        Json expected = info;
        expected[key] = TrackInfoCache::folderEntries(items);
        while (expected.size() > TrackInfoCache::kMaxFolders) {
          for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (it.key() == key) continue;
            expected.erase(it);
            break;
          }
        }
        if (*text != expected.dump(-1, ' ', false, Json::error_handler_t::replace))
          fuzz::fail("the cache writer differs from the JSON library: " + *text);
      }
    }

    // Written back and read again: the same tracks.
    if (!cache.writeCachedInfoToFile(items, kFolder)) fuzz::fail("the cache could not be written");
    const Json again = cache.getCachedInfo();
    fuzz::check(again.size() <= TrackInfoCache::kMaxFolders, "more folders than the cache keeps");
    const auto stored = again.find(fileNameKey(kFolder));
    fuzz::check(stored != again.end(), "the folder's entries were not written");
    const MusicItems reread = getMusicItemsWithCache(files, *stored);
    if (entriesOf(reread) != entriesOf(items))
      fuzz::fail("tracks change through the cache: " + Json(entriesOf(items)).dump() + " became " +
                 Json(entriesOf(reread)).dump());
    fuzz::putFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
  }
  return 0;
}
