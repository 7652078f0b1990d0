/*
 * Opens, watches and closes the TCP link of a WsHandler. A link comes either from a GSocketService
 * accepting a connection or from a GSocketClient connect. Both paths end in adopt(), which tunes
 * the socket, wraps it in a WsChannel and calls listen(). listen() and onDone() reset the same
 * per-connection state and bump the counters that make stale tasks and results stop. Weak copies
 * of self_ let detached coroutines and channel callbacks notice that the handler is gone.
 */
#include "sync/ws/ws_handler.h"

#include <netinet/in.h>
#include <netinet/tcp.h>

#include "core/async/main_loop.h"
#include "core/texts/lang.h"
#include "sync/files/file_names.h"
#include "sync/wire/gio_stream_io.h"
#include "sync/wire/limits.h"
#include "sync/ws/sync_texts.h"
#include "sync/ws/transaction_queues.h"

namespace tw {

namespace {
// Anything that is not an inet address yields "", which isPeerAllowed then judges.
std::string addressText(GSocketAddress* address) {
  if (!address || !G_IS_INET_SOCKET_ADDRESS(address)) return "";
  gchar* text =
      g_inet_address_to_string(g_inet_socket_address_get_address(G_INET_SOCKET_ADDRESS(address)));
  std::string out = text ? text : "";
  g_free(text);
  return out;
}

// Notices a partner that vanished (a dropped link sends no FIN): keep-alive
// probes while idle, and a limit on data that stays unacknowledged.
void tuneSocket(GSocket* socket) {
  // With idle 5 s, interval 2 s and 3 probes, an idle dead link is noticed after about 5 + 2×3 =
  // 11 s. Data left unacknowledged for 15000 ms ends the link sooner. TCP_NODELAY sends small
  // messages at once.
  g_socket_set_keepalive(socket, TRUE);
  g_socket_set_option(socket, IPPROTO_TCP, TCP_KEEPIDLE, WsHandler::kKeepAliveIdleSeconds, nullptr);
  g_socket_set_option(socket, IPPROTO_TCP, TCP_KEEPINTVL, WsHandler::kKeepAliveIntervalSeconds,
                      nullptr);
  g_socket_set_option(socket, IPPROTO_TCP, TCP_KEEPCNT, WsHandler::kKeepAliveProbes, nullptr);
  g_socket_set_option(socket, IPPROTO_TCP, TCP_USER_TIMEOUT, WsHandler::kUnackedLimitMs, nullptr);
  g_socket_set_option(socket, IPPROTO_TCP, TCP_NODELAY, 1, nullptr);
}
}  // namespace

// self_ points at this handler; only its weak copies are handed out. Each extension gets an empty
// list here, so lookups by extension always find a key.
WsHandler::WsHandler(std::string ownIp, Callbacks callbacks)
    : ip(std::move(ownIp)),
      callbacks_(std::move(callbacks)),
      self_(std::make_shared<WsHandler*>(this)) {
  for (auto ext : kSyncExtensions) partnerLists[std::string(ext)] = {};
}

WsHandler::~WsHandler() {
  // self_ is dropped first, so weak copies held by pending tasks and channel callbacks expire
  // before the connect is cancelled and the channel closed, and nothing calls back into a
  // half-destroyed handler.
  self_.reset();
  if (connectCancellable_) {
    g_cancellable_cancel(connectCancellable_);
    g_object_unref(connectCancellable_);
  }
  if (channel_) channel_->close();
  channel_.reset();
  stopServer();
}

std::string WsHandler::dirFor(std::string_view name) const {
  // Playlists and music live in separate folders, chosen by the name's ending. A missing getter
  // gives "".
  const bool playlist = name.ends_with(kM3u);
  auto getter = playlist ? callbacks_.playlistsDirGetter : callbacks_.musicDirGetter;
  return getter ? getter() : "";
}

void WsHandler::notify(SyncNotify type, std::optional<std::string> body) {
  if (callbacks_.notifyUi) callbacks_.notifyUi(UiNotification{type, std::move(body)});
}

void WsHandler::addError(const std::string& line) {
  notify(SyncNotify::addError, line);
}

// ---- the server and the connection ----

void WsHandler::startServer() {
  role = "Server";
  // Port 0 lets the system pick a port. `effective` returns the bound address so the real port can
  // be read.
  GInetAddress* address = g_inet_address_new_from_string(ip.c_str());
  if (!address) throw std::runtime_error("not an IPv4 address: " + ip);
  GSocketAddress* local = g_inet_socket_address_new(address, 0);
  g_object_unref(address);
  server_ = g_socket_service_new();
  GSocketAddress* effective = nullptr;
  GError* error = nullptr;
  const bool ok =
      g_socket_listener_add_address(G_SOCKET_LISTENER(server_), local, G_SOCKET_TYPE_STREAM,
                                    G_SOCKET_PROTOCOL_TCP, nullptr, &effective, &error);
  g_object_unref(local);
  // On failure the service is released and server_ left null, so stopServer does nothing later.
  if (!ok) {
    std::string what = error ? error->message : "cannot listen";
    if (error) g_error_free(error);
    g_object_unref(server_);
    server_ = nullptr;
    throw std::runtime_error(what);
  }
  serverPort_ = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(effective));
  g_object_unref(effective);
  // `this` is the signal data, which is why stopServer disconnects by data before releasing the
  // service.
  g_signal_connect(server_, "incoming", G_CALLBACK(&WsHandler::onIncoming), this);
  g_socket_service_start(server_);
  logger().trace("Serving at tcp server://" + ip + ":" + std::to_string(serverPort_));
}

void WsHandler::stopServer() {
  if (!server_) return;
  serverLogger_.log("Stopping server");
  g_signal_handlers_disconnect_by_data(server_, this);
  g_socket_service_stop(server_);
  g_socket_listener_close(G_SOCKET_LISTENER(server_));
  g_object_unref(server_);
  server_ = nullptr;
  serverPort_ = -1;
  serverLogger_.log("socketsServer done");
}

gboolean WsHandler::onIncoming(GSocketService*, GSocketConnection* connection, GObject*,
                               gpointer data) {
  // Returning TRUE tells GSocketService the connection was handled, including when it was refused
  // and closed.
  auto* self = static_cast<WsHandler*>(data);
  const std::string from = addressText(g_socket_connection_get_remote_address(connection, nullptr));
  // Without an isPeerAllowed callback every connection is refused.
  const bool allowed = self->callbacks_.isPeerAllowed && self->callbacks_.isPeerAllowed(from);
  if (!allowed || self->isConnectionOpenOrConnecting()) {
    self->serverLogger_.warn(
        "Refused a connection from " + from +
        (allowed ? ": a connection is already open" : ": not the device chosen for pairing"));
    g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
    return TRUE;
  }
  self->role = "Server";
  self->adopt(connection, WsChannel::Side::server);
  self->logger().log("Connection established");
  if (self->callbacks_.connectHandler) self->callbacks_.connectHandler();
  return TRUE;
}

Task<bool> WsHandler::connectAsync(std::string address, int port) {
  // This check covers both an open channel and a connect already in flight.
  if (isConnectionOpenOrConnecting()) {
    clientLogger_.warn("A connection is already open or being opened");
    co_return false;
  }
  role = "Client";
  logger().log("Connecting to " + address + ":" + std::to_string(port));
  GInetAddress* target = g_inet_address_new_from_string(address.c_str());
  GInetAddress* own = g_inet_address_new_from_string(ip.c_str());
  // Whatever was parsed is released before returning false on a bad address or a port outside
  // 1..65535.
  if (!target || !own || port <= 0 || port > 65535) {
    if (target) g_object_unref(target);
    if (own) g_object_unref(own);
    logger().error("Unexpected exception in connect(): bad address " + address);
    co_return false;
  }
  GSocketAddress* targetAddress = g_inet_socket_address_new(target, static_cast<guint16>(port));
  GSocketAddress* ownAddress = g_inet_socket_address_new(own, 0);
  g_object_unref(target);
  g_object_unref(own);
  GSocketClient* client = g_socket_client_new();
  g_socket_client_set_timeout(client, kConnectTimeoutSeconds);
  // From our own address: the partner lets in only the address it paired with.
  g_socket_client_set_local_address(client, ownAddress);
  g_object_unref(ownAddress);
  // connecting_ makes onIncoming and a second connectAsync refuse while the await below is
  // pending.
  connecting_ = true;
  if (connectCancellable_) g_object_unref(connectCancellable_);
  connectCancellable_ = g_cancellable_new();
  std::weak_ptr<WsHandler*> alive = self_;

  GSocketConnection* connection = nullptr;
  std::optional<std::string> failure;
  auto connecting =
      connectSocketAsync(client, G_SOCKET_CONNECTABLE(targetAddress), connectCancellable_);
  try {
    // A failed connect arrives as an exception, including a cancel from closeCurrChannel or the
    // destructor.
    connection = co_await connecting;
  } catch (const std::exception& e) {
    failure = e.what();
  }
  g_object_unref(client);
  g_object_unref(targetAddress);
  // After destruction only locals are released; no member may be touched.
  if (alive.expired()) {
    if (connection) g_object_unref(connection);
    co_return false;
  }
  connecting_ = false;
  if (failure) {
    logger().error("Exception connecting to server: SocketException");
    logger().error(*failure);
    co_return false;
  }
  // A channel may already be open here; the new link is closed rather than replacing it.
  if (channel_ && channel_->isOpenOrConnecting()) {
    g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
    g_object_unref(connection);
    co_return false;
  }
  adopt(connection, WsChannel::Side::client);
  g_object_unref(connection);
  logger().log("Connection established");
  if (callbacks_.connectHandler) callbacks_.connectHandler();
  co_return true;
}

void WsHandler::adopt(GSocketConnection* connection, WsChannel::Side side) {
  tuneSocket(g_socket_connection_get_socket(connection));
  // The channel logs with the prefix of the logger for the current role.
  channel_ = std::make_shared<WsChannel>(connection, side, logger().prefix());
  listen();
}

void WsHandler::listen() {
  // Every new link starts clean. ++connection_ makes onFileReceived ignore saves from an older
  // link, and ++generation_ makes older queue steps stop when they resume.
  transactions.clear();
  ++connection_;
  pendingSaves_ = 0;
  continueAfterSave_ = false;
  waitingAnswer_ = false;
  expectedList_.reset();
  expectedFile_.reset();
  fileRequests_.clear();
  pingSent_ = false;
  ++generation_;
  std::weak_ptr<WsHandler*> weak = self_;
  WsChannel* channel = channel_.get();
  // current() yields the handler only while it exists and channel_ is still this very channel, so
  // callbacks of a closed or replaced channel do nothing.
  auto current = [weak, channel]() -> WsHandler* {
    auto self = weak.lock();
    if (!self || (*self)->channel_.get() != channel) return nullptr;
    return *self;
  };
  channel_->start(WsChannel::Handlers{[current](const Json& header) {
                                        if (auto* h = current()) return h->planBody(header);
                                        // With no handler, the channel still gets a plan: the
                                        // record limit and no sink.
                                        return BodyPlan{kMaxFileRecordBytes, {}};
                                      },
                                      [current](Message message) {
                                        if (auto* h = current())
                                          h->listenHandler(std::move(message));
                                      },
                                      [current](const std::string& why) {
                                        if (auto* h = current())
                                          h->logger().warn("Dropped an invalid message: " + why);
                                      },
                                      [current](int code, const std::optional<std::string>& error) {
                                        if (auto* h = current()) h->onDone(code, error);
                                      }});
}

void WsHandler::onDone(int closeCode, const std::optional<std::string>& error) {
  if (error) {
    logger().error("Error in stream: " + *error);
  } else {
    logger().log("Stream done");
    logger().log("readyState=3, closeCode=" + std::to_string(closeCode));
  }
  // channel_ is reset first, so current() for this channel returns null from here on.
  channel_.reset();
  isSyncing = false;
  transactions.clear();
  ++connection_;
  pendingSaves_ = 0;
  continueAfterSave_ = false;
  // A task waiting for saves is woken with false, so onEndSyncingAsync sends no ACK for a closed
  // link.
  if (savesDone_) savesDone_->complete(false);
  savesDone_.reset();
  waitingAnswer_ = false;
  expectedList_.reset();
  expectedFile_.reset();
  fileRequests_.clear();
  ++generation_;
  if (callbacks_.closeHandler) callbacks_.closeHandler();
}

void WsHandler::closeCurrChannel() {
  // Also cancels a connect in progress, which has no channel yet.
  if (connectCancellable_) g_cancellable_cancel(connectCancellable_);
  if (!channel_) return;
  channel_->close();
  logger().trace("Currrent channel closed");
}

bool WsHandler::isConnectionOpenOrConnecting() const {
  return connecting_ || (channel_ && channel_->isOpenOrConnecting());
}

void WsHandler::send(const Message& message) {
  // Fire-and-forget: failures are only logged by sendAsync.
  auto sending = sendAsync(message);
  sending.detach();
}

Task<void> WsHandler::sendAsync(Message message) {
  logger().trace("_send() - msg: " + message.toString());
  if (!channel_) {
    logger().error("Exception in _send(): no connection");
    co_return;
  }
  // The local copy keeps the channel alive across the await even if onDone resets channel_.
  auto channel = channel_;
  auto sending = channel->sendAsync(message);
  if (!co_await sending) logger().error("Exception in _send(): the connection is closed");
}

void WsHandler::sendError(std::string_view name, std::optional<std::string> message) {
  Message error = Message::ofType(msg::ERROR);
  // The err object with name and optional message is what onPartnerError reads on the other side.
  error.header["err"] = Json::object();
  error.header["err"]["name"] = std::string(name);
  if (message) error.header["err"]["message"] = *message;
  send(error);
}

void WsHandler::sendPing() {
  // The flag marks the next PING received as the answer, which listenHandler then does not answer
  // again.
  pingSent_ = true;
  send(Message::ofType(msg::PING));
}

}  // namespace tw
