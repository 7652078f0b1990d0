#pragma once
// The file work of a sync, as plain blocking functions: each runs on a
// background worker (runInBackground), never on the UI thread. Listing a
// folder, reading a playlist in its normalised form, opening a music file to
// send, writing a received file under a temporary name and putting it in
// place only when complete, and deleting.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/incoming_file.h"
#include "sync/wire/file_info.h"

namespace tw {

// "PathAccessException", "PathNotFoundException" or "FileSystemException".
std::string_view errorName(FileErrorKind kind);

// The music folder's path relative to the playlists folder, followed by "/":
// what playlist entries lose on the way out and regain on the way in.
std::string playlistPrefix(const std::string& musicDir, const std::string& playlistsDir);

// The playlist as the partner sees and compares it: its text with the prefix
// taken off its entries; a text without the "#EXTM3U" header gives "". With
// `rawOnFailure`, a text that cannot be converted comes back unchanged (logged
// "Failed prefixing"). Throws FileError.
std::string readNormalisedPlaylist(const std::string& path, const std::string& prefix,
                                   bool rawOnFailure);

// The SHA-256 digest of `bytes`.
std::vector<std::uint8_t> sha256(std::string_view bytes);

// The own list for one extension: audio files by name (size -1, no digest),
// playlists with the size and digest of their normalised text. Throws
// FetchDirectoryFilesException when the folder cannot be listed.
FileInfoList listOwnFiles(const std::string& dir, std::string_view extension,
                          const std::string& playlistPrefixText);

// An open file descriptor, closed with the last owner.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle();
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

struct OpenedFile {
  std::shared_ptr<FileHandle> handle;
  std::uint64_t size = 0;
};
// Opens a regular file of at most kMaxSyncFileBytes for reading. Throws FileError.
OpenedFile openForSending(const std::string& path);
// Up to `size` bytes from `offset`; fewer only at the end of the file. Throws FileError.
std::string readChunk(const FileHandle& file, std::uint64_t offset, std::size_t size);
// The same into `dst`; the number of bytes read.
std::size_t readInto(const FileHandle& file, std::uint64_t offset, char* dst, std::size_t size);

// Deletes each path; the paths that could not be deleted, with the reason.
struct FailedDeletion {
  std::string path;
  std::string reason;
};
std::vector<FailedDeletion> deleteFiles(const std::vector<std::string>& paths);

}  // namespace tw
