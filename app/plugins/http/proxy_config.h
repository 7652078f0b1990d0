#pragma once
// Proxy maps: the keys "http_proxy", "https_proxy" and "no_proxy" mean what
// the environment variables of those names mean; an empty value is unset.

#include <map>
#include <optional>
#include <string>

namespace tw::http {

using ProxyMap = std::map<std::string, std::string>;

// With use_mitm_proxy=1 in the environment, the local intercepting proxy on
// port 8080 whatever was given; else the given map; else the environment's.
ProxyMap pickProxyConfig(const std::optional<ProxyMap>& proxy);

// The proxy for one request URL ("" = direct), by the scheme of the URL.
std::string proxyForUrl(const ProxyMap& proxy, const std::string& url);

}  // namespace tw::http
