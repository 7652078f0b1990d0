#pragma once
// A device heard on the local network that can be paired with.

#include <cstdint>
#include <string>

namespace tw {

// Milliseconds since the epoch.
std::int64_t nowMs();

struct PairCandidate {
  std::string name;
  std::string ip;
  int wsPort = 0;
  int udpPort = 0;
  std::int64_t lastSeen = 0;
  std::int64_t requestedAt = 0;  // latest PAIR_REQUEST from it, 0 = none

  // A request counts for this long.
  static constexpr std::int64_t kAcceptWindowMs = 400;

  // It asked to pair within the last 400 ms.
  bool isAcceptState(std::int64_t now = nowMs()) const {
    return now < requestedAt + kAcceptWindowMs;
  }
  void setToPairState() { requestedAt = 0; }

  // Same device: same name, address and sync port.
  bool operator==(const PairCandidate& o) const {
    return name == o.name && ip == o.ip && wsPort == o.wsPort;
  }
  std::string toString() const;
};

struct PairCandidateHash {
  std::size_t operator()(const PairCandidate& c) const;
};

}  // namespace tw
