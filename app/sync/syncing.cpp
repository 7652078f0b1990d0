/*
 * Switches both halves on in order: the server, then the discovery socket given the server's port,
 * then the announcements. They are switched off announcements first and server last, and the
 * destructor switches off too.
 */
#include "sync/syncing.h"

namespace tw {

Syncing::~Syncing() {
  deactivateNetwork();
}

void Syncing::activateNetwork() {
  logger_.log("starting wsServer");
  wsHandler->startServer();
  logger_.log("starting udpHandler");
  udpHandler->start(wsHandler->serverPort());
  logger_.log("broadcastSelfInfo");
  udpHandler->startBroadcastSelfInfo();
  isActivated = true;
}

void Syncing::deactivateNetwork() {
  udpHandler->stopBroadcastSelfInfo();
  udpHandler->close();
  if (wsHandler->isConnectionOpenOrConnecting()) wsHandler->closeCurrChannel();
  wsHandler->stopServer();
  isActivated = false;
}

}  // namespace tw
