#pragma once
// Whole-file reads and writes shared by the settings, stores and caches.

#include <optional>
#include <string>
#include <string_view>

namespace tw {

// Replaces the file's content safely: the text goes to a temporary file in the
// same directory, which is then renamed over the old file, so a crash or a full
// disk never leaves a truncated file behind. Logs "Error while writing to
// file.\n\tError: ..." and returns false on failure.
bool writeToFile(const std::string& path, std::string_view content);

// The whole file, or the error's message.
struct ReadResult {
  std::optional<std::string> text;
  std::string error;
  bool ok() const { return text.has_value(); }
};
ReadResult readWholeFile(const std::string& path);

}  // namespace tw
