/*
 * Builds and applies the per-request HTTP settings: makeHttpClient fills an HttpClient value with
 * the TLS choice, the certificate setting and a proxy map from pickProxyConfig, and configure
 * later copies those choices onto each libcurl easy handle. ensureCurlReady must run before any
 * handle is made, and it initialises the library at most once per process.
 */
#include "plugins/http/http_client.h"

#include <curl/curl.h>

#include <mutex>
#include <stdexcept>

#include "core/log/logger.h"
#include "plugins/http/http_settings.h"

namespace tw::http {

namespace {
Logger logger("HttpClient: ");
}

// If curl_global_init fails, the exception leaves the once_flag unset, so a later call tries
// again.
void ensureCurlReady() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      throw std::runtime_error("cannot initialise the HTTP library");
  });
}

HttpClient makeHttpClient(bool isTls1_3, const std::optional<ProxyMap>& proxy) {
  logger.debug("makeHttpClient");
  HttpClient client;
  client.isTls1_3 = isTls1_3;
  if (isTls1_3) {
    logger.warn("Set tls 1.3:\n\tminimumTlsProtocolVersion: " +
                std::to_string(kTls1_3ProtocolVersion));
  }
  client.acceptAnyCertificate = acceptsAnyCertificate();
  setProxy(client, proxy);
  return client;
}

HttpClient& setProxy(HttpClient& client, const std::optional<ProxyMap>& proxy) {
  client.proxy = pickProxyConfig(proxy);
  return client;
}

void HttpClient::configure(CURL* easy, const std::string& url) const {
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // Without signals, libcurl can time out name lookups on any thread.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // Always set: an unset proxy would make the library read the environment
  // itself, and the map given by the plugin must win.
  std::string chosen = proxyForUrl(proxy, url);
  // libcurl copies string options, so the local `chosen` may go out of scope. An empty value makes
  // the transfer go direct.
  curl_easy_setopt(easy, CURLOPT_PROXY, chosen.c_str());
  auto noProxy = proxy.find("no_proxy");
  // An empty no_proxy list exempts no host.
  curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxy == proxy.end() ? "" : noProxy->second.c_str());
  if (isTls1_3) curl_easy_setopt(easy, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_3);
  // Turns off checking of both the peer and its host name, for the target and for a TLS proxy
  // alike.
  if (acceptAnyCertificate) {
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(easy, CURLOPT_PROXY_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(easy, CURLOPT_PROXY_SSL_VERIFYHOST, 0L);
  }
}

}  // namespace tw::http
