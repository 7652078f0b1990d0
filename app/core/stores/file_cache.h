#pragma once
// Files kept under a text key with a maximum age: cover pictures handed to the
// media session, pictures of plugin tracks. Lives in the user's cache folder.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

class FileCache {
 public:
  // `dir` is created on first store.
  FileCache(std::string dir, std::chrono::seconds maxAge);

  // The default cache: $XDG_CACHE_HOME (or ~/.cache)/org.tunewright/files, 30 days.
  static FileCache& pictures();

  // The local file stored under `key`, if any and still fresh (stale files are removed).
  std::optional<std::string> getFile(std::string_view key) const;
  // Stores `bytes` under `key` with the file extension `ext` ("jpeg", "png");
  // replaces what the key held. The local path, or nothing when writing failed.
  std::optional<std::string> putFile(std::string_view key, std::string_view bytes,
                                     std::string_view ext);
  bool removeFile(std::string_view key);
  // Removes every stored file; false when some could not be removed.
  bool emptyCache();

  const std::string& dir() const { return dir_; }

 private:
  std::string fileStem(std::string_view key) const;
  std::optional<std::string> findStored(std::string_view key) const;

  std::string dir_;
  std::chrono::seconds maxAge_;
};

}  // namespace tw
