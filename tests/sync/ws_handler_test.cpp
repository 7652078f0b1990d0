// The sync connection on loopback: a real transfer between two handlers in
// one process, and a raw peer that sends what no honest partner would.

#include "sync/ws/ws_handler.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "core/async/main_loop.h"
#include "support/temp_dir.h"
#include "sync/wire/file_dto.h"
#include "sync/wire/file_info.h"
#include "sync/wire/limits.h"
#include "sync/wire/ws_frame.h"

namespace tw {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;
using namespace std::chrono_literals;

// A handler with its folder and a record of what it told the screen.
struct Side {
  // The lambdas capture this, so a Side must stay where it was built. Both folder callbacks return
  // the same directory, and the interrupt callback always answers "none".
  explicit Side(const std::filesystem::path& dir, bool allowPeers = true) : dir(dir) {
    WsHandler::Callbacks callbacks{
        [this] { return this->dir.string(); },
        [this] { return this->dir.string(); },
        [this] { ++connects; },
        [this] { ++closes; },
        [](std::string) -> Task<std::string> { co_return "none"; },
        [this](UiNotification n) {
          // Only error and progress bodies are kept, and finishes are counted; other notifications
          // are ignored.
          if (n.type == SyncNotify::addError) errors.push_back(n.body.value_or(""));
          if (n.type == SyncNotify::setProgress) progress.push_back(n.body.value_or(""));
          if (n.type == SyncNotify::finish) ++finishes;
        },
        [this](const std::string& address) { return allowed && address == "127.0.0.1"; }};
    // Set before the handler exists, so the first connection already sees it.
    allowed = allowPeers;
    handler = std::make_unique<WsHandler>("127.0.0.1", callbacks);
  }
  std::filesystem::path dir;
  bool allowed = true;
  int connects = 0, closes = 0, finishes = 0;
  std::vector<std::string> errors, progress;
  std::unique_ptr<WsHandler> handler;
};

// Turns the main loop until done returns true or the limit passes; the result tells which
// happened.
bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
  return iterateMainLoopUntil(done, limit);
}

TEST(SyncConnection, DownloadsOverLoopback) {
  TempDir dir;
  std::filesystem::create_directories(dir / "server");
  std::filesystem::create_directories(dir / "client");
  // Just over 9 MiB, so the file spans many frames and ends with a partial piece. The formula
  // makes the bytes vary with position.
  std::string big(9 * 1024 * 1024 + 17, '\0');
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31 + (i >> 12));
  writeFile(dir / "server" / "big.mp3", big);
  // An empty file checks that a zero-length transfer still completes.
  writeFile(dir / "server" / "empty.m4a", "");
  writeFile(dir / "server" / "list.m3u", "#EXTM3U\nbig.mp3\n");

  Side server(dir / "server");
  Side client(dir / "client");
  server.handler->startServer();
  auto connecting = client.handler->connectAsync("127.0.0.1", server.handler->serverPort());
  ASSERT_TRUE(runUntilDone(connecting));
  // The server counts the connection only after the main loop has handled the accept.
  ASSERT_TRUE(pumpUntil([&] { return server.connects == 1; }));

  client.handler->download();
  ASSERT_TRUE(
      pumpUntil([&] { return client.finishes == 1 && server.handler->isSyncing == false; }));
  EXPECT_EQ(readFile(dir / "client" / "big.mp3"), big);
  EXPECT_EQ(readFile(dir / "client" / "empty.m4a"), "");
  EXPECT_EQ(readFile(dir / "client" / "list.m3u"), "#EXTM3U\nbig.mp3\n");
  // Three files give one progress notification per request, from 1/3 to 3/3.
  EXPECT_EQ(client.progress, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
  EXPECT_TRUE(client.errors.empty());
  EXPECT_TRUE(server.errors.empty());

  client.handler->closeCurrChannel();
  // Closing on one side must reach the close callbacks of both.
  EXPECT_TRUE(pumpUntil([&] { return client.closes == 1 && server.closes == 1; }));
}

TEST(SyncConnection, RefusesADeviceThatIsNotTheChosenOne) {
  TempDir dir;
  // The server refuses every peer. Both sides share one folder, which does not matter because
  // nothing is transferred.
  Side server(dir.path(), false);
  Side client(dir.path());
  server.handler->startServer();
  auto connecting = client.handler->connectAsync("127.0.0.1", server.handler->serverPort());
  runUntilDone(connecting);
  // The TCP connection is taken and closed at once.
  EXPECT_TRUE(pumpUntil([&] { return client.closes == 1; }));
  // The refusal happens before the handler counts a connection.
  EXPECT_EQ(server.connects, 0);
}

// A peer that speaks the framing by hand, from its own thread.
class RawPeer {
 public:
  // A blocking socket with a 10-second receive timeout, so next() cannot hang forever on a silent
  // server. A failed connect throws, and Hostile::run reports that as a test failure.
  explicit RawPeer(int port) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    timeval limit{10, 0};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    if (connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0)
      throw std::runtime_error("connect failed");
  }
  ~RawPeer() { close(fd_); }

  void sendRaw(const std::string& bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
      // MSG_NOSIGNAL makes writing to a socket the server has closed return an error instead of
      // raising SIGPIPE. The rest of the bytes are then dropped silently, because some tests
      // expect the server to close midway.
      ssize_t n = ::send(fd_, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
      if (n <= 0) return;
      at += static_cast<std::size_t>(n);
    }
  }
  void sendMessage(const Message& m) {
    // Frames from a client must be masked, so every message goes out with this fixed key.
    sendRaw(encodeWsFrame(true, WsOpcode::binary, m.toBytes(), WsMask{9, 8, 7, 6}));
  }
  // The next whole message from the server; nothing when it closed.
  std::optional<Message> next() {
    for (;;) {
      // Events already parsed are drained before reading again, because one recv can hold several
      // messages.
      while (auto e = parser_.next()) {
        using Kind = WsFrameParser::Event::Kind;
        if (e->kind == Kind::messageStart) current_.clear();
        if (e->kind == Kind::messageData) current_ += e->data;
        if (e->kind == Kind::messageEnd) return Message::fromBytes(current_);
        if (e->kind == Kind::control && e->opcode == WsOpcode::close) {
          // The close code is read big-endian from the first two payload bytes, or set to 1005
          // when the close carries none. The loop then keeps reading until the socket ends.
          closeCode_ = e->data.size() >= 2 ? (static_cast<unsigned char>(e->data[0]) << 8) |
                                                 static_cast<unsigned char>(e->data[1])
                                           : 1005;
        }
      }
      ssize_t n = recv(fd_, buffer_, sizeof buffer_, 0);
      // recv returns 0 on an orderly close and -1 on an error or timeout; both end the wait.
      if (n <= 0) return std::nullopt;
      parser_.setInput(buffer_, static_cast<std::size_t>(n));
    }
  }
  int closeCode() const { return closeCode_; }

 private:
  int fd_;
  char buffer_[65536];
  // The server's frames are unmasked, and the 4 GiB limit keeps this parser from refusing anything
  // it sends.
  WsFrameParser parser_{false, 1ull << 32};
  std::string current_;
  int closeCode_ = 0;
};

// Runs `script` against a server handler on its own thread while the main
// loop turns.
struct Hostile {
  // The served folder is music, and secret.mp3 sits beside it, outside it, as the target of the
  // path-escape requests.
  TempDir dir;
  std::unique_ptr<Side> server;
  Hostile() {
    std::filesystem::create_directories(dir / "music");
    writeFile(dir / "secret.mp3", "outside the folder");
    server = std::make_unique<Side>(dir / "music");
    server->handler->startServer();
  }
  // `onConnected` runs on the main loop once the raw peer is let in.
  void run(const std::function<void(RawPeer&)>& script,
           const std::function<void()>& onConnected = {}) {
    // Set by the peer thread and polled from this one, so it must be atomic.
    std::atomic<bool> done = false;
    // The peer makes blocking socket calls on its own thread while this thread turns the main loop
    // that serves it.
    std::thread peer([&] {
      try {
        RawPeer raw(server->handler->serverPort());
        // An ASSERT inside the script only returns from the script, so done is still set
        // afterwards.
        script(raw);
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
      done = true;
    });
    if (onConnected) {
      // Waiting also ends when the script finishes, so a peer that never connects does not hold up
      // onConnected.
      pumpUntil([&] { return server->connects == 1 || done.load(); }, 10s);
      onConnected();
    }
    const bool finished = pumpUntil([&] { return done.load(); }, 30s);
    // The thread is joined before the assertion, so it never outlives the locals it refers to.
    peer.join();
    ASSERT_TRUE(finished);
  }
};

// A REQUEST_FILE with a fixed progress of 1/1.
Message fileRequest(const std::string& name) {
  Message m = Message::ofType("REQUEST_FILE");
  m.header["filename"] = name;
  m.header["progress"] = "1/1";
  return m;
}

TEST(SyncConnection, RefusesRequestsForNamesOutsideTheFolders) {
  Hostile h;
  h.run([](RawPeer& raw) {
    // A relative escape, an absolute path, a name with an embedded NUL (the length 7 keeps it),
    // and a file name that is not served.
    for (const std::string& name : {std::string("../secret.mp3"), std::string("/etc/passwd"),
                                    std::string("a\0b.mp3", 7), std::string("config.json")}) {
      raw.sendMessage(fileRequest(name));
      auto answer = raw.next();
      ASSERT_TRUE(answer);
      EXPECT_EQ(answer->type(), "ERROR");
      EXPECT_EQ(answer->header["err"]["name"], "PathNotFoundException");
    }
  });
  // Each refusal is also shown on screen. The NUL appears as '?' in the error text.
  ASSERT_EQ(h.server->errors.size(), 4u);
  EXPECT_EQ(h.server->errors[0], "Path not found: ../secret.mp3");
  EXPECT_EQ(h.server->errors[2], "Path not found: a?b.mp3");
}

TEST(SyncConnection, DropsInvalidMessagesAndGoesOn) {
  Hostile h;
  h.run([](RawPeer& raw) {
    const WsMask mask{1, 1, 1, 1};
    // A header length past the message, a header that is not an object, a
    // text message, an unknown type: dropped without an answer.
    raw.sendRaw(encodeWsFrame(true, WsOpcode::binary, std::string("\0\0\0\x40{}", 6), mask));
    raw.sendRaw(encodeWsFrame(true, WsOpcode::binary, std::string("\0\0\0\x02[]", 6), mask));
    raw.sendRaw(encodeWsFrame(true, WsOpcode::text, "hello", mask));
    raw.sendMessage(Message::ofType("DELETE_EVERYTHING"));
    // A file nobody asked for, named to escape the folder: refused.
    Message file = Message::ofType("FILE");
    // The partner never requested this file, and its name points above the folder.
    file.body = FileDTO{"../escape.mp3", "data"}.toBytes();
    raw.sendMessage(file);
    // A deletion step handed over: refused; the connection still answers.
    Message pass = Message::ofType("PASS_TRANSACTIONS");
    pass.header["priority"] = "self";
    pass.body = R"([{"type":"_CLEAN_DIFF"},{"type":"_CLEAN_FILES"}])";
    raw.sendMessage(pass);
    // Headers and steps nested 100,000 deep: refused before anything copies
    // or logs them.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Builds the envelope by hand: a 4-byte big-endian header length, the header, then the body.
    // This lets the test send headers that Message would not produce.
    const auto envelope = [](const std::string& head, const std::string& body) {
      const auto n = static_cast<std::uint32_t>(head.size());
      return std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + head + body;
    };
    raw.sendRaw(encodeWsFrame(true, WsOpcode::binary,
                              envelope(R"({"type":"START_SYNCING","version":)" + deep + "}", ""),
                              mask));
    raw.sendRaw(encodeWsFrame(true, WsOpcode::binary,
                              envelope(R"({"type":"PASS_TRANSACTIONS","priority":"self"})",
                                       R"([{"type":"_CLEAN_FILES","x":)" + deep + "}]"),
                              mask));
    // The PING is answered with a PING only if the connection survived everything sent before it.
    raw.sendMessage(Message::ofType("PING"));
    auto answer = raw.next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->type(), "PING");
  });
  EXPECT_FALSE(std::filesystem::exists(h.dir / "escape.mp3"));
  // Of everything sent, only the unrequested file yields a screen error, and no handed-over step
  // was queued.
  EXPECT_EQ(h.server->errors, std::vector<std::string>{"Unable to access path: ../escape.mp3"});
  EXPECT_TRUE(h.server->handler->transactions.empty());
}

TEST(SyncConnection, ClosesOnGarbageAndOversizedFrames) {
  // Each case must make the server close the connection: a plain HTTP request instead of a frame,
  // an unmasked client frame, a 3 GiB frame length, and a message whose 4-byte header length
  // claims more than is allowed.
  const std::vector<std::pair<const char*, std::string>> cases{
      {"garbage", std::string("GET / HTTP/1.1\r\nHost: x\r\n\r\n")},
      {"unmasked frame", encodeWsFrame(true, WsOpcode::binary, "abc", std::nullopt)},
      {"frame above every bound",
       encodeWsFrameHeader(true, WsOpcode::binary, 3ull << 30, WsMask{1, 2, 3, 4})},
      {"header above its bound",
       encodeWsFrame(true, WsOpcode::binary, std::string("\x00\x20\x00\x00", 4) + "{",
                     WsMask{1, 2, 3, 4})},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    // A fresh server for each case, so its close count starts at zero.
    Hostile h;
    int code = 0;
    h.run([&](RawPeer& raw) {
      raw.sendRaw(bytes);
      EXPECT_FALSE(raw.next());  // closed
      code = raw.closeCode();
    });
    EXPECT_TRUE(pumpUntil([&] { return h.server->closes == 1; }));
    // 1002 is the protocol-error close code and 1009 the too-big one.
    EXPECT_TRUE(code == 1002 || code == 1009) << code;
  }
}

TEST(SyncConnection, RefusesAHugeFileListAndGoesOnWithTheNextList) {
  Hostile h;
  h.run(
      [&](RawPeer& raw) {
        auto start = raw.next();
        ASSERT_TRUE(start);
        EXPECT_EQ(start->type(), "START_SYNCING");
        Message ack = Message::ofType("ACK_START_SYNCING");
        ack.header["version"] = "1.0.0";
        raw.sendMessage(ack);
        auto ask = raw.next();
        ASSERT_TRUE(ask);
        EXPECT_EQ(ask->text("target"), ".mp3");
        Message list = Message::ofType("FILE_LIST");
        list.header["target"] = ".mp3";
        list.body = "[";
        // A million entries make the list larger than the server accepts.
        for (int i = 0; i < 1000000; ++i)
          list.body += std::string(i ? "," : "") + R"({"filename":"a.mp3","size":-1,"hash":[]})";
        list.body += "]";
        raw.sendMessage(list);
        auto nextAsk = raw.next();
        ASSERT_TRUE(nextAsk);
        // After refusing the .mp3 list, the server still asks for the next one.
        EXPECT_EQ(nextAsk->text("target"), ".m4a");
      },
      [&] { h.server->handler->download(); });
  // The refused list produces exactly this one error, in the form the handler gives errors
  // attributed to the partner.
  EXPECT_EQ(h.server->errors,
            std::vector<std::string>{"(Error from partner) Undefined error: .mp3"});
}

}  // namespace
}  // namespace tw
