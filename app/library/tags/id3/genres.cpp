/*
 * Holds the 192 ID3v1 genre names as a fixed table indexed by genre number, checks at compile time
 * that every slot is filled, and offers the table two ways: whole by reference, or one name by
 * index as an owned string. The views in the table point at string literals, so both results stay
 * valid for the whole run of the program.
 */
#include "library/tags/id3/genres.h"

namespace tw {

namespace {

// Aggregate initialization: more than 192 names fails to compile, while too few leaves the
// trailing slots as empty views, which only allNamed below catches.
constexpr std::array<std::string_view, kId3v1GenreCount> kGenres = {
    // 0-79: the original ID3v1 list.
    "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop", "Jazz",
    "Metal", "New Age", "Oldies", "Other", "Pop", "R&B", "Rap", "Reggae", "Rock", "Techno",
    "Industrial", "Alternative", "Ska", "Death Metal", "Pranks", "Soundtrack", "Euro-Techno",
    "Ambient", "Trip-Hop", "Vocal", "Jazz+Funk", "Fusion", "Trance", "Classical", "Instrumental",
    "Acid", "House", "Game", "Sound Clip", "Gospel", "Noise", "AlternRock", "Bass", "Soul", "Punk",
    "Space", "Meditative", "Instrumental Pop", "Instrumental Rock", "Ethnic", "Gothic", "Darkwave",
    "Techno-Industrial", "Electronic", "Pop-Folk", "Eurodance", "Dream", "Southern Rock", "Comedy",
    "Cult", "Gangsta Rap", "Top 40", "Christian Rap", "Pop / Funk", "Jungle", "Native American",
    "Cabaret", "New Wave", "Psychedelic", "Rave", "Showtunes", "Trailer", "Lo-Fi", "Tribal",
    "Acid Punk", "Acid Jazz", "Polka", "Retro", "Musical", "Rock & Roll", "Hard Rock",
    // 80-125: Winamp's first extensions.
    "Folk", "Folk-Rock", "National Folk", "Swing", "Fast Fusion", "Bebop", "Latin", "Revival",
    "Celtic", "Bluegrass", "Avantgarde", "Gothic Rock", "Progressive Rock", "Psychedelic Rock",
    "Symphonic Rock", "Slow Rock", "Big Band", "Chorus", "Easy Listening", "Acoustic", "Humour",
    "Speech", "Chanson", "Opera", "Chamber Music", "Sonata", "Symphony", "Booty Bass", "Primus",
    "Porn Groove", "Satire", "Slow Jam", "Club", "Tango", "Samba", "Folklore", "Ballad",
    "Power Ballad", "Rhythmic Soul", "Freestyle", "Duet", "Punk Rock", "Drum Solo", "A Cappella",
    "Euro-House", "Dance Hall",
    // 126-147.
    "Goa", "Drum & Bass", "Club-House", "Hardcore Techno", "Terror", "Indie", "BritPop",
    "Afro-Punk", "Polsk Punk", "Beat", "Christian Gangsta Rap", "Heavy Metal", "Black Metal",
    "Crossover", "Contemporary Christian", "Christian Rock", "Merengue", "Salsa", "Thrash Metal",
    "Anime", "JPop", "Synthpop",
    // 148-191.
    "Abstract", "Art Rock", "Baroque", "Bhangra", "Big Beat", "Breakbeat", "Chillout", "Downtempo",
    "Dub", "EBM", "Eclectic", "Electro", "Electroclash", "Emo", "Experimental", "Garage", "Global",
    "IDM", "Illbient", "Industro-Goth", "Jam Band", "Krautrock", "Leftfield", "Lounge", "Math Rock",
    "New Romantic", "Nu-Breakz", "Post-Punk", "Post-Rock", "Psytrance", "Shoegaze", "Space Rock",
    "Trop Rock", "World Music", "Neoclassical", "Audiobook", "Audio Theatre", "Neue Deutsche Welle",
    "Podcast", "Indie Rock", "G-Funk", "Dubstep", "Garage Rock", "Psybient"};

// Every slot must hold a name: a missing comma above would join two names and
// leave the last slot empty.
constexpr bool allNamed() {
  // Runs during compilation over every slot, so a single empty view anywhere stops the build
  // through the static_assert.
  for (auto name : kGenres)
    if (name.empty()) return false;
  return true;
}
static_assert(allNamed(), "the genre list must fill all 192 slots");

}  // namespace

// Returns the table itself rather than a copy; index i of the result is genre number i.
const std::array<std::string_view, kId3v1GenreCount>& id3v1Genres() {
  return kGenres;
}

std::optional<std::string> id3v1GenreName(int index) {
  // Both bounds are checked in int, the type callers pass: 13 gives "Pop", while -1 and 192 give
  // nothing.
  if (index < 0 || index >= static_cast<int>(kGenres.size())) return std::nullopt;
  // Copies the view into an owned string, so callers never depend on where the name is stored.
  return std::string(kGenres[index]);
}

}  // namespace tw
