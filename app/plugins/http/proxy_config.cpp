/*
 * Chooses the proxy map for a client and the proxy for one URL. An override in the environment
 * wins over everything, then the map the caller gave, then the process's own variables. Missing
 * variables and missing keys both read as "".
 */
#include "plugins/http/proxy_config.h"

#include <strings.h>
#include <cstdlib>

namespace tw::http {

namespace {

std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string valueOf(const ProxyMap& proxy, const char* key) {
  auto it = proxy.find(key);
  return it == proxy.end() ? "" : it->second;
}

}  // namespace

ProxyMap pickProxyConfig(const std::optional<ProxyMap>& proxy) {
  if (env("use_mitm_proxy") == "1") {
    return {{"http_proxy", "http://127.0.0.1:8080"}, {"https_proxy", "http://127.0.0.1:8080"}};
  }
  if (proxy) return *proxy;
  // Unset variables become empty values, which proxyForUrl and configure treat as direct or no
  // exemptions.
  return {{"http_proxy", env("http_proxy")},
          {"https_proxy", env("https_proxy")},
          {"no_proxy", env("no_proxy")}};
}

std::string proxyForUrl(const ProxyMap& proxy, const std::string& url) {
  if (strncasecmp(url.c_str(), "https:", 6) == 0) return valueOf(proxy, "https_proxy");
  if (strncasecmp(url.c_str(), "http:", 5) == 0) return valueOf(proxy, "http_proxy");
  return "";
}

}  // namespace tw::http
