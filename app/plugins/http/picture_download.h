#pragma once
// Downloading a picture a plugin names, on the main side: the transfer runs
// on a background thread, up to three attempts with growing pauses.

#include <optional>
#include <string>

#include "core/async/task.h"
#include "plugins/http/http_client.h"
#include "plugins/http/response_head.h"

namespace tw::http {

struct HttpResponse {
  ResponseHead head;
  std::string body;
};

struct DownloadedPicture {
  std::string mimeType;  // from Content-Type, "image/jpeg" when none is given
  std::string bytes;
};

// One blocking GET with `client` (for background threads). Bodies above
// `maxBody` bytes fail the request.
HttpResponse getBlocking(const HttpClient& client, const std::string& url,
                         size_t maxBody = size_t(64) << 20);

// Up to three GET attempts; anything but status 200 fails an attempt.
Task<HttpResponse> _fetchWithRetry(std::string url, HttpClient client);

// The picture at `url`, or nothing when it cannot be had (logged).
Task<std::optional<DownloadedPicture>> downloadPictureAsync(std::string url, HttpClient client);

}  // namespace tw::http
