#pragma once
// Whole-file reads and writes shared by the settings, stores and caches.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Replaces the file's content safely: the text goes to a temporary file in the
// same directory, which is then renamed over the old file, so a crash or a full
// disk never leaves a truncated file behind. Logs "Error while writing to
// file.\n\tError: ..." and returns false on failure.
bool writeToFile(const std::string& path, std::string_view content);

// writeToFile's temporary for "x.json" is "x.json.tmp-" and six characters.
inline constexpr std::string_view kTemporarySuffix = ".tmp-";

// Removes the temporaries writeToFile left in `dir` when a write was cut
// short (the process killed, the machine off): files named as writeToFile
// names them, for a target name that `isOurs` accepts, that no running write
// holds. Each is logged; gives their paths.
std::vector<std::string> removeStaleTemporaries(
    const std::string& dir, const std::function<bool(std::string_view target)>& isOurs);

// The whole file, or the error's message.
struct ReadResult {
  std::optional<std::string> text;
  std::string error;
  bool ok() const { return text.has_value(); }
};
ReadResult readWholeFile(const std::string& path);

}  // namespace tw
