/*
 * Tests addTagsToMp3Bytes, which takes MP3 bytes, Tags and an optional picture and returns the
 * bytes with an ID3v2 tag in front and a 128-byte ID3v1 tag at the end. Results are checked three
 * ways: by slicing out the audio between the two tags, by reading frames from memory with TagLib,
 * and by running readMp3Tags on a temporary file. Further tests cover id3v1::truncate, how an old
 * tag's frames are merged or dropped, refusal with TagWriteError for input it cannot tag, and that
 * whatever was saved once can be saved again with the audio unchanged.
 */
#include <gtest/gtest.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tbytevectorstream.h>

#include <string>
#include <vector>

#include "library/tags/id3/mp3_reader.h"
#include "library/tags/id3/mp3_tag_writer.h"
#include "library/tags/tag_write_error.h"
#include "support/music_fixtures.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

// The PNG signature plus filler, so the picture's type can be recognized from its first bytes.
const std::string kPng = std::string("\x89PNG\r\n\x1A\n", 8) + std::string(300, '\x11');

std::string fixtureBytes(const std::string& name) {
  return test::readFile(test::mp3Fixture(name));
}

// The ID3v2 size is sync-safe: bytes 6 to 9 each give 7 bits, most significant first, and exclude
// the 10-byte header. For 00 00 0F 76 that is 15 * 128 + 118 = 2038, so the whole tag takes 2048
// bytes. The input must start with a tag and hold at least 10 bytes.
std::size_t id3v2Size(const std::string& bytes) {
  std::size_t size = 0;
  for (std::size_t i = 6; i < 10; ++i) size = (size << 7) | static_cast<unsigned char>(bytes[i]);
  return 10 + size;
}

// The bytes between the ID3v2 tag and the ID3v1 tag of a written file.
std::string audioOf(const std::string& written) {
  // Assumes the written file ends with a 128-byte ID3v1 tag, as the outputs in these tests do.
  const std::size_t start = id3v2Size(written);
  return written.substr(start, written.size() - start - 128);
}

// The text of each frame with that id, as TagLib reads the written bytes.
std::vector<std::string> frameTexts(const std::string& bytes, const char* id) {
  TagLib::ByteVector data(bytes.data(), static_cast<unsigned>(bytes.size()));
  // TagLib parses the bytes from memory; the false argument skips reading audio properties, and
  // to8Bit(true) returns UTF-8.
  TagLib::ByteVectorStream stream(data);
  TagLib::MPEG::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
  std::vector<std::string> texts;
  if (!file.ID3v2Tag()) return texts;
  for (auto* frame : file.ID3v2Tag()->frameList(id))
    texts.push_back(frame->toString().to8Bit(true));
  return texts;
}

Tags readBack(const std::string& bytes) {
  // readMp3Tags takes a path, so the bytes go through a file in a temporary directory.
  test::TempDir dir;
  test::writeFile(dir / "written.mp3", bytes);
  return readMp3Tags((dir / "written.mp3").string(), true);
}

TEST(Mp3TagWriterTest, AnUntaggedFileGainsBothTagsAndKeepsItsAudio) {
  const std::string in = fixtureBytes("untagged.mp3");
  ASSERT_NE(in.substr(0, 3), "ID3");
  Tags tags;
  tags.title = "Привет, мир";
  tags.artist = "日本語のアーティスト";
  tags.album = "Album 🎵";
  tags.track = "4";
  tags.genre = "Électro";
  tags.year = "2024";
  const std::string out = addTagsToMp3Bytes(in, tags, PictureTag::fromBytes(kPng, "image/jpeg"));
  // "ID3", major version 4, revision 0 and no flags.
  EXPECT_EQ(out.substr(0, 6), std::string("ID3\x04\x00\x00", 6));
  EXPECT_EQ(out.substr(out.size() - 128, 3), "TAG");
  // The input had no tags, so everything between the two new tags must be exactly the input.
  EXPECT_EQ(audioOf(out), in);

  Tags back = readBack(out);
  EXPECT_EQ(back.title, tags.title);
  EXPECT_EQ(back.artist, tags.artist);
  EXPECT_EQ(back.album, tags.album);
  EXPECT_EQ(back.track, "4");
  EXPECT_EQ(back.genre, "Électro");
  EXPECT_EQ(frameTexts(out, "TDRC"), std::vector<std::string>{"2024"});
  ASSERT_TRUE(back.picture && back.picture->get());
  EXPECT_EQ(back.picture->get()->mimeType, "image/png");  // from the bytes, not the label
  EXPECT_EQ(*back.picture->get()->bytes, kPng);
}

TEST(Mp3TagWriterTest, Id3v1HoldsShortPlainTexts) {
  struct Case {
    std::optional<std::string> in;
    std::string out;
  };
  // Per case, each non-ASCII character becomes one space, "!" becomes a space while ( ) , . ; ?
  // stay, a tab becomes a space, text beyond 30 characters is cut, and no value gives an empty
  // string.
  const std::vector<Case> cases = {
      {std::nullopt, ""},
      {"Über Song!", " ber Song "},
      {"(Live), vol.2; why?", "(Live), vol.2; why?"},
      {"Привет 🎵", "        "},  // one space per character, not per byte
      {std::string(40, 'x'), std::string(30, 'x')},
      {"Tab\there", "Tab here"},
  };
  for (const auto& c : cases) EXPECT_EQ(id3v1::truncate(c.in), c.out) << c.out;

  Tags tags;
  tags.title = "Über Song!";
  tags.artist = std::string(40, 'a');
  tags.year = "1999";
  tags.track = "9";
  tags.genre = "Rock";
  const std::string out = addTagsToMp3Bytes(fixtureBytes("untagged.mp3"), tags, std::nullopt);
  // The ID3v1 tag is the last 128 bytes: "TAG", then title, artist and album at offsets 3, 33 and
  // 63, each 30 bytes padded with zero bytes, and the genre byte at 127.
  const std::string v1 = out.substr(out.size() - 128);
  EXPECT_EQ(v1.substr(3, 30), " ber Song " + std::string(20, '\0'));
  EXPECT_EQ(v1.substr(33, 30), std::string(30, 'a'));
  EXPECT_EQ(v1.substr(63, 30), std::string(30, '\0'));  // no album
  // No year, comment or track; genre 255 ("none").
  EXPECT_EQ(v1.substr(93, 4 + 28 + 2), std::string(34, '\0'));
  EXPECT_EQ(static_cast<unsigned char>(v1[127]), 255);
  // The ID3v2 tag keeps the whole texts.
  EXPECT_EQ(frameTexts(out, "TIT2"), std::vector<std::string>{"Über Song!"});
  EXPECT_EQ(frameTexts(out, "TPE1"), std::vector<std::string>{std::string(40, 'a')});
}

TEST(Mp3TagWriterTest, SavingTwiceLeavesOneTagOfEachVersion) {
  const std::string in = fixtureBytes("untagged.mp3");
  Tags tags;
  tags.title = "First";
  // The same picture is given on both saves, and only one APIC frame may remain.
  const std::string once = addTagsToMp3Bytes(in, tags, PictureTag::fromBytes(kPng));
  tags.title = "Second";
  const std::string twice = addTagsToMp3Bytes(once, tags, PictureTag::fromBytes(kPng));
  EXPECT_EQ(audioOf(twice), in);
  EXPECT_EQ(frameTexts(twice, "TIT2"), std::vector<std::string>{"Second"});
  EXPECT_EQ(frameTexts(twice, "APIC").size(), 1u);
  // The ID3v1 title starts right after "TAG", so these 8 bytes show that the only v1 tag at the
  // end holds the second save's title.
  EXPECT_EQ(twice.substr(twice.size() - 128, 8), "TAGSecon");
}

TEST(Mp3TagWriterTest, KeepsTheOldTagsOtherFramesAndReplacesItsPictures) {
  // ID3v2.4 with year 2001, track 3/12, genre Rock, a JPEG cover, and ID3v1.
  const std::string in = fixtureBytes("cbr-v24-cover.mp3");
  Tags tags;
  tags.title = "New";
  // Only a title and a new picture are given: the old year and track frames must come through, and
  // the old JPEG cover must be replaced.
  const std::string out = addTagsToMp3Bytes(in, tags, PictureTag::fromBytes(kPng, "image/png"));
  EXPECT_EQ(audioOf(out), audioOf(in));
  EXPECT_EQ(frameTexts(out, "TDRC"), std::vector<std::string>{"2001"});
  EXPECT_EQ(frameTexts(out, "TRCK"), std::vector<std::string>{"3/12"});
  EXPECT_EQ(frameTexts(out, "TIT2"), std::vector<std::string>{"New"});
  // Title, artist and album are the track's: it has no artist or album.
  EXPECT_TRUE(frameTexts(out, "TPE1").empty());
  EXPECT_TRUE(frameTexts(out, "TALB").empty());
  // TagLib's text for a picture frame is its description followed by the MIME type in brackets,
  // here the type the bytes show.
  EXPECT_EQ(frameTexts(out, "APIC"), std::vector<std::string>{"default_description [image/png]"});
  EXPECT_EQ(*readBack(out).picture->get()->bytes, kPng);
}

TEST(Mp3TagWriterTest, RefusesDataItCannotTagSafely) {
  const std::string audio = fixtureBytes("untagged.mp3");
  // Builds a 10-byte ID3v2 header: "ID3", the major version, zero revision and flags, then the
  // four given size bytes.
  auto header = [](char major, std::string size) {
    return std::string("ID3") + major + std::string(2, '\0') + size;
  };
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  };
  // 7F 7F 7F 7F is the largest sync-safe size, far past the data. The byte 80 has its top bit set,
  // so that size is not sync-safe, and major version 5 is unknown. In the last case, 0F 76
  // declares 2038 bytes, exactly the zero bytes that follow, so nothing is left to be audio.
  const std::vector<Case> cases = {
      {"size past the end", header(4, "\x7F\x7F\x7F\x7F") + audio, "it claims"},
      {"size not sync-safe", header(3, std::string("\x00\x00\x80\x10", 4)) + audio,
       "not a sync-safe number"},
      {"unknown version", header(5, std::string(4, '\0')) + audio, "unknown version 2.5.0"},
      {"header cut short", "ID3\x04", "cut short"},
      {"a web page", "<!DOCTYPE html><html>" + std::string(3000, ' ') + "</html>", "no MPEG audio"},
      {"a tag and no audio",
       header(4, std::string("\x00\x00\x0F\x76", 4)) + std::string(2038, '\0'), "no MPEG audio"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      addTagsToMp3Bytes(c.bytes, Tags{}, std::nullopt);
      ADD_FAILURE() << "tagged";
    } catch (const TagWriteError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }

  Tags badTrack;
  badTrack.track = "3/12";
  // A track that is not a single number and a picture given as GIF bytes are both refused.
  EXPECT_THROW(addTagsToMp3Bytes(audio, badTrack, std::nullopt), TagWriteError);
  EXPECT_THROW(addTagsToMp3Bytes(audio, Tags{}, PictureTag::fromBytes("GIF89a....", "image/gif")),
               TagWriteError);
}

// Bytes a fuzzer found (hex): frames of 32 kb/s at 44.1 kHz, then a 48 kHz
// frame header the data ends inside. Judged with the first save's tags
// around it, this audio no longer passed as MPEG audio.
std::string fuzzedAudio() {
  const std::string hex =
      "fffb10c400000474135554908030a609af371a20020001ad39400001593a3d505008060901f07c1f07ca02008061107c"
      "1fd4083b1387f883700493f6c060381c0e000000000028892a99146408e9024816a3f78501f0131bf022942fa81a12fc"
      "240d2a0a00183000fffb12c40283c5581d201de000289b03e341af684ccc0900bc40048600e07867eef6a663039661c4"
      "11260c007e6042060605204c605e03c59ab4958798208664f9c4b4617e28a6abd4a26a7e28a61840cc73de99f4a668f1"
      "9b8e6242b894e09bbeaa30d0e30e1d31d3fffb10c40383c5041f180dfb2240ad846281bf6c48833e8330af1be350ce1c"
      "34eb1b4309e06d35cc02066ea8757e6b06c9a5a1cfd7f42441898899b1c1bbc698970ed1c15f5c1bfc0ee189a84f9c23"
      "219e231999f999544147b3078c53e01ffabe8a30a1130f1c31fffb12c40303c5001f180dfb2240ab042281bf6c48a3b3"
      "3d8630a61c934dbe6b34b81bf3097070349101046f2676f86b84cd67837fafe847f3140e3393537a8431351c73856e21"
      "38231c9313a09a3856533b473303e32f7d315175d12fa80e7ecfba30b1030c1f3193fffb555555";
  // Turns each pair of hex digits into one byte; the i + 1 bound leaves out an odd final digit.
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

// A second save of the same track (downloaded again) must not be refused
// because of the tags the first save put around the audio.
TEST(Mp3TagWriterTest, WhatItSavedOnceItSavesAgain) {
  const std::string audio = fixtureBytes("untagged.mp3");
  // The fixture's first four bytes, used as a frame header to build inputs that end inside or
  // right after one.
  const std::string frameHeader = audio.substr(0, 4);
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Each case ends in a partial or stray frame. The first save may refuse it, but once it is
  // accepted, a second save of the tagged result must succeed and leave the audio between the tags
  // unchanged.
  const std::vector<Case> cases = {
      {"whole frames", audio},
      {"the last frame cut short", audio.substr(0, audio.size() - 100)},
      {"the last frame's header alone", audio.substr(0, audio.size() - 400) + frameHeader},
      {"noise, then one frame header at the very end",
       std::string(800, '\x11') + frameHeader + "UUU"},
      {"frames, then a header of another rate the data ends inside", fuzzedAudio()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tags tags;
    tags.title = "Once";
    std::string once;
    try {
      once = addTagsToMp3Bytes(c.bytes, tags, std::nullopt);
    } catch (const TagWriteError&) {
      continue;  // refused from the start: nothing to save again
    }
    tags.title = "Twice";
    try {
      const std::string twice = addTagsToMp3Bytes(once, tags, std::nullopt);
      EXPECT_EQ(audioOf(twice), audioOf(once));
    } catch (const TagWriteError& e) {
      ADD_FAILURE() << "the second save failed: " << e.what();
    }
  }
}

TEST(Mp3TagWriterTest, AnOldTagWithDamagedFramesIsReplacedWhole) {
  // A sound header whose frames are garbage: the frame sizes run wild.
  const std::string body = "TIT2\x7F\xFF\xFF\xFF\x00\x00garbage" + std::string(100, '\xEE');
  const std::size_t size = body.size();
  std::string header = std::string("ID3\x03\x00\x00", 6);
  // Writes the body length as a sync-safe size after a version 2.3 header: four 7-bit groups,
  // highest first, from shifts of 21, 14, 7 and 0.
  for (int shift = 21; shift >= 0; shift -= 7) header += static_cast<char>((size >> shift) & 0x7F);
  const std::string audio = fixtureBytes("untagged.mp3");
  Tags tags;
  tags.title = "Clean";
  const std::string out = addTagsToMp3Bytes(header + body + audio, tags, std::nullopt);
  // Nothing of the damaged tag survives: the bytes after the new tag are exactly the fixture, and
  // the title is the only TIT2.
  EXPECT_EQ(audioOf(out), audio);
  EXPECT_EQ(frameTexts(out, "TIT2"), std::vector<std::string>{"Clean"});
}

}  // namespace
}  // namespace tw
