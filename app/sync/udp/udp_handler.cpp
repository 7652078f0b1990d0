/*
 * Runs discovery on one nonblocking UDP socket. start binds the discovery port, joins the
 * multicast group on the interface of the chosen address, and watches the socket from the default
 * main context. Received INFO and PAIR_REQUEST datagrams go to the callbacks, except this device's
 * own, and announcements repeat on a timer while broadcasting. Socket errors and
 * unreachable-network sends end in failNetwork, which stops the watch and the announcements and
 * reports the error later through the main loop.
 */
#include "sync/udp/udp_handler.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "core/async/main_loop.h"

namespace tw {

namespace {
// Takes ownership of error, frees it and throws with its message.
[[noreturn]] void throwError(const char* what, GError* error) {
  std::string message = std::string(what) + ": " + (error ? error->message : "unknown error");
  if (error) g_error_free(error);
  throw std::runtime_error(message);
}
}  // namespace

// Returns the name of the interface holding the IPv4 address, or "" when none does or the list
// cannot be read.
std::string interfaceOfAddress(const std::string& ip) {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return "";
  std::string found;
  // The loop stops at the first match.
  for (ifaddrs* it = list; it && found.empty(); it = it->ifa_next) {
    if (!it->ifa_addr || it->ifa_addr->sa_family != AF_INET) continue;
    char buf[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(it->ifa_addr)->sin_addr, buf, sizeof buf);
    if (ip == buf) found = it->ifa_name;
  }
  freeifaddrs(list);
  return found;
}

UdpHandler::UdpHandler(std::string ownIp, std::string ownName, Callbacks callbacks)
    : ip(std::move(ownIp)),
      name(std::move(ownName)),
      callbacks_(std::move(callbacks)),
      self_(std::make_shared<UdpHandler*>(this)) {}

UdpHandler::~UdpHandler() {
  self_.reset();
  stopBroadcastSelfInfo();
  close();
}

void UdpHandler::start(int serverPort) {
  wsPort = serverPort;
  bind();
  listenBroadcast();
}

void UdpHandler::bind() {
  // Binding again first drops any previous socket and watch.
  close();
  GError* error = nullptr;
  socket_ =
      g_socket_new(G_SOCKET_FAMILY_IPV4, G_SOCKET_TYPE_DATAGRAM, G_SOCKET_PROTOCOL_UDP, &error);
  if (!socket_) throwError("Cannot open a datagram socket", error);
  g_socket_set_blocking(socket_, FALSE);

  GInetAddress* any = g_inet_address_new_any(G_SOCKET_FAMILY_IPV4);
  GSocketAddress* local = g_inet_socket_address_new(any, static_cast<guint16>(udpPort));
  g_object_unref(any);
  // Address reuse lets several programs on one machine listen on the port.
  const bool bound = g_socket_bind(socket_, local, TRUE, &error);
  g_object_unref(local);
  if (!bound) {
    close();
    throwError("Cannot bind the discovery port", error);
  }
  // A TTL of 1 keeps unicast sends on the local link.
  g_socket_set_ttl(socket_, 1);

  GInetAddress* group = g_inet_address_new_from_string(std::string(kMulticastGroup).c_str());
  const std::string itf = interfaceOfAddress(ip);
  const bool joined = g_socket_join_multicast_group(socket_, group, FALSE,
                                                    itf.empty() ? nullptr : itf.c_str(), &error);
  g_object_unref(group);
  if (!joined) {
    close();
    throwError("Cannot join the discovery group", error);
  }
  g_socket_set_multicast_ttl(socket_, 5);
  // With loopback on, programs on the same machine hear each other, and this handler hears its own
  // datagrams, which broadcastListener drops.
  g_socket_set_multicast_loopback(socket_, TRUE);
  // Announcements leave through the chosen address, so they carry it.
  in_addr own{};
  // If the address is not valid IPv4, the system's default interface sends.
  if (inet_pton(AF_INET, ip.c_str(), &own) == 1)
    setsockopt(g_socket_get_fd(socket_), IPPROTO_IP, IP_MULTICAST_IF, &own, sizeof own);
}

void UdpHandler::listenBroadcast() {
  if (!socket_) return;
  source_ = g_socket_create_source(
      socket_, static_cast<GIOCondition>(G_IO_IN | G_IO_ERR | G_IO_HUP), nullptr);
  g_source_set_callback(source_, G_SOURCE_FUNC(&UdpHandler::onSocketEvent), this, nullptr);
  g_source_attach(source_, g_main_context_default());
}

gboolean UdpHandler::onSocketEvent(GSocket* socket, GIOCondition condition, gpointer data) {
  auto* self = static_cast<UdpHandler*>(data);
  // Errors and hangups go to failNetwork, which destroys this source itself.
  if (condition & (G_IO_ERR | G_IO_HUP)) {
    int code = 0;
    g_socket_get_option(socket, SOL_SOCKET, SO_ERROR, &code, nullptr);
    self->failNetwork(code ? std::strerror(code) : "the socket was closed");
    return G_SOURCE_CONTINUE;  // the source goes with the socket
  }
  if (condition & G_IO_OUT) self->logger_.log("write event");
  if (!(condition & G_IO_IN)) return G_SOURCE_CONTINUE;
  // One datagram per event; a datagram longer than the buffer is cut and then
  // refused as too long.
  char buffer[kMaxDatagramBytes + 1];
  GError* error = nullptr;
  gssize n = g_socket_receive_from(socket, nullptr, buffer, sizeof buffer, nullptr, &error);
  if (n < 0) {
    // On a nonblocking socket a spurious wakeup gives WOULD_BLOCK, which is not logged.
    if (!g_error_matches(error, G_IO_ERROR, G_IO_ERROR_WOULD_BLOCK))
      self->logger_.warn(std::string("Receive failed: ") + error->message);
    g_error_free(error);
    return G_SOURCE_CONTINUE;
  }
  self->broadcastListener(std::string_view(buffer, static_cast<std::size_t>(n)));
  return G_SOURCE_CONTINUE;
}

void UdpHandler::failNetwork(const std::string& error) {
  logger_.error("Error occured: " + error);
  logger_.error("Setting NetworkError.networkUnreachable");
  // Switching everything off closes this socket: not from inside its own event.
  std::weak_ptr<UdpHandler*> alive = self_;
  // The report is posted and checked through self_, so it does not run if the handler is destroyed
  // before the main loop gets to it.
  postToMain([alive] {
    if (auto self = alive.lock())
      if ((*self)->callbacks_.networkError) (*self)->callbacks_.networkError();
  });
  // The watch is destroyed here, but the socket stays open until close().
  stopBroadcastSelfInfo();
  if (source_) {
    g_source_destroy(source_);
    g_source_unref(source_);
    source_ = nullptr;
  }
}

void UdpHandler::broadcastListener(std::string_view payload) {
  auto datagram = parseDatagram(payload);
  if (!datagram) return;
  if (auto* info = std::get_if<InfoDatagram>(&*datagram)) {
    // Own announcements, heard through loopback, are dropped so a device never lists itself.
    if (isSelf(info->ip, info->wsPort)) return;
    if (callbacks_.addCandidate)
      callbacks_.addCandidate(
          PairCandidate{info->name, info->ip, info->wsPort, info->udpPort, nowMs(), 0});
    return;
  }
  const auto& request = std::get<PairRequestDatagram>(*datagram);
  if (isSelf(request.ip, request.wsPort)) {
    logger_.log("Self PAIR_REQUEST. Decline");
    return;
  }
  if (callbacks_.pairRequest) callbacks_.pairRequest(request.ip, request.wsPort);
}

void UdpHandler::startBroadcastSelfInfo() {
  // A second start does nothing while announcing, so at most one timer runs.
  if (isBroadcasting) return;
  isBroadcasting = true;
  // The first announcement goes out at once rather than after one period.
  sendMulticast(makeInfoDatagram(ip, wsPort, name));
  broadcastTimer_ = g_timeout_add(
      kBroadcastPeriodMs,
      [](gpointer data) -> gboolean {
        auto* self = static_cast<UdpHandler*>(data);
        if (!self->isBroadcasting) {
          // The id is cleared before returning G_SOURCE_REMOVE, so a later stop does not remove an
          // already destroyed source.
          self->broadcastTimer_ = 0;
          return G_SOURCE_REMOVE;
        }
        self->sendMulticast(makeInfoDatagram(self->ip, self->wsPort, self->name));
        return G_SOURCE_CONTINUE;
      },
      this);
}

void UdpHandler::stopBroadcastSelfInfo() {
  isBroadcasting = false;
  if (broadcastTimer_) g_source_remove(broadcastTimer_);
  broadcastTimer_ = 0;
}

void UdpHandler::sendPairRequest(const std::string& targetIp, int targetPort) {
  logger_.log("Pair Request to " + targetIp + ":" + std::to_string(targetPort));
  // The request is multicast like the announcements, carrying this device's address and sync port.
  sendMulticast(makePairRequestDatagram(ip, wsPort));
}

void UdpHandler::sendMulticast(const std::string& bytes) {
  if (!socket_) return;
  sockaddr_in group{};
  group.sin_family = AF_INET;
  group.sin_port = htons(static_cast<std::uint16_t>(kDiscoveryPort));
  inet_pton(AF_INET, std::string(kMulticastGroup).c_str(), &group.sin_addr);
  const ssize_t sent = sendto(g_socket_get_fd(socket_), bytes.data(), bytes.size(), 0,
                              reinterpret_cast<sockaddr*>(&group), sizeof group);
  if (sent >= 0) {
    sendFailureLogged_ = false;
    return;
  }
  const int err = errno;
  // These errors mean the network or address is gone and switch discovery off; any other failure
  // is logged once until a send succeeds again.
  if (err == ENETUNREACH || err == EHOSTUNREACH || err == ENETDOWN || err == ENODEV ||
      err == EADDRNOTAVAIL) {
    failNetwork(std::strerror(err));
    return;
  }
  if (!sendFailureLogged_) logger_.warn(std::string("Send failed: ") + std::strerror(err));
  sendFailureLogged_ = true;
}

void UdpHandler::close() {
  // The watch goes before the socket, so no event arrives for a closed socket; a second call finds
  // both null and does nothing.
  if (source_) {
    g_source_destroy(source_);
    g_source_unref(source_);
    source_ = nullptr;
  }
  if (!socket_) return;
  g_socket_close(socket_, nullptr);
  g_object_unref(socket_);
  socket_ = nullptr;
}

}  // namespace tw
