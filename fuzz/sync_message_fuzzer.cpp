// What the paired device sends: the message envelope (length, JSON header,
// body), the file list of a FILE_LIST body and the file record of a FILE
// body, and the discovery datagrams anyone on the network may send. Each
// decoder refuses with InvalidMessageError or decodes to
// something that encodes back to the same decoding, and the header can be
// logged and copied as the sync code does.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <variant>

#include "support/fuzz_support.h"
#include "sync/udp/datagram.h"
#include "sync/wire/file_dto.h"
#include "sync/wire/file_info.h"
#include "sync/wire/limits.h"
#include "sync/wire/message.h"

using namespace tw;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLogs();
  return 0;
}

namespace {

void envelope(const std::string& bytes) {
  Message m;
  try {
    m = Message::fromBytes(bytes);
  } catch (const InvalidMessageError&) {
    return;
  }
  fuzz::check(m.header.is_object(), "a header that is not an object");
  (void)m.type();
  (void)m.text("filename");
  // What the handlers do with a received message: log it, queue a copy and
  // pass the queue on.
  (void)m.toString();
  const Message copy = m;
  (void)messagesAsBytes({copy});
  const Message again = Message::fromBytes(m.toBytes());
  fuzz::check(again.body == m.body, "the body changed on re-encoding");
  fuzz::check(again.type() == m.type(), "the type changed on re-encoding");
}

void fileList(const std::string& bytes) {
  FileInfoList list;
  try {
    list = FileInfoList::fromBytes(bytes);
  } catch (const InvalidMessageError&) {
    return;
  }
  fuzz::check(list.size() <= kMaxFileListEntries, "a list past its entry bound");
  (void)list.toString();
  FileInfoList again;
  try {
    again = FileInfoList::fromBytes(list.toBytes());
  } catch (const InvalidMessageError& e) {
    fuzz::fail(std::string("a list we encode is refused: ") + e.what());
  }
  fuzz::check(again.size() == list.size(), "re-encoding changed the number of entries");
  for (std::size_t i = 0; i < list.size(); ++i) {
    fuzz::check(again.files[i].size == list.files[i].size, "a size changed on re-encoding");
    fuzz::check(again.files[i].hash == list.files[i].hash, "a digest changed on re-encoding");
    if (fuzz::isValidUtf8(list.files[i].filename))
      fuzz::check(again.files[i].filename == list.files[i].filename,
                  "a file name changed on re-encoding");
  }
  fuzz::check(list.fullDifference(list).empty(), "a list differs from itself");
  fuzz::check(list.filenameDifference(list).empty(), "a list's names differ from themselves");
}

void fileRecord(const std::string& bytes) {
  FileDTO dto;
  try {
    dto = FileDTO::fromBytes(bytes);
  } catch (const InvalidMessageError&) {
    return;
  }
  fuzz::check(dto.toBytes() == bytes, "a file record does not encode back to itself");
  fuzz::check(fileRecordPrefix(dto.filename) + dto.bContents == bytes,
              "the streamed prefix differs from the whole record");
}

// A discovery datagram from anyone on the network.
void datagram(const std::string& bytes) {
  const auto parsed = parseDatagram(bytes);
  if (!parsed) return;
  fuzz::check(bytes.size() <= kMaxDatagramBytes, "a datagram past its bound");
  if (const auto* info = std::get_if<InfoDatagram>(&*parsed)) {
    fuzz::check(info->name.size() <= kMaxDeviceNameBytes, "a device name past its bound");
    const auto again = parseDatagram(makeInfoDatagram(info->ip, info->wsPort, info->name));
    fuzz::check(again && std::get_if<InfoDatagram>(&*again) &&
                    std::get<InfoDatagram>(*again).name == info->name,
                "an announcement we make of a heard device is not heard back");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int which = in.ConsumeIntegralInRange(0, 3);
  const std::string bytes = in.ConsumeRemainingBytesAsString();
  if (which == 0) envelope(bytes);
  if (which == 1) fileList(bytes);
  if (which == 2) fileRecord(bytes);
  if (which == 3) datagram(bytes);
  return 0;
}
