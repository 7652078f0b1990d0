#pragma once
// A file written under no name (or a hidden one) and named only when it is
// complete: a write that breaks off, or a process that dies, leaves nothing
// behind, and an existing file is replaced only when asked. Used by received
// sync files and by saved plugin tracks. Blocking: run it on a worker.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tw {

enum class FileErrorKind { accessDenied, notFound, exists, fileSystem };

// A failed file operation; `kind` sorts the reason (sync names it to the partner).
class FileError : public std::runtime_error {
 public:
  FileError(FileErrorKind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  FileErrorKind kind() const { return kind_; }

 private:
  FileErrorKind kind_;
};

// Throws FileError for `err` (an errno value): what + " " + path + ": " + reason.
[[noreturn]] void throwFileError(const std::string& what, const std::string& path, int err);

// A file being written. Its bytes go to an unnamed file in the target folder
// (or, where the file system cannot make one, a hidden temporary file), which
// gets its name only in commit(): a transfer that breaks off, or a process that
// dies, leaves nothing behind. Used by one worker at a time.
class IncomingFile {
 public:
  // Throws FileError (the folder is missing or not writable).
  IncomingFile(const std::string& dir, const std::string& name);
  ~IncomingFile();
  IncomingFile(const IncomingFile&) = delete;
  IncomingFile& operator=(const IncomingFile&) = delete;

  void write(std::string_view bytes);
  // Flushes to disk and gives the file its name. An existing file of that name
  // is replaced only with `replace`; otherwise FileError(exists).
  void commit(bool replace);
  std::uint64_t written() const { return written_; }

 private:
  void linkUnnamed(const std::string& target, bool replace);
  void renameNamed(const std::string& target, bool replace);

  std::string dir_;
  std::string name_;
  int fd_ = -1;
  std::string tempPath_;  // empty for an unnamed file
  bool committed_ = false;
  std::uint64_t written_ = 0;
};

}  // namespace tw
