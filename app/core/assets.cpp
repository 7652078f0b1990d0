/*
 * Works out where the player's data files and helper programs live and reads asset text. The asset
 * folder is MARROWDECK_DATA_DIR/assets when that variable is set and not empty. Otherwise it is
 * data/assets one level above the folder of the loaded library, if that folder exists. Failing
 * both, it is the TW_INSTALL_DATADIR_REL path taken relative to the library folder.
 */
#include "core/assets.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "core/files/file_io.h"

namespace fs = std::filesystem;

namespace tw {

namespace {
fs::path libraryDir() {
  Dl_info info{};
  // The address of assetsDir makes the dynamic loader report the shared object that holds this
  // code. The result is therefore the library's own folder, not the executable's, and the current
  // directory is used only when the lookup fails.
  if (dladdr(reinterpret_cast<void*>(&assetsDir), &info) && info.dli_fname)
    return fs::weakly_canonical(fs::path(info.dli_fname)).parent_path();
  return fs::current_path();
}
}  // namespace

std::string assetsDir() {
  if (const char* dir = std::getenv("MARROWDECK_DATA_DIR"); dir && *dir)
    return (fs::path(dir) / "assets").string();
  fs::path lib = libraryDir();
  std::error_code ec;
  fs::path bundled = lib.parent_path() / "data" / "assets";
  if (fs::is_directory(bundled, ec)) return bundled.string();
  return (lib / TW_INSTALL_DATADIR_REL / "assets").lexically_normal().string();
}

std::string assetPath(std::string_view name) {
  return (fs::path(assetsDir()) / name).string();
}

std::string helperProgramPath(std::string_view name) {
  return (libraryDir() / name).string();
}

std::string loadAssetText(std::string_view name) {
  auto read = readWholeFile(assetPath(name));
  if (!read.ok())
    throw std::runtime_error("Cannot load asset " + std::string(name) + ": " + read.error);
  return *read.text;
}

}  // namespace tw
