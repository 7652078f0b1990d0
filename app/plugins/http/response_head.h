#pragma once
// The head of an HTTP response as scripts see it, collected from the header
// lines of a transfer (only the last response counts after a redirect or an
// interim "100 Continue").

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tw::http {

struct ResponseHead {
  int status = 0;
  std::string url;                             // the address that answered (after redirects)
  std::map<std::string, std::string> headers;  // lower-case name -> values joined by ", "
  std::vector<std::string> cookies;            // every Set-Cookie value
  std::optional<std::string> location;

  bool ok() const { return status >= 200 && status < 300; }
  // Takes one header line as the transfer delivers it ("HTTP/1.1 200 OK\r\n",
  // "Name: value\r\n", "\r\n"). A status line starts a new response.
  void addLine(std::string_view line);
  std::optional<std::string> header(const std::string& lowerName) const;
  // status, ok, cookies, location, headers, url
  nlohmann::json toJson() const;
};

}  // namespace tw::http
