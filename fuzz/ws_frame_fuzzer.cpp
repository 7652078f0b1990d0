// WebSocket frames from the paired device: the incremental parser must cut a
// byte stream into the same messages and control frames (or refuse it with
// the same close code) however the socket splits it, and what it hands out
// must frame again to the same messages.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/fuzz_support.h"
#include "sync/wire/ws_frame.h"

using namespace tw;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLogs();
  return 0;
}

namespace {

struct Parsed {
  std::vector<std::string> events;  // one line per message or control frame
  std::optional<std::uint16_t> error;
  bool insideMessage = false;
  bool operator==(const Parsed&) const = default;
};

// Feeds the stream in pieces whose lengths come from `cuts` (cycled).
Parsed parse(std::string stream, bool expectMasked, std::uint64_t maxFrame,
             const std::vector<std::size_t>& cuts) {
  WsFrameParser parser(expectMasked, maxFrame);
  Parsed out;
  std::string current;
  std::size_t at = 0;
  std::size_t cut = 0;
  try {
    while (at < stream.size()) {
      const std::size_t step = cuts.empty() ? stream.size() : cuts[cut++ % cuts.size()];
      const std::size_t size = std::min(step, stream.size() - at);
      parser.setInput(stream.data() + at, size);
      at += size;
      while (auto e = parser.next()) {
        using Kind = WsFrameParser::Event::Kind;
        switch (e->kind) {
          case Kind::messageStart:
            fuzz::check(current.empty(), "a message started inside another");
            fuzz::check(e->opcode == WsOpcode::text || e->opcode == WsOpcode::binary,
                        "a message that is neither text nor binary");
            current = e->opcode == WsOpcode::text ? "T:" : "B:";
            break;
          case Kind::messageData:
            fuzz::check(!current.empty(), "message data outside a message");
            current += e->data;
            break;
          case Kind::messageEnd:
            fuzz::check(!current.empty(), "a message ended that never started");
            out.events.push_back(current);
            current.clear();
            break;
          case Kind::control:
            fuzz::check(e->data.size() <= 125, "a control frame longer than 125 bytes");
            out.events.push_back("C" + std::to_string(int(e->opcode)) + ":" + std::string(e->data));
            break;
        }
      }
    }
  } catch (const WsProtocolError& e) {
    out.error = e.code();
  }
  out.insideMessage = parser.isInsideMessage();
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const bool expectMasked = in.ConsumeBool();
  const std::uint64_t maxFrame = in.ConsumeIntegralInRange<std::uint64_t>(0, 4096);
  std::vector<std::size_t> cuts;
  for (int n = in.ConsumeIntegralInRange(0, 8); n > 0; --n)
    cuts.push_back(in.ConsumeIntegralInRange<std::size_t>(1, 64));
  const std::string stream = in.ConsumeRemainingBytesAsString();

  const Parsed whole = parse(stream, expectMasked, maxFrame, {});
  const Parsed byteWise = parse(stream, expectMasked, maxFrame, {1});
  const Parsed pieces = parse(stream, expectMasked, maxFrame, cuts);
  fuzz::check(whole == byteWise, "byte-wise delivery parses differently");
  fuzz::check(whole == pieces, "delivery in pieces parses differently");

  // The messages and controls, framed again (by the other side's rules),
  // parse to themselves.
  std::string again;
  const std::optional<WsMask> mask =
      expectMasked ? std::optional<WsMask>(WsMask{0x12, 0x34, 0x56, 0x78}) : std::nullopt;
  for (const auto& event : whole.events) {
    const std::size_t colon = event.find(':');
    const std::string payload = event.substr(colon + 1);
    if (event[0] == 'C') {
      const auto opcode = static_cast<WsOpcode>(std::stoi(event.substr(1, colon - 1)));
      again += encodeWsFrame(true, opcode, payload, mask);
    } else {
      // In frames no longer than the parser takes, as the sender cuts them.
      auto opcode = event[0] == 'T' ? WsOpcode::text : WsOpcode::binary;
      const std::size_t piece = std::max<std::uint64_t>(maxFrame, 1);
      std::size_t at = 0;
      do {
        const std::size_t n = std::min(piece, payload.size() - at);
        again += encodeWsFrame(at + n == payload.size(), opcode, payload.substr(at, n), mask);
        opcode = WsOpcode::continuation;
        at += n;
      } while (at < payload.size());
    }
  }
  const Parsed reparsed = parse(again, expectMasked, maxFrame, cuts);
  fuzz::check(!reparsed.error, "frames we encode are refused");
  fuzz::check(reparsed.events == whole.events, "frames we encode parse to other messages");
  return 0;
}
