/*
 * Fetches whole responses with blocking libcurl transfers that run on a background thread.
 * getBlocking collects the header lines into a ResponseHead and the body into a string with a size
 * cap. _fetchWithRetry wraps it in up to three attempts, where only status 200 counts as success.
 * downloadPictureAsync turns the result into a MIME type and bytes, and swallows every failure
 * into nullopt.
 */
#include "plugins/http/picture_download.h"

#include <curl/curl.h>

#include <chrono>
#include <stdexcept>

#include "core/async/main_loop.h"
#include "core/log/logger.h"

namespace tw::http {

namespace {

Logger logger("HttpClient: ");

struct Collected {
  ResponseHead head;
  std::string body;
  size_t maxBody;
  bool tooLarge = false;
};

size_t onHeader(char* data, size_t size, size_t count, void* user) {
  static_cast<Collected*>(user)->head.addLine(std::string_view(data, size * count));
  return size * count;
}

// Returning 0 makes libcurl abort the transfer with a write error. The tooLarge flag lets the
// caller report the size instead of that error.
size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* c = static_cast<Collected*>(user);
  if (c->body.size() + size * count > c->maxBody) {
    c->tooLarge = true;
    return 0;
  }
  c->body.append(data, size * count);
  return size * count;
}

}  // namespace

HttpResponse getBlocking(const HttpClient& client, const std::string& url, size_t maxBody) {
  ensureCurlReady();
  CURL* easy = curl_easy_init();
  if (!easy) throw std::runtime_error("cannot start an HTTP request");
  // maxBody is the third member. head and body start empty.
  Collected collected{{}, {}, maxBody};
  char errorText[CURL_ERROR_SIZE] = {};
  client.configure(easy, url);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip");
  curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &onHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &collected);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &collected);
  // The effective URL is read before cleanup, because the string it points to belongs to the
  // handle.
  CURLcode code = curl_easy_perform(easy);
  char* effective = nullptr;
  if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
    collected.head.url = effective;
  curl_easy_cleanup(easy);
  // The size failure is checked before the libcurl code, because the capped body also leaves that
  // code non-zero.
  if (collected.tooLarge)
    throw std::runtime_error("The response body is larger than " + std::to_string(maxBody) +
                             " bytes");
  if (code != CURLE_OK)
    throw std::runtime_error(errorText[0] ? errorText : curl_easy_strerror(code));
  return HttpResponse{std::move(collected.head), std::move(collected.body)};
}

Task<HttpResponse> _fetchWithRetry(std::string url, HttpClient client) {
  constexpr int kAttempts = 3;
  // Attempts 1, 2 and 3: a success returns at once, and a failure on the third attempt breaks out
  // to the final throw.
  for (int attempt = 1;; ++attempt) {
    if (attempt > 1) logger.log("_fetchWithRetry retrying: " + std::to_string(attempt));
    std::string failure;
    try {
      auto request = runInBackground([url, client] { return getBlocking(client, url); });
      HttpResponse response = co_await request;
      if (response.head.status == 200) co_return response;
      failure = "Bad status: " + std::to_string(response.head.status) + " for \"" + url + "\"";
    } catch (const std::exception& e) {
      failure = e.what();
    }
    logger.warn(failure);
    if (attempt == kAttempts) break;
    logger.warn("Retrying");
    // The pause grows with the attempt: 400 ms after the first failure and 600 ms after the
    // second.
    auto pause = sleepAsync(std::chrono::milliseconds((attempt + 1) * 200));
    co_await pause;
  }
  throw std::runtime_error("Failed fetch after 3 attempts");
}

Task<std::optional<DownloadedPicture>> downloadPictureAsync(std::string url, HttpClient client) {
  try {
    auto fetched = _fetchWithRetry(url, client);
    HttpResponse response = co_await fetched;
    // Header names are stored in lower case, so the lookup needs "content-type".
    std::string mime = response.head.header("content-type").value_or("");
    // Parameters are dropped: "image/png; charset=binary" becomes "image/png".
    if (auto semicolon = mime.find(';'); semicolon != std::string::npos) mime.resize(semicolon);
    if (mime.empty()) mime = "image/jpeg";
    co_return DownloadedPicture{mime, std::move(response.body)};
  } catch (const std::exception& e) {
    logger.error(std::string("downloadPicture(): Exception downloading image data: ") + e.what());
    co_return std::nullopt;
  }
}

}  // namespace tw::http
