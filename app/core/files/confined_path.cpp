/*
 * Resolves a path that a plugin names below one of our folders. It throws std::invalid_argument
 * when the path is empty, absolute, holds a ".." part, or ends up outside the root once links are
 * resolved.
 */
#include "core/files/confined_path.h"

#include <algorithm>
#include <stdexcept>

namespace tw {

namespace fs = std::filesystem;

fs::path confinedPath(const fs::path& root, const std::string& relative) {
  const fs::path path(relative);
  if (relative.empty()) throw std::invalid_argument("The path is empty");
  if (path.is_absolute())
    throw std::invalid_argument("The path \"" + relative + "\" is absolute: only paths inside " +
                                root.string() + " may be used");
  // This text-only check runs before anything touches the disk, so ".." is refused even where the
  // named target does not exist.
  for (const auto& part : path)
    if (part == "..")
      throw std::invalid_argument("The path \"" + relative + "\" leads out of its folder (\"..\")");
  std::error_code ec;
  // weakly_canonical resolves links in the part that exists and normalises the rest, so a file
  // that is not yet created still resolves.
  const fs::path base = fs::weakly_canonical(root, ec);
  if (ec) throw std::invalid_argument("Cannot resolve " + root.string() + ": " + ec.message());
  const fs::path full = fs::weakly_canonical(root / path, ec);
  if (ec) throw std::invalid_argument("Cannot resolve \"" + relative + "\": " + ec.message());
  // The root's parts must be a prefix of the result, compared part by part: for root /a/b, /a/bc/x
  // differs at "b" versus "bc" and is refused.
  auto [baseEnd, fullAt] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
  if (baseEnd != base.end())
    throw std::invalid_argument("The path \"" + relative + "\" leads out of " + root.string() +
                                " through a link");
  return full;
}

}  // namespace tw
