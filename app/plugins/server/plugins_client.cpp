/*
 * Talks to a plugin server over libcurl. It builds request URLs from a validated base, runs each
 * blocking transfer on a background thread, and returns its result to the awaiting coroutine. JSON
 * requests go through getBodyBlocking, which caps the size; getJsonIn then checks for UTF-8,
 * parses the body and unwraps its "data" member. Archive downloads go through downloadBlocking,
 * which writes to a file and posts throttled progress to the main loop through ProgressPoster. The
 * HttpClient and the shared pool pointer are copied into each background job, so a request keeps
 * them alive while it runs.
 */
#include "plugins/server/plugins_client.h"

#include <curl/curl.h>
#include <glib.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/log/logger.h"
#include "core/texts/lang.h"

namespace tw {

namespace {

Logger logger("PluginsClient: ");

// Bounds of what a server may send: a JSON answer, an archive (the archive
// installer refuses more unpacked anyway).
constexpr std::size_t kMaxJsonBytes = 16u << 20;
// 256 << 20 is 256 MiB. It is handed to libcurl as CURLOPT_MAXFILESIZE_LARGE, so libcurl ends the
// download with an error instead of writing a larger file.
constexpr curl_off_t kMaxArchiveBytes = 256ll << 20;

// No reserved characters are allowed through, so a "/", "&", "=" or "," inside a value is
// percent-encoded and cannot change the URL's structure.
std::string escape(const std::string& text) {
  gchar* escaped = g_uri_escape_string(text.c_str(), nullptr, FALSE);
  std::string out(escaped);
  g_free(escaped);
  return out;
}

struct Body {
  std::string bytes;
  bool tooLarge = false;
};

// Returning less than size * count makes libcurl abort with a write error. tooLarge lets the
// caller report the size limit instead of that generic error.
size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<Body*>(user);
  if (body->bytes.size() + size * count > kMaxJsonBytes) {
    body->tooLarge = true;
    return 0;
  }
  body->bytes.append(data, size * count);
  return size * count;
}

size_t onFile(char* data, size_t size, size_t count, void* user) {
  // fwrite counts whole items, so multiplying by size gives bytes. A short write returns fewer
  // bytes than offered, and libcurl aborts the transfer.
  return std::fwrite(data, size, count, static_cast<std::FILE*>(user)) * size;
}

// Passes a download's progress to the main loop, throttled: the transfer
// reports far more often than a screen can show.
class ProgressPoster {
 public:
  // An empty function leaves fn_ null; wanted() is then false and the progress callback is never
  // installed. The shared_ptr lets every posted closure share the one function.
  explicit ProgressPoster(PluginsClient::ProgressFn fn)
      : fn_(fn ? std::make_shared<const PluginsClient::ProgressFn>(std::move(fn)) : nullptr) {}
  bool wanted() const { return fn_ != nullptr; }

  void report(curl_off_t received, curl_off_t total) {
    auto now = std::chrono::steady_clock::now();
    // Only news is worth a post: the first call, then changes no closer
    // together than the interval.
    if (posted_ &&
        (received == lastReceived_ || now - lastPost_ < PluginsClient::kProgressInterval))
      return;
    post(received, total);
    lastPost_ = now;
  }
  // Sends received as the total too, so the screen sees a complete download even when the server
  // gave no length. It skips the throttle, so this final report is never dropped.
  void finish(curl_off_t received) { post(received, received); }

 private:
  // The progress is captured by value and run by postToMain, so the callback gets it away from the
  // transfer thread that report runs on.
  void post(curl_off_t received, curl_off_t total) {
    posted_ = true;
    lastReceived_ = received;
    postToMain([fn = fn_, progress = PluginsClient::DownloadProgress{received, total}] {
      (*fn)(progress);
    });
  }
  std::shared_ptr<const PluginsClient::ProgressFn> fn_;
  bool posted_ = false;
  curl_off_t lastReceived_ = -1;
  std::chrono::steady_clock::time_point lastPost_;
};

struct ProgressSource {
  CURL* easy;
  ProgressPoster* poster;
};

// Returning 0 lets libcurl continue; a nonzero value would abort the transfer. downloadTotal is 0
// while the length is still unknown.
int onTransferInfo(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t,
                   curl_off_t) {
  auto* source = static_cast<ProgressSource*>(user);
  // The bodies of redirects are not the archive's bytes.
  long status = 0;
  curl_easy_getinfo(source->easy, CURLINFO_RESPONSE_CODE, &status);
  if (status >= 300 && status < 400) return 0;
  source->poster->report(downloaded, downloadTotal);
  return 0;
}

// Sets what every request of the client shares.
void prepare(CURL* easy, const http::HttpClient& client, const ConnectionPool& pool,
             const std::string& url, long stallSeconds, char* errorText) {
  // FOLLOWLOCATION allows at most 5 redirects. The empty ACCEPT_ENCODING asks for every encoding
  // libcurl can decode. The low-speed pair aborts a transfer that moves under 1 byte per second
  // for stallSeconds, rather than letting it hang. libcurl writes into errorText, so the buffer
  // must outlive the perform call.
  client.configure(easy, url);
  pool.attach(easy);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, stallSeconds);
}

std::string getBodyBlocking(const http::HttpClient& client, const ConnectionPool& pool,
                            const std::string& url, long stallSeconds) {
  http::ensureCurlReady();
  // The unique_ptr frees the handle on every path, including the throws below.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
  if (!easy) throw std::runtime_error("cannot start an HTTP request");
  char errorText[CURL_ERROR_SIZE] = {};
  Body body;
  prepare(easy.get(), client, pool, url, stallSeconds, errorText);
  curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &onBody);
  curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);
  CURLcode code = curl_easy_perform(easy.get());
  // This is checked before the curl code because a refused write also fails the perform, and the
  // size message is the more useful one.
  if (body.tooLarge)
    throw std::runtime_error("The answer is larger than " + std::to_string(kMaxJsonBytes) +
                             " bytes");
  // errorText holds libcurl's detailed message when it wrote one; otherwise the generic text for
  // the code is used.
  if (code != CURLE_OK)
    throw std::runtime_error(errorText[0] ? errorText : curl_easy_strerror(code));
  return std::move(body.bytes);
}

// The HTTP status, or -1 (logged) when the transfer failed.
int downloadBlocking(const http::HttpClient& client, const ConnectionPool& pool,
                     const std::string& url, const std::string& path, long stallSeconds,
                     ProgressPoster& progress) {
  // Every failure, from opening the file to the transfer itself, is caught, logged and turned into
  // -1.
  try {
    http::ensureCurlReady();
    // The file at path is created or truncated before the request starts, and a failed download
    // leaves whatever was written there.
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"),
                                                            std::fclose);
    if (!file) throw std::runtime_error("cannot write " + path);
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy) throw std::runtime_error("cannot start an HTTP request");
    char errorText[CURL_ERROR_SIZE] = {};
    prepare(easy.get(), client, pool, url, stallSeconds, errorText);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &onFile);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, file.get());
    curl_easy_setopt(easy.get(), CURLOPT_MAXFILESIZE_LARGE, kMaxArchiveBytes);
    // source lives on this frame until after curl_easy_perform returns, so the pointer given to
    // libcurl stays valid for the whole transfer.
    ProgressSource source{easy.get(), &progress};
    if (progress.wanted()) {
      curl_easy_setopt(easy.get(), CURLOPT_XFERINFOFUNCTION, &onTransferInfo);
      curl_easy_setopt(easy.get(), CURLOPT_XFERINFODATA, &source);
      curl_easy_setopt(easy.get(), CURLOPT_NOPROGRESS, 0L);
    }
    CURLcode code = curl_easy_perform(easy.get());
    if (code != CURLE_OK)
      throw std::runtime_error(errorText[0] ? errorText : curl_easy_strerror(code));
    // fflush surfaces buffered write errors that onFile could not see. The file is closed by its
    // unique_ptr.
    if (std::fflush(file.get()) != 0) throw std::runtime_error("cannot write " + path);
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // Only a final status of 200, after redirects, counts as success. Any other status is returned
    // as it is, so a 404 reaches explain as "(404)".
    if (status == 200) {
      curl_off_t received = 0;
      curl_easy_getinfo(easy.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
      if (progress.wanted()) progress.finish(received);
      return 0;
    }
    logger.error("Bad statusCode: " + std::to_string(status));
    return static_cast<int>(status);
  } catch (const std::exception& e) {
    logger.error(std::string("Exception downloading plugin: ") + e.what());
    return -1;
  }
}

using Pool = std::shared_ptr<const ConnectionPool>;

Task<nlohmann::json> getJsonIn(std::string url, http::HttpClient client, Pool pool,
                               long stallSeconds) {
  // The lambda owns copies of url, client and the pool pointer, so the blocking work touches
  // nothing in this coroutine's frame.
  auto request = runInBackground([url, client, pool, stallSeconds] {
    return getBodyBlocking(client, *pool, url, stallSeconds);
  });
  std::string body = co_await request;
  // Checked before parsing, so bytes that are not UTF-8 get their own error.
  if (!g_utf8_validate(body.data(), static_cast<gssize>(body.size()), nullptr))
    throw std::runtime_error("_getJson(): The answer is not UTF-8 text");
  nlohmann::json answer;
  try {
    answer = nlohmann::json::parse(body);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(std::string("_getJson(): The answer is not JSON: ") + e.what());
  }
  // The payload must sit in the object's "data" member; a null "data" counts as missing. Only that
  // member is returned.
  if (!answer.is_object() || !answer.contains("data") || answer["data"].is_null())
    throw std::runtime_error("_getJson(): No data in json");
  co_return std::move(answer["data"]);
}

Task<int> downloadIn(std::string url, std::string path, http::HttpClient client, Pool pool,
                     long stallSeconds, PluginsClient::ProgressFn onProgress) {
  auto request = runInBackground(
      [url, path, client, pool, stallSeconds, onProgress = std::move(onProgress)]() mutable {
        ProgressPoster progress(std::move(onProgress));
        return downloadBlocking(client, *pool, url, path, stallSeconds, progress);
      });
  int result = co_await request;
  co_return result;
}

}  // namespace

// GUri parses serverUrl; any parse failure or a scheme other than http or https, or a missing
// host, throws std::invalid_argument. The GError and GUri are freed before either throw.
PluginsClient::PluginsClient(const std::string& serverUrl, std::string langCode)
    : langCode_(std::move(langCode)) {
  GError* error = nullptr;
  GUri* uri = g_uri_parse(serverUrl.c_str(), G_URI_FLAGS_ENCODED, &error);
  if (!uri) {
    std::string why = error->message;
    g_error_free(error);
    throw std::invalid_argument("Not a plugin server address: \"" + serverUrl + "\" (" + why + ")");
  }
  std::string scheme = g_uri_get_scheme(uri);
  const char* host = g_uri_get_host(uri);
  bool usable = (scheme == "http" || scheme == "https") && host && *host;
  if (usable) {
    // The base's own query and fragment are dropped: each request sets its own.
    gchar* text = g_uri_join(G_URI_FLAGS_ENCODED, scheme.c_str(), g_uri_get_userinfo(uri), host,
                             g_uri_get_port(uri), g_uri_get_path(uri), nullptr, nullptr);
    base_ = text;
    g_free(text);
  }
  g_uri_unref(uri);
  if (!usable)
    throw std::invalid_argument("Not a plugin server address: \"" + serverUrl +
                                "\" (an http or https address with a host is needed)");
  while (!base_.empty() && base_.back() == '/') base_.pop_back();
  // No User-Agent (the HTTP client never sends one) and 5 s to connect.
  http_ = http::makeHttpClient();
  http_.connectTimeoutSeconds = 5;
  // The pool sits behind a shared_ptr, so copies of this client share its connections.
  pool_ = std::make_shared<const ConnectionPool>();
}

PluginsClient PluginsClient::forSelectedServer(const Config& config, std::string langCode) {
  return PluginsClient(config.pluginsServerUrl(), std::move(langCode));
}

// Each segment, key and value is escaped separately, and a pair with no value adds the bare key.
// For example, segments {"plugin"} with query {{"name", "a b"}, {"lang", "en"}} give base +
// "/plugin?name=a%20b&lang=en".
std::string PluginsClient::urlWith(
    const std::vector<std::string>& segments,
    const std::vector<std::pair<std::string, std::optional<std::string>>>& query) const {
  std::string url = base_;
  for (auto& segment : segments) url += "/" + escape(segment);
  char separator = '?';
  for (auto& [key, value] : query) {
    url += separator + escape(key);
    if (value) url += "=" + escape(*value);
    separator = '&';
  }
  return url;
}

// An empty search still sends "search=". Unset orderBy and orderDirection send the bare keys
// "order_by" and "order_direction" with no "=".
std::string PluginsClient::pluginsUrl(const std::string& search, long page,
                                      const std::optional<std::string>& orderBy,
                                      const std::optional<std::string>& orderDirection) const {
  return urlWith({"plugins"}, {{"search", search},
                               {"page", std::to_string(page)},
                               {"lang", langCode_},
                               {"order_by", orderBy},
                               {"order_direction", orderDirection}});
}

std::string PluginsClient::pluginUrl(const std::string& name) const {
  return urlWith({"plugin"}, {{"name", name}, {"lang", langCode_}});
}

std::string PluginsClient::suggestionsUrl(const std::string& search) const {
  return urlWith({"suggestions"}, {{"search", search}});
}

std::string PluginsClient::versionsUrl(const std::vector<std::string>& names) const {
  std::string joined;
  // The names are joined with commas before escaping, so the separators go out as %2C.
  for (auto& name : names) joined += (joined.empty() ? "" : ",") + name;
  return urlWith({"plugins_versions"}, {{"plugins_names", joined}});
}

std::string PluginsClient::archiveUrl(const std::string& name) const {
  // The archive is one escaped path segment, so "a b" is fetched from base + "/storage/a%20b.zip".
  return urlWith({"storage", name + ".zip"}, {});
}

Task<nlohmann::json> PluginsClient::getJsonAsync(std::string url) {
  return getJsonIn(std::move(url), http_, pool_, stallSeconds_);
}

Task<nlohmann::json> PluginsClient::getPluginsAsync(std::string search, long page,
                                                    std::optional<std::string> orderBy,
                                                    std::optional<std::string> orderDirection) {
  return getJsonAsync(pluginsUrl(search, page, orderBy, orderDirection));
}

Task<nlohmann::json> PluginsClient::getPluginAsync(std::string name) {
  return getJsonAsync(pluginUrl(name));
}

Task<nlohmann::json> PluginsClient::getSuggestionsAsync(std::string search) {
  auto request = getJsonIn(suggestionsUrl(search), http_, pool_, stallSeconds_);
  nlohmann::json suggestions = co_await request;
  logger.log("suggestions obj: " + suggestions.dump());
  co_return suggestions;
}

Task<nlohmann::json> PluginsClient::getPluginsVersionsAsync(std::vector<std::string> names) {
  // With no names no request is made, and an empty array is returned at once.
  if (names.empty()) {
    logger.log("pluginsNames is empty");
    co_return nlohmann::json::array();
  }
  std::string url = versionsUrl(names);
  logger.log("_pluginsVersionsUrl: " + url);
  auto request = getJsonIn(url, http_, pool_, stallSeconds_);
  nlohmann::json versions = co_await request;
  co_return versions;
}

Task<int> PluginsClient::downloadPluginAsync(std::string name, std::string path,
                                             ProgressFn onProgress) {
  return downloadIn(archiveUrl(name), std::move(path), http_, pool_, stallSeconds_,
                    std::move(onProgress));
}

// -1 gives the bare message. A status is appended in the current language, e.g. 404 gives the
// message plus ". Error (404)".
std::string PluginsClient::explain(int code) {
  std::string text(lang().Error_occurred_while_downloading_plugin);
  if (code == -1) return text;
  return text + ". " + std::string(lang().Error) + " (" + std::to_string(code) + ")";
}

}  // namespace tw
