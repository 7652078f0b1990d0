/*
 * Builds zip archives of plugin folders and caches them by a fingerprint of each folder's listing.
 * archiveOf lists the folder with lstat, keeping only regular files and folders, and hashes the
 * sorted listing into a short fingerprint. It returns the cached "<name>@<fingerprint>.zip" when
 * that file exists. Otherwise writeZip writes a temporary file that is renamed into place, and the
 * plugin's other archives are deleted. built_ counts the archives written since construction.
 */
#include "archives.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "catalog.h"

namespace fs = std::filesystem;

namespace pserver {
namespace {

struct File {
  std::string rel;  // relative to the plugin's folder, "/"-separated
  bool isDir;
  // The lstat result from listing time; fingerprint uses its size, mtime and inode.
  struct stat st;
};

// The plugin's folders and regular files, sorted; links are not followed.
std::vector<File> listFiles(const fs::path& dir) {
  std::vector<File> files;
  std::error_code ec;
  // The first error throws, so a partial listing never gets a fingerprint or an archive.
  for (fs::recursive_directory_iterator it(dir, ec), end; it != end; it.increment(ec)) {
    if (ec) throw std::runtime_error("Cannot list " + dir.string() + ": " + ec.message());
    File f;
    if (lstat(it->path().c_str(), &f.st) != 0) continue;
    if (!S_ISREG(f.st.st_mode) && !S_ISDIR(f.st.st_mode)) continue;
    f.isDir = S_ISDIR(f.st.st_mode);
    f.rel = it->path().lexically_relative(dir).generic_string();
    files.push_back(std::move(f));
  }
  if (ec) throw std::runtime_error("Cannot list " + dir.string() + ": " + ec.message());
  // Sorted by relative path so the fingerprint does not depend on directory iteration order.
  std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.rel < b.rel; });
  return files;
}

// Adding or removing an entry, or any change to a file's size, nanosecond mtime or inode, changes
// the hash; file contents are never read. The SHA-256 hex is cut to its first 24 characters.
std::string fingerprint(const std::vector<File>& files) {
  GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
  for (auto& f : files) {
    std::string line = f.rel + "\n" + std::to_string(f.isDir) + ":" + std::to_string(f.st.st_size) +
                       ":" + std::to_string(f.st.st_mtim.tv_sec) + "." +
                       std::to_string(f.st.st_mtim.tv_nsec) + ":" + std::to_string(f.st.st_ino) +
                       "\n";
    g_checksum_update(sum, reinterpret_cast<const guchar*>(line.data()),
                      static_cast<gssize>(line.size()));
  }
  std::string hex = g_checksum_get_string(sum);
  g_checksum_free(sum);
  return hex.substr(0, 24);
}

void writeZip(const fs::path& target, const std::string& name, const fs::path& dir,
              const std::vector<File>& files) {
  archive* a = archive_write_new();
  archive_write_set_format_zip(a);
  if (archive_write_open_filename(a, target.c_str()) != ARCHIVE_OK) {
    std::string why = archive_error_string(a);
    archive_write_free(a);
    throw std::runtime_error("Cannot write " + target.string() + ": " + why);
  }
  // Frees the writer before throwing; the caller deletes the partial file.
  auto fail = [&](const std::string& why) {
    archive_write_free(a);
    throw std::runtime_error(why);
  };
  auto put = [&](const std::string& path, const struct stat& st, bool isDir) {
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname_utf8(e, path.c_str());
    archive_entry_set_filetype(e, isDir ? AE_IFDIR : AE_IFREG);
    // Fixed 0755/0644 modes and whole-second mtimes are stored, not the files' own modes.
    archive_entry_set_perm(e, isDir ? 0755 : 0644);
    archive_entry_set_mtime(e, st.st_mtim.tv_sec, 0);
    archive_entry_set_size(e, isDir ? 0 : st.st_size);
    int rc = archive_write_header(a, e);
    archive_entry_free(e);
    if (rc != ARCHIVE_OK)
      fail(std::string("Zip header of ") + path + ": " + archive_error_string(a));
  };
  // The top folder entry takes the plugin folder's stat; if stat fails, the zeroed struct gives it
  // mtime 0.
  struct stat top {};
  stat(dir.c_str(), &top);
  // Every path starts with the plugin's name, so the archive unpacks into one folder of that name.
  put(name + "/", top, true);
  for (auto& f : files) {
    if (f.isDir) {
      put(name + "/" + f.rel + "/", f.st, true);
      continue;
    }
    // O_NOFOLLOW: a file replaced by a link after the listing is not read.
    int fd = open((dir / f.rel).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) fail("Cannot read " + (dir / f.rel).string());
    struct stat now;
    // fstat on the open descriptor checks the file actually being read, not just the path.
    if (fstat(fd, &now) != 0 || !S_ISREG(now.st_mode)) {
      close(fd);
      fail((dir / f.rel).string() + " is not a regular file");
    }
    // The header's size comes from this fstat, and the loop reads at most that many bytes. left >
    // 0 afterwards means the file shrank or a read failed.
    put(name + "/" + f.rel, now, false);
    char buf[65536];
    ssize_t n;
    off_t left = now.st_size;
    while (left > 0 && (n = read(fd, buf, std::min<off_t>(sizeof buf, left))) > 0) {
      if (archive_write_data(a, buf, static_cast<size_t>(n)) < 0) {
        close(fd);
        fail(std::string("Zip data: ") + archive_error_string(a));
      }
      left -= n;
    }
    close(fd);
    if (left != 0) fail((dir / f.rel).string() + " changed while it was read");
  }
  if (archive_write_close(a) != ARCHIVE_OK) fail(std::string("Zip: ") + archive_error_string(a));
  archive_write_free(a);
}

}  // namespace

ArchiveCache::ArchiveCache(fs::path cacheDir) : dir_(std::move(cacheDir)) {
  fs::create_directories(dir_);
}

fs::path ArchiveCache::archiveOf(const PluginEntry& plugin) {
  auto files = listFiles(plugin.dir);
  std::string prefix = plugin.name + "@";
  fs::path target = dir_ / (prefix + fingerprint(files) + ".zip");
  if (fs::is_regular_file(target)) return target;

  // A dot name without the "name@" prefix, so the cleanup loop below never takes it for an
  // archive.
  fs::path temp = dir_ / ("." + plugin.name + ".part");
  try {
    writeZip(temp, plugin.name, plugin.dir, files);
  } catch (...) {
    std::error_code ignore;
    fs::remove(temp, ignore);
    throw;
  }
  // The zip is renamed into place only when complete, so the is_regular_file check above does not
  // pick up a half-written file from this code.
  fs::rename(temp, target);
  ++built_;
  std::error_code ec;
  for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
    auto file = it->path().filename().string();
    // The prefix ends in '@', so "a@" does not match archives of a plugin such as "a-b". A removal
    // error ends the loop, and the new archive is kept.
    if (file.rfind(prefix, 0) == 0 && it->path() != target) fs::remove(it->path(), ec);
  }
  return target;
}

}  // namespace pserver
