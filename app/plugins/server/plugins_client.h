#pragma once
// The player's client of a plugin server: the plugin list (search, page,
// order, language), one plugin's description, search suggestions, current
// versions and plugin archives. Every answer but the archive is a JSON
// object whose "data" member is the payload. Requests run on a background
// thread and resume on the main loop; a client is made for one server and
// replaced when the user chooses another. Copies of a client share its
// connections: the server's connection stays open between requests.

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "plugins/http/http_client.h"
#include "plugins/server/connection_pool.h"

namespace tw {

class Config;

class PluginsClient {
 public:
  // `serverUrl` is the server's base address (its path ends in "/api" for
  // the default server). Throws std::invalid_argument saying why when it is
  // not an http(s) address with a host.
  PluginsClient(const std::string& serverUrl, std::string langCode);

  // A client of the server chosen in the settings (pluginsServerUrlIdx of the
  // default server and pluginsServerUrlList).
  static PluginsClient forSelectedServer(const Config& config, std::string langCode);

  const std::string& baseUrl() const { return base_; }
  const http::HttpClient& httpClient() const { return http_; }
  // How long a request may receive nothing before it fails (a server that
  // accepts and never answers).
  void setStallSeconds(long seconds) { stallSeconds_ = seconds; }

  // Request addresses.
  std::string pluginsUrl(const std::string& search, long page,
                         const std::optional<std::string>& orderBy,
                         const std::optional<std::string>& orderDirection) const;
  std::string pluginUrl(const std::string& name) const;
  std::string suggestionsUrl(const std::string& search) const;
  std::string versionsUrl(const std::vector<std::string>& names) const;
  std::string archiveUrl(const std::string& name) const;

  // The "data" of each answer; fail with the reason (a network error, an
  // answer that is not UTF-8 JSON, "_getJson(): No data in json").
  Task<nlohmann::json> getPluginsAsync(std::string search, long page,
                                       std::optional<std::string> orderBy,
                                       std::optional<std::string> orderDirection);
  Task<nlohmann::json> getPluginAsync(std::string name);
  Task<nlohmann::json> getSuggestionsAsync(std::string search);
  // [{"name", "version"}]; no request for no names.
  Task<nlohmann::json> getPluginsVersionsAsync(std::vector<std::string> names);

  // How much of an archive has arrived; `total` is 0 while the server has
  // not said how large it is (no Content-Length).
  struct DownloadProgress {
    long long received = 0;
    long long total = 0;
  };
  // Called on the main loop, at most every kProgressInterval while bytes
  // arrive, and once more with received == total when the archive is whole.
  using ProgressFn = std::function<void(DownloadProgress)>;
  static constexpr std::chrono::milliseconds kProgressInterval{50};

  // Writes the archive of plugin `name` to `path`: 0 on success, the HTTP
  // status for another status, -1 for any other failure. Never throws.
  Task<int> downloadPluginAsync(std::string name, std::string path, ProgressFn onProgress = {});
  // The message for a result of downloadPluginAsync.
  static std::string explain(int code);

 private:
  std::string urlWith(
      const std::vector<std::string>& segments,
      const std::vector<std::pair<std::string, std::optional<std::string>>>& query) const;
  Task<nlohmann::json> getJsonAsync(std::string url);

  std::string base_;  // scheme, authority and path without a trailing "/"
  std::string langCode_;
  http::HttpClient http_;
  std::shared_ptr<const ConnectionPool> pool_;
  long stallSeconds_ = 30;
};

}  // namespace tw
