// The test HTTP server the URL playback tests stand on: ranges, missing
// files, proxying and stopping with a connection still open.

#include "support/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace tw {
namespace {

int connectTo(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Sends `request` and reads the whole answer (the server closes after it).
std::string roundTrip(int port, const std::string& request) {
  int fd = connectTo(port);
  // An empty answer stands for a failed connection.
  if (fd < 0) return "";
  ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  std::string answer;
  char buffer[4096];
  // Reads until the server closes (recv returns 0) or fails; MSG_NOSIGNAL on the send keeps a
  // closed peer from raising SIGPIPE.
  for (ssize_t got; (got = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
    answer.append(buffer, static_cast<size_t>(got));
  ::close(fd);
  return answer;
}

std::string get(int port, const std::string& target, const std::string& headers = "") {
  // Builds a minimal HTTP/1.1 GET; each extra header must end in CRLF, and the final CRLF ends the
  // header block.
  return roundTrip(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n");
}

std::string body(const std::string& answer) {
  auto end = answer.find("\r\n\r\n");
  // Skips the four bytes of the blank line; an answer with no end of headers gives an empty body.
  return end == std::string::npos ? "" : answer.substr(end + 4);
}

TEST(TestHttpServer, ServesRangesAndMissingFiles) {
  test::TempDir dir;
  const std::string content = "0123456789abcdefghij";
  test::writeFile(dir / "file.bin", content);
  auto server = test::HttpServer::serveFiles(dir.path());
  const int port = server->port();

  struct Case {
    std::string range;
    std::string status, contentRange, body;
  };
  const std::vector<Case> cases = {
      {"", "HTTP/1.1 200 OK", "", content},
      {"bytes=5-9", "HTTP/1.1 206 Partial Content", "bytes 5-9/20", "56789"},
      {"bytes=15-", "HTTP/1.1 206 Partial Content", "bytes 15-19/20", "fghij"},
      {"bytes=-3", "HTTP/1.1 206 Partial Content", "bytes 17-19/20", "hij"},
      {"bytes=18-99", "HTTP/1.1 206 Partial Content", "bytes 18-19/20", "ij"},
      {"bytes=20-", "HTTP/1.1 416 Range Not Satisfiable", "bytes */20", "Range Not Satisfiable\n"},
  };
  for (const auto& c : cases) {
    std::string answer =
        get(port, "/file.bin", c.range.empty() ? "" : "Range: " + c.range + "\r\n");
    EXPECT_EQ(answer.substr(0, answer.find("\r\n")), c.status) << c.range;
    if (!c.contentRange.empty()) {
      EXPECT_NE(answer.find("Content-Range: " + c.contentRange + "\r\n"), std::string::npos)
          << answer;
    }
    EXPECT_EQ(body(answer), c.body) << c.range;
  }
  // A missing file, a path that climbs out of the served directory, and the directory itself all
  // give 404.
  for (const std::string target : {"/missing.bin", "/../file.bin", "/"})
    EXPECT_EQ(get(port, target).rfind("HTTP/1.1 404 Not Found\r\n", 0), 0u) << target;
  // A HEAD answer carries headers only.
  EXPECT_EQ(body(roundTrip(port, "HEAD /file.bin HTTP/1.1\r\n\r\n")), "");
  // Request lines are recorded in arrival order, so the first is the plain GET of the range table.
  EXPECT_EQ(server->requests().front(), "GET /file.bin HTTP/1.1");
}

TEST(TestHttpServer, ProxiesToLoopbackServersOnly) {
  test::TempDir dir;
  test::writeFile(dir / "file.bin", "through the proxy");
  auto server = test::HttpServer::serveFiles(dir.path());
  auto proxy = test::HttpServer::proxy();

  // The absolute URL is the request target sent to the proxy, with a Range header that must pass
  // through: from byte 8 on leaves the last nine bytes.
  std::string answer = get(proxy->port(), server->url("file.bin"), "Range: bytes=8-\r\n");
  EXPECT_EQ(answer.rfind("HTTP/1.1 206 Partial Content\r\n", 0), 0u) << answer;
  EXPECT_EQ(body(answer), "the proxy");
  // The origin sees a single request in origin form, so the proxy forwards the path, not the full
  // URL.
  EXPECT_EQ(server->requests(), std::vector<std::string>{"GET /file.bin HTTP/1.1"});

  // A host that is not loopback is refused with 403; once the origin stops, the proxy answers 502.
  EXPECT_EQ(get(proxy->port(), "http://example.invalid/file.bin").rfind("HTTP/1.1 403", 0), 0u);
  server->stop();
  EXPECT_EQ(get(proxy->port(), server->url("file.bin")).rfind("HTTP/1.1 502", 0), 0u);
}

TEST(TestHttpServer, StopsWithAConnectionThatIsNotRead) {
  test::TempDir dir;
  // 16 MiB is far more than socket buffers hold, so the server is still writing when stop is
  // called, and the client never reads on.
  test::writeFile(dir / "big.bin", std::string(16 << 20, 'x'));
  auto server = test::HttpServer::serveFiles(dir.path());
  const int port = server->port();
  int fd = connectTo(port);
  ASSERT_GE(fd, 0);
  const std::string request = "GET /big.bin HTTP/1.1\r\n\r\n";
  ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  // Read a little so that the server is known to be sending, then stall it.
  char buffer[1024];
  ASSERT_GT(::recv(fd, buffer, sizeof buffer, 0), 0);
  server->stop();
  ::close(fd);
  // After stop, nothing listens on the port.
  EXPECT_EQ(connectTo(port), -1);
}

}  // namespace
}  // namespace tw
