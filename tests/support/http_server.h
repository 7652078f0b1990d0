#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (an ephemeral port) for tests, one
// thread per connection; each connection gets one answer and is closed.
//
// As a file server it answers GET and HEAD with the files under a folder:
// single byte ranges give 206 (416 past the end), missing files 404.
// As a proxy it takes absolute-form requests ("GET http://127.0.0.1:N/x
// HTTP/1.1"), forwards them to that loopback server and relays the answer;
// other hosts are refused with 403, an unreachable server gives 502.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace tw::test {

class HttpServer {
 public:
  static std::unique_ptr<HttpServer> serveFiles(std::filesystem::path root);
  static std::unique_ptr<HttpServer> proxy();

  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Closes the port and every open connection, then joins all threads.
  // Later calls do nothing; afterwards the port refuses connections.
  void stop();

  // Makes the file server send each whole file slowly from now on: in
  // `pieces` parts with `pause` before each, and without Content-Length
  // when `withLength` is false (the closed connection ends the body).
  void pace(int pieces, std::chrono::milliseconds pause, bool withLength);

  int port() const { return port_; }
  // "http://127.0.0.1:PORT"
  std::string origin() const;
  // origin() + "/" + path
  std::string url(const std::string& path) const;
  // The request lines received so far, e.g. "GET /a.mp3 HTTP/1.1".
  std::vector<std::string> requests() const;

 private:
  enum class Role { files, proxy };
  HttpServer(Role role, std::filesystem::path root);

  void acceptLoop();
  void serve(int fd);
  void serveFile(int fd, const std::string& method, const std::string& target,
                 const std::string& rangeHeader);
  void forward(int fd, const std::string& method, const std::string& target,
               const std::string& headers);
  void track(int fd);
  void closeTracked(int fd);

  Role role_;
  std::filesystem::path root_;
  int listenFd_ = -1;
  int wakeFds_[2] = {-1, -1};
  int port_ = 0;
  std::atomic<bool> stopped_{false};
  std::thread acceptThread_;

  mutable std::mutex mutex_;
  std::list<std::thread> workers_;
  std::set<int> openFds_;
  std::vector<std::string> requests_;
  int pieces_ = 0;  // 0: files go out at once
  std::chrono::milliseconds pause_{0};
  bool withLength_ = true;
};

}  // namespace tw::test
