/*
 * Parses raw header lines into a ResponseHead, one line per call as libcurl delivers them. A
 * status line resets everything except url, so only the last response's headers survive redirects.
 * Header lookups and the JSON form then read that final state.
 */
#include "plugins/http/response_head.h"

#include <algorithm>
#include <cctype>

namespace tw::http {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

void ResponseHead::addLine(std::string_view line) {
  // Trimming drops the "\r\n". The blank line that ends a head becomes empty and is ignored.
  line = trim(line);
  if (line.empty()) return;
  if (line.substr(0, 5) == "HTTP/") {
    // url is not taken from header lines, so it is carried across the reset.
    std::string keepUrl = url;
    *this = ResponseHead{};
    url = keepUrl;
    auto space = line.find(' ');
    if (space != std::string_view::npos) {
      try {
        // The three characters after the first space: "HTTP/2 404" gives 404. Text that does not
        // parse leaves status 0.
        status = std::stoi(std::string(line.substr(space + 1, 3)));
      } catch (...) {
        status = 0;
      }
    }
    return;
  }
  auto colon = line.find(':');
  // Lines without a colon are skipped.
  if (colon == std::string_view::npos) return;
  std::string name(trim(line.substr(0, colon)));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::string value(trim(line.substr(colon + 1)));
  if (name == "set-cookie") cookies.push_back(value);
  if (name == "location") location = value;
  // Repeated names are joined: "Vary: a" then "Vary: b" gives "a, b". Set-Cookie lines also land
  // in cookies one by one.
  auto [it, fresh] = headers.emplace(name, value);
  if (!fresh) it->second += ", " + value;
}

std::optional<std::string> ResponseHead::header(const std::string& lowerName) const {
  auto it = headers.find(lowerName);
  if (it == headers.end()) return std::nullopt;
  return it->second;
}

nlohmann::json ResponseHead::toJson() const {
  return {{"status", status},
          {"ok", ok()},
          {"cookies", cookies},
          {"location", location ? nlohmann::json(*location) : nlohmann::json(nullptr)},
          {"headers", headers},
          {"url", url}};
}

}  // namespace tw::http
