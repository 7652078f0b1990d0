/*
 * Writes a deflated zip with libarchive, one header per entry in the given order. Each kind maps
 * to a file type, links take their target from the content field, and only regular files with
 * content get a data block.
 */
#include "support/zip_builder.h"

#include <archive.h>
#include <archive_entry.h>

#include <stdexcept>

namespace tw::test {

void writeZip(const std::string& zipPath, const std::vector<ZipEntry>& entries) {
  archive* out = archive_write_new();
  archive_write_set_format_zip(out);
  archive_write_zip_set_compression_deflate(out);
  if (archive_write_open_filename(out, zipPath.c_str()) != ARCHIVE_OK)
    throw std::runtime_error(archive_error_string(out));
  for (const auto& e : entries) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, e.path.c_str());
    switch (e.kind) {
      case ZipEntry::Kind::file:
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_size(entry, static_cast<la_int64_t>(e.content.size()));
        break;
      case ZipEntry::Kind::dir:
        archive_entry_set_filetype(entry, AE_IFDIR);
        break;
      case ZipEntry::Kind::symlink:
        archive_entry_set_filetype(entry, AE_IFLNK);
        archive_entry_set_symlink(entry, e.content.c_str());
        break;
      case ZipEntry::Kind::hardlink:
        // A hard link is stored as a regular entry that names its target and has no data of its
        // own.
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_hardlink(entry, e.content.c_str());
        break;
    }
    // Directories get 0755; every other kind gets 0644.
    archive_entry_set_perm(entry, e.kind == ZipEntry::Kind::dir ? 0755 : 0644);
    archive_write_header(out, entry);
    if (e.kind == ZipEntry::Kind::file && !e.content.empty())
      archive_write_data(out, e.content.data(), e.content.size());
    archive_entry_free(entry);
  }
  archive_write_close(out);
  archive_write_free(out);
}

}  // namespace tw::test
