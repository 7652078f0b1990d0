/*
 * Runs one connection's WebSocket traffic on the main loop. A read loop feeds socket bytes to the
 * frame parser and turns its events into messages, while a write loop sends pending control frames
 * first and then queued messages or files. A binary message starts with a four-byte length prefix
 * and a header; planBody uses the parsed header to choose a byte limit and an optional sink, and
 * otherwise the body is collected for onMessage. State moves from open to closing to closed, and
 * finish is the only step to closed. Both loops call shared_from_this, so the channel must be
 * owned by a shared_ptr before start.
 */
#include "sync/wire/ws_channel.h"

#include <chrono>

#include "sync/wire/file_frame_reader.h"
#include "sync/wire/gio_stream_io.h"
#include "sync/wire/limits.h"

namespace tw {

namespace {
// The single read buffer the read loop reuses; a read may return fewer bytes than this.
constexpr std::size_t kReadBytes = 1024 * 1024;
// How long a close waits for the partner's answer before finish ends the connection anyway.
constexpr auto kCloseGrace = std::chrono::milliseconds(2000);
// The connection is served after the window's layout and redraw: a sync of
// large files keeps the socket ready all the time and would hold them up.
constexpr int kIoPriority = G_PRIORITY_DEFAULT_IDLE;
}  // namespace

// Progress of the message being received. For binary messages, head first gathers the four-byte
// prefix, then the header text. The parsed header picks a plan, and body bytes go to the plan's
// sink or into body. bodyBytes counts them against the limit. invalid holds why the header was
// refused, so the rest of the message is drained and dropped.
struct WsChannel::Incoming {
  bool text = false;
  std::string head;  // the length prefix, then the header text
  std::optional<std::uint32_t> headerLength;
  bool headerDone = false;
  Json header;
  std::optional<std::string> invalid;
  BodyPlan plan;
  std::string body;
  std::uint64_t bodyBytes = 0;
};

// The parser expects masked frames only on the server side and caps each data frame at
// kMaxFramePayload. The channel takes its own reference to the stream and releases it in the
// destructor.
WsChannel::WsChannel(GSocketConnection* stream, Side side, std::string logPrefix)
    : stream_(G_SOCKET_CONNECTION(g_object_ref(stream))),
      cancellable_(g_cancellable_new()),
      side_(side),
      logger_(std::move(logPrefix)),
      parser_(side == Side::server, kMaxFramePayload) {}

WsChannel::~WsChannel() {
  g_cancellable_cancel(cancellable_);
  // Every operation on the stream held a reference to us, so none is pending.
  g_io_stream_close(G_IO_STREAM(stream_), nullptr, nullptr);
  g_object_unref(stream_);
  g_object_unref(cancellable_);
}

// Handlers are stored before reading begins, so the first event already finds them. The detached
// read loop keeps the channel alive itself.
void WsChannel::start(Handlers handlers) {
  handlers_ = std::move(handlers);
  auto reading = readLoopAsync();
  reading.detach();
}

// Only the client masks its frames, each with a fresh key, which matches what each side's parser
// expects.
std::optional<WsMask> WsChannel::nextMask() const {
  if (side_ == Side::client) return randomWsMask();
  return std::nullopt;
}

// ---- reading ----

Task<void> WsChannel::readLoopAsync() {
  // Keeps the channel alive across every suspension of this detached loop.
  auto self = shared_from_this();
  auto buffer = std::make_shared<std::vector<char>>(kReadBytes);
  GInputStream* in = g_io_stream_get_input_stream(G_IO_STREAM(stream_));
  try {
    while (state_ != State::closed) {
      auto read = readSomeAsync(in, buffer, cancellable_, kIoPriority);
      const std::size_t n = co_await read;
      // finish may have run while the read was pending, for example from the write loop or the
      // grace timer; the bytes read are then ignored.
      if (state_ == State::closed) break;
      // At end of stream, if our close frame went out first, the stored close code is reported.
      // Otherwise the partner vanished without a close frame and kWsCloseAbnormal is reported.
      if (n == 0) {
        finish(state_ == State::closing ? closeCode_ : kWsCloseAbnormal, std::nullopt);
        break;
      }
      // The parser unmasks these bytes in place, and its data events point into the buffer. The
      // inner loop therefore drains every event before the buffer is handed to the next read.
      parser_.setInput(buffer->data(), n);
      while (state_ != State::closed) {
        auto event = parser_.next();
        if (!event) break;
        // Each event, including any sink write, is handled to completion before the next is taken,
        // so a slow sink holds back reading.
        auto handled = handleEventAsync(*event);
        co_await handled;
      }
    }
  } catch (const WsProtocolError& e) {
    // A framing or size violation does not end the connection at once. It sends a close frame with
    // the error's code, and the grace timer bounds the wait.
    protocolFailure(e.code(), e.what());
  } catch (const GioError& e) {
    // A cancelled read only means finish already ran.
    if (!e.cancelled()) finish(kWsCloseAbnormal, std::string(e.what()));
  } catch (const std::exception& e) {
    finish(kWsCloseAbnormal, std::string(e.what()));
  }
}

Task<void> WsChannel::handleEventAsync(WsFrameParser::Event event) {
  using Kind = WsFrameParser::Event::Kind;
  switch (event.kind) {
    case Kind::control:
      handleControl(event.opcode, event.data);
      break;
    case Kind::messageStart:
      // Any leftover message is replaced; the parser itself refuses a message start inside an
      // unfinished message.
      incoming_ = std::make_shared<Incoming>();
      incoming_->text = event.opcode == WsOpcode::text;
      break;
    case Kind::messageData: {
      if (!incoming_) break;
      // The shared pointer is passed so the message survives finish resetting incoming_ while a
      // sink write is pending.
      auto taking = takeMessageBytesAsync(incoming_, event.data);
      co_await taking;
      break;
    }
    case Kind::messageEnd: {
      auto ending = endMessageAsync();
      co_await ending;
      break;
    }
  }
}

// Parses the gathered header text and asks planBody how to take the body. Without planBody, or
// when the header is invalid, the body is limited to kMaxSmallBodyBytes. For an invalid header
// that body is only counted and then dropped. The swap releases the header text's storage.
void WsChannel::completeHeader(Incoming& m) {
  m.headerDone = true;
  try {
    m.header = parseHeader(m.head);
    m.plan = handlers_.planBody ? handlers_.planBody(m.header) : BodyPlan{kMaxSmallBodyBytes, {}};
  } catch (const InvalidMessageError& e) {
    m.invalid = e.what();
    m.plan = BodyPlan{kMaxSmallBodyBytes, {}};
  }
  std::string().swap(m.head);
}

// A text message is only counted here and later reported as invalid. Binary bytes pass through
// three stages: the four-byte prefix, the header of that length, then the body. Example: a 10-byte
// piece holding a prefix for a 3-byte header gives 4 prefix bytes and 3 header bytes, completes
// the header, and passes the last 3 bytes on as body.
Task<void> WsChannel::takeMessageBytesAsync(std::shared_ptr<Incoming> m, std::string_view bytes) {
  if (m->text) {
    m->bodyBytes += bytes.size();
    if (m->bodyBytes > kMaxSmallBodyBytes)
      throw WsProtocolError(kWsCloseTooBig, "text message above the limit");
    co_return;
  }
  while (!m->headerDone && !bytes.empty()) {
    if (!m->headerLength) {
      // The prefix can be split across pieces, so only the bytes still missing from its four are
      // taken.
      const std::size_t n = std::min<std::size_t>(4 - m->head.size(), bytes.size());
      m->head.append(bytes.substr(0, n));
      bytes.remove_prefix(n);
      if (m->head.size() < 4) continue;
      m->headerLength = readHeaderLength(m->head);
      // head is reused for the header text.
      m->head.clear();
      if (*m->headerLength > kMaxHeaderBytes)
        throw WsProtocolError(kWsCloseTooBig,
                              "header of " + std::to_string(*m->headerLength) + " bytes");
      // A zero-length header never receives bytes, so it is completed here.
      if (*m->headerLength == 0) completeHeader(*m);
      continue;
    }
    const std::size_t n = std::min<std::size_t>(*m->headerLength - m->head.size(), bytes.size());
    m->head.append(bytes.substr(0, n));
    bytes.remove_prefix(n);
    if (m->head.size() == *m->headerLength) completeHeader(*m);
  }
  // The whole piece belonged to the prefix or the header.
  if (bytes.empty()) co_return;

  m->bodyBytes += bytes.size();
  // The limit is checked even for an invalid message or while closing, so a body cannot grow past
  // it unnoticed. The sink is told to abort before the error goes up.
  if (m->bodyBytes > m->plan.maxBytes) {
    if (m->plan.sink) m->plan.sink->abort();
    m->plan.sink.reset();
    throw WsProtocolError(kWsCloseTooBig, "message of type " + m->header.value("type", "") +
                                              " above its limit of " +
                                              std::to_string(m->plan.maxBytes) + " bytes");
  }
  // Once the message is invalid or the channel is closing, body bytes are still counted but no
  // longer delivered.
  if (m->invalid || state_ != State::open) co_return;
  if (m->plan.sink) {
    auto writing = m->plan.sink->writeAsync(bytes);
    co_await writing;
  } else {
    m->body.append(bytes);
  }
}

// Moves the message out of incoming_ and acts only while open. Exactly one outcome applies: text
// refused, a message cut short, an invalid header, the sink finished, or onMessage with the
// collected header and body.
Task<void> WsChannel::endMessageAsync() {
  auto m = std::move(incoming_);
  if (!m || state_ != State::open) co_return;
  auto invalid = [&](const std::string& why) {
    if (handlers_.onInvalid) handlers_.onInvalid(why);
  };
  if (m->text) {
    invalid("text message");
  } else if (!m->headerDone) {
    // A length without a finished header means the message ended inside the header; no length
    // means it ended inside the four-byte prefix.
    invalid(m->headerLength ? "header length past the message"
                            : "message shorter than its length prefix");
  } else if (m->invalid) {
    invalid(*m->invalid);
  } else if (m->plan.sink) {
    auto finishing = m->plan.sink->finishAsync();
    co_await finishing;
  } else if (handlers_.onMessage) {
    handlers_.onMessage(Message{std::move(m->header), std::move(m->body)});
  }
}

void WsChannel::handleControl(WsOpcode opcode, std::string_view payload) {
  if (opcode == WsOpcode::ping) {
    // Pongs are sent only while open; a ping that arrives while closing is ignored.
    if (state_ == State::open) enqueueControl(WsOpcode::pong, std::string(payload));
    return;
  }
  if (opcode != WsOpcode::close) return;  // pong
  // A close payload is either empty or starts with a two-byte big-endian code; a single byte is
  // neither.
  if (payload.size() == 1) throw WsProtocolError(kWsCloseProtocolError, "close frame of 1 byte");
  // Example: payload bytes 0x03 0xE8 give 3 × 256 + 232 = 1000. An empty payload is reported as
  // kWsCloseNoStatus.
  const int code = payload.size() >= 2 ? (static_cast<std::uint8_t>(payload[0]) << 8) |
                                             static_cast<std::uint8_t>(payload[1])
                                       : kWsCloseNoStatus;
  // We sent the first close and this is the answer, so the exchange is complete.
  if (state_ == State::closing) {
    finish(code, std::nullopt);
    return;
  }
  // The partner closes: answer with a close frame of our own, then end.
  state_ = State::closing;
  closeCode_ = code;
  // Makes the writer call finish as soon as our answering close frame is written.
  finishAfterClose_ = true;
  std::string echo;
  // Only the two-byte code is echoed; any reason text is left off.
  if (payload.size() >= 2) echo.assign(payload.substr(0, 2));
  enqueueControl(WsOpcode::close, echo, true);
  // If the answer cannot be written, the grace timer still ends the connection.
  auto grace = closeGraceAsync(weak_from_this());
  grace.detach();
}

// ---- writing ----

Task<bool> WsChannel::sendAsync(const Message& message) {
  Outgoing item{message.toBytes(), std::nullopt, Completer<bool>()};
  // The waiter is taken before the item moves into the queue, because enqueue may complete it at
  // once when the channel is not open.
  auto done = item.done.wait();
  enqueue(std::move(item));
  co_return co_await done;
}

// The header and prefix go out as the message's first frame, and the file's frames follow.
Task<bool> WsChannel::sendFileAsync(Json header, std::string prefix, OpenedFile file) {
  Message head{std::move(header), std::move(prefix)};
  Outgoing item{head.toBytes(), std::move(file), Completer<bool>()};
  auto done = item.done.wait();
  enqueue(std::move(item));
  co_return co_await done;
}

void WsChannel::enqueue(Outgoing item) {
  // Sends are refused once closing starts; false tells the caller the message was not sent.
  if (state_ != State::open) {
    item.done.complete(false);
    return;
  }
  queue_.push_back(std::move(item));
  kickWriter();
}

void WsChannel::enqueueControl(WsOpcode opcode, const std::string& payload, bool isClose) {
  // The frame is encoded, with its mask, when enqueued and kept apart from messages. The writer
  // sends it before the next message or between fragments.
  controlFrames_.push_back(ControlFrame{encodeWsFrame(true, opcode, payload, nextMask()), isClose});
  kickWriter();
}

void WsChannel::kickWriter() {
  // Only one write loop runs at a time, so frames from two loops never interleave on the stream.
  if (writing_) return;
  writing_ = true;
  auto writing = writeLoopAsync();
  writing.detach();
}

Task<void> WsChannel::writeLoopAsync() {
  auto self = shared_from_this();
  std::optional<Outgoing> current;
  try {
    while (state_ != State::closed) {
      if (!controlFrames_.empty()) {
        auto control = writeControlFramesAsync();
        co_await control;
        continue;
      }
      // While closing, only control frames go out; queued messages stay until finish fails them.
      if (queue_.empty() || state_ != State::open) break;
      current.emplace(std::move(queue_.front()));
      queue_.pop_front();
      if (current->file) {
        auto sending = writeFileAsync(*current);
        co_await sending;
      } else {
        auto sending = writeMessageAsync(*current);
        co_await sending;
      }
      // Reports true only if the connection was still not closed after every frame was written.
      current->done.complete(state_ != State::closed);
      current.reset();
    }
  } catch (const GioError& e) {
    if (!e.cancelled()) finish(kWsCloseAbnormal, std::string(e.what()));
  } catch (const std::exception& e) {
    // A file that could not be read to its end: the message is already half
    // sent and cannot be completed.
    logger_.error(std::string("Sending stopped: ") + e.what());
    protocolFailure(kWsCloseInternalError, e.what());
  }
  // An item taken from the queue but interrupted by an error reports failure.
  if (current) current->done.complete(false);
  // Cleared before the check below so kickWriter can start a new loop for work still pending.
  writing_ = false;
  if (state_ != State::closed && (!controlFrames_.empty() || !queue_.empty())) kickWriter();
}

Task<void> WsChannel::writeFramesAsync(std::string frame) {
  auto bytes = std::make_shared<const std::string>(std::move(frame));
  auto writing = writeAllAsync(g_io_stream_get_output_stream(G_IO_STREAM(stream_)), bytes,
                               cancellable_, kIoPriority);
  co_await writing;
}

Task<void> WsChannel::writeControlFramesAsync() {
  while (!controlFrames_.empty() && state_ != State::closed) {
    ControlFrame frame = std::move(controlFrames_.front());
    controlFrames_.pop_front();
    auto writing = writeFramesAsync(std::move(frame.bytes));
    co_await writing;
    // Once our close frame is written, and if we are answering a close or failing the protocol,
    // the connection ends now rather than waiting for a reply.
    if (frame.isClose && finishAfterClose_) finish(closeCode_, std::nullopt);
  }
}

Task<void> WsChannel::writeMessageAsync(const Outgoing& item) {
  const std::string& bytes = item.bytes;
  if (bytes.size() <= kFragmentBytes) {
    auto writing = writeFramesAsync(encodeWsFrame(true, WsOpcode::binary, bytes, nextMask()));
    co_await writing;
    co_return;
  }
  for (std::size_t at = 0; at < bytes.size() && state_ != State::closed; at += kFragmentBytes) {
    const bool last = at + kFragmentBytes >= bytes.size();
    const auto opcode = at == 0 ? WsOpcode::binary : WsOpcode::continuation;
    auto writing = writeFramesAsync(encodeWsFrame(
        last, opcode, std::string_view(bytes).substr(at, kFragmentBytes), nextMask()));
    co_await writing;
    // Pending control frames go out between fragments, so a pong or close is never stuck behind a
    // long message.
    if (!controlFrames_.empty()) {
      auto control = writeControlFramesAsync();
      co_await control;
    }
  }
}

Task<void> WsChannel::writeFileAsync(const Outgoing& item) {
  const OpenedFile& file = *item.file;
  auto first =
      writeFramesAsync(encodeWsFrame(file.size == 0, WsOpcode::binary, item.bytes, nextMask()));
  co_await first;
  if (file.size == 0) co_return;

  // The next frames are read while this one is written.
  auto frames = std::make_shared<FileFrameReader>(file, kFragmentBytes, side_ == Side::client);
  frames->start();
  try {
    while (state_ != State::closed) {
      auto taking = frames->nextAsync();
      std::optional<std::string> frame = co_await taking;
      // No frame means the reader has delivered the file to its end.
      if (!frame) break;
      auto bytes = std::make_shared<std::string>(std::move(*frame));
      {
        auto writing = writeAllAsync(g_io_stream_get_output_stream(G_IO_STREAM(stream_)), bytes,
                                     cancellable_, kIoPriority);
        co_await writing;
      }
      // Written and no longer referenced by the stream: the buffer serves again.
      if (bytes.use_count() == 1) frames->giveBack(std::move(*bytes));
      if (!controlFrames_.empty()) {
        auto control = writeControlFramesAsync();
        co_await control;
      }
    }
  } catch (...) {
    // The reader is stopped on every exit, including an error, before the error goes up to the
    // write loop.
    frames->stop();
    throw;
  }
  frames->stop();
}

// ---- closing ----

void WsChannel::close(std::optional<std::uint16_t> code) {
  logger_.log("WsChannel: Closing channel");
  // Only the first close counts. A later call, or one after a failure or a received close, does
  // nothing.
  if (state_ != State::open) return;
  state_ = State::closing;
  std::string payload;
  if (code) {
    // The code goes out big-endian; for example 1000 becomes 0x03 0xE8.
    payload.push_back(static_cast<char>(*code >> 8));
    payload.push_back(static_cast<char>(*code & 0xFF));
  }
  // This is the code reported if the partner never answers and the grace timer ends the
  // connection.
  closeCode_ = code ? *code : kWsCloseNoStatus;
  enqueueControl(WsOpcode::close, payload, true);
  auto grace = closeGraceAsync(weak_from_this());
  grace.detach();
}

void WsChannel::protocolFailure(std::uint16_t code, const std::string& why) {
  logger_.error("Closing the connection (" + std::to_string(code) + "): " + why);
  if (state_ == State::closed) return;
  // When already closing, no second close frame is sent. The flag below still ends the connection
  // after any close frame that is pending, and the grace timer bounds the wait either way.
  if (state_ == State::open) {
    state_ = State::closing;
    std::string payload{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    enqueueControl(WsOpcode::close, payload, true);
  }
  closeCode_ = code;
  finishAfterClose_ = true;
  auto grace = closeGraceAsync(weak_from_this());
  grace.detach();
}

// Holds only a weak pointer, so a pending timer does not keep a dropped channel alive. finish does
// nothing if the connection already ended.
Task<void> WsChannel::closeGraceAsync(std::weak_ptr<WsChannel> channel) {
  auto wait = sleepAsync(kCloseGrace);
  co_await wait;
  if (auto self = channel.lock()) self->finish(self->closeCode_, std::nullopt);
}

void WsChannel::finish(int code, std::optional<std::string> error) {
  if (state_ == State::closed) return;
  // Keeps the channel alive through onDone, which may drop the last outside reference.
  auto self = shared_from_this();
  state_ = State::closed;
  closeCode_ = code;
  // Pending reads and writes end as cancelled, which both loops treat as silent.
  g_cancellable_cancel(cancellable_);
  // Wakes whatever waits on the socket; the stream itself is closed with us.
  g_socket_shutdown(g_socket_connection_get_socket(stream_), TRUE, TRUE, nullptr);
  // A half-received body is aborted so its sink can discard it.
  if (incoming_ && incoming_->plan.sink) incoming_->plan.sink->abort();
  incoming_.reset();
  for (auto& item : queue_) item.done.complete(false);
  queue_.clear();
  controlFrames_.clear();
  // onDone is moved out and all handlers are cleared before the call. It therefore runs once, and
  // no handler fires after it.
  auto onDone = std::move(handlers_.onDone);
  handlers_ = {};
  if (onDone) onDone(code, error);
}

}  // namespace tw
