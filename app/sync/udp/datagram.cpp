/*
 * Builds discovery datagrams as the marker, ":json:" and a compact JSON object, and parses
 * received ones into an INFO or a PAIR_REQUEST, returning nothing for anything malformed.
 */
#include "sync/udp/datagram.h"

#include <arpa/inet.h>

namespace tw {

namespace {
using OJson = nlohmann::ordered_json;

bool isIpv4(const std::string& text) {
  in_addr out{};
  return inet_pton(AF_INET, text.c_str(), &out) == 1;
}

// Accepts only integer members from 1 to 65535; a float, a string or 0 is refused.
std::optional<int> port(const OJson& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return std::nullopt;
  auto value = it->get<long long>();
  if (value < 1 || value > 65535) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<std::string> text(const OJson& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}
}  // namespace

std::string makeJsonStr(const OJson& object) {
  // Invalid UTF-8, for instance in a name, is replaced rather than thrown on, and ordered_json
  // keeps members in insertion order.
  return std::string(kDatagramMarker) +
         ":json:" + object.dump(-1, ' ', false, OJson::error_handler_t::replace);
}

std::string makeInfoDatagram(const std::string& ip, int wsPort, const std::string& name) {
  OJson o = OJson::object();
  o["type"] = "INFO";
  o["ip"] = ip;
  o["udp_port"] = kDiscoveryPort;
  o["ws_port"] = wsPort;
  o["name"] = name;
  return makeJsonStr(o);
}

std::string makePairRequestDatagram(const std::string& ip, int wsPort) {
  OJson o = OJson::object();
  o["type"] = "PAIR_REQUEST";
  o["ip"] = ip;
  o["udp_port"] = kDiscoveryPort;
  o["ws_port"] = wsPort;
  return makeJsonStr(o);
}

std::optional<Datagram> parseDatagram(std::string_view payload) {
  if (payload.size() > kMaxDatagramBytes) return std::nullopt;
  // The prefix check includes the object's opening brace and first quote, so most foreign traffic
  // is refused before any JSON parsing.
  const std::string start = std::string(kDatagramMarker) + ":json:{\"";
  if (!payload.starts_with(start)) return std::nullopt;
  // The offset 6 skips ":json:"; parsing with exceptions off yields a discarded value on bad
  // input.
  OJson object = OJson::parse(payload.substr(kDatagramMarker.size() + 6), nullptr, false);
  if (object.is_discarded() || !object.is_object()) return std::nullopt;
  auto type = text(object, "type");
  auto ip = text(object, "ip");
  auto udpPort = port(object, "udp_port");
  auto wsPort = port(object, "ws_port");
  // Both ports are required for both types, and the address must be dotted IPv4.
  if (!type || !ip || !udpPort || !wsPort || !isIpv4(*ip)) return std::nullopt;
  if (*type == "INFO") {
    auto name = text(object, "name");
    if (!name || name->size() > kMaxDeviceNameBytes) return std::nullopt;
    return InfoDatagram{*ip, *udpPort, *wsPort, *name};
  }
  if (*type == "PAIR_REQUEST") return PairRequestDatagram{*ip, *udpPort, *wsPort};
  return std::nullopt;
}

}  // namespace tw
