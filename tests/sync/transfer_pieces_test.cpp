/*
 * Tests the two pieces that move file contents. BackgroundFileWriter writes received pieces so
 * that the file appears under its name only after commit. FileFrameReader turns a local file into
 * WebSocket frames, which WsFrameParser reads back here. Coroutine tasks are driven to completion
 * with runUntilDone, and every test works in its own TempDir.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/async/main_loop.h"
#include "support/temp_dir.h"
#include "sync/files/background_file_writer.h"
#include "sync/files/local_files.h"
#include "sync/files/piece_buffers.h"
#include "sync/wire/file_frame_reader.h"
#include "sync/wire/ws_frame.h"

namespace tw {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

// Bytes vary with position, so a piece written in the wrong place or twice shows up in the
// comparison.
std::string pattern(std::size_t size) {
  std::string out(size, '\0');
  for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<char>((i * 7919) >> 5);
  return out;
}

// True only when the directory has no entries at all, leftover temporary files included.
bool isEmptyDir(const std::filesystem::path& dir) {
  return std::filesystem::directory_iterator(dir) == std::filesystem::directory_iterator();
}

// Hands `content` over in pieces of the given sizes (the last one repeated),
// then finishes.
Task<std::shared_ptr<IncomingFile>> writeInPieces(std::shared_ptr<BackgroundFileWriter> writer,
                                                  std::string content,
                                                  std::vector<std::size_t> steps) {
  // Empty content skips the loop and goes straight to finishAsync.
  std::size_t at = 0;
  for (std::size_t i = 0; at < content.size(); ++i) {
    // The step index stops at the last entry. For 5*P+3 bytes with steps {7, P+1, 3*P}, the pieces
    // are 7, P+1, 3*P and then the remaining P-5, with P = kPieceBytes.
    const std::size_t n = std::min(steps[std::min(i, steps.size() - 1)], content.size() - at);
    auto writing = writer->writeAsync(std::string_view(content).substr(at, n));
    // Each write is awaited before the next, so pieces reach the writer in order.
    co_await writing;
    at += n;
  }
  auto finishing = writer->finishAsync();
  // The finished IncomingFile is returned still uncommitted; the caller decides whether it is
  // kept.
  co_return co_await finishing;
}

TEST(SyncBackgroundFileWriter, WritesEveryPieceInOrderUnderNoNameUntilCommitted) {
  TempDir dir;
  // Sizes across piece boundaries, several pieces waiting at once, and none at all.
  const std::vector<std::pair<std::size_t, std::vector<std::size_t>>> cases{
      {5 * kPieceBytes + 3, {7, kPieceBytes + 1, 3 * kPieceBytes}},
      {kPieceBytes, {kPieceBytes}},
      {300, {1}},
      {0, {1}}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string name = "song" + std::to_string(i) + ".mp3";
    const std::string content = pattern(cases[i].first);
    auto writer = std::make_shared<BackgroundFileWriter>(dir.str(), name);
    auto task = writeInPieces(writer, content, cases[i].second);
    auto file = runUntilDone(task);
    ASSERT_TRUE(file);
    // Before commit, nothing exists under the target name.
    EXPECT_FALSE(std::filesystem::exists(dir / name));
    file->commit(false);
    EXPECT_EQ(readFile(dir / name), content) << name;
  }
}

TEST(SyncBackgroundFileWriter, AbortLeavesNothingAndAFailedWriteIsReported) {
  TempDir dir;
  auto writer = std::make_shared<BackgroundFileWriter>(dir.str(), "song.mp3");
  // Three pieces go to the writer before it is aborted.
  auto writing = writer->writeAsync(pattern(3 * kPieceBytes));
  runUntilDone(writing);
  writer->abort();
  writer.reset();
  shutdownWorkers();  // the job that was writing has ended
  // Once the workers have stopped, not even a partial file remains in the folder.
  EXPECT_TRUE(isEmptyDir(dir.path()));

  // The target folder does not exist, so a write fails, and the failure surfaces from the awaited
  // task as FileError.
  auto missing = std::make_shared<BackgroundFileWriter>((dir / "gone").string(), "song.mp3");
  auto task = writeInPieces(missing, pattern(2 * kPieceBytes + 1), {kPieceBytes});
  EXPECT_THROW(runUntilDone(task), FileError);
}

// The frames of `file` behind a message start, as the partner's parser sees them.
std::string receive(const std::string& path, std::size_t fragment, bool masked) {
  // The reader sends only the file's frames; the caller supplies the frame that opens the message.
  auto reader = std::make_shared<FileFrameReader>(openForSending(path), fragment, masked);
  reader->start();
  const auto mask = masked ? std::optional<WsMask>(randomWsMask()) : std::nullopt;
  // An empty, non-final binary frame opens the message, and the reader's frames continue it.
  std::string stream = encodeWsFrame(false, WsOpcode::binary, "", mask);
  for (;;) {
    auto next = reader->nextAsync();
    auto frame = runUntilDone(next);
    // An empty result marks the end of the file.
    if (!frame) break;
    stream += *frame;
    // The buffer goes back to the reader for reuse once its bytes are copied out.
    reader->giveBack(std::move(*frame));
  }
  // The parser expects masking exactly when the reader masked, and its frame limit equals the
  // fragment size, so any frame longer than a fragment would be refused.
  WsFrameParser parser(masked, fragment);
  parser.setInput(stream.data(), stream.size());
  std::string body;
  bool ended = false;
  while (auto e = parser.next()) {
    if (e->kind == WsFrameParser::Event::Kind::messageData) body += e->data;
    if (e->kind == WsFrameParser::Event::Kind::messageEnd) ended = true;
  }
  // messageEnd shows that the reader set the final bit on its last frame.
  EXPECT_TRUE(ended);
  return body;
}

TEST(SyncFileFrameReader, FramesCarryTheWholeFileMaskedOnlyByTheClient) {
  TempDir dir;
  // One byte, whole pieces only, and whole pieces plus a partial tail.
  for (std::size_t size : {std::size_t{1}, 3 * kPieceBytes, 9 * kPieceBytes + 17}) {
    const std::string content = pattern(size);
    writeFile(dir / "song.mp3", content);
    for (bool masked : {false, true})
      EXPECT_EQ(receive((dir / "song.mp3").string(), kPieceBytes, masked), content)
          << size << (masked ? " masked" : "");
  }
}

TEST(SyncFileFrameReader, AFileThatShrinksWhileSentIsAnError) {
  TempDir dir;
  writeFile(dir / "song.mp3", pattern(6 * kPieceBytes));
  auto reader = std::make_shared<FileFrameReader>(openForSending((dir / "song.mp3").string()),
                                                  kPieceBytes, false);
  // The file shrinks after it is opened but before reading starts, so the very first frame request
  // fails with FileError.
  std::filesystem::resize_file(dir / "song.mp3", kPieceBytes / 2);
  reader->start();
  auto first = reader->nextAsync();
  EXPECT_THROW(runUntilDone(first), FileError);
}

}  // namespace
}  // namespace tw
