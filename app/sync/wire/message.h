#pragma once
// The envelope of every message two paired devices exchange: a 4-byte
// big-endian header length, the header (a JSON object whose first member is
// "type") and a body of raw bytes. Types beginning with "_" are steps of a
// device's own transaction queue and never go on the wire.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tw {

using Json = nlohmann::ordered_json;

namespace msg {
inline constexpr std::string_view START_SYNCING = "START_SYNCING";
inline constexpr std::string_view ACK_START_SYNCING = "ACK_START_SYNCING";
inline constexpr std::string_view GET_FILE_LIST = "GET_FILE_LIST";
inline constexpr std::string_view FILE_LIST = "FILE_LIST";
inline constexpr std::string_view REQUEST_FILE = "REQUEST_FILE";
inline constexpr std::string_view FILE = "FILE";
inline constexpr std::string_view PASS_TRANSACTIONS = "PASS_TRANSACTIONS";
inline constexpr std::string_view END_SYNCING = "END_SYNCING";
inline constexpr std::string_view ACK = "ACK";
inline constexpr std::string_view ERROR = "ERROR";
inline constexpr std::string_view PING = "PING";
// Local steps.
inline constexpr std::string_view SET_PRIORITY = "_SET_PRIORITY";
inline constexpr std::string_view DIFF = "_DIFF";
inline constexpr std::string_view CLEAN_DIFF = "_CLEAN_DIFF";
inline constexpr std::string_view DOWNLOAD_FILES = "_DOWNLOAD_FILES";
inline constexpr std::string_view CLEAN_FILES = "_CLEAN_FILES";

inline constexpr std::string_view kVersion = "1.0.0";
}  // namespace msg

// A message that does not follow the envelope: dropped without an answer.
class InvalidMessageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Message {
  Json header = Json::object();
  std::string body;

  // A message with the header {"type": type}.
  static Message ofType(std::string_view type);

  // The header's "type" when it is a string, "" otherwise.
  std::string type() const;
  // A string member of the header, "" when missing or not a string.
  std::string text(std::string_view key) const;

  std::string toBytes() const;
  // Throws InvalidMessageError.
  static Message fromBytes(std::string_view bytes);
  // "{\n\theader: <json>,\n\tbody.length: <n>\n}", for logs.
  std::string toString() const;
};

// The big-endian header length that starts a message.
std::uint32_t readHeaderLength(std::string_view fourBytes);
// Decodes a header; throws InvalidMessageError unless it is an object with a
// string "type".
Json parseHeader(std::string_view text);

// The JSON array of the messages' headers (the body of PASS_TRANSACTIONS).
std::string messagesAsBytes(const std::vector<Message>& messages);

}  // namespace tw
