#pragma once
// The two halves of device sync, switched on and off together: discovery
// (UdpHandler) and the sync connection (WsHandler).

#include <memory>

#include "core/log/logger.h"
#include "sync/udp/udp_handler.h"
#include "sync/ws/ws_handler.h"

namespace tw {

class Syncing {
 public:
  Syncing(std::unique_ptr<UdpHandler> udp, std::unique_ptr<WsHandler> ws)
      : udpHandler(std::move(udp)), wsHandler(std::move(ws)) {}
  ~Syncing();

  std::unique_ptr<UdpHandler> udpHandler;
  std::unique_ptr<WsHandler> wsHandler;
  bool isActivated = false;

  // Starts the sync server, the discovery socket and the announcements.
  // Throws std::runtime_error; whatever had started is left for
  // deactivateNetwork.
  void activateNetwork();
  void deactivateNetwork();

 private:
  Logger logger_{"🔄 Syncing: "};
};

}  // namespace tw
