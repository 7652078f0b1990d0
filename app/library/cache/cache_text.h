#pragma once
// The text of cached_file_info.json, written straight from the tracks'
// fields: no document tree for the folder being written, and the other
// folders copied as they stand in the old file. The bytes are those the JSON
// library writes (compact, UTF-8, invalid bytes replaced) for the same
// content.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class MusicItem;

// What the cache keeps of one track, under its file name.
struct CacheEntry {
  std::string name;  // fileNameKey of the file name
  std::optional<std::string> title, artist, album, year, track, genre;
  long long duration = 0;  // whole seconds
  bool hasPicture = false;
  std::string extension;
};

// Nothing when a track has no file path (it cannot be cached).
std::optional<std::vector<CacheEntry>> cacheEntriesOf(
    const std::vector<std::shared_ptr<MusicItem>>& tracks);

// `oldText` with the folder's object replaced by (or, for a new folder,
// added as) the entries, keeping at most `maxFolders` folders (the earliest
// written go first). A later entry with the same name replaces the earlier
// one in its place. Nothing when the old text is not in the form this writer
// itself writes (another writer, hand edits, damage): the caller then goes
// through the JSON library.
std::optional<std::string> cacheTextWith(std::string_view oldText, const std::string& folderKey,
                                         const std::vector<CacheEntry>& entries,
                                         std::size_t maxFolders);

// A folder's entries read straight from the text, without a document tree.
struct CachedFolderEntries {
  bool found = false;               // the text holds the folder
  std::vector<CacheEntry> entries;  // in the file's order, a repeated name as often as it comes
};

// The entries of the folder `folderKey` when the whole text is in the form
// this writer writes (what cacheTextWith takes as its own) and the folder's
// object holds only entries laid out as the writer lays them out. Nothing
// otherwise: the caller then goes through the JSON library, which reads the
// same entries from the same text.
std::optional<CachedFolderEntries> readFolderEntries(std::string_view text,
                                                     const std::string& folderKey);

// A JSON string as the JSON library writes it.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace tw
