/*
 * Turns a plugin track into a file in the music folder. savedFileName and freeAlternativePath
 * choose the name, and saveMiAsync asks through Env what to do when that name is taken. It then
 * writes on a background thread with writeBytesWithTagsToFile, where IncomingFile names the file
 * only on commit. saveCachedMiAsync copies the track's FileCache entry under a free name instead.
 * Failures come back as string codes, and onSaved is called only after a file was written.
 */
#include "plugins/downloads/track_saver.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "core/async/main_loop.h"
#include "core/files/incoming_file.h"
#include "core/log/logger.h"
#include "core/utils/filenames.h"
#include "plugins/downloads/cover_for_tags.h"
#include "plugins/downloads/download_funcs.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

Logger logger("DownloadFuncs: ");

// Leaves room for " (65535)" and a long extension within the 255 bytes most
// file systems allow for a name.
constexpr std::size_t kMaxStemBytes = 200;

// The longest prefix of at most `max` bytes that does not cut a UTF-8 sequence.
std::string cutUtf8(std::string text, std::size_t max) {
  // Walks back from byte `max` over UTF-8 continuation bytes (10xxxxxx) and cuts before the lead
  // byte. For "aé" (61 C3 A9) with max 2, text[2] is A9, so end moves to 1 and the result is "a".
  if (text.size() <= max) return text;
  std::size_t end = max;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

}  // namespace

std::string savedFileName(const MusicItem& track) {
  std::string stem = escapeFilename(track.title());
  // Control characters may remain after escapeFilename and become spaces here.
  for (char& c : stem)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  // A leading dot would hide the file (and "." or ".." name folders).
  std::size_t dots = stem.find_first_not_of('.');
  // For "..x" the result is "x". For "..." the whole stem goes, and the fallback below names the
  // file.
  stem.erase(0, dots == std::string::npos ? stem.size() : dots);
  // The cut comes before trimming, so a space left at the cut's end is trimmed too.
  stem = cutUtf8(std::move(stem), kMaxStemBytes);
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  while (!stem.empty() && stem.front() == ' ') stem.erase(0, 1);
  // A title with nothing usable falls back to "track " plus the id, capped at 64 bytes.
  if (stem.empty()) stem = "track " + escapeFilename(cutUtf8(track.id(), 64));
  return stem + escapeFilename(cutUtf8(track.extension(), 16));
}

std::string freeAlternativePath(const std::string& path) {
  const std::string ext = getExtension(path);
  // If getExtension gives ".mp3" for "/m/song.mp3", then base is "/m/song" and the first candidate
  // is "/m/song (1).mp3".
  const std::string base = path.substr(0, path.size() - ext.size());
  std::error_code ec;
  for (int n = 1; n <= 65535; ++n) {
    std::string name = base + " (" + std::to_string(n) + ")" + ext;
    logger.log("saveMiAsync: testing renamed path \"" + name + "\"");
    // symlink_status makes a dangling symlink count as taken, and the error_code overload keeps
    // the check from throwing.
    if (!fs::exists(fs::symlink_status(name, ec))) return name;
  }
  throw std::runtime_error("So lucky to have this many files");
}

bool writeBytesWithTagsToFile(std::string bytes, const std::string& path, const MusicItem& track,
                              bool replace) {
  // The copy lets the cover be swapped or dropped without changing the caller's track.
  MusicItem tagged = track;
  if (const auto& ref = track.tags().picture) {
    std::string why;
    std::optional<PictureTag> cover;
    if (auto picture = ref->get())
      cover = coverForTags(*picture, &why);
    else
      why = "the picture could not be read";
    if (cover)
      tagged.setPicture(PictureRef(std::move(*cover)));
    else {
      logger.warn("Saving \"" + path + "\" without a cover: " + why);
      // A cover that can neither be read nor converted is dropped, so the save goes ahead without
      // it rather than failing.
      tagged.setPicture(std::nullopt);
    }
  }
  // _addTags runs outside the try, so a tagging failure propagates instead of becoming false.
  std::string withTags = _addTags(std::move(bytes), tagged);
  const fs::path target(path);
  try {
    // The file is built in the target's own folder and gets its name only on commit, so a partly
    // written file never appears under `path`.
    IncomingFile file(target.parent_path().string(), target.filename().string());
    file.write(withTags);
    file.commit(replace);
    return true;
  } catch (const std::exception& e) {
    logger.error(std::string("Error while writing to file.\n\tError: ") + e.what());
    return false;
  }
}

TrackSaver::TrackSaver(Env env, FileCache& webFiles) : env_(std::move(env)), webFiles_(webFiles) {}

Task<std::optional<std::string>> TrackSaver::saveMiAsync(MusicItem track, std::string bytes) {
  // A missing musicDir callback and one that returns nothing both give INVALID_SOURCE_DIR.
  std::optional<std::string> dir = env_.musicDir ? env_.musicDir() : std::nullopt;
  if (!dir) co_return std::string(kInvalidSourceDir);
  std::string path = *dir + "/" + savedFileName(track);
  bool replace = false;
  try {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(path, ec))) {
      // The alternative is computed before asking, so the question can show the name that "rename"
      // would use.
      std::string alternative = freeAlternativePath(path);
      logger.warn("saveMiAsync: file \"" + path + "\" exists");
      std::string answer;
      if (env_.askFileExists) {
        auto asking = env_.askFileExists(alternative);
        // Without askFileExists the answer stays "", which, like a dismissal or "cancel", ends in
        // FILE_WRITE_FAILED.
        answer = co_await asking;
      }
      if (answer == "overwrite") {
        // The old file is replaced only by a complete new one (an atomic
        // rename), so a failed save never loses it.
        logger.log("overwrite");
        replace = true;
      } else if (answer == "rename") {
        logger.log("rename");
        path = alternative;
      } else {
        logger.warn("canceled");
        co_return std::string(kFileWriteFailed);
      }
    }
    // This check only logs; the write below still runs.
    if (!replace && fs::exists(fs::symlink_status(path, ec)))
      logger.error("Should not exist at this point of time");

    // The blocking tag-and-write runs off the main loop. The bytes and the track are moved into
    // the job, while path is copied because the log and onSaved use it afterwards.
    auto writing = runInBackground(
        [bytes = std::move(bytes), path, track = std::move(track), replace]() mutable {
          return writeBytesWithTagsToFile(std::move(bytes), path, track, replace);
        });
    bool written = co_await writing;
    // A false from the writer was already logged there and becomes FILE_WRITE_FAILED.
    if (!written) co_return std::string(kFileWriteFailed);
    logger.log("Saved \"" + path + "\"");
    if (env_.onSaved) env_.onSaved(path);
    co_return std::nullopt;
  } catch (const std::exception& e) {
    logger.error(std::string("saveMiAsync: ") + e.what());
    co_return "EXCEPTION: " + std::string(e.what());
  }
}

std::optional<std::string> TrackSaver::getCachedWebFile(const std::string& id) const {
  // For id "abc" the cache key is "cached_web_file_abc".
  return webFiles_.getFile(webFileKey(id));
}

std::optional<std::string> TrackSaver::saveWebFileCached(const std::string& path,
                                                         const MusicItem& track) const {
  auto cached = getCachedWebFile(track.id());
  // Without a cached copy, no IncomingFile is created and nothing touches the folder.
  if (!cached) return std::nullopt;
  const fs::path target(path);
  IncomingFile file(target.parent_path().string(), target.filename().string());
  auto source = std::make_unique<std::ifstream>(*cached, std::ios::binary);
  if (!*source) throw std::runtime_error("Cannot read the cached file " + *cached);
  std::string piece(1 << 20, '\0');
  // Copies in 1 MiB pieces. The last read hits end of file with a partial gcount, which is still
  // written before the loop stops.
  while (*source) {
    source->read(piece.data(), static_cast<std::streamsize>(piece.size()));
    file.write(std::string_view(piece.data(), static_cast<std::size_t>(source->gcount())));
  }
  // End of file also sets failbit, so only badbit marks a real read error.
  if (source->bad()) throw std::runtime_error("Cannot read the cached file " + *cached);
  // false means an existing file at `path` is not replaced.
  file.commit(false);
  return path;
}

Task<std::optional<std::string>> TrackSaver::saveCachedMiAsync(MusicItem track) {
  std::optional<std::string> dir = env_.musicDir ? env_.musicDir() : std::nullopt;
  if (!dir) co_return std::string(kInvalidSourceDir);
  try {
    // A missing cached copy returns nothing, the same as success.
    if (!cachedWebFileExists(track.id())) co_return std::nullopt;
    std::string path = *dir + "/" + savedFileName(track);
    std::error_code ec;
    // A cached copy never replaces a file of the folder: it takes a free name.
    if (fs::exists(fs::symlink_status(path, ec))) path = freeAlternativePath(path);
    // The job holds a raw pointer, so this TrackSaver must outlive the background copy.
    const TrackSaver* self = this;
    auto copying = runInBackground(
        [self, path, track = std::move(track)] { return self->saveWebFileCached(path, track); });
    auto saved = co_await copying;
    // saved can be empty if the cache entry vanished between the check above and the copy; then
    // onSaved is not called.
    if (saved) {
      logger.log("Saved \"" + *saved + "\"");
      if (env_.onSaved) env_.onSaved(*saved);
    }
    co_return std::nullopt;
  } catch (const std::exception& e) {
    logger.error(std::string("saveCachedMiAsync: ") + e.what());
    co_return "EXCEPTION: " + std::string(e.what());
  }
}

}  // namespace tw
