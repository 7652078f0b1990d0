/*
 * Encodes and parses WebSocket frames. Encoding builds a 2-to-14-byte header (a 7-, 16- or 64-bit
 * length, then the mask key) and masks the payload with a word-wide XOR. The parser is a two-state
 * machine: it gathers a frame header in head_ across calls, validates it in startFrame, then hands
 * out the payload. Data payload is unmasked in place and returned as views into the caller's
 * buffer. Control payload is gathered into control_ and returned whole. A message's end is
 * deferred through pendingEnd_ so it follows its last data piece on the next call.
 */
#include "sync/wire/ws_frame.h"

#include <algorithm>
#include <cstring>

#include <glib.h>

namespace tw {

namespace {
bool isControl(WsOpcode op) {
  // Opcodes with bit 0x8 set are control frames.
  return (static_cast<std::uint8_t>(op) & 0x8) != 0;
}

bool isKnownOpcode(std::uint8_t op) {
  // Only the six opcodes of WsOpcode are accepted; any other value is refused by startFrame.
  return op == 0x0 || op == 0x1 || op == 0x2 || op == 0x8 || op == 0x9 || op == 0xA;
}
}  // namespace

std::string encodeWsFrameHeader(bool fin, WsOpcode opcode, std::uint64_t payloadLength,
                                const std::optional<WsMask>& mask) {
  std::string out;
  out.reserve(14);
  // First byte: FIN in the top bit and the opcode in the low four bits; the reserved bits stay
  // zero.
  out.push_back(static_cast<char>((fin ? 0x80 : 0x00) | static_cast<std::uint8_t>(opcode)));
  const std::uint8_t maskBit = mask ? 0x80 : 0x00;
  // Example: 125 bytes fit the seven-bit field. 126 to 65535 use marker 126 and two big-endian
  // bytes. 70000 uses marker 127 and eight bytes, giving ten header bytes before any mask.
  if (payloadLength < 126) {
    out.push_back(static_cast<char>(maskBit | payloadLength));
  } else if (payloadLength <= 0xFFFF) {
    out.push_back(static_cast<char>(maskBit | 126));
    out.push_back(static_cast<char>((payloadLength >> 8) & 0xFF));
    out.push_back(static_cast<char>(payloadLength & 0xFF));
  } else {
    out.push_back(static_cast<char>(maskBit | 127));
    for (int shift = 56; shift >= 0; shift -= 8)
      out.push_back(static_cast<char>((payloadLength >> shift) & 0xFF));
  }
  if (mask) out.append(reinterpret_cast<const char*>(mask->data()), mask->size());
  return out;
}

std::string encodeWsFrame(bool fin, WsOpcode opcode, std::string_view payload,
                          const std::optional<WsMask>& mask) {
  std::string out = encodeWsFrameHeader(fin, opcode, payload.size(), mask);
  const std::size_t start = out.size();
  out.append(payload);
  // The mask starts at payload offset 0 because the whole payload is in this one frame.
  if (mask) applyWsMask(out.data() + start, payload.size(), *mask, 0);
  return out;
}

void applyWsMask(char* data, std::size_t size, const WsMask& mask, std::uint64_t offset) {
  // The mask repeated over eight bytes, rotated to line up with `offset`, so
  // that the bulk goes a word at a time.
  std::uint8_t rotated[8];
  // Example: offset 6 gives mask indices 2, 3, 0, 1, 2, 3, 0, 1, so data[0] is XORed with mask[2],
  // as payload byte 6 must be.
  for (int i = 0; i < 8; ++i) rotated[i] = mask[(offset + i) & 3];
  std::uint64_t word;
  // memcpy avoids unaligned access. Bytes keep their order through the copy, so the word XOR
  // equals the byte-wise XOR on any byte order.
  std::memcpy(&word, rotated, 8);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t chunk;
    std::memcpy(&chunk, data + i, 8);
    chunk ^= word;
    std::memcpy(data + i, &chunk, 8);
  }
  // The bulk loop stops at a multiple of eight, so i & 7 continues the same pattern for the tail.
  for (; i < size; ++i) data[i] = static_cast<char>(data[i] ^ rotated[i & 7]);
}

WsMask randomWsMask() {
  // The four bytes of one random 32-bit value form the key.
  const guint32 r = g_random_int();
  return {static_cast<std::uint8_t>(r >> 24), static_cast<std::uint8_t>(r >> 16),
          static_cast<std::uint8_t>(r >> 8), static_cast<std::uint8_t>(r)};
}

WsFrameParser::WsFrameParser(bool expectMasked, std::uint64_t maxFramePayload)
    : expectMasked_(expectMasked), maxFramePayload_(maxFramePayload) {}

void WsFrameParser::setInput(char* data, std::size_t size) {
  in_ = data;
  inSize_ = size;
}

std::optional<WsFrameParser::Event> WsFrameParser::next() {
  using Kind = Event::Kind;
  for (;;) {
    if (pendingEnd_) {
      // A message end owed by the previous frame is returned before any new byte is looked at, so
      // it needs no input.
      pendingEnd_ = false;
      return Event{Kind::messageEnd, msgOpcode_, {}};
    }
    if (state_ == State::header) {
      // The needed header length grows as bytes arrive: 2, plus 2 or 8 for an extended length,
      // plus 4 for a mask. Example: a second byte of 0xFE (mask set, length marker 126) needs 2 +
      // 2 + 4 = 8 bytes.
      std::size_t need = 2;
      if (headSize_ >= 2) {
        const std::uint8_t len7 = head_[1] & 0x7F;
        need += len7 == 126 ? 2 : len7 == 127 ? 8 : 0;
        if (head_[1] & 0x80) need += 4;
      }
      if (headSize_ < need) {
        if (inSize_ == 0) return std::nullopt;
        // A header split across reads stays in head_ between calls.
        const std::size_t n = std::min(need - headSize_, inSize_);
        std::memcpy(head_.data() + headSize_, in_, n);
        headSize_ += n;
        in_ += n;
        inSize_ -= n;
        continue;
      }
      // startFrame returns an event only when a new data message starts.
      if (auto started = startFrame()) return started;
      continue;
    }

    // A control payload can span reads. control_ collects it unmasked, and the event comes only
    // when it is complete.
    if (isControl(frameOpcode_)) {
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(remaining_, inSize_));
      const std::size_t at = control_.size();
      control_.append(in_, n);
      if (masked_) applyWsMask(control_.data() + at, n, mask_, offset_);
      in_ += n;
      inSize_ -= n;
      remaining_ -= n;
      offset_ += n;
      if (remaining_ == 0) {
        state_ = State::header;
        return Event{Kind::control, frameOpcode_, control_};
      }
      return std::nullopt;  // input used up
    }

    // A zero-length data frame produces no data event; with fin set it still ends the message.
    if (remaining_ == 0) {  // an empty data frame
      state_ = State::header;
      if (fin_) {
        inMessage_ = false;
        pendingEnd_ = true;
      }
      continue;
    }
    if (inSize_ == 0) return std::nullopt;
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(remaining_, inSize_));
    // Unmasking writes into the caller's buffer, which is why setInput takes a non-const pointer.
    if (masked_) applyWsMask(in_, n, mask_, offset_);
    Event piece{Kind::messageData, msgOpcode_, std::string_view(in_, n)};
    in_ += n;
    inSize_ -= n;
    remaining_ -= n;
    offset_ += n;
    if (remaining_ == 0) {
      state_ = State::header;
      // With fin set, the end event is queued behind this data event.
      if (fin_) {
        inMessage_ = false;
        pendingEnd_ = true;
      }
    }
    return piece;
  }
}

// Checks reserved bits, opcode, mask presence against the expected side, then length range,
// throwing on the first violation. headSize_ is reset first so the next header starts fresh.
std::optional<WsFrameParser::Event> WsFrameParser::startFrame() {
  const std::uint8_t b0 = head_[0];
  const std::uint8_t b1 = head_[1];
  headSize_ = 0;
  fin_ = (b0 & 0x80) != 0;
  if (b0 & 0x70) throw WsProtocolError(kWsCloseProtocolError, "reserved bits set");
  const std::uint8_t op = b0 & 0x0F;
  if (!isKnownOpcode(op))
    throw WsProtocolError(kWsCloseProtocolError, "unknown opcode " + std::to_string(op));
  masked_ = (b1 & 0x80) != 0;
  if (masked_ != expectMasked_)
    throw WsProtocolError(kWsCloseProtocolError,
                          masked_ ? "masked frame from a server" : "unmasked frame from a client");

  std::size_t pos = 2;
  std::uint64_t length = b1 & 0x7F;
  if (length == 126) {
    // Extended lengths are big-endian.
    length = (std::uint64_t{head_[2]} << 8) | head_[3];
    pos = 4;
  } else if (length == 127) {
    length = 0;
    for (int i = 0; i < 8; ++i) length = (length << 8) | head_[2 + i];
    pos = 10;
    // A 64-bit length must have its top bit clear.
    if (length >> 63) throw WsProtocolError(kWsCloseProtocolError, "payload length out of range");
  }
  if (masked_) std::memcpy(mask_.data(), head_.data() + pos, 4);
  remaining_ = length;
  offset_ = 0;
  state_ = State::payload;
  frameOpcode_ = static_cast<WsOpcode>(op);

  // Control frames may arrive between the fragments of a message, so they touch neither inMessage_
  // nor msgOpcode_.
  if (isControl(frameOpcode_)) {
    if (!fin_) throw WsProtocolError(kWsCloseProtocolError, "fragmented control frame");
    if (length > 125) throw WsProtocolError(kWsCloseProtocolError, "control frame too long");
    control_.clear();
    return std::nullopt;
  }
  // The per-frame cap applies to data frames only; control frames are capped at 125 bytes above.
  if (length > maxFramePayload_)
    throw WsProtocolError(kWsCloseTooBig, "frame of " + std::to_string(length) + " bytes");
  // A continuation keeps the message's opcode and produces no event of its own; its payload comes
  // out as messageData.
  if (frameOpcode_ == WsOpcode::continuation) {
    if (!inMessage_)
      throw WsProtocolError(kWsCloseProtocolError, "continuation frame outside a message");
    return std::nullopt;
  }
  if (inMessage_)
    throw WsProtocolError(kWsCloseProtocolError, "new message inside a fragmented message");
  inMessage_ = true;
  msgOpcode_ = frameOpcode_;
  return Event{Event::Kind::messageStart, msgOpcode_, {}};
}

}  // namespace tw
