#pragma once
// How every HTTP request of the plugins is made: which proxy, which TLS
// versions, whether certificates are checked, how long connecting may take.
// A client is a small value; each request applies it to its own transfer.

#include <optional>
#include <string>

#include "plugins/http/proxy_config.h"

typedef void CURL;
struct curl_slist;

namespace tw::http {

struct HttpClient {
  ProxyMap proxy;         // chosen by pickProxyConfig
  bool isTls1_3 = false;  // require TLS 1.3 at least
  bool acceptAnyCertificate = false;
  long connectTimeoutSeconds = 120;

  // Sets up a transfer of `url` with this client's choices. The client sends
  // no User-Agent header.
  void configure(CURL* easy, const std::string& url) const;
};

// TLS 1.3 as the protocol number TLS writes on the wire.
constexpr int kTls1_3ProtocolVersion = 772;

HttpClient makeHttpClient(bool isTls1_3 = false,
                          const std::optional<ProxyMap>& proxy = std::nullopt);

// Installs the proxy map given (or picked from the environment) on the client.
HttpClient& setProxy(HttpClient& client, const std::optional<ProxyMap>& proxy);

// Initialises the HTTP library for the process (once).
void ensureCurlReady();

}  // namespace tw::http
