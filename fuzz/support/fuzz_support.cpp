/*
 * Implements the shared harness helpers. The input file is one memfd, made on first use and
 * reached through its /proc/self/fd path; it is emptied and rewritten for each input. The scratch
 * folder is made once with mkdtemp and removed by an atexit handler. Each check ends in fail,
 * which prints to standard error and aborts, so libFuzzer keeps the input.
 */
#include "support/fuzz_support.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "core/log/logger.h"

namespace tw::fuzz {

namespace {

void writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // pwrite at offset `done` ignores the descriptor's file position, so each rewrite starts at
    // byte 0, and a short write resumes where it stopped.
    ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0) fail("cannot write the input file");
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

void quietLogs() {
  Logger::isLogToFile = false;
  Logger::isLogTrace = true;
  Logger::isLogDebug = true;
  if (std::getenv("TW_FUZZ_VERBOSE")) return;
  // Only standard output is redirected; standard error stays open, so failure messages and
  // libFuzzer's report still show.
  int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null >= 0) {
    // Flushing first keeps text already buffered for the old standard output from being written
    // later to /dev/null.
    std::fflush(stdout);
    ::dup2(null, STDOUT_FILENO);
    ::close(null);
  }
}

const std::string& inputFile(const std::uint8_t* data, std::size_t size) {
  return inputFile(std::string_view(reinterpret_cast<const char*>(data), size));
}

const std::string& inputFile(std::string_view bytes) {
  // Function-local statics: the memfd and its path are made on the first call only and reused by
  // every later call.
  static const int fd = ::memfd_create("fuzz-input", MFD_CLOEXEC);
  static const std::string path = "/proc/self/fd/" + std::to_string(fd);
  if (fd < 0) fail("memfd_create failed");
  // Emptying first keeps a shorter input from leaving the tail of the previous one in the file.
  if (::ftruncate(fd, 0) != 0) fail("cannot truncate the input file");
  writeAll(fd, bytes);
  return path;
}

const std::string& scratchDir() {
  // Never freed: the folder is removed at exit, after static objects are gone.
  static const std::string* dir = [] {
    std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "";
    if (base.empty()) base = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    auto* made = new std::string(base + "/tw-fuzz.XXXXXX");
    if (::mkdtemp(made->data()) == nullptr) fail("cannot make a scratch folder");
    // The handler reads `dir`, which is set by the time exit runs; the error_code overload keeps a
    // removal failure from throwing during exit.
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(*dir, ec);
    });
    return made;
  }();
  return *dir;
}

void putFile(const std::string& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) fail("cannot write " + path);
  writeAll(fd, bytes);
  ::close(fd);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool isValidUtf8(std::string_view text) {
  // g_utf8_validate stops at a NUL byte, which is a valid character.
  while (!text.empty()) {
    // For "a\0b", "a" and "b" are validated separately, and the NUL itself is accepted.
    const std::size_t nul = text.find('\0');
    const std::string_view part = text.substr(0, nul);
    if (!g_utf8_validate(part.data(), static_cast<gssize>(part.size()), nullptr)) return false;
    if (nul == std::string_view::npos) break;
    text.remove_prefix(nul + 1);
  }
  return true;
}

std::string escaped(std::string_view text) {
  static const char* kHex = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    // A backslash is escaped too (as \x5c), so a literal "\x" in the text cannot be mistaken for
    // an escape; a newline becomes \x0a.
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

void fail(const std::string& what) {
  std::fprintf(stderr, "\n*** property broken: %s\n", what.c_str());
  std::abort();
}

void checkUtf8(const std::optional<std::string>& text, const char* what) {
  if (text && !isValidUtf8(*text)) fail(std::string(what) + " is not valid UTF-8");
}

void checkTagsUtf8(const Tags& tags, const std::string& reader) {
  const std::pair<const std::optional<std::string>*, const char*> fields[] = {
      {&tags.title, "title"}, {&tags.artist, "artist"}, {&tags.album, "album"},
      {&tags.year, "year"},   {&tags.track, "track"},   {&tags.genre, "genre"}};
  // The message joins the reader's name and the field, for example "mp3 title is not valid UTF-8".
  for (const auto& [text, name] : fields) checkUtf8(*text, (reader + " " + name).c_str());
}

}  // namespace tw::fuzz
