/*
 * Supplies wall-clock milliseconds for candidate timing, a readable form of a candidate for logs,
 * and a hash to go with equality.
 */
#include "sync/udp/pair_candidate.h"

#include <chrono>
#include <functional>

namespace tw {

std::int64_t nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string PairCandidate::toString() const {
  return "PairCandidate(" + name + ", " + ip + ":" + std::to_string(wsPort) + ", udp " +
         std::to_string(udpPort) + ", lastSeen " + std::to_string(lastSeen) + ", requestedAt " +
         std::to_string(requestedAt) + ")";
}

std::size_t PairCandidateHash::operator()(const PairCandidate& c) const {
  // Hashes only the members operator== compares, so equal candidates hash equally; lastSeen,
  // requestedAt and udpPort are left out.
  std::size_t h = std::hash<std::string>{}(c.name);
  h = h * 31 + std::hash<std::string>{}(c.ip);
  return h * 31 + std::hash<int>{}(c.wsPort);
}

}  // namespace tw
