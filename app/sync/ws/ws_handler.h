#pragma once
// The sync connection of a paired device and the transactions that run over
// it. As server (the device that asked to pair) it listens on its own address
// and lets in only the device its user chose; as client (the device that
// accepted) it connects to the partner. A mode is a queue of messages worked
// through one at a time: entries sent to the partner wait for its answer,
// entries whose type begins with "_" are local steps. Requests from the
// partner (file lists, files) are answered as they come. File work runs on
// workers; everything else on the main loop.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <gio/gio.h>

#include "core/async/main_loop.h"
#include "core/async/task.h"
#include "core/log/logger.h"
#include "core/utils/ui_notification.h"
#include "sync/files/local_files.h"
#include "sync/wire/file_info.h"
#include "sync/wire/message.h"
#include "sync/wire/ws_channel.h"
#include "sync/ws/file_receiver.h"

namespace tw {

class WsHandler {
 public:
  struct Callbacks {
    std::function<std::string()> musicDirGetter;
    std::function<std::string()> playlistsDirGetter;
    std::function<void()> connectHandler;
    std::function<void()> closeHandler;
    // Asks this device's user; completes with the answer.
    std::function<Task<std::string>(std::string reason)> interrupt;
    std::function<void(UiNotification)> notifyUi;
    // Whether an incoming connection from this address may be let in (the
    // address of the device this user chose, while that pairing is pending).
    std::function<bool(const std::string& address)> isPeerAllowed;
  };

  WsHandler(std::string ip, Callbacks callbacks);
  ~WsHandler();
  WsHandler(const WsHandler&) = delete;
  WsHandler& operator=(const WsHandler&) = delete;

  std::string ip;
  bool isSyncing = false;
  std::string priority = "none";
  std::string role;
  std::map<std::string, FileInfoList, std::less<>> partnerLists;
  std::deque<Message> transactions;

  // Listens on `ip` at a port the system picks. Throws std::runtime_error.
  void startServer();
  int serverPort() const { return serverPort_; }
  void stopServer();

  // Opens the connection to a partner's server; false when it cannot.
  Task<bool> connectAsync(std::string address, int port);
  void closeCurrChannel();
  bool isConnectionOpenOrConnecting() const;

  void sync();
  void download();
  void clean();
  void sendPing();

  // Seconds a dead link may go unnoticed: keep-alive probes and the limit on
  // unacknowledged data of the TCP connection.
  static constexpr int kKeepAliveIdleSeconds = 5;
  static constexpr int kKeepAliveIntervalSeconds = 2;
  static constexpr int kKeepAliveProbes = 3;
  static constexpr int kUnackedLimitMs = 15000;
  static constexpr int kConnectTimeoutSeconds = 5;

 private:
  Logger& logger() { return role == "Client" ? clientLogger_ : serverLogger_; }
  std::string dirFor(std::string_view name) const;
  void addError(const std::string& line);
  void notify(SyncNotify type, std::optional<std::string> body = std::nullopt);
  void send(const Message& message);
  void sendError(std::string_view name, std::optional<std::string> message);

  // Connection.
  static gboolean onIncoming(GSocketService* service, GSocketConnection* connection,
                             GObject* source, gpointer self);
  void adopt(GSocketConnection* connection, WsChannel::Side side);
  void listen();
  void onDone(int closeCode, const std::optional<std::string>& error);

  bool isCurrent(std::uint64_t generation) const { return generation == generation_; }
  // Receiving.
  BodyPlan planBody(const Json& header);
  void listenHandler(Message message);
  void onPassTransactions(const Message& message);
  void onPartnerError(const Message& message);
  Task<void> onFileListAsync(Message message);
  void onFileArrived(std::uint64_t generation);
  // Waits until every received file is in place; false when the connection
  // or the mode changed meanwhile.
  Task<bool> awaitSavesAsync(std::uint64_t generation);
  Task<void> onEndSyncingAsync();
  void onFileReceived(std::uint64_t connection, std::uint64_t generation, bool wasRequested,
                      const FileReceiver::Result& result);
  Task<void> answerFileListAsync(std::string target);
  void queueFileRequest(std::string name);
  Task<void> serveFileRequestsAsync();
  Task<void> answerFileRequestAsync(std::string name);
  Task<void> sendAsync(Message message);

  // The queue.
  void startMode(std::deque<Message> queue);
  void continueQueue();
  void pump();
  Task<void> pumpAsync(std::uint64_t generation);
  // Runs one entry; an entry sent to the partner sets waitingAnswer_ before it
  // goes out, so an answer can never arrive unexpected.
  Task<void> runStepAsync(Message step, std::uint64_t generation);
  Task<void> diffAsync(std::uint64_t generation);
  Task<void> cleanDiffAsync(std::uint64_t generation);
  Task<void> cleanFilesAsync();
  Task<std::optional<FileInfoList>> ownListAsync(std::string extension, std::string stepName);
  bool checkPlaylistsConflicts(const FileInfoList& partner, const FileInfoList& own);

  Callbacks callbacks_;
  Logger serverLogger_{" 🎯 WS [Server]:"};
  Logger clientLogger_{" 🔎 WS [Client]:"};
  GSocketService* server_ = nullptr;
  int serverPort_ = -1;
  std::shared_ptr<WsChannel> channel_;
  bool connecting_ = false;
  GCancellable* connectCancellable_ = nullptr;

  // Which answer the queue waits for.
  bool waitingAnswer_ = false;
  std::optional<std::string> expectedList_;
  std::optional<std::string> expectedFile_;
  std::set<std::string, std::less<>> receivedLists_;
  // Received files still being flushed and named; the end of a mode waits
  // for them.
  int pendingSaves_ = 0;
  bool continueAfterSave_ = false;
  // More received files than this waiting for the disk hold the queue.
  static constexpr int kMaxPendingSaves = 4;
  std::optional<Completer<bool>> savesDone_;
  bool pingSent_ = false;
  // The partner's file requests, answered one at a time.
  std::deque<std::string> fileRequests_;
  bool servingRequests_ = false;
  // Bumped by every new mode and every new connection: steps of an older one
  // stop when they resume.
  std::uint64_t generation_ = 0;
  // Bumped by every new connection and its end.
  std::uint64_t connection_ = 0;
  std::uint64_t pumpGeneration_ = 0;
  bool pumping_ = false;
  // Lets callbacks from workers and the channel see whether we still exist.
  std::shared_ptr<WsHandler*> self_;
};

}  // namespace tw
