#pragma once
// The player's bundled assets: data/assets beside lib/ in the build bundle,
// share/marrowdeck/assets once installed; MARROWDECK_DATA_DIR overrides both.

#include <string>
#include <string_view>

namespace tw {

std::string assetsDir();
std::string assetPath(std::string_view name);
// A helper program installed beside libapp.so (in lib/ of the build bundle,
// in the private library directory once installed).
std::string helperProgramPath(std::string_view name);
// The asset's text; throws std::runtime_error naming the file when it cannot be read.
std::string loadAssetText(std::string_view name);

}  // namespace tw
