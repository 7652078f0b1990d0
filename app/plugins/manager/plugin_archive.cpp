/*
 * Installs plugins from a zip in two phases. First, unpack streams each entry through libarchive
 * into a hidden staging folder inside installedDir, checking its name, type, count and bytes as it
 * goes, and collects the top-level folder names. Then installPluginArchive checks each staged
 * folder with checkPlugin and merges it into the installed folder with moveInto. Every refusal
 * goes through refuse(), which throws runtime_error. On the way out, the unique_ptr handles free
 * the archive objects and the Cleanup guard deletes the staging folder.
 */
#include "plugins/manager/plugin_archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>

#include "plugins/manager/plugin_dirs.h"
#include "plugins/manager/plugin_info.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

// These deleters let every throw from refuse() still free the libarchive reader and writer.
struct ReaderFree {
  void operator()(archive* a) const { archive_read_free(a); }
};
struct WriterFree {
  void operator()(archive* a) const { archive_write_free(a); }
};
using Reader = std::unique_ptr<archive, ReaderFree>;
using Writer = std::unique_ptr<archive, WriterFree>;

[[noreturn]] void refuse(const std::string& why) {
  throw std::runtime_error("The plugin archive was not installed: " + why);
}

// The entry's path split into its parts; refused when it could leave the
// target folder.
std::vector<std::string> checkedParts(const std::string& path) {
  // An empty name, for example from a null pathname, is refused before it is split.
  if (path.empty()) refuse("an entry has no name");
  if (path.front() == '/') refuse("the entry \"" + path + "\" has an absolute path");
  std::vector<std::string> parts;
  for (const auto& part : fs::path(path)) {
    std::string name = part.string();
    // ".." is tested before empty and "." parts are skipped, so "a/../b" is refused even though it
    // would stay inside. "a/./b/" gives {"a", "b"}.
    if (name == "..") refuse("the entry \"" + path + "\" leads out of its folder (\"..\")");
    if (name.empty() || name == "." || name == "/") continue;
    parts.push_back(name);
  }
  if (parts.empty()) refuse("an entry has no name");
  return parts;
}

void checkType(archive_entry* entry, const std::string& path) {
  switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
    case AE_IFDIR:
      break;
    case AE_IFLNK:
      refuse("the entry \"" + path + "\" is a link");
    default:
      refuse("the entry \"" + path + "\" is not a file or a folder");
  }
  // A hard link is refused even when its type passed the switch above.
  if (archive_entry_hardlink(entry)) refuse("the entry \"" + path + "\" is a link");
}

// total runs across all entries of the archive, so the limit applies to the whole unpacked size.
// It grows by each block as it is read, so sizes in the headers never count. With the default
// limit the message reads "more than 256 MiB".
void copyData(archive* in, archive* out, std::uint64_t& total, const PluginArchiveLimits& limits) {
  const void* block = nullptr;
  size_t size = 0;
  la_int64_t offset = 0;
  for (;;) {
    int r = archive_read_data_block(in, &block, &size, &offset);
    if (r == ARCHIVE_EOF) return;
    // Only results below ARCHIVE_WARN (failed or fatal) refuse; warnings let the copy go on.
    if (r < ARCHIVE_WARN)
      refuse(archive_error_string(in) ? archive_error_string(in) : "unreadable");
    total += size;
    if (total > limits.maxTotalBytes)
      refuse("it unpacks to more than " + std::to_string(limits.maxTotalBytes >> 20) + " MiB");
    if (archive_write_data_block(out, block, size, offset) < ARCHIVE_WARN)
      refuse(archive_error_string(out) ? archive_error_string(out) : "cannot write");
  }
}

// Unpacks the archive below `staging`; gives the top-level folder names.
std::set<std::string> unpack(const std::string& zipPath, const fs::path& staging,
                             const PluginArchiveLimits& limits) {
  Reader in(archive_read_new());
  archive_read_support_format_zip(in.get());
  // 64 KiB is the block size libarchive reads the file in.
  if (archive_read_open_filename(in.get(), zipPath.c_str(), 64 * 1024) != ARCHIVE_OK)
    refuse(std::string("cannot open it: ") + archive_error_string(in.get()));
  Writer out(archive_write_disk_new());
  // Entries are written under the staging folder's absolute path, so the
  // archive's own absolute paths are refused by checkedParts before that.
  archive_write_disk_set_options(out.get(), ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                                                ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                                ARCHIVE_EXTRACT_NO_OVERWRITE);

  std::set<std::string> folders;
  std::size_t entries = 0;
  std::uint64_t total = 0;
  archive_entry* entry = nullptr;
  for (;;) {
    int r = archive_read_next_header(in.get(), &entry);
    if (r == ARCHIVE_EOF) break;
    if (r < ARCHIVE_WARN) refuse(std::string("it is damaged: ") + archive_error_string(in.get()));
    // Folder entries count too, so the default 4000 limits files and folders together.
    if (++entries > limits.maxEntries)
      refuse("it holds more than " + std::to_string(limits.maxEntries) + " entries");
    const char* rawName = archive_entry_pathname(entry);
    const std::string path = rawName ? rawName : "";
    auto parts = checkedParts(path);
    checkType(entry, path);
    const bool isDir = archive_entry_filetype(entry) == AE_IFDIR;
    // A lone top-level file has no plugin folder to go into. A top-level folder entry on its own
    // is allowed.
    if (parts.size() == 1 && !isDir)
      refuse("the file \"" + path + "\" is not inside a plugin folder");
    if (!isValidPluginId(parts.front()))
      refuse("\"" + parts.front() + "\" cannot be a plugin folder's name");
    folders.insert(parts.front());

    // The written name is rebuilt from the checked parts under the staging path, never taken from
    // the raw entry name.
    fs::path target = staging;
    for (const auto& part : parts) target /= part;
    archive_entry_set_pathname(entry, target.c_str());
    // Modes from the archive are dropped: folders get 0755 and files 0644, so nothing unpacked is
    // executable or setuid.
    archive_entry_set_perm(entry, isDir ? 0755 : 0644);
    if (archive_write_header(out.get(), entry) < ARCHIVE_WARN)
      refuse("cannot unpack \"" + path + "\": " + archive_error_string(out.get()));
    // Folders carry no data. File bytes go through copyData, which counts them against the size
    // limit.
    if (!isDir) copyData(in.get(), out.get(), total, limits);
    if (archive_write_finish_entry(out.get()) < ARCHIVE_WARN)
      refuse("cannot unpack \"" + path + "\": " + archive_error_string(out.get()));
  }
  if (folders.empty()) refuse("it holds no plugin folder");
  return folders;
}

// Errors from is_regular_file land in ec and read as "not a file", so an unreadable path is
// refused like a missing one. readPluginInfo logs why an info.json failed.
void checkPlugin(const fs::path& dir) {
  const std::string id = dir.filename().string();
  std::error_code ec;
  if (!fs::is_regular_file(dir / "script.js", ec))
    refuse("the plugin \"" + id + "\" has no script.js");
  if (!fs::is_regular_file(dir / "info.json", ec))
    refuse("the plugin \"" + id + "\" has no info.json");
  if (!readPluginInfo(dir.string()))
    refuse("the info.json of the plugin \"" + id + "\" is not valid (see the log)");
}

// Moves the staged plugin's files over the installed one, folder by folder;
// files only the installed plugin has stay.
void moveInto(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  // A link or plain file where the plugin folder should be is removed first. This way
  // create_directories makes a real folder and nothing is written through a link.
  if (fs::is_symlink(to, ec) || (fs::exists(to, ec) && !fs::is_directory(to, ec))) fs::remove(to);
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    const fs::path target = to / entry.path().filename();
    if (entry.is_directory()) {
      moveInto(entry.path(), target);
    } else {
      // A folder standing where a file goes is removed. symlink_status keeps a link to a folder
      // from counting here, so rename replaces the link itself rather than emptying its target.
      if (fs::is_directory(fs::symlink_status(target))) fs::remove_all(target);
      fs::rename(entry.path(), target);
    }
  }
}

}  // namespace

std::vector<std::string> installPluginArchive(const std::string& zipPath,
                                              const std::string& installedDir,
                                              PluginArchiveLimits limits) {
  // mkdtemp replaces the XXXXXX in place. The name starts with '.', which isValidPluginId rejects,
  // so a staging folder left behind is never listed as a plugin.
  std::string pattern = installedDir + "/.install-XXXXXX";
  if (!mkdtemp(pattern.data())) refuse("cannot make a staging folder in " + installedDir);
  const fs::path staging = pattern;
  // Cleanup removes the staging folder on every way out, success or refuse(). Because it passes an
  // error_code, the destructor does not throw.
  struct Cleanup {
    fs::path dir;
    ~Cleanup() {
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
  } cleanup{staging};

  auto folders = unpack(zipPath, staging, limits);
  // With onlyId "lyr", folders {"lyr"} pass. {"lyr", "other"} or {"x"} are refused before any
  // folder is checked or moved.
  if (!limits.onlyId.empty() && (folders.size() != 1 || *folders.begin() != limits.onlyId))
    refuse("it should hold the plugin \"" + limits.onlyId + "\" and nothing else");
  // Every folder is checked before the first move, so a refused plugin changes nothing installed.
  for (const auto& id : folders) checkPlugin(staging / id);
  std::vector<std::string> ids;
  try {
    for (const auto& id : folders) {
      moveInto(staging / id, fs::path(installedDir) / id);
      ids.push_back(id);
    }
  } catch (const fs::filesystem_error& e) {
    // Filesystem errors from moveInto come out as the same runtime_error as every other refusal.
    refuse(std::string("cannot move it into place: ") + e.what());
  }
  return ids;
}

}  // namespace tw
