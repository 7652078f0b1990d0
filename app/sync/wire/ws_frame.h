#pragma once
// WebSocket data framing (RFC 6455, section 5) for a connection that skips
// the opening HTTP handshake: both sides exchange frames as soon as the TCP
// connection exists. Frames are encoded whole or as a header followed by
// streamed payload, and an incremental parser hands out payload bytes as they
// arrive, so a large message never has to sit whole in memory.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tw {

enum class WsOpcode : std::uint8_t {
  continuation = 0x0,
  text = 0x1,
  binary = 0x2,
  close = 0x8,
  ping = 0x9,
  pong = 0xA,
};

using WsMask = std::array<std::uint8_t, 4>;

// Close codes we send (RFC 6455, section 7.4.1).
inline constexpr std::uint16_t kWsCloseNormal = 1000;
inline constexpr std::uint16_t kWsCloseProtocolError = 1002;
inline constexpr std::uint16_t kWsCloseNoStatus = 1005;  // never sent, reported
inline constexpr std::uint16_t kWsCloseAbnormal = 1006;  // never sent, reported
inline constexpr std::uint16_t kWsCloseTooBig = 1009;
inline constexpr std::uint16_t kWsCloseInternalError = 1011;

// A peer broke the framing rules; the connection must be closed with `code`.
class WsProtocolError : public std::runtime_error {
 public:
  WsProtocolError(std::uint16_t code, const std::string& what)
      : std::runtime_error(what), code_(code) {}
  std::uint16_t code() const { return code_; }

 private:
  std::uint16_t code_;
};

// The header of a frame carrying `payloadLength` bytes (2 to 14 bytes); the
// payload that follows must be masked with `mask` when one is given.
std::string encodeWsFrameHeader(bool fin, WsOpcode opcode, std::uint64_t payloadLength,
                                const std::optional<WsMask>& mask);

// A whole frame; the payload is masked when `mask` is given.
std::string encodeWsFrame(bool fin, WsOpcode opcode, std::string_view payload,
                          const std::optional<WsMask>& mask);

// XORs `data` with the mask as bytes `offset` ... `offset + size - 1` of a
// payload (masking and unmasking are the same operation).
void applyWsMask(char* data, std::size_t size, const WsMask& mask, std::uint64_t offset);

// A fresh masking key from GLib's random source.
WsMask randomWsMask();

// Cuts a byte stream into frames. Data frames come out as the events of a
// message (start, payload pieces, end), control frames whole. Violations of
// the framing rules throw WsProtocolError.
class WsFrameParser {
 public:
  struct Event {
    enum class Kind { messageStart, messageData, messageEnd, control };
    Kind kind;
    WsOpcode opcode = WsOpcode::binary;  // messageStart: text or binary; control
    std::string_view data;               // messageData (unmasked), control payload
  };

  // A server expects masked frames, a client unmasked ones. A data frame whose
  // payload is longer than `maxFramePayload` is refused.
  WsFrameParser(bool expectMasked, std::uint64_t maxFramePayload);

  // Hands over the next piece of the stream. The bytes are unmasked in place
  // and must stay untouched until next() returns nothing.
  void setInput(char* data, std::size_t size);
  // The next event from the input, or nothing when the input is used up.
  // messageData views point into the input; control payloads stay valid until
  // the following call.
  std::optional<Event> next();

  bool isInsideMessage() const { return inMessage_; }

 private:
  enum class State { header, payload };
  std::optional<Event> startFrame();

  bool expectMasked_;
  std::uint64_t maxFramePayload_;
  char* in_ = nullptr;
  std::size_t inSize_ = 0;

  State state_ = State::header;
  std::array<std::uint8_t, 14> head_{};
  std::size_t headSize_ = 0;

  bool fin_ = false;
  WsOpcode frameOpcode_ = WsOpcode::binary;
  WsOpcode msgOpcode_ = WsOpcode::binary;
  bool masked_ = false;
  WsMask mask_{};
  std::uint64_t remaining_ = 0;
  std::uint64_t offset_ = 0;
  bool inMessage_ = false;
  std::string control_;
  bool pendingEnd_ = false;
};

}  // namespace tw
