/*
 * Runs the Python test server as a child with one pipe each way. Its first stdout line is a JSON
 * object holding its three ports. After that, each "seen" line written to its stdin is answered
 * with one JSON array line. The destructor closes both pipes, then terminates and reaps the child.
 */
#include "support/plugin_http_server.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace tw::test {

PluginHttpServer::PluginHttpServer() {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
  std::string script = std::string(TW_TESTS_DIR) + "/support/plugin_http_server.py";
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    execlp("python3", "python3", script.c_str(), certDir_.str().c_str(), nullptr);
    // Reached only when exec fails; the parent then reads end of file and readLine throws.
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  toChild_ = in[1];
  fromChild_ = out[0];
  auto ports = nlohmann::json::parse(readLine());
  http_ = ports["http"];
  https_ = ports["https"];
  proxy_ = ports["proxy"];
}

PluginHttpServer::~PluginHttpServer() {
  if (toChild_ >= 0) close(toChild_);
  if (fromChild_ >= 0) close(fromChild_);
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

std::string PluginHttpServer::readLine() {
  std::string line;
  char c;
  // Reads one byte at a time so nothing past the newline is taken from the pipe and lost to the
  // next reply.
  while (read(fromChild_, &c, 1) == 1) {
    if (c == '\n') return line;
    line += c;
  }
  throw std::runtime_error("the test HTTP server did not start (python3 and openssl are needed)");
}

std::string PluginHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(http_) + path;
}

std::string PluginHttpServer::httpsUrl(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(https_) + path;
}

std::string PluginHttpServer::proxyUrl() const {
  return "http://127.0.0.1:" + std::to_string(proxy_);
}

std::vector<std::string> PluginHttpServer::proxied() {
  if (write(toChild_, "seen\n", 5) != 5) throw std::runtime_error("the test HTTP server is gone");
  return nlohmann::json::parse(readLine()).get<std::vector<std::string>>();
}

}  // namespace tw::test
