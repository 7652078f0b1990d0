/*
 * Makes benchmark music folders that are fully determined by their track count, and reuses them
 * once they are complete. planTrack turns a track index into its kind, tags, cover and file name,
 * so describe() can count a folder's contents without opening it. ensure() first makes the base
 * files once under work/base: ffmpeg sine tones as three MP3 variants, eight tagged M4As and five
 * noisy JPEG covers. It then copies one base per track into a ".partial" folder, writes each MP3's
 * ID3v2 tag with TagLib, and renames the folder into place. The base folder is also built under a
 * temporary name, so a half-made one is never taken as finished.
 */
#pragma once
// Music folders for the scan benchmark, made once under a work directory and
// reused by later runs: a few short audio files made by ffmpeg, copied into
// thousands of tracks that each get their own tags (and for some MP3s a
// cover) written by TagLib.

#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tw::bench {

namespace fs = std::filesystem;

// What one generated track is; a pure function of its index, so that a
// reused folder is described without opening its files.
struct TrackPlan {
  // Cbr, Vbr and NoXing each name the base MP3 a track is copied from; M4a tracks are copied from
  // one of the M4A bases and keep its tags.
  enum class Kind { Cbr, Vbr, NoXing, M4a };
  Kind kind = Kind::Cbr;
  int number = 0;  // 1-based, the "N" of "Track N"
  std::string title;
  std::string artist;
  std::string album;
  std::string genre;
  int track = 0;
  // Empty for every M4A and for about four MP3s in five; see planTrack.
  std::optional<int> cover;  // index into the cover pictures
  bool id3v23 = false;       // else ID3v2.4
  // Which base-K.m4a the track copies; -1 for MP3s.
  int m4aBase = -1;
  // Starts with the five-digit track number, which checkItems in the scan benchmark parses back
  // into the index.
  std::string fileName;
};

struct FolderSummary {
  std::string dir;
  int tracks = 0;
  int mp3 = 0;
  int m4a = 0;
  int vbr = 0;
  int noXing = 0;
  int covers = 0;
  std::uintmax_t bytes = 0;
  bool reused = false;
};

namespace detail {

// Number of M4A base files (base-0.m4a to base-7.m4a); planTrack cycles through them.
inline constexpr int kM4aBases = 8;
// Number of cover JPEGs; must equal the size of kCoverNoise, which is declared with this as its
// length.
inline constexpr int kCovers = 5;
// Noise strength of each cover: from about 55 KB to about 280 KB of JPEG.
inline constexpr std::array<int, kCovers> kCoverNoise = {6, 10, 15, 20, 28};

// Scrambles the index into well-spread bits, so that cover choice and tag version look random yet
// are the same on every run for the same index.
inline std::uint64_t mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// 20 × 10 = 200 artists, a few outside ASCII and outside Latin-1.
inline std::string artistName(int k) {
  static const std::array<const char*, 20> first = {
      "Amber",  "Blue", "Crimson", "Distant", "Electric", "Fading",   "Golden",
      "Hollow", "Iron", "Jade",    "Café",    "Lunar",    "Midnight", "Northern",
      "Über",   "Pale", "Quiet",   "Rusty",   "Синие",    "Velvet"};
  static const std::array<const char*, 10> second = {"Foxes",    "Rivers", "Engines", "Sparrows",
                                                     "Lanterns", "Tides",  "Ghosts",  "Orchids",
                                                     "Pilots",   "Echoes"};
  // Wraps any k into 0..199. The first word cycles fastest: k = 21 gives "The Blue Rivers".
  k %= 200;
  return std::string("The ") + first[k % 20] + " " + second[k / 20];
}

// 40 × 20 = 800 albums.
inline std::string albumName(int k) {
  static const std::array<const char*, 40> first = {
      "Summer",  "Winter",  "Broken",   "Endless",  "Silent", "Hidden", "Neon",    "Paper",
      "Glass",   "Velvet",  "Secret",   "Burning",  "Frozen", "Wild",   "Last",    "First",
      "Lost",    "Bright",  "Dark",     "Slow",     "Fast",   "Sweet",  "Bitter",  "Hungry",
      "Lonely",  "Crowded", "Electric", "Acoustic", "Urban",  "Rural",  "Ancient", "Modern",
      "Ghostly", "Golden",  "Silver",   "Copper",   "Wooden", "Stone",  "Morning", "Évening"};
  static const std::array<const char*, 20> second = {
      "Roads",   "Hearts",  "Skies",   "Cities",  "Dreams",   "Letters",  "Machines",
      "Gardens", "Windows", "Mirrors", "Signals", "Seasons",  "Harbours", "Voices",
      "Islands", "Rooms",   "Stories", "Songs",   "Horizons", "Nights"};
  // Wraps into 0..799, first word cycling fastest: k = 0 gives "Summer Roads" and k = 41 gives
  // "Winter Hearts".
  k %= 800;
  return std::string(first[k % 40]) + " " + second[k / 40];
}

inline std::string genreName(int k) {
  static const std::array<const char*, 16> genres = {
      "Rock",  "Pop",    "Jazz", "Classical", "Electronic", "Hip-Hop", "Folk",      "Blues",
      "Metal", "Reggae", "Soul", "Country",   "Ambient",    "Punk",    "Dream Pop", "Synthwave"};
  // Indexes through an unsigned value, so a negative k still lands inside the array.
  return genres[static_cast<std::size_t>(k) % genres.size()];
}

// The tags ffmpeg writes into M4A base file `k`.
inline TrackPlan m4aBaseTags(int k) {
  // Only the tag fields are set; kind, number and fileName stay at their defaults, since callers
  // copy out just the tags.
  TrackPlan p;
  p.title = "AAC Track " + std::to_string(k + 1);
  // Multiples of 25 and 100 spread the eight bases over different artists and albums: k = 1 gives
  // artist 25 and album 100.
  p.artist = artistName(k * 25);
  p.album = albumName(k * 100);
  p.genre = genreName(k);
  p.track = k + 1;
  return p;
}

// Left-pads with zeros to `width` and never truncates: (42, 5) gives "00042", while (123456, 5)
// stays "123456".
inline std::string numbered(int number, int width) {
  std::string s = std::to_string(number);
  return std::string(s.size() < static_cast<std::size_t>(width) ? width - s.size() : 0, '0') + s;
}

// Wraps the text in single quotes and turns each embedded quote into the sequence that closes the
// quote, adds an escaped quote and reopens: it's becomes 'it'\''s'.
inline std::string shellQuote(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out + "'";
}

// Runs through the shell, so every argument the caller builds from data must already be quoted.
// The output counts as made only if the exit status is 0 and the file exists.
inline void ffmpeg(const std::string& args, const fs::path& out) {
  std::string command =
      "ffmpeg -nostdin -hide_banner -loglevel error -y " + args + " " + shellQuote(out.string());
  int status = std::system(command.c_str());
  if (status != 0 || !fs::exists(out))
    throw std::runtime_error("ffmpeg failed (status " + std::to_string(status) + "): " + command);
}

inline std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  // Reads the whole file into a string, which is then used as a raw byte buffer for the cover
  // frames.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts only .mp3 and .m4a entries, without descending into subfolders. An unreadable folder
// gives -1, which never matches a positive count, so ensure() regenerates it.
inline int countMusicFiles(const fs::path& dir) {
  int n = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    auto ext = entry.path().extension();
    if (ext == ".mp3" || ext == ".m4a") ++n;
  }
  return ec ? -1 : n;
}

}  // namespace detail

inline TrackPlan planTrack(int index) {
  using detail::mix;
  TrackPlan p;
  p.number = index + 1;
  // Used only for MP3s: the low bits choose whether there is a cover, bits from 8 choose which
  // cover, and bits from 16 choose the tag version.
  std::uint64_t h = mix(static_cast<std::uint64_t>(index));
  // Exactly one track in ten is an M4A, one in twenty an MP3 without a
  // Xing/Info header (its duration needs the frame walk), a third of the
  // others are VBR.
  if (index % 10 == 7)
    p.kind = TrackPlan::Kind::M4a;
  else if (index % 20 == 3)
    p.kind = TrackPlan::Kind::NoXing;
  else if (index % 3 == 1)
    p.kind = TrackPlan::Kind::Vbr;
  else
    p.kind = TrackPlan::Kind::Cbr;

  // Indices 0 to 9 use base 0, 10 to 19 use base 1, and so on, wrapping after 80; index 7 is
  // therefore base 0 and index 87 is base 0 again.
  if (p.kind == TrackPlan::Kind::M4a) {
    p.m4aBase = (index / 10) % detail::kM4aBases;
    TrackPlan tags = detail::m4aBaseTags(p.m4aBase);
    p.title = tags.title;
    p.artist = tags.artist;
    p.album = tags.album;
    p.genre = tags.genre;
    p.track = tags.track;
  } else {
    // Albums of twelve consecutive tracks, four albums per artist.
    int album = (index / 12) % 800;
    p.title = "Track " + std::to_string(p.number);
    p.artist = detail::artistName(album % 200);
    p.album = detail::albumName(album);
    p.genre = detail::genreName(album);
    p.track = index % 12 + 1;
    // About 20 % of MP3s get a cover; that many shows up as FolderSummary::covers.
    if (h % 100 < 20) p.cover = static_cast<int>((h >> 8) % detail::kCovers);
    p.id3v23 = (h >> 16) % 3 == 0;
  }
  // Index 0 gives "00001 The Amber Foxes - Track 1.mp3". Index 7, an M4A from base 0, gives "00008
  // The Amber Foxes - AAC Track 1.m4a".
  p.fileName = detail::numbered(p.number, 5) + " " + p.artist + " - " + p.title +
               (p.kind == TrackPlan::Kind::M4a ? ".m4a" : ".mp3");
  return p;
}

class FolderGenerator {
 public:
  explicit FolderGenerator(fs::path workDir) : work_(std::move(workDir)) {}

  const fs::path& workDir() const { return work_; }

  // The folder of `count` tracks, generated unless a complete one is there.
  // `progress` gets one line now and then.
  template <class Progress>
  FolderSummary ensure(int count, Progress&& progress) {
    fs::create_directories(work_);
    // The folder name holds the count, so each size has its own folder and reuses only that.
    fs::path dir = work_ / ("tracks-" + std::to_string(count));
    // Computed from the plan alone, so a reused folder reports the same counts as a fresh one.
    FolderSummary s = describe(count, dir);
    // A folder with any other number of music files (a partial copy, or an extra file) is deleted
    // and made again.
    if (fs::is_directory(dir) && detail::countMusicFiles(dir) == count) {
      s.reused = true;
      s.bytes = folderBytes(dir);
      return s;
    }
    // Checked before any ffmpeg work, so a full disk fails early with sizes in the message.
    checkSpace(count);
    ensureBases(progress);
    fs::remove_all(dir);
    // Written under another name and renamed when complete, so that an
    // interrupted run never leaves a folder that looks finished.
    fs::path partial = work_ / ("tracks-" + std::to_string(count) + ".partial");
    fs::remove_all(partial);
    fs::create_directories(partial);
    std::vector<std::string> covers;
    for (int k = 0; k < detail::kCovers; ++k)
      covers.push_back(detail::readBytes(base() / ("cover-" + std::to_string(k) + ".jpg")));
    for (int i = 0; i < count; ++i) {
      writeTrack(planTrack(i), partial, covers);
      if ((i + 1) % 1000 == 0)
        progress("  generated " + std::to_string(i + 1) + " / " + std::to_string(count));
    }
    // This is the step that makes the folder count as reusable; an earlier failure leaves only the
    // .partial name, which the next run removes.
    fs::rename(partial, dir);
    s.bytes = folderBytes(dir);
    return s;
  }

  // Sizes of the cover pictures, in bytes (after ensure()).
  std::vector<std::uintmax_t> coverSizes() const {
    std::vector<std::uintmax_t> sizes;
    for (int k = 0; k < detail::kCovers; ++k) {
      std::error_code ec;
      auto size = fs::file_size(base() / ("cover-" + std::to_string(k) + ".jpg"), ec);
      if (!ec) sizes.push_back(size);
    }
    return sizes;
  }

 private:
  fs::path base() const { return work_ / "base"; }

  static FolderSummary describe(int count, const fs::path& dir) {
    FolderSummary s;
    s.dir = dir.string();
    s.tracks = count;
    for (int i = 0; i < count; ++i) {
      TrackPlan p = planTrack(i);
      if (p.kind == TrackPlan::Kind::M4a) {
        ++s.m4a;
        continue;
      }
      ++s.mp3;
      if (p.kind == TrackPlan::Kind::Vbr) ++s.vbr;
      if (p.kind == TrackPlan::Kind::NoXing) ++s.noXing;
      // Only MP3s can count here, because M4As leave the loop earlier.
      if (p.cover) ++s.covers;
    }
    return s;
  }

  // Throws on a filesystem error, unlike countMusicFiles, which reports -1.
  static std::uintmax_t folderBytes(const fs::path& dir) {
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.is_regular_file()) total += entry.file_size();
    return total;
  }

  void checkSpace(int count) const {
    // About 85 KB a track on average (covers included), with room to spare.
    std::uintmax_t needed = static_cast<std::uintmax_t>(count) * 100 * 1024;
    auto space = fs::space(work_);
    if (space.available < needed)
      throw std::runtime_error("not enough disk space in " + work_.string() + " for " +
                               std::to_string(count) + " tracks: need about " +
                               std::to_string(needed >> 20) + " MB, " +
                               std::to_string(space.available >> 20) + " MB available");
  }

  template <class Progress>
  void ensureBases(Progress&& progress) {
    // The "complete" marker is the last file written into the temporary folder, so its presence
    // means every base file was made.
    if (fs::exists(base() / "complete")) return;
    progress("  making base audio files and covers with ffmpeg in " + base().string());
    fs::path tmp = work_ / "base.partial";
    fs::remove_all(tmp);
    fs::create_directories(tmp);
    const std::string tone = "-f lavfi -i sine=frequency=440:duration=3 -ac 2 ";
    // No tags from ffmpeg: every copy gets its own from TagLib.
    const std::string untagged = " -map_metadata -1 -id3v2_version 0 -write_id3v1 0";
    detail::ffmpeg(tone + "-c:a libmp3lame -b:a 128k" + untagged, tmp / "cbr.mp3");
    detail::ffmpeg(
        "-f lavfi -i sine=frequency=523:duration=3 -ac 2 -c:a libmp3lame -q:a 4" + untagged,
        tmp / "vbr.mp3");
    // Same tone and bitrate as cbr.mp3, but without the Xing/Info header.
    detail::ffmpeg(tone + "-c:a libmp3lame -b:a 128k -write_xing 0" + untagged, tmp / "noxing.mp3");
    for (int k = 0; k < detail::kM4aBases; ++k) {
      TrackPlan t = detail::m4aBaseTags(k);
      // Each base gets its own tone, from 330 Hz for k = 0 to 610 Hz for k = 7. Its tags come from
      // m4aBaseTags, the same values planTrack gives the copies.
      detail::ffmpeg("-f lavfi -i sine=frequency=" + std::to_string(330 + 40 * k) +
                         ":duration=3 -ac 2 -c:a aac -b:a 128k" +
                         " -metadata title=" + detail::shellQuote(t.title) +
                         " -metadata artist=" + detail::shellQuote(t.artist) +
                         " -metadata album=" + detail::shellQuote(t.album) +
                         " -metadata genre=" + detail::shellQuote(t.genre) +
                         " -metadata track=" + std::to_string(t.track),
                     tmp / ("base-" + std::to_string(k) + ".m4a"));
    }
    for (int k = 0; k < detail::kCovers; ++k) {
      // Noise keeps the JPEG from compressing to a few kilobytes.
      detail::ffmpeg("-f lavfi -i testsrc=size=800x800:rate=1 -vf noise=alls=" +
                         std::to_string(detail::kCoverNoise[k]) + ":allf=u:all_seed=" +
                         std::to_string(k + 1) + " -frames:v 1 -q:v 2 -c:v mjpeg -pix_fmt yuvj420p",
                     tmp / ("cover-" + std::to_string(k) + ".jpg"));
    }
    std::ofstream(tmp / "complete") << "ok\n";
    // Clears any base left without a marker before the finished folder takes its name.
    fs::remove_all(base());
    fs::rename(tmp, base());
  }

  void writeTrack(const TrackPlan& p, const fs::path& dir, const std::vector<std::string>& covers) {
    fs::path out = dir / p.fileName;
    if (p.kind == TrackPlan::Kind::M4a) {
      // The copy keeps the tags ffmpeg wrote into the base, which is why planTrack takes M4A tags
      // from m4aBaseTags.
      fs::copy_file(base() / ("base-" + std::to_string(p.m4aBase) + ".m4a"), out);
      return;
    }
    const char* source = p.kind == TrackPlan::Kind::Vbr      ? "vbr.mp3"
                         : p.kind == TrackPlan::Kind::NoXing ? "noxing.mp3"
                                                             : "cbr.mp3";
    fs::copy_file(base() / source, out);

    // Opened without reading audio properties, since only the tag is rewritten.
    TagLib::MPEG::File file(out.c_str(), false);
    if (!file.isValid()) throw std::runtime_error("TagLib cannot open " + out.string());
    // true creates the ID3v2 tag, which the bases lack because ffmpeg was told to write none.
    TagLib::ID3v2::Tag* tag = file.ID3v2Tag(true);
    tag->setTitle(TagLib::String(p.title, TagLib::String::UTF8));
    tag->setArtist(TagLib::String(p.artist, TagLib::String::UTF8));
    tag->setAlbum(TagLib::String(p.album, TagLib::String::UTF8));
    tag->setGenre(TagLib::String(p.genre, TagLib::String::UTF8));
    tag->setTrack(static_cast<unsigned>(p.track));
    if (p.cover) {
      const std::string& jpeg = covers.at(static_cast<std::size_t>(*p.cover));
      auto* picture = new TagLib::ID3v2::AttachedPictureFrame;  // owned by the tag
      picture->setMimeType("image/jpeg");
      picture->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
      picture->setDescription("Cover");
      picture->setPicture(TagLib::ByteVector(jpeg.data(), static_cast<unsigned>(jpeg.size())));
      tag->addFrame(picture);
    }
    // StripOthers removes any other tag types, leaving only ID3v2, in version 2.3 or 2.4 as the
    // plan chose.
    if (!file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers,
                   p.id3v23 ? TagLib::ID3v2::v3 : TagLib::ID3v2::v4))
      throw std::runtime_error("TagLib cannot write the tags of " + out.string());
  }

  fs::path work_;
};

}  // namespace tw::bench
