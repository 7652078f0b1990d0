/*
 * Unit tests for the wire format. A message is a 4-byte big-endian header length, a JSON header
 * carrying a string type, and then an opaque body. A file record is a one-byte name length, the
 * name and the contents, and a file list is a JSON array of name, size and digest. The tests check
 * exact encodings, round trips and the set differences used to choose what to send. They also
 * check that malformed, deeply nested or oversized input raises InvalidMessageError instead of
 * crashing.
 */
#include "sync/wire/message.h"

#include <gtest/gtest.h>

#include "sync/wire/file_dto.h"
#include "sync/wire/file_info.h"
#include "sync/wire/limits.h"

namespace tw {
namespace {

TEST(SyncMessage, EncodesTheEnvelope) {
  const std::string ack = Message::ofType("ACK").toBytes();
  // The prefix 0x0000000e is 14, the byte length of the compact JSON header that follows; the body
  // is empty.
  EXPECT_EQ(ack, std::string("\0\0\0\x0e", 4) + R"({"type":"ACK"})");

  Message list = Message::ofType("GET_FILE_LIST");
  list.header["target"] = ".mp3";
  // Extra header fields follow type in the JSON, and the total is the 4-byte prefix plus that
  // JSON.
  EXPECT_EQ(list.toBytes().size(),
            4 + std::string(R"({"type":"GET_FILE_LIST","target":".mp3"})").size());

  Message file = Message::ofType("FILE");
  // The body contains a NUL byte, kept by the explicit length 4, and must survive the round trip
  // unchanged.
  file.body = std::string(
      "\x03"
      "a\0b",
      4);
  auto back = Message::fromBytes(file.toBytes());
  EXPECT_EQ(back.type(), "FILE");
  EXPECT_EQ(back.body, file.body);
  // toString prints the header and only the body's length, never the body bytes.
  EXPECT_EQ(back.toString(), "{\n\theader: {\"type\":\"FILE\"},\n\tbody.length: 4\n}");
}

TEST(SyncMessage, RefusesBrokenEnvelopes) {
  // Each case must be refused: fewer than 4 prefix bytes, a declared length of 32 over 14 bytes,
  // and headers that are not JSON, not an object, lack type or have a non-string type.
  const std::vector<std::pair<const char*, std::string>> cases{
      {"short prefix", std::string("\0\0", 2)},
      {"header length past the message", std::string("\0\0\0\x20", 4) + R"({"type":"ACK"})"},
      {"header not JSON", std::string("\0\0\0\x03", 4) + "abc"},
      {"header not an object", std::string("\0\0\0\x02", 4) + "[]"},
      {"header without type", std::string("\0\0\0\x02", 4) + "{}"},
      {"type not a string", std::string("\0\0\0\x0a", 4) + R"({"type":1})"},
      // Copied or logged, it would overflow the stack.
      {"header nested 100,000 deep",
       [] {
         // The header is valid JSON whose version member is 100,000 nested arrays. Its length is
         // written big-endian by hand, one byte per shift.
         const std::string head = R"({"type":"ACK","version":)" + std::string(100000, '[') +
                                  std::string(100000, ']') + "}";
         const auto n = static_cast<std::uint32_t>(head.size());
         return std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + head;
       }()},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    EXPECT_THROW(Message::fromBytes(bytes), InvalidMessageError);
  }
}

TEST(SyncMessage, FileRecordsCountNameBytes) {
  // An empty file record is only the name length byte, 5, followed by the name.
  const std::string emptyRecord = FileDTO{"a.mp3", ""}.toBytes();
  EXPECT_EQ(emptyRecord,
            "\x05"
            "a.mp3");
  const std::string name = "Ёлка.mp3";  // 4 Cyrillic letters, two bytes each
  auto record = FileDTO{name, "xyz"}.toBytes();
  // The length byte counts bytes, not characters: 8 for the four letters plus 4 for .mp3 is 12, so
  // the record is 1 + 12 + 3 bytes.
  EXPECT_EQ(static_cast<unsigned char>(record[0]), name.size());
  EXPECT_EQ(record.size(), 1 + 12 + 3);
  auto back = FileDTO::fromBytes(record);
  EXPECT_EQ(back.filename, name);
  EXPECT_EQ(back.bContents, "xyz");
  // A length byte of 9 with only 3 name bytes behind it is refused rather than read past the end.
  EXPECT_THROW(FileDTO::fromBytes("\x09"
                                  "abc"),
               InvalidMessageError);
  // A 256-byte name does not fit the one-byte length, so encoding throws invalid_argument.
  EXPECT_THROW((FileDTO{std::string(256, 'a'), ""}.toBytes()), std::invalid_argument);
}

// A playlist entry whose 32-byte digest varies only in its first byte, so two digests differ
// exactly when firstByte does.
FileInfo playlist(const std::string& name, std::int64_t size, std::uint8_t firstByte) {
  std::vector<std::uint8_t> hash(32, 0);
  hash[0] = firstByte;
  return FileInfo{name, size, hash};
}

TEST(SyncFileInfoList, RoundTripsAndCompares) {
  FileInfoList mine{{FileInfo{"a.mp3", -1, {}}, playlist("p.m3u", 10, 1), playlist("q.m3u", 4, 2)}};
  auto back = FileInfoList::fromBytes(mine.toBytes());
  EXPECT_EQ(back.files, mine.files);
  // An audio entry serialises with size -1 and an empty hash array.
  EXPECT_EQ((FileInfo{"a.mp3", -1, {}}.toJson().dump()),
            R"({"filename":"a.mp3","size":-1,"hash":[]})");

  FileInfoList theirs{{playlist("p.m3u", 10, 9), playlist("q.m3u", 4, 2), playlist("r.m3u", 1, 0)}};
  // filenameDifference keeps the entries of this list whose names the other list lacks. A list
  // minus itself is empty, and a list minus an empty list is the whole list.
  EXPECT_TRUE(mine.filenameDifference(mine).empty());
  EXPECT_EQ(mine.filenameDifference(FileInfoList{}).files, mine.files);
  // Same name and size, other content: different in full, equal by name.
  EXPECT_EQ(theirs.fullDifference(mine).files,
            (std::vector<FileInfo>{playlist("p.m3u", 10, 9), playlist("r.m3u", 1, 0)}));
  // By name only r.m3u is new; p.m3u counts as present although its digest differs.
  EXPECT_EQ(theirs.filenameDifference(mine).files, std::vector<FileInfo>{playlist("r.m3u", 1, 0)});
}

TEST(SyncFileInfoList, RefusesMalformedAndHugeLists) {
  // Each text must be refused, including a digest byte above 255 and an unknown member such as
  // path.
  const std::vector<std::pair<const char*, std::string>> cases{
      {"not JSON", "[{"},
      {"not an array", R"({"filename":"a.mp3"})"},
      {"entry not an object", R"(["a.mp3"])"},
      {"entry without a name", R"([{"size":-1,"hash":[]}])"},
      {"name not a string", R"([{"filename":3}])"},
      {"digest byte out of range", R"([{"filename":"a.m3u","size":1,"hash":[256]}])"},
      {"unknown member", R"([{"filename":"a.mp3","path":"/etc"}])"},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    EXPECT_THROW(FileInfoList::fromBytes(text), InvalidMessageError);
  }
  // About 41 bytes per entry times a million keeps the text under kMaxFileListBytes, so only a
  // bound on the entry count can refuse it.
  std::string huge = "[";
  for (int i = 0; i < 1000000; ++i) {
    if (i) huge += ',';
    huge += R"({"filename":"a.mp3","size":-1,"hash":[]})";
  }
  huge += "]";
  ASSERT_LT(huge.size(), kMaxFileListBytes);  // within the byte bound: the count refuses it
  EXPECT_THROW(FileInfoList::fromBytes(huge), InvalidMessageError);
}

}  // namespace
}  // namespace tw
