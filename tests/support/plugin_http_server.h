#pragma once
// The plugin runtime's test server (plugin_http_server.py) as a child
// process: HTTP, HTTPS with a self-signed certificate and a recording proxy,
// all on 127.0.0.1.

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace tw::test {

class PluginHttpServer {
 public:
  PluginHttpServer();
  ~PluginHttpServer();
  PluginHttpServer(const PluginHttpServer&) = delete;
  PluginHttpServer& operator=(const PluginHttpServer&) = delete;

  // "http://127.0.0.1:PORT" + path
  std::string url(const std::string& path) const;
  std::string httpsUrl(const std::string& path) const;
  std::string proxyUrl() const;
  // The request lines that passed through the proxy so far.
  std::vector<std::string> proxied();

 private:
  std::string readLine();
  TempDir certDir_;
  int pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
  int http_ = 0, https_ = 0, proxy_ = 0;
};

}  // namespace tw::test
