#include "library/scan/music_file_reader.h"

#include <glib.h>

#include <algorithm>
#include <unordered_map>

#include "core/async/main_loop.h"
#include "core/log/logger.h"
#include "core/media/file_window.h"
#include "core/media/mp3_duration.h"
#include "library/fs/files.h"
#include "library/tags/id3/id3_tags_v2.h"
#include "library/tags/id3/mp3_reader.h"
#include "library/tags/m4a/m4a_file.h"

namespace tw {

namespace {

using Json = nlohmann::ordered_json;

// What one read at the start of an MP3 takes in: most tags and the first
// audio frame fit.
constexpr std::size_t kMp3StartSize = 64 << 10;
// Past a larger tag, room for the first frames and their VBR header.
constexpr int64_t kAudioHeaderRoom = 16 << 10;
// A tag larger than this (a huge cover) is read in pieces instead.
constexpr int64_t kMp3StartLimit = 16 << 20;
// Reads beyond the start, looking for the first frame after junk.
constexpr std::size_t kMp3ChunkSize = 8 << 10;

std::optional<std::string> optionalText(const Json& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw std::invalid_argument(std::string("\"") + key + "\" is not a text");
  return it->get<std::string>();
}

// The track of a cache entry; `extension` is the entry's, used only to
// locate a picture.
std::shared_ptr<MusicItem> fromCachedFields(const std::string& path, Tags tags,
                                            long long durationSeconds, bool hasPicture,
                                            const std::optional<std::string>& extension) {
  if (hasPicture) {
    // Pictures are not cached: point at the file, which is read when shown.
    std::string kind = extension.value_or(getExtension(path));
    if (kind == ".mp3")
      tags.picture = PictureRef(PictureSource{PictureSource::Kind::Id3Apic, path});
    else if (kind == ".m4a")
      tags.picture = PictureRef(PictureSource{PictureSource::Kind::M4aCovr, path});
  }
  if (!tags.title) tags.title = displayFileName(path);
  auto item = MusicItem::fromFile(path, std::move(tags));
  // A damaged duration counts as unknown: the duration pass finds it again.
  item->setDuration(durationFromSeconds(durationSeconds));
  return item;
}

std::shared_ptr<MusicItem> fromCacheEntry(const std::string& path, const Json& entry) {
  if (!entry.is_object()) throw std::invalid_argument("the entry is not an object");
  Tags tags;
  tags.title = optionalText(entry, "title");
  tags.artist = optionalText(entry, "artist");
  tags.album = optionalText(entry, "album");
  tags.year = optionalText(entry, "year");
  tags.track = optionalText(entry, "track");
  tags.genre = optionalText(entry, "genre");
  auto duration = entry.find("duration");
  if (duration == entry.end() || !duration->is_number_integer())
    throw std::invalid_argument("\"duration\" is missing or not an integer");
  auto hasPicture = entry.find("hasPicture");
  if (hasPicture != entry.end() && !hasPicture->is_boolean())
    throw std::invalid_argument("\"hasPicture\" is not a boolean");
  bool picture = hasPicture != entry.end() && hasPicture->get<bool>();
  return fromCachedFields(path, std::move(tags), duration->get<long long>(), picture,
                          picture ? optionalText(entry, "extension") : std::nullopt);
}

std::shared_ptr<MusicItem> fromCacheEntry(const std::string& path, const CacheEntry& e) {
  Tags tags{e.title, e.artist, e.album, e.year, e.track, e.genre, std::nullopt};
  return fromCachedFields(path, std::move(tags), e.duration, e.hasPicture, e.extension);
}

// The tracks of `files`: from the entry `lookup(name)` finds, else read from
// the file.
template <class Lookup>
MusicItems tracksWithCache(const std::vector<std::string>& files, Lookup lookup,
                           std::size_t* readFromFiles) {
  MusicItems items;
  items.reserve(files.size());
  std::size_t fresh = 0;
  for (const auto& file : files) {
    if (workersStopping()) throw CancelledError();
    auto entry = lookup(fileNameKey(lastSegment(file)));
    if (!entry) {
      std::size_t before = items.size();
      addMusicItemToList(file, items);
      fresh += items.size() - before;
      continue;
    }
    try {
      items.push_back(fromCacheEntry(file, *entry));
    } catch (const std::exception& e) {
      gLogger.warn("Error in getting cached info of " + file + ". \nInner exception: " + e.what());
    }
  }
  if (readFromFiles) *readFromFiles = fresh;
  return items;
}

}  // namespace

std::shared_ptr<MusicItem> readMusicFile(const std::string& path) {
  std::string extension = getExtension(path);
  Tags tags;
  std::optional<std::chrono::microseconds> duration;
  if (extension == ".mp3") {
    // One open and, for most files, one read: the start of the file serves
    // both the tag and the audio header behind it.
    FileWindow file(path, kMp3ChunkSize);
    file.keepStart(kMp3StartSize);
    int64_t tagsEnd = id3v2TagsEnd(file);
    if (tagsEnd + kAudioHeaderRoom > static_cast<int64_t>(file.startLength())) {
      // A larger tag: its pictures' bytes are left unread where TagLib can
      // do without them, else the whole tag is read at once.
      auto pictures = id3v2PicturePayloads(file);
      if (!pictures.empty())
        file.skip(std::move(pictures));
      else
        file.keepStart(static_cast<std::size_t>(
            std::min<int64_t>(tagsEnd + kAudioHeaderRoom, kMp3StartLimit)));
    }
    // A file named .mp3 that holds no MPEG audio cannot be played: leave it out.
    auto probe = probeMp3Header(file);
    if (!probe.hasAudio) throw std::runtime_error("no MPEG audio frames");
    tags = readMp3Tags(file, path);
    duration = probe.duration;
  } else if (extension == ".m4a") {
    auto info = readM4aFile(path, /*loadPicture=*/false);
    if (!info.hasMovie) throw std::runtime_error("no \"moov\" atom: not a playable M4A file");
    if (!info.hasAudioTrack) throw std::runtime_error("no audio track: not a playable M4A file");
    tags = std::move(info.tags);
    duration = info.duration;
  } else {
    throw std::invalid_argument("not a music file");
  }
  if (!tags.title) tags.title = displayFileName(path);
  auto item = MusicItem::fromFile(path, std::move(tags));
  if (duration) item->setDuration(*duration);
  return item;
}

void addMusicItemToList(const std::string& path, MusicItems& list) {
  std::string extension = getExtension(path);
  if (extension != ".mp3" && extension != ".m4a") return;
  try {
    list.push_back(readMusicFile(path));
  } catch (const std::exception& e) {
    gLogger.warn("Error in getting file " + path + ". \nInner exception: " + e.what());
  }
}

MusicItems getMusicItems(const std::vector<std::string>& files) {
  MusicItems items;
  items.reserve(files.size());
  for (const auto& file : files) {
    // A scan stops between files when the program ends.
    if (workersStopping()) throw CancelledError();
    addMusicItemToList(file, items);
  }
  return items;
}

MusicItems getMusicItemsWithCache(const std::vector<std::string>& files, const Json& folderEntries,
                                  std::size_t* readFromFiles) {
  // One index over the entries: looking each file up in the ordered object
  // would be quadratic in the folder's size.
  std::unordered_map<std::string_view, const Json*> index;
  if (folderEntries.is_object()) {
    index.reserve(folderEntries.size());
    for (const auto& [name, entry] : folderEntries.get_ref<const Json::object_t&>())
      index.emplace(name, &entry);
  }
  auto lookup = [&](const std::string& name) -> const Json* {
    auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
  };
  return tracksWithCache(files, lookup, readFromFiles);
}

MusicItems getMusicItemsWithCache(const std::vector<std::string>& files,
                                  const std::vector<CacheEntry>& entries,
                                  std::size_t* readFromFiles) {
  // The first entry of a name counts, as in the JSON library's object.
  std::unordered_map<std::string_view, const CacheEntry*> index;
  index.reserve(entries.size());
  for (const auto& e : entries) index.emplace(e.name, &e);
  auto lookup = [&](const std::string& name) -> const CacheEntry* {
    auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
  };
  return tracksWithCache(files, lookup, readFromFiles);
}

MusicItems getMusicItemsWithCache(const std::vector<std::string>& files,
                                  const TrackInfoCache::Folder& folder,
                                  std::size_t* readFromFiles) {
  if (folder.entries) return getMusicItemsWithCache(files, *folder.entries, readFromFiles);
  return getMusicItemsWithCache(files, folder.value, readFromFiles);
}

Task<MusicItems> getMusicItemsAsync(std::vector<std::string> files) {
  auto reading = runInBackground([files = std::move(files)] { return getMusicItems(files); });
  co_return co_await reading;
}

Task<MusicItems> getMusicItemsWithCacheAsync(std::vector<std::string> files, Json folderEntries) {
  auto reading = runInBackground([files = std::move(files), entries = std::move(folderEntries)] {
    return getMusicItemsWithCache(files, entries);
  });
  co_return co_await reading;
}

void sortMusicItems(MusicItems& items) {
  // Upper-case each title once, not at every comparison.
  std::vector<std::pair<std::string, std::shared_ptr<MusicItem>>> keyed;
  keyed.reserve(items.size());
  for (auto& item : items) {
    std::string title = item->title();
    gchar* upper = g_utf8_validate(title.data(), static_cast<gssize>(title.size()), nullptr)
                       ? g_utf8_strup(title.c_str(), static_cast<gssize>(title.size()))
                       : nullptr;
    keyed.emplace_back(upper ? upper : title, std::move(item));
    g_free(upper);
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) items[i] = std::move(keyed[i].second);
}

}  // namespace tw
