/*
 * Writes and reads the M3U dialect of local playlists. m3uRecord writes one track, refusing paths
 * isM3uPath rejects and guarding paths that would read back as comments or be trimmed. Reading
 * splits lines on \n, \r or \r\n, trims them, and requires the exact header as the first line.
 * readPlaylistCanonical turns entries into canonical absolute paths and sets complete to false
 * when something could have been missed. convert drives the rewriting of relative entries for
 * unPrefixM3uPaths and prefixM3uPaths.
 */
#include "library/playlists/m3u.h"

#include <glib.h>

#include <algorithm>
#include <filesystem>

#include "core/files/file_io.h"
#include "core/log/logger.h"
#include "core/texts/lang.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

constexpr std::string_view kHeader = "#EXTM3U";

std::string quoteIfNeeded(const std::string& value) {
  // Any one of the three characters triggers quoting; for example, "AC-DC" becomes "'AC-DC'".
  if (value.find_first_of("#,-") != std::string::npos) return "'" + value + "'";
  return value;
}

bool hasLineBreak(const std::string& s) {
  return s.find_first_of("\n\r") != std::string::npos;
}

// The result views into text, so text must outlive it. Example: "a\r\nb\rc\n" gives a, b and c. A
// trailing break adds no empty last line, while an empty line in the middle is kept.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

constexpr const char* kBlanks = " \t\n\r\f\v";

bool isBlank(char c) {
  return std::string_view(kBlanks).find(c) != std::string_view::npos;
}

// An all-blank string gives an empty view.
std::string_view trim(std::string_view s) {
  const char* ws = kBlanks;
  auto b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  auto e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

// Valid UTF-8 without control characters (tabs aside).
bool isPlainText(std::string_view s) {
  if (!g_utf8_validate(s.data(), static_cast<gssize>(s.size()), nullptr)) return false;
  return std::none_of(s.begin(), s.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    // Bytes below 0x20 other than tab, and DEL, make the text not plain.
    return (u < 0x20 && c != '\t') || u == 0x7F;
  });
}

template <class RewriteEntry>
M3uConversion convert(std::string_view text, const char* name, RewriteEntry rewrite) {
  try {
    auto lines = splitLines(text);
    // Conversion also needs the header; a text without it gives empty text and an error.
    if (lines.empty() || lines.front() != kHeader) return {"", std::string("Bad m3uHeader")};
    std::string out;
    for (auto raw : lines) {
      std::string line(trim(raw));
      // Absolute entries starting with "/" and comments pass through unchanged. Every line is
      // re-emitted trimmed and ending in \n, so a \r\n file comes out with \n endings.
      if (!line.empty() && line.front() != '#' && line.front() != '/') line = rewrite(line);
      out += line;
      out += '\n';
    }
    return {out, std::nullopt};
  } catch (const std::exception& e) {
    // This also catches exceptions thrown by the rewrite callback, turning them into the error
    // field.
    gLogger.error(std::string(name) + "(): " + e.what());
    return {"", std::string("Unexpected Exception: ") + e.what()};
  }
}

}  // namespace

std::string m3uRecord(long long durationSeconds, const std::optional<std::string>& artist,
                      const std::optional<std::string>& title, const std::string& filepath,
                      const std::string& playlistsDir) {
  std::string duration = std::to_string(durationSeconds);
  std::string a = artist.value_or(lang().Unknown_artist);
  std::string t = title.value_or(lang().Unknown_Title);
  if (!isM3uPath(filepath))
    throw std::invalid_argument("A playlist entry cannot hold the path \"" + filepath + "\"");
  // Only a path that begins with the folder lies inside it.
  std::string path = filepath;
  const std::string inside = playlistsDir + "/";
  // Example: with dir "/m/pl", the file "/m/pl/a.mp3" becomes "a.mp3". "/m/plx/a.mp3" does not
  // begin with "/m/pl/" and stays absolute.
  if (filepath.starts_with(inside)) path = filepath.substr(inside.size());
  // Example: "#1.mp3" becomes "./#1.mp3", which readers take as an entry and canonicalPath
  // resolves back to the same file.
  if (!path.empty() && (path.front() == '#' || isBlank(path.front()))) path = "./" + path;
  // A line break in a value would split the #EXTINF line, so only the path is written.
  if (hasLineBreak(duration) || hasLineBreak(a) || hasLineBreak(t)) return "\n" + path + "\n";
  return "\n#EXTINF:" + quoteIfNeeded(duration) + ", " + quoteIfNeeded(a) + " - " +
         quoteIfNeeded(t) + "\n" + path + "\n";
}

bool isM3uPath(std::string_view path) {
  return !path.empty() && path.find_first_of("\n\r") == std::string_view::npos &&
         !isBlank(path.back());
}

std::vector<std::string> m3uEntries(std::string_view text) {
  auto lines = splitLines(text);
  std::vector<std::string> entries;
  if (lines.empty() || lines.front() != kHeader) return entries;
  for (auto raw : lines) {
    auto line = trim(raw);
    // Trimming first lets an indented "#" line still count as a comment.
    if (line.empty() || line.front() == '#') continue;
    entries.emplace_back(line);
  }
  return entries;
}

std::string canonicalPath(std::string_view path) {
  fs::path p(path);
  std::error_code ec;
  if (p.is_relative()) p = fs::absolute(p, ec);
  // Only lexical normalisation happens, and symlinks are not resolved. Example:
  // "/m/pl/./x/../a.mp3/" gives "/m/pl/a.mp3", while "/" stays "/" because the loop keeps one
  // character.
  std::string out = p.lexically_normal().string();
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

std::vector<std::string> getPlaylistFilepathsCanonical(const std::string& name,
                                                       const std::string& dir) {
  return readPlaylistCanonical(name, dir).entries;
}

M3uRead readPlaylistCanonical(const std::string& name, const std::string& dir) {
  M3uRead result;
  auto read = readWholeFile(fmtPlaylistPath(dir, name));
  if (!read.ok()) {
    gLogger.error("Exception while reading: " + read.error + "\n");
    return result;
  }
  const std::string_view text = *read.text;
  auto lines = splitLines(text);
  // A file without the header is incomplete and also has no entries, since m3uEntries returns
  // none.
  result.complete = !lines.empty() && lines.front() == kHeader;
  for (auto& entry : m3uEntries(text)) {
    if (!isPlainText(entry)) result.complete = false;
    // Entries not starting with "/", including "./#1.mp3", are joined to dir. An entry that is not
    // plain text is still kept; it only marks the read incomplete.
    result.entries.push_back(canonicalPath(entry.front() == '/' ? entry : dir + "/" + entry));
  }
  if (result.complete) {
    // Starting at 1 skips the header. Any other comment, even a repeated "#EXTM3U", marks the read
    // incomplete.
    for (std::size_t i = 1; i < lines.size(); ++i) {
      auto line = trim(lines[i]);
      if (line.starts_with('#') && !line.starts_with("#EXTINF:")) {
        result.complete = false;
        break;
      }
    }
  }
  return result;
}

std::string fmtPlaylistPath(const std::string& dir, const std::string& name) {
  return dir + "/" + name + ".m3u";
}

bool isValidPlaylistName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.size() <= kMaxPlaylistNameBytes &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

M3uConversion unPrefixM3uPaths(std::string_view text, const std::string& prefix) {
  return convert(text, "unPrefixM3uPaths", [&](std::string line) {
    // The first occurrence of prefix anywhere in the line is erased. Example: prefix "music/"
    // turns "music/a.mp3" into "a.mp3".
    if (auto at = line.find(prefix); at != std::string::npos) line.erase(at, prefix.size());
    return line;
  });
}

M3uConversion prefixM3uPaths(std::string_view text, const std::string& prefix) {
  return convert(text, "prefixM3uPaths", [&](const std::string& line) {
    // Example: prefix "/home/u/pl" and "../a.mp3" give "/home/u/a.mp3".
    return (fs::path(prefix) / line).lexically_normal().string();
  });
}

}  // namespace tw
