#pragma once
// What the harnesses share: the fuzz input as a real file (the readers take
// paths and read them as they read music files), a private scratch folder,
// and the checks every harness makes of what the player would show or store.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/tags.h"

namespace tw::fuzz {

// Sends the program's own diagnostics (the loggers write to standard output)
// to /dev/null, unless TW_FUZZ_VERBOSE is set; libFuzzer reports on standard
// error. Switches the trace and debug lines on, so that their formatting runs
// too.
void quietLogs();

// A file holding the bytes, at a path the readers open like any other. One
// memory-backed file per process, rewritten for each input.
const std::string& inputFile(const std::uint8_t* data, std::size_t size);
const std::string& inputFile(std::string_view bytes);

// A fresh folder for this process under /dev/shm (else $TMPDIR), removed at
// exit; stores written by the harnesses live there.
const std::string& scratchDir();

// Replaces the file's content with `bytes` (a plain write: the harness sets
// up what the player then reads).
void putFile(const std::string& path, std::string_view bytes);

// The file's whole content; fails the run when it cannot be read.
std::string readFile(const std::string& path);

bool isValidUtf8(std::string_view text);
// The text with bytes outside printable ASCII as \xHH, for messages.
std::string escaped(std::string_view text);

// Aborts with the message: a property the player relies on does not hold.
[[noreturn]] void fail(const std::string& what);
inline void check(bool ok, const char* what) {
  if (!ok) fail(what);
}
void checkUtf8(const std::optional<std::string>& text, const char* what);
// Every text field of tags read from a file is valid UTF-8 (`reader` names
// the reader in the failure).
void checkTagsUtf8(const Tags& tags, const std::string& reader);

}  // namespace tw::fuzz
