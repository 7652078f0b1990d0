#pragma once
// One sync connection: WebSocket framing over a TCP stream that skipped the
// HTTP handshake (the connecting side plays the client and masks its frames).
// Every message is one binary WebSocket message; large ones go out in
// fragments, so close and ping frames can pass between them. A message's body
// either is collected in memory (within the bound its header allows) or is
// handed piece by piece to a sink, which for a music file writes it to disk as
// it arrives. All of it runs on the main loop; file work happens on workers.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gio/gio.h>

#include "core/async/main_loop.h"
#include "core/log/logger.h"
#include "sync/files/local_files.h"
#include "sync/wire/message.h"
#include "sync/wire/ws_frame.h"

namespace tw {

// Takes the body of one message as it arrives.
class BodySink {
 public:
  virtual ~BodySink() = default;
  // The next bytes of the body; the view is valid only until the first wait.
  virtual Task<void> writeAsync(std::string_view bytes) = 0;
  // The whole body has arrived.
  virtual Task<void> finishAsync() = 0;
  // The connection ended before the body did.
  virtual void abort() = 0;
};

// How to take the body of a message whose header has arrived.
struct BodyPlan {
  std::uint64_t maxBytes = 0;      // a longer body closes the connection
  std::shared_ptr<BodySink> sink;  // none: collect it for onMessage
};

class WsChannel : public std::enable_shared_from_this<WsChannel> {
 public:
  enum class Side { client, server };

  struct Handlers {
    std::function<BodyPlan(const Json& header)> planBody;
    std::function<void(Message)> onMessage;
    // A message that is not valid, dropped without an answer.
    std::function<void(const std::string& reason)> onInvalid;
    // The connection ended: the close code (1006 without a close frame) and,
    // when it broke, the error.
    std::function<void(int closeCode, const std::optional<std::string>& error)> onDone;
  };

  // Takes a reference to `stream`, a socket connection. Log lines carry
  // `logPrefix`.
  WsChannel(GSocketConnection* stream, Side side, std::string logPrefix);
  ~WsChannel();
  WsChannel(const WsChannel&) = delete;
  WsChannel& operator=(const WsChannel&) = delete;

  // Starts reading; handlers run on the main loop.
  void start(Handlers handlers);

  // Sends one message; false when the connection ended first.
  Task<bool> sendAsync(const Message& message);
  // Sends a message whose body is `prefix` followed by the whole of `file`,
  // read on workers piece by piece. A file that comes up short ends the
  // connection (the message cannot be taken back).
  Task<bool> sendFileAsync(Json header, std::string prefix, OpenedFile file);

  // Closes with a close frame (no code unless given) and ends the connection
  // once the partner answers, or after a short grace time.
  void close(std::optional<std::uint16_t> code = std::nullopt);

  bool isOpenOrConnecting() const { return state_ == State::open; }
  int closeCode() const { return closeCode_; }
  Side side() const { return side_; }

  // Payload size of the fragments of large messages.
  static constexpr std::size_t kFragmentBytes = 1024 * 1024;

 private:
  enum class State { open, closing, closed };
  struct Outgoing {
    std::string bytes;               // a whole message
    std::optional<OpenedFile> file;  // streamed after `bytes`
    Completer<bool> done;
  };
  struct ControlFrame {
    std::string bytes;
    bool isClose = false;
  };
  struct Incoming;

  Task<void> readLoopAsync();
  Task<void> handleEventAsync(WsFrameParser::Event event);
  Task<void> takeMessageBytesAsync(std::shared_ptr<Incoming> m, std::string_view bytes);
  Task<void> endMessageAsync();
  void completeHeader(Incoming& m);
  void handleControl(WsOpcode opcode, std::string_view payload);

  void enqueue(Outgoing item);
  void enqueueControl(WsOpcode opcode, const std::string& payload, bool isClose = false);
  void kickWriter();
  Task<void> writeLoopAsync();
  Task<void> writeControlFramesAsync();
  Task<void> writeFramesAsync(std::string frame);
  Task<void> writeMessageAsync(const Outgoing& item);
  Task<void> writeFileAsync(const Outgoing& item);
  std::optional<WsMask> nextMask() const;

  void finish(int code, std::optional<std::string> error);
  void protocolFailure(std::uint16_t code, const std::string& why);
  static Task<void> closeGraceAsync(std::weak_ptr<WsChannel> channel);

  GSocketConnection* stream_;
  GCancellable* cancellable_;
  Side side_;
  Logger logger_;
  Handlers handlers_;
  State state_ = State::open;
  int closeCode_ = kWsCloseAbnormal;
  bool writing_ = false;
  bool finishAfterClose_ = false;
  std::deque<Outgoing> queue_;
  std::deque<ControlFrame> controlFrames_;
  WsFrameParser parser_;
  std::shared_ptr<Incoming> incoming_;
};

}  // namespace tw
