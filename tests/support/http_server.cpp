/*
 * Runs the loopback test server. The constructor binds an ephemeral port and starts acceptLoop,
 * which gives each accepted socket its own worker thread running serve and then closeTracked.
 * serve reads one request head, records its request line, keeps every header except the hop-by-hop
 * ones and dispatches by role to serveFile or forward. One mutex guards the worker list, the open
 * socket set, the recorded requests and the pacing settings. stop ends the accept loop through a
 * self-pipe, then shuts down every tracked socket so that blocked workers return before they are
 * joined.
 */
#include "support/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace tw::test {

namespace {

// readHead gives up once it holds more than this without finding the blank line, so a peer that
// never ends its headers cannot grow the buffer without bound.
constexpr size_t kMaxHeaderBytes = 64 * 1024;

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool sendAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    // MSG_NOSIGNAL makes a send to a closed peer fail with an error instead of raising SIGPIPE,
    // which would end the whole test process.
    ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    data += sent;
    size -= static_cast<size_t>(sent);
  }
  return true;
}

bool sendAll(int fd, const std::string& text) {
  return sendAll(fd, text.data(), text.size());
}

// Reads up to the blank line after the headers; "" when the peer went away.
std::string readHead(int fd) {
  std::string head;
  char buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos) {
    // Checked before each recv, so the head may pass the cap by up to one 4096-byte read before it
    // is refused.
    if (head.size() > kMaxHeaderBytes) return "";
    ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got <= 0) return "";
    head.append(buffer, static_cast<size_t>(got));
  }
  // Any body bytes that arrived with the head are dropped; only the head is parsed.
  return head.substr(0, head.find("\r\n\r\n") + 4);
}

void sendStatus(int fd, int code, const std::string& reason, const std::string& extraHeaders = "",
                bool withBody = true) {
  std::string body = withBody ? reason + "\n" : "";
  // Content-Length counts the reason plus its newline even when withBody is false, so a HEAD
  // answer states the length of the body a GET would get.
  sendAll(fd, "HTTP/1.1 " + std::to_string(code) + " " + reason +
                  "\r\nContent-Type: text/plain\r\nContent-Length: " +
                  std::to_string(reason.size() + 1) + "\r\n" + extraHeaders +
                  "Connection: close\r\n\r\n" + body);
}

std::string percentDecode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      // Only a full %XX triple decodes: "a%20b" gives "a b", while "%zz" or a trailing "%4" is
      // kept as it is.
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string contentType(const fs::path& path) {
  std::string ext = lower(path.extension().string());
  if (ext == ".mp3") return "audio/mpeg";
  if (ext == ".m4a") return "audio/mp4";
  return "application/octet-stream";
}

struct ByteRange {
  bool valid = false;          // a single range we can serve
  bool unsatisfiable = false;  // starts past the end
  long long first = 0, last = 0;
};

// "bytes=a-b", "bytes=a-" or "bytes=-n" against a file of `size` bytes;
// anything else is ignored (the whole file is sent).
ByteRange parseRange(const std::string& header, long long size) {
  ByteRange range;
  std::string value = lower(header);
  // Other units and multi-range requests (a comma) leave the range invalid, so the caller sends
  // the whole file with 200.
  if (value.rfind("bytes=", 0) != 0 || value.find(',') != std::string::npos) return range;
  value = value.substr(6);
  auto dash = value.find('-');
  if (dash == std::string::npos) return range;
  std::string from = value.substr(0, dash), to = value.substr(dash + 1);
  try {
    if (from.empty()) {
      if (to.empty()) return range;
      long long n = std::stoll(to);
      if (n <= 0) return range;
      // Suffix form: "bytes=-500" on a 1200-byte file gives 700-1199, and a suffix longer than the
      // file starts at 0.
      range.first = std::max(0LL, size - n);
      range.last = size - 1;
    } else {
      range.first = std::stoll(from);
      // An end past the file is clamped: "bytes=100-99999" on 1200 bytes gives 100-1199.
      range.last = to.empty() ? size - 1 : std::min(std::stoll(to), size - 1);
      // A reversed range inside the file, such as "bytes=50-10", is ignored. A start at or past
      // the end falls through to 416: "bytes=2000-" on 1200 bytes gives 2000-1199, which is
      // unsatisfiable. Non-numeric parts make stoll throw, which is caught below.
      if (range.last < range.first && range.first < size) return range;
    }
  } catch (const std::exception&) {
    return range;
  }
  if (range.first >= size) {
    range.unsatisfiable = true;
    return range;
  }
  range.valid = true;
  return range;
}

}  // namespace

std::unique_ptr<HttpServer> HttpServer::serveFiles(fs::path root) {
  return std::unique_ptr<HttpServer>(new HttpServer(Role::files, std::move(root)));
}

std::unique_ptr<HttpServer> HttpServer::proxy() {
  return std::unique_ptr<HttpServer>(new HttpServer(Role::proxy, {}));
}

HttpServer::HttpServer(Role role, fs::path root) : role_(role), root_(std::move(root)) {
  // SOCK_CLOEXEC keeps the listening socket out of any child process the test starts.
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) throw std::runtime_error("socket: " + std::string(std::strerror(errno)));
  int yes = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port, which getsockname reads back.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listenFd_, 32) != 0 ||
      ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      ::pipe2(wakeFds_, O_CLOEXEC) != 0) {
    std::string error = std::strerror(errno);
    ::close(listenFd_);
    throw std::runtime_error("could not start the test HTTP server: " + error);
  }
  port_ = ntohs(address.sin_port);
  // Started last, once both listenFd_ and the pipe exist, because acceptLoop polls both.
  acceptThread_ = std::thread([this] { acceptLoop(); });
}

HttpServer::~HttpServer() {
  stop();
}

std::string HttpServer::origin() const {
  return "http://127.0.0.1:" + std::to_string(port_);
}

std::string HttpServer::url(const std::string& path) const {
  return origin() + "/" + path;
}

std::vector<std::string> HttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void HttpServer::stop() {
  // exchange lets only the first call, whether explicit or from the destructor, do the teardown.
  if (stopped_.exchange(true)) return;
  char wake = 1;
  (void)!::write(wakeFds_[1], &wake, 1);
  acceptThread_.join();
  ::close(listenFd_);
  ::close(wakeFds_[0]);
  ::close(wakeFds_[1]);
  // Workers are moved out under the lock and joined outside it, because each worker takes mutex_
  // in closeTracked as it ends, and joining under the lock would deadlock.
  std::list<std::thread> workers;
  {
    std::lock_guard lock(mutex_);
    // Wakes workers blocked in recv or send; each closes its own sockets.
    for (int fd : openFds_) ::shutdown(fd, SHUT_RDWR);
    workers.swap(workers_);
  }
  for (auto& worker : workers) worker.join();
}

void HttpServer::acceptLoop() {
  for (;;) {
    pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // The wake-up is checked before accept, so no new connection is served once stop has begun.
    if (fds[1].revents) return;
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    std::lock_guard lock(mutex_);
    // stop sets stopped_ before it writes the wake byte, so a connection accepted in between is
    // closed here instead of getting a worker.
    if (stopped_) {
      ::close(fd);
      return;
    }
    openFds_.insert(fd);
    // One thread per connection; finished threads stay in workers_ until stop joins them.
    workers_.emplace_back([this, fd] {
      serve(fd);
      closeTracked(fd);
    });
  }
}

// Registers the proxy's upstream socket so stop can shut it down too. If stop has already begun,
// the socket is shut down at once, so forward's connect or recv fails rather than blocking.
void HttpServer::track(int fd) {
  std::lock_guard lock(mutex_);
  openFds_.insert(fd);
  if (stopped_) ::shutdown(fd, SHUT_RDWR);
}

// The descriptor leaves the set under the lock before it is closed, so stop never shuts down a
// descriptor number that may already have been reused.
void HttpServer::closeTracked(int fd) {
  {
    std::lock_guard lock(mutex_);
    openFds_.erase(fd);
  }
  ::close(fd);
}

void HttpServer::serve(int fd) {
  std::string head = readHead(fd);
  // An empty head means the peer closed, recv failed or the head grew too long; the connection
  // closes with no answer.
  if (head.empty()) return;
  std::istringstream lines(head);
  std::string requestLine;
  std::getline(lines, requestLine);
  if (!requestLine.empty() && requestLine.back() == '\r') requestLine.pop_back();
  {
    std::lock_guard lock(mutex_);
    // Recorded before any checks, so malformed request lines also show up in requests().
    requests_.push_back(requestLine);
  }
  std::istringstream parts(requestLine);
  std::string method, target, version;
  // "GET /a.mp3 HTTP/1.1" splits into the method GET, the target /a.mp3 and the version HTTP/1.1.
  parts >> method >> target >> version;
  if (method.empty() || target.empty() || version.rfind("HTTP/", 0) != 0) {
    sendStatus(fd, 400, "Bad Request");
    return;
  }

  std::string headers, range;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) break;
    auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string name = lower(line.substr(0, colon));
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(" \t"));
    // The Range value is also kept in headers, so a proxied request still carries it upstream.
    if (name == "range") range = value;
    // Hop-by-hop headers stay here; the forwarded request asks to close.
    if (name == "connection" || name == "proxy-connection" || name == "keep-alive") continue;
    headers += line + "\r\n";
  }

  if (role_ == Role::proxy)
    forward(fd, method, target, headers);
  else
    serveFile(fd, method, target, range);
}

// serveFile reads these under the lock when each request starts, so a change applies only to
// requests that begin afterwards.
void HttpServer::pace(int pieces, std::chrono::milliseconds pause, bool withLength) {
  std::lock_guard lock(mutex_);
  pieces_ = pieces;
  pause_ = pause;
  withLength_ = withLength;
}

void HttpServer::serveFile(int fd, const std::string& method, const std::string& target,
                           const std::string& rangeHeader) {
  if (method != "GET" && method != "HEAD") {
    sendStatus(fd, 405, "Method Not Allowed", "Allow: GET, HEAD\r\n");
    return;
  }
  if (target.empty() || target[0] != '/') {
    sendStatus(fd, 400, "Bad Request");
    return;
  }
  // The query is cut off, and the length target.find('?') - 1 still works without a '?', because
  // npos - 1 makes substr take the rest: "/a%20b.mp3?x=1" gives "a b.mp3".
  fs::path relative = percentDecode(target.substr(1, target.find('?') - 1));
  // Any ".." component makes the answer 404.
  const bool escapes = std::any_of(relative.begin(), relative.end(),
                                   [](const fs::path& part) { return part == ".."; });
  fs::path path = root_ / relative;
  std::error_code error;
  if (escapes || relative.empty() || !fs::is_regular_file(path, error)) {
    // HEAD gets the status line and headers without a body.
    sendStatus(fd, 404, "Not Found", "", method == "GET");
    return;
  }
  // A failed size lookup or a file that won't open gives 500.
  const long long size = static_cast<long long>(fs::file_size(path, error));
  std::ifstream in(path, std::ios::binary);
  if (error || !in) {
    sendStatus(fd, 500, "Internal Server Error", "", method == "GET");
    return;
  }

  ByteRange range = parseRange(rangeHeader, size);
  if (range.unsatisfiable) {
    sendStatus(fd, 416, "Range Not Satisfiable",
               "Content-Range: bytes */" + std::to_string(size) + "\r\n", method == "GET");
    return;
  }
  int pieces;
  std::chrono::milliseconds pause;
  bool withLength;
  {
    std::lock_guard lock(mutex_);
    // Ranged answers always go out at once; pacing applies only to whole-file answers.
    pieces = range.valid ? 0 : pieces_;
    pause = pause_;
    withLength = withLength_;
  }
  long long first = range.valid ? range.first : 0;
  long long last = range.valid ? range.last : size - 1;
  std::string head = range.valid ? "HTTP/1.1 206 Partial Content\r\n" : "HTTP/1.1 200 OK\r\n";
  head += "Content-Type: " + contentType(path) + "\r\n";
  // Without a length, the body ends when the connection closes, which happens after every answer.
  if (withLength || pieces == 0)
    head += "Content-Length: " + std::to_string(last - first + 1) + "\r\n";
  if (range.valid)
    head += "Content-Range: bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" +
            std::to_string(size) + "\r\n";
  head += "Accept-Ranges: bytes\r\nConnection: close\r\n\r\n";
  if (!sendAll(fd, head) || method == "HEAD") return;

  in.seekg(first);
  if (pieces > 0) {
    // The paced path loads the whole file and splits it by integer division: 1000 bytes in 3
    // pieces give 0-333, 333-666 and 666-1000, so the last piece ends exactly at the file's size.
    std::vector<char> body(static_cast<size_t>(size));
    if (!in.read(body.data(), size)) return;
    for (int i = 0; i < pieces; ++i) {
      std::this_thread::sleep_for(pause);
      size_t from = body.size() * static_cast<size_t>(i) / static_cast<size_t>(pieces);
      size_t to = body.size() * static_cast<size_t>(i + 1) / static_cast<size_t>(pieces);
      if (!sendAll(fd, body.data() + from, to - from)) return;
    }
    return;
  }
  // Streams last - first + 1 bytes in 64 KiB reads; a short read or a failed send ends the answer
  // early.
  std::vector<char> buffer(64 * 1024);
  for (long long left = last - first + 1; left > 0;) {
    auto chunk = static_cast<std::streamsize>(std::min<long long>(left, buffer.size()));
    if (!in.read(buffer.data(), chunk)) return;
    if (!sendAll(fd, buffer.data(), static_cast<size_t>(chunk))) return;
    left -= chunk;
  }
}

void HttpServer::forward(int fd, const std::string& method, const std::string& target,
                         const std::string& headers) {
  const std::string scheme = "http://";
  // Only absolute-form http targets are taken; "/x" or an https target gets 400.
  if (lower(target.substr(0, scheme.size())) != scheme) {
    sendStatus(fd, 400, "Bad Request");
    return;
  }
  std::string rest = target.substr(scheme.size());
  auto slash = rest.find('/');
  std::string authority = rest.substr(0, slash);
  std::string path = slash == std::string::npos ? "/" : rest.substr(slash);
  // Without a colon, host is the whole authority and the port stays 80.
  auto colon = authority.rfind(':');
  std::string host = authority.substr(0, colon);
  int port = 80;
  try {
    if (colon != std::string::npos) port = std::stoi(authority.substr(colon + 1));
  } catch (const std::exception&) {
    sendStatus(fd, 400, "Bad Request");
    return;
  }
  // Tests never leave this machine.
  if (host != "127.0.0.1" && lower(host) != "localhost") {
    sendStatus(fd, 403, "Forbidden");
    return;
  }

  int upstream = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (upstream < 0) {
    sendStatus(fd, 502, "Bad Gateway");
    return;
  }
  track(upstream);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  if (::connect(upstream, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    sendStatus(fd, 502, "Bad Gateway");
    closeTracked(upstream);
    return;
  }
  // The client's headers go upstream minus the hop-by-hop ones, plus Connection: close, so the
  // upstream ends its answer by closing, and that ends the relay loop.
  if (sendAll(upstream,
              method + " " + path + " HTTP/1.1\r\n" + headers + "Connection: close\r\n\r\n")) {
    char buffer[64 * 1024];
    for (;;) {
      // Relays raw bytes, status line included, until the upstream closes or a send to the client
      // fails.
      ssize_t got = ::recv(upstream, buffer, sizeof buffer, 0);
      if (got <= 0 || !sendAll(fd, buffer, static_cast<size_t>(got))) break;
    }
  }
  closeTracked(upstream);
}

}  // namespace tw::test
