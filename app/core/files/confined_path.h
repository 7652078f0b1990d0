#pragma once
// Paths that outside code (plugins) names below a folder of ours.

#include <filesystem>
#include <string>

namespace tw {

// `relative` below `root`: it must be relative, hold no "..", and still lie
// below `root` once links are resolved. Throws std::invalid_argument saying
// which rule the path breaks.
std::filesystem::path confinedPath(const std::filesystem::path& root, const std::string& relative);

}  // namespace tw
