/*
 * Tests the WebSocket frame codec. encodeWsFrame and encodeWsFrameHeader are checked against the
 * RFC 6455 examples. WsFrameParser is fed the same streams in chunks of many sizes, applyWsMask is
 * checked at arbitrary offsets, and rule-breaking frames must raise WsProtocolError with the
 * matching close code. The parse helper turns parser events into message and control strings for
 * comparison.
 */
#include "sync/wire/ws_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

// Each value is truncated to a char, so values above 127 become negative chars with the same byte.
std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

// The masking key used by the RFC 6455 masked examples.
const WsMask kRfcMask{0x37, 0xfa, 0x21, 0x3d};

struct Parsed {
  // Reassembled messages, each prefixed by the opcode of their first frame.
  std::vector<std::string> messages;  // "T:" or "B:" + payload
  std::vector<std::string> controls;  // opcode number + ":" + payload
};

// Feeds `stream` in pieces of `step` bytes, as a socket might deliver it.
Parsed parse(std::string stream, bool expectMasked, std::size_t step,
             std::uint64_t maxFrame = 1 << 20) {
  // Frames whose payload exceeds maxFrame are refused. The default is 1 MiB.
  WsFrameParser parser(expectMasked, maxFrame);
  Parsed out;
  std::string current;
  // Each chunk is handed over and drained until next() returns nothing before the following chunk
  // arrives. With step 1, every header byte comes alone, so the parser must keep partial frame
  // state between calls.
  for (std::size_t at = 0; at < stream.size(); at += step) {
    parser.setInput(stream.data() + at, std::min(step, stream.size() - at));
    while (auto e = parser.next()) {
      using Kind = WsFrameParser::Event::Kind;
      // Only messageStart carries the message opcode; continuation frames do not restart the
      // message.
      if (e->kind == Kind::messageStart) current = e->opcode == WsOpcode::text ? "T:" : "B:";
      if (e->kind == Kind::messageData) current += e->data;
      if (e->kind == Kind::messageEnd) out.messages.push_back(current);
      // Control frames are recorded by opcode number (8 close, 9 ping, 10 pong in RFC 6455)
      // together with their raw payload.
      if (e->kind == Kind::control)
        out.controls.push_back(std::to_string(static_cast<int>(e->opcode)) + ":" +
                               std::string(e->data));
    }
  }
  return out;
}

// The examples of RFC 6455, section 5.7.
TEST(WsFrame, EncodesTheRfcExamples) {
  EXPECT_EQ(encodeWsFrame(true, WsOpcode::text, "Hello", std::nullopt),
            bytes({0x81, 0x05, 0x48, 0x65, 0x6c, 0x6c, 0x6f}));
  // A masked frame sets the mask bit in the length byte, carries the four key bytes, and then the
  // payload XORed with the key.
  EXPECT_EQ(encodeWsFrame(true, WsOpcode::text, "Hello", kRfcMask),
            bytes({0x81, 0x85, 0x37, 0xfa, 0x21, 0x3d, 0x7f, 0x9f, 0x4d, 0x51, 0x58}));
  // A first fragment leaves the final bit clear, and a continuation frame with the bit set ends
  // the message.
  EXPECT_EQ(encodeWsFrame(false, WsOpcode::text, "Hel", std::nullopt),
            bytes({0x01, 0x03, 0x48, 0x65, 0x6c}));
  EXPECT_EQ(encodeWsFrame(true, WsOpcode::continuation, "lo", std::nullopt),
            bytes({0x80, 0x02, 0x6c, 0x6f}));
  EXPECT_EQ(encodeWsFrame(true, WsOpcode::ping, "Hello", std::nullopt),
            bytes({0x89, 0x05, 0x48, 0x65, 0x6c, 0x6c, 0x6f}));
  EXPECT_EQ(encodeWsFrame(true, WsOpcode::pong, "Hello", kRfcMask),
            bytes({0x8a, 0x85, 0x37, 0xfa, 0x21, 0x3d, 0x7f, 0x9f, 0x4d, 0x51, 0x58}));
  // From 126 bytes, the length goes into a 16-bit extended field, and from 65536 bytes into a
  // 64-bit one, both big-endian.
  EXPECT_EQ(encodeWsFrameHeader(true, WsOpcode::binary, 256, std::nullopt),
            bytes({0x82, 0x7E, 0x01, 0x00}));
  EXPECT_EQ(encodeWsFrameHeader(true, WsOpcode::binary, 65536, std::nullopt),
            bytes({0x82, 0x7F, 0, 0, 0, 0, 0, 1, 0, 0}));
}

TEST(WsFrame, ParsesTheRfcExamplesWhateverThePieces) {
  // Step 1 splits every byte, and 4096 delivers each stream whole.
  for (std::size_t step : {1u, 2u, 3u, 7u, 4096u}) {
    SCOPED_TRACE(step);
    EXPECT_EQ(parse(bytes({0x81, 0x05, 0x48, 0x65, 0x6c, 0x6c, 0x6f}), false, step).messages,
              std::vector<std::string>{"T:Hello"});
    EXPECT_EQ(
        parse(bytes({0x81, 0x85, 0x37, 0xfa, 0x21, 0x3d, 0x7f, 0x9f, 0x4d, 0x51, 0x58}), true, step)
            .messages,
        std::vector<std::string>{"T:Hello"});
    // A fragmented message with a ping between its fragments.
    auto fragmented = parse(bytes({0x01, 0x03, 0x48, 0x65, 0x6c, 0x89, 0x05, 0x48, 0x65, 0x6c, 0x6c,
                                   0x6f, 0x80, 0x02, 0x6c, 0x6f}),
                            false, step);
    EXPECT_EQ(fragmented.messages, std::vector<std::string>{"T:Hello"});
    // The ping between the fragments is reported as a control frame and does not break the text
    // message around it.
    EXPECT_EQ(fragmented.controls, std::vector<std::string>{"9:Hello"});
    EXPECT_EQ(
        parse(bytes({0x8a, 0x85, 0x37, 0xfa, 0x21, 0x3d, 0x7f, 0x9f, 0x4d, 0x51, 0x58}), true, step)
            .controls,
        std::vector<std::string>{"10:Hello"});
    // Close with code 1000 and an empty close.
    EXPECT_EQ(parse(bytes({0x88, 0x02, 0x03, 0xe8, 0x88, 0x00}), false, step).controls,
              (std::vector<std::string>{"8:" + bytes({0x03, 0xe8}), "8:"}));
  }
}

TEST(WsFrame, RoundTripsLongMaskedBinaryMessages) {
  std::string payload(70000, '\0');
  for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 7);
  const WsMask mask{1, 2, 3, 4};
  // A 300-byte fragment, an empty continuation, then a final 69700-byte continuation that needs
  // the 64-bit length field. Chunks of 1000 and 65536 bytes split that last frame, while 1 MiB
  // takes the whole stream at once.
  std::string stream = encodeWsFrame(false, WsOpcode::binary, payload.substr(0, 300), mask) +
                       encodeWsFrame(false, WsOpcode::continuation, "", mask) +
                       encodeWsFrame(true, WsOpcode::continuation, payload.substr(300), mask);
  for (std::size_t step : {1000u, 65536u, 1u << 20}) {
    auto parsed = parse(stream, true, step);
    ASSERT_EQ(parsed.messages.size(), 1u);
    EXPECT_EQ(parsed.messages[0], "B:" + payload);
  }
}

TEST(WsFrame, MaskingLinesUpWithAnyOffset) {
  const WsMask mask{0x11, 0x22, 0x33, 0x44};
  std::string data(37, 'x');
  std::string whole = data;
  // The offset is the payload position of the first byte given. Masking in pieces at offsets 0, 5
  // and 18, none a multiple of 4, must match a single pass.
  applyWsMask(whole.data(), whole.size(), mask, 0);
  std::string pieces = data;
  applyWsMask(pieces.data(), 5, mask, 0);
  applyWsMask(pieces.data() + 5, 13, mask, 5);
  applyWsMask(pieces.data() + 18, 19, mask, 18);
  EXPECT_EQ(pieces, whole);
}

TEST(WsFrame, RefusesFramesThatBreakTheRules) {
  struct Case {
    const char* what;
    std::string stream;
    bool expectMasked;
    std::uint16_t code;
  };
  // Each case breaks one rule: reserved bits set, a reserved opcode, masking that does not match
  // the expected direction, a non-final or over-125-byte control frame, a continuation with no
  // open message, a new message inside an unfinished one, a length with its top bit set, and a
  // length above the 1 MiB limit. Only the last one gives the too-big code.
  const std::vector<Case> cases{
      {"reserved bit", bytes({0xC1, 0x00}), false, kWsCloseProtocolError},
      {"unknown opcode", bytes({0x83, 0x00}), false, kWsCloseProtocolError},
      {"unmasked frame from a client", bytes({0x82, 0x00}), true, kWsCloseProtocolError},
      {"masked frame from a server", bytes({0x82, 0x80, 1, 2, 3, 4}), false, kWsCloseProtocolError},
      {"fragmented ping", bytes({0x09, 0x00}), false, kWsCloseProtocolError},
      {"long ping", bytes({0x89, 0x7E, 0x00, 0x80}), false, kWsCloseProtocolError},
      {"continuation first", bytes({0x80, 0x00}), false, kWsCloseProtocolError},
      {"message inside a message", bytes({0x02, 0x00, 0x82, 0x00}), false, kWsCloseProtocolError},
      {"length with the top bit", bytes({0x82, 0x7F, 0x80, 0, 0, 0, 0, 0, 0, 0}), false,
       kWsCloseProtocolError},
      {"frame above the limit", bytes({0x82, 0x7F, 0, 0, 0, 1, 0, 0, 0, 0}), false, kWsCloseTooBig},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      // Input goes in byte by byte, so every error is raised while the frame is still incomplete.
      parse(c.stream, c.expectMasked, 1);
      // Reaching this line means the stream was parsed without a protocol error.
      ADD_FAILURE() << "accepted";
    } catch (const WsProtocolError& e) {
      EXPECT_EQ(e.code(), c.code);
    }
  }
}

}  // namespace
}  // namespace tw
