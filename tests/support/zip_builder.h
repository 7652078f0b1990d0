#pragma once
// Zip archives for tests, written with libarchive: entries may carry any
// name and type, so hostile archives can be made at test time.

#include <string>
#include <vector>

namespace tw::test {

struct ZipEntry {
  enum class Kind { file, dir, symlink, hardlink };
  std::string path;
  std::string content = {};  // the link target for links
  Kind kind = Kind::file;
};

// Writes the entries, deflated, to `zipPath`.
void writeZip(const std::string& zipPath, const std::vector<ZipEntry>& entries);

}  // namespace tw::test
