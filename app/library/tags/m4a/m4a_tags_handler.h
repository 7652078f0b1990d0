#pragma once
// Reads the iTunes-style tags, the cover and the duration of an M4A file
// from its atom tree.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/tags.h"
#include "library/tags/m4a/atom.h"
#include "library/tags/m4a/atom_data.h"

namespace tw {

namespace m4a {
// Raw atom names (see atom.h). Split literals: "\xA9" would swallow a
// following hex digit.
inline constexpr std::string_view kTitle =
    "\xA9"
    "nam";
inline constexpr std::string_view kArtist =
    "\xA9"
    "ART";
inline constexpr std::string_view kAlbum =
    "\xA9"
    "alb";
inline constexpr std::string_view kYear =
    "\xA9"
    "day";
inline constexpr std::string_view kGenre =
    "\xA9"
    "gen";
inline constexpr std::string_view kCover = "covr";
inline constexpr std::string_view kTagListPath = "moov.udta.meta.ilst";
}  // namespace m4a

class M4aTagsHandler {
 public:
  // Parses the whole file. Throws M4aException for atoms of size 0 to 7.
  explicit M4aTagsHandler(std::string fileBytes);
  explicit M4aTagsHandler(AtomData file);
  // A tree with one top-level atom, "moov", parsed from its payload (the
  // bytes after its header): what the whole file gives when the other
  // top-level atoms hold no tags. Nothing given: a file without "moov".
  static M4aTagsHandler fromMoovPayload(std::optional<AtomData> moovPayload);

  M4aTagsHandler(M4aTagsHandler&&) noexcept = default;
  M4aTagsHandler& operator=(M4aTagsHandler&&) noexcept = default;

  // The bytes that were parsed and the tree made of them.
  const AtomData& data() const { return data_; }
  Atom& root() { return *root_; }
  const Atom& root() const { return *root_; }

  // Writing (m4a_tag_writer.cpp). setTags puts title, artist, album, year,
  // genre, track number and cover into moov.udta.meta.ilst and, when the
  // movie comes before the audio, moves every chunk offset by the growth.
  // Throws M4aException for a tree it cannot safely change (no "moov", bytes
  // that are not atoms, a track without chunk offsets, an offset that would
  // pass 4 GiB) and TagWriteError for a value it cannot write; the bytes
  // given are never touched.
  M4aTagsHandler& setTags(const Tags& tags);
  // The file's bytes rebuilt from the tree.
  std::string build2() const;

  // Title, artist, album, year and genre ("" for each missing atom; track
  // is never set) and the cover.
  Tags getCommonTags();
  // getCommonTags without the cover, which is left unread.
  Tags getTextTags();
  // The "covr" image when it is a JPEG or PNG.
  std::optional<PictureTag> getPicture();
  // The MIME type getPicture would give, without copying the image.
  std::optional<std::string> getPictureMimeType();
  // The payload of the first child (the "data" atom) of `name` under
  // `parent`: type indicator, locale, value.
  std::optional<AtomData> getDataAtom(Atom& parent, std::string_view name) const;
  // From the movie header, else from the media header of the first audio
  // track; nothing when neither gives a positive value.
  std::optional<std::chrono::microseconds> getDuration() const;
  // Whether the movie holds a track whose handler is "soun": without one
  // there is nothing to play.
  bool hasAudioTrack() const;

 private:
  M4aTagsHandler(AtomData data, std::unique_ptr<Atom> root);

  AtomData data_;
  std::unique_ptr<Atom> root_;
};

// Real files nest atoms about ten deep and hold a few hundred; crafted ones
// nesting or repeating atoms by the hundred thousand are refused, so that
// nothing downstream (the player's demuxer) ever sees them.
inline constexpr std::size_t kMaxAtomDepth = 32;
inline constexpr std::size_t kMaxAtomCount = 20'000;

// Splits `payload` into children of `parent` (see the .cpp for the rules).
// Throws M4aException when atoms nest deeper than kMaxAtomDepth below
// `parent` or there are more than kMaxAtomCount of them.
void parseAtoms(Atom& parent, AtomData payload);

// Whether 4 bytes can be the name of an atom: each "\xA9" or [A-Za-z0-9_].
bool isAtomName(std::string_view name);

// The M4aException for an atom header whose size field cannot be used,
// also printed to standard output. Sizes 0-7 only.
[[noreturn]] void throwBadAtomSize(std::string_view name, std::uint64_t size);

}  // namespace tw
