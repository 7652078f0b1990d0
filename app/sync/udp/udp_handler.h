#pragma once
// Discovery on the local network: a datagram socket on port 8085 that has
// joined the multicast group 224.0.0.251 on the chosen address's interface,
// announces this device every 80 ms while activated and passes what it hears
// on to NetworkState. Runs on the main loop.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <gio/gio.h>

#include "core/log/logger.h"
#include "sync/udp/datagram.h"
#include "sync/udp/pair_candidate.h"

namespace tw {

class UdpHandler {
 public:
  struct Callbacks {
    std::function<void(PairCandidate)> addCandidate;
    std::function<void(const std::string& ip, int wsPort)> pairRequest;
    // The socket failed: the network is gone.
    std::function<void()> networkError;
  };

  UdpHandler(std::string ip, std::string name, Callbacks callbacks);
  ~UdpHandler();
  UdpHandler(const UdpHandler&) = delete;
  UdpHandler& operator=(const UdpHandler&) = delete;

  std::string ip;
  int udpPort = kDiscoveryPort;
  int wsPort = 0;
  std::string name;
  bool isBroadcasting = false;

  static constexpr int kBroadcastPeriodMs = 80;

  // Stores the sync server's port, binds and listens. Throws std::runtime_error.
  void start(int serverPort);
  void bind();
  void listenBroadcast();
  void startBroadcastSelfInfo();
  void stopBroadcastSelfInfo();
  // Sends PAIR_REQUEST to the group; the target is only logged.
  void sendPairRequest(const std::string& targetIp, int targetPort);
  void close();
  bool isOpen() const { return socket_ != nullptr; }

  bool isSelf(const std::string& otherIp, int otherWsPort) const {
    return otherIp == ip && otherWsPort == wsPort;
  }
  // Handles one datagram's payload (public for tests).
  void broadcastListener(std::string_view payload);

 private:
  void sendMulticast(const std::string& bytes);
  void failNetwork(const std::string& error);
  static gboolean onSocketEvent(GSocket* socket, GIOCondition condition, gpointer self);

  Callbacks callbacks_;
  GSocket* socket_ = nullptr;
  GSource* source_ = nullptr;
  guint broadcastTimer_ = 0;
  bool sendFailureLogged_ = false;
  Logger logger_{" 📦 UDP: "};
  std::shared_ptr<UdpHandler*> self_;
};

// The name of the interface that holds `ip`, "" when none does.
std::string interfaceOfAddress(const std::string& ip);

}  // namespace tw
