#pragma once
// The discovery datagrams: the marker "MARROWDECK", ":json:" and one compact
// JSON object, INFO (an activated device announces itself) or PAIR_REQUEST
// (a device asks the one at that address to pair).

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

namespace tw {

inline constexpr std::string_view kDatagramMarker = "MARROWDECK";
inline constexpr std::string_view kMulticastGroup = "224.0.0.251";
inline constexpr int kDiscoveryPort = 8085;
// Longer datagrams are not ours (an INFO is about a hundred bytes).
inline constexpr std::size_t kMaxDatagramBytes = 4096;
inline constexpr std::size_t kMaxDeviceNameBytes = 256;

// The marker, ":json:" and the object's compact text.
std::string makeJsonStr(const nlohmann::ordered_json& object);

std::string makeInfoDatagram(const std::string& ip, int wsPort, const std::string& name);
std::string makePairRequestDatagram(const std::string& ip, int wsPort);

struct InfoDatagram {
  std::string ip;
  int udpPort = 0;
  int wsPort = 0;
  std::string name;
};
struct PairRequestDatagram {
  std::string ip;
  int udpPort = 0;
  int wsPort = 0;
};
using Datagram = std::variant<InfoDatagram, PairRequestDatagram>;

// The datagram, or nothing for anything that is not a well-formed INFO or
// PAIR_REQUEST of ours (other types, missing or mistyped members, addresses
// that are not IPv4, ports out of range, names too long).
std::optional<Datagram> parseDatagram(std::string_view payload);

}  // namespace tw
