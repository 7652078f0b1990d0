#pragma once
// The file list one device sends the other for one extension: per file its
// base name, and for playlists the size and SHA-256 digest of the normalised
// text (audio files are compared by name only: size -1, no digest).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sync/wire/message.h"

namespace tw {

struct FileInfo {
  std::string filename;
  std::int64_t size = -1;
  std::vector<std::uint8_t> hash;

  Json toJson() const;
  bool operator==(const FileInfo&) const = default;
};

struct FileInfoList {
  std::vector<FileInfo> files;

  std::string toBytes() const;
  // Throws InvalidMessageError for anything but an array of well-formed
  // entries, and for more than kMaxFileListEntries entries (parsing stops
  // there, so a huge list costs no memory).
  static FileInfoList fromBytes(std::string_view bytes);

  // Entries with no entry of the same name, size and digest in `other`.
  FileInfoList fullDifference(const FileInfoList& other) const;
  // Entries whose name does not occur in `other`.
  FileInfoList filenameDifference(const FileInfoList& other) const;

  bool empty() const { return files.empty(); }
  std::size_t size() const { return files.size(); }
  std::string toString() const;
};

}  // namespace tw
