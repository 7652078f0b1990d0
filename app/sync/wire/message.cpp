/*
 * Encodes and decodes the message envelope and reads header members. fromBytes splits off the
 * 4-byte length, the header and the body, and leaves all header checks to parseHeader. toBytes
 * writes the same layout and replaces invalid UTF-8 in the header instead of throwing.
 */
#include "sync/wire/message.h"

#include "core/files/json_fast_parse.h"

namespace tw {

Message Message::ofType(std::string_view type) {
  Message m;
  m.header["type"] = std::string(type);
  return m;
}

std::string Message::type() const {
  return text("type");
}

std::string Message::text(std::string_view key) const {
  auto it = header.find(key);
  // A missing key and a non-string value both give "", which cannot be told apart from an empty
  // string.
  if (it == header.end() || !it->is_string()) return "";
  return it->get<std::string>();
}

std::string Message::toBytes() const {
  const std::string head = header.dump(-1, ' ', false, Json::error_handler_t::replace);
  // Example: a header dump of 300 bytes gives the prefix bytes 00 00 01 2C.
  const auto h = static_cast<std::uint32_t>(head.size());
  std::string out;
  out.reserve(4 + head.size() + body.size());
  out.push_back(static_cast<char>((h >> 24) & 0xFF));
  out.push_back(static_cast<char>((h >> 16) & 0xFF));
  out.push_back(static_cast<char>((h >> 8) & 0xFF));
  out.push_back(static_cast<char>(h & 0xFF));
  out += head;
  out += body;
  return out;
}

std::uint32_t readHeaderLength(std::string_view b) {
  // Reads b[0] to b[3] without a length check; fromBytes calls it only after confirming four
  // bytes.
  return (std::uint32_t{static_cast<std::uint8_t>(b[0])} << 24) |
         (std::uint32_t{static_cast<std::uint8_t>(b[1])} << 16) |
         (std::uint32_t{static_cast<std::uint8_t>(b[2])} << 8) |
         std::uint32_t{static_cast<std::uint8_t>(b[3])};
}

Json parseHeader(std::string_view text) {
  // Bounded: the header is copied and written out (logs, answers)
  // recursively, so a partner's header thousands of levels deep would
  // overflow the stack.
  Json header;
  try {
    header = parseJsonBounded(text);
  } catch (const JsonTooDeepError& e) {
    throw InvalidMessageError(std::string("the header is ") + e.what());
  } catch (const Json::exception&) {
    throw InvalidMessageError("the header is not a JSON object");
  }
  // Valid JSON that is not an object, such as an array or a number, is refused here.
  if (!header.is_object()) throw InvalidMessageError("the header is not a JSON object");
  auto type = header.find("type");
  if (type == header.end() || !type->is_string())
    throw InvalidMessageError("the header has no type");
  return header;
}

Message Message::fromBytes(std::string_view bytes) {
  if (bytes.size() < 4) throw InvalidMessageError("message shorter than its length prefix");
  const std::uint64_t h = readHeaderLength(bytes);
  // Comparing against size - 4, which cannot underflow after the check above, avoids adding 4 to a
  // header length taken from the wire.
  if (h > bytes.size() - 4) throw InvalidMessageError("header length past the message");
  Message m;
  m.header = parseHeader(bytes.substr(4, h));
  // Everything after the header is the body, which may be empty.
  m.body.assign(bytes.substr(4 + h));
  return m;
}

std::string Message::toString() const {
  return "{\n\theader: " + header.dump(-1, ' ', false, Json::error_handler_t::replace) +
         ",\n\tbody.length: " + std::to_string(body.size()) + "\n}";
}

std::string messagesAsBytes(const std::vector<Message>& messages) {
  Json list = Json::array();
  // Only headers are listed; bodies are left out.
  for (const auto& m : messages) list.push_back(m.header);
  return list.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tw
