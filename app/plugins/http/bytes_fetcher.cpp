/*
 * Runs one HTTP request at a time on a libcurl easy handle driven by a shared TransferLoop, and
 * reports every result through a callback deferred onto that loop. fetch resets all state and
 * starts a transfer, and headerLine collects headers until the final response's blank line makes
 * the head ready. The body is then read either whole with getBytes, capped at maxWholeBody_, or
 * piece by piece with getChunk, which pauses libcurl once kReadAhead bytes wait unread and resumes
 * when they are taken. pump is the only place the stored callbacks fire, and schedulePump merges
 * requests for it. abort fails pending and later calls with MpAbortException. The object must be
 * held by a shared_ptr, because shared_from_this is called throughout.
 */
#include "plugins/http/bytes_fetcher.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/log/logger.h"
#include "plugins/http/mp_abort_exception.h"

namespace tw::http {

namespace {

Logger logger("BytesFetcher: ");

std::string upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// A plain runtime_error marks a failed request, while MpAbortException, from abortOf, marks an
// aborted one.
std::exception_ptr failureOf(const std::string& message) {
  return std::make_exception_ptr(std::runtime_error(message));
}

std::exception_ptr abortOf(const std::string& message) {
  return std::make_exception_ptr(MpAbortException(message));
}

// The request body: text is sent as UTF-8, a list as its byte values.
std::string bodyOf(const nlohmann::json& body) {
  // Text is sent as is. A list such as [104,105] becomes "hi", while 256, -1 or 1.5 throws.
  if (body.is_string()) return body.get<std::string>();
  if (body.is_array()) {
    std::string bytes;
    bytes.reserve(body.size());
    for (auto& b : body) {
      if (!b.is_number_integer() || b.get<int>() < 0 || b.get<int>() > 255)
        throw std::runtime_error("A body list must hold byte values (0 to 255)");
      bytes.push_back(static_cast<char>(b.get<int>()));
    }
    return bytes;
  }
  throw std::runtime_error("The body must be text or a list of byte values");
}

}  // namespace

BytesFetcher::BytesFetcher(TransferLoop& loop, std::optional<ProxyMap> proxy, bool isTls1_3)
    : loop_(loop) {
  client_.isTls1_3 = isTls1_3;
  client_.proxy = proxy ? *proxy : ProxyMap{};
  // Whether a proxy map was given at all, since client_.proxy holds an empty map otherwise; fetch
  // passes nullopt back in that case.
  proxyGiven_ = proxy.has_value();
}

BytesFetcher::~BytesFetcher() {
  stopTransfer();
}

void BytesFetcher::fetch(const std::string& url, const nlohmann::json& options, HeadDone done) {
  auto self = shared_from_this();
  // After abort, every fetch fails. The callback is deferred so it never runs inside fetch, and
  // self keeps the object alive until it does.
  if (aborted_) {
    loop_.defer([done, self] { done(abortOf("fetch aborted"), {}); });
    return;
  }
  try {
    std::string method = "GET";
    if (options.is_object() && options.contains("method") && options["method"].is_string())
      method = upper(options["method"].get<std::string>());
    logger.debug("(" + method + ", " + url + ", " + options.dump() + ")");

    // Stops any previous transfer and clears all per-request state, so one fetcher can make
    // successive requests.
    stopTransfer();
    head_ = {};
    body_.clear();
    headReady_ = finished_ = paused_ = bodyTooLarge_ = false;
    failure_ = nullptr;
    reading_ = Reading::none;

    HttpClient client =
        makeHttpClient(client_.isTls1_3, proxyGiven_ ? std::optional(client_.proxy) : std::nullopt);
    easy_ = curl_easy_init();
    if (!easy_) throw std::runtime_error("cannot start an HTTP request");
    client.configure(easy_, url);

    bool hasContentType = false, hasEncoding = false;
    if (options.is_object() && options.contains("headers") && options["headers"].is_object()) {
      for (auto& [name, value] : options["headers"].items()) {
        if (value.is_null()) throw std::runtime_error("Header \"" + name + "\" has a null value");
        // Values that are not strings are sent as JSON text, so 5 becomes "5" and true becomes
        // "true".
        std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        // Lowercasing makes the content-type and accept-encoding checks case-insensitive.
        std::string key = lower(name);
        // A line break in a value would start an extra header line, and a colon in a name would
        // split it.
        if (key.find_first_of("\r\n:") != std::string::npos ||
            text.find_first_of("\r\n") != std::string::npos)
          throw std::runtime_error("Header \"" + name + "\" has a line break or a colon in it");
        if (key == "content-type") hasContentType = true;
        if (key == "accept-encoding") hasEncoding = true;
        // "name;" sends a header with an empty value; "name:" would drop it.
        std::string line = text.empty() ? key + ";" : key + ": " + text;
        headerList_ = curl_slist_append(headerList_, line.c_str());
      }
    }
    bool hasBody = options.is_object() && options.contains("body") && !options["body"].is_null();
    if (hasBody) {
      requestBody_ = bodyOf(options["body"]);
      // The text/plain default is added only when the caller set no content type.
      if (!hasContentType)
        headerList_ = curl_slist_append(headerList_, "content-type: text/plain; charset=utf-8");
      // A header given with no value makes libcurl leave out its own "Expect: 100-continue".
      headerList_ = curl_slist_append(headerList_, "Expect:");
      // The explicit size keeps bodies that contain zero bytes from being cut short.
      // CURLOPT_POSTFIELDS only points at requestBody_, which therefore stays a member until the
      // transfer ends.
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(requestBody_.size()));
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, requestBody_.data());
    }
    // Setting POSTFIELDS makes libcurl send a POST. So any method other than HEAD or POST,
    // including a GET with a body, has its name set back through CUSTOMREQUEST.
    if (method == "HEAD") {
      curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    } else if (method == "POST") {
      curl_easy_setopt(easy_, CURLOPT_POST, 1L);
      if (!hasBody) curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, 0L);
    } else if (method != "GET" || hasBody) {
      curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    if (headerList_) curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
    // Asks for gzip, which libcurl decodes, unless the caller set Accept-Encoding itself.
    if (!hasEncoding) curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "gzip");

    // Only redirect "manual" stops following; any other value follows up to 5 redirects.
    following_ = !(options.is_object() && options.value("redirect", "follow") == "manual");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, following_ ? 1L : 0L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy_, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, 256L * 1024);
    // libcurl writes a detailed message here. It is cleared so that a message from an earlier
    // request is never reported.
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &BytesFetcher::onHeader);
    // A raw this pointer is handed to libcurl; stopTransfer, also run by the destructor, removes
    // the handle before the object goes away.
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &BytesFetcher::onBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    errorText_[0] = 0;

    headDone_ = std::move(done);
    std::weak_ptr<BytesFetcher> weak = self;
    // The weak pointer keeps the loop from holding the fetcher alive, and an end reported after
    // destruction is ignored.
    loop_.add(easy_, [weak](int code) {
      if (auto me = weak.lock()) me->transferEnded(code);
    });
  } catch (...) {
    auto error = std::current_exception();
    logger.exception("fetch error", toText(error));
    stopTransfer();
    // Setup errors reach the caller through the callback, not as a throw.
    loop_.defer([done, error, self] { done(error, {}); });
  }
}

void BytesFetcher::getBytes(BodyDone done) {
  auto self = shared_from_this();
  if (aborted_) {
    loop_.defer([done, self] { done(abortOf("consolidateHttpClientResponseBytes aborted"), {}); });
    return;
  }
  // A body can be read only once the head is ready or the transfer is over.
  if (!headReady_ && !finished_) {
    loop_.defer([done, self] { done(failureOf("There is no response to read yet"), {}); });
    return;
  }
  reading_ = Reading::whole;
  bytesDone_ = std::move(done);
  // The transfer may already be paused by read-ahead, and a whole read needs it running to the
  // end.
  resume();
  schedulePump();
}

void BytesFetcher::getChunk(BodyDone done) {
  auto self = shared_from_this();
  if (aborted_) {
    loop_.defer([done, self] { done(abortOf("fetchChunk aborted"), {}); });
    return;
  }
  if (!headReady_ && !finished_) {
    loop_.defer([done, self] { done(failureOf("There is no response to read yet"), {}); });
    return;
  }
  // A chunk request does not turn a running whole read back into chunks.
  if (reading_ == Reading::none) reading_ = Reading::chunks;
  chunkDone_ = std::move(done);
  schedulePump();
}

void BytesFetcher::abort() {
  logger.log("Called abort()");
  aborted_ = true;
  stopTransfer();
  if (reading_ == Reading::chunks) logger.log("Cancelling _chunkIter");
  // The callbacks are taken out before being called, so each fires once, with the abort error, on
  // the loop.
  auto head = std::move(headDone_);
  auto bytes = std::move(bytesDone_);
  auto chunk = std::move(chunkDone_);
  headDone_ = nullptr;
  bytesDone_ = chunkDone_ = nullptr;
  auto self = shared_from_this();
  loop_.defer([self, head, bytes, chunk] {
    if (head) head(abortOf("fetch aborted"), {});
    if (bytes) bytes(abortOf("consolidateHttpClientResponseBytes aborted"), {});
    if (chunk) chunk(abortOf("fetchChunk aborted"), {});
  });
}

size_t BytesFetcher::onHeader(char* data, size_t size, size_t count, void* self) {
  // Returning the full size accepts the line; returning less would make libcurl fail the transfer.
  static_cast<BytesFetcher*>(self)->headerLine(std::string_view(data, size * count));
  return size * count;
}

void BytesFetcher::headerLine(std::string_view line) {
  // A blank line ends one response's header block.
  bool blank = line.find_first_not_of("\r\n") == std::string_view::npos;
  if (!blank) {
    head_.addLine(line);
    return;
  }
  int code = head_.status;
  // For example, 100 Continue is skipped.
  if (code >= 100 && code < 200) return;  // an interim answer; the real one follows
  // A redirect that libcurl is following, such as a 302 with a Location, is not the head the
  // caller gets.
  if (following_ && code >= 300 && code < 400 && code != 304 && head_.location) return;
  headReady_ = true;
  schedulePump();
}

size_t BytesFetcher::onBody(char* data, size_t size, size_t count, void* self) {
  auto* me = static_cast<BytesFetcher*>(self);
  size_t length = size * count;
  // Returning 0 makes libcurl end the transfer with a write error.
  if (me->aborted_) return 0;
  me->headReady_ = true;
  // With kReadAhead bytes waiting and no whole read, libcurl is paused and keeps this data to
  // deliver again after resume. The check comes before the append, so the buffer can pass
  // kReadAhead by one callback's data.
  if (me->reading_ != Reading::whole && me->body_.size() >= kReadAhead) {
    me->paused_ = true;
    return CURL_WRITEFUNC_PAUSE;
  }
  // Going past the cap ends the transfer. bodyTooLarge_ then makes transferEnded report the size
  // instead of libcurl's write error.
  if (me->reading_ == Reading::whole && me->body_.size() + length > me->maxWholeBody_) {
    me->bodyTooLarge_ = true;
    return 0;
  }
  me->body_.append(data, length);
  me->schedulePump();
  return length;
}

void BytesFetcher::transferEnded(int code) {
  if (easy_) {
    char* effective = nullptr;
    // This is the final URL after any redirects.
    if (curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
      head_.url = effective;
  }
  finished_ = true;
  // After an abort, the callbacks were already failed by abort().
  if (aborted_) return;
  if (bodyTooLarge_) {
    failure_ = failureOf("The response body is larger than " + std::to_string(maxWholeBody_) +
                         " bytes: read it in pieces with getChunk");
  } else if (code != CURLE_OK) {
    std::string reason =
        errorText_[0] ? errorText_ : curl_easy_strerror(static_cast<CURLcode>(code));
    failure_ = failureOf(reason);
  } else {
    // A clean end with no body, as for HEAD, still makes the head ready.
    headReady_ = true;
  }
  // transferEnded already runs on the loop, so it pumps directly.
  pump();
}

void BytesFetcher::schedulePump() {
  // The flag merges many onBody calls into a single deferred pump.
  if (pumpScheduled_) return;
  pumpScheduled_ = true;
  auto self = shared_from_this();
  loop_.defer([self] { self->pump(); });
}

void BytesFetcher::pump() {
  pumpScheduled_ = false;
  // If the head is ready, it is delivered even when a failure came later, such as a body that was
  // too large.
  if (headDone_ && (headReady_ || failure_)) {
    auto done = std::move(headDone_);
    headDone_ = nullptr;
    if (!headReady_) {
      logger.exception("fetch error", toText(failure_));
      done(failure_, {});
    } else {
      if (head_.url.empty() && easy_) {
        char* effective = nullptr;
        if (curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
          head_.url = effective;
      }
      done(nullptr, head_);
    }
  }
  // A whole read waits for the end of the transfer, and a failure takes precedence over any
  // partial body.
  if (bytesDone_ && (failure_ || finished_)) {
    auto done = std::move(bytesDone_);
    bytesDone_ = nullptr;
    if (failure_) {
      logger.exception("fetchBytes Exception", toText(failure_));
      done(failure_, std::nullopt);
    } else {
      // The buffer is cleared after the move, because a moved-from string's contents are
      // unspecified.
      std::string all = std::move(body_);
      body_.clear();
      done(nullptr, std::move(all));
    }
  }
  // Buffered data is handed out before a failure is reported, and an empty result marks the end of
  // the body.
  if (chunkDone_ && (!body_.empty() || failure_ || finished_)) {
    auto done = std::move(chunkDone_);
    chunkDone_ = nullptr;
    if (!body_.empty()) {
      std::string piece = std::move(body_);
      body_.clear();
      // Resuming before the callback lets libcurl refill the buffer while the caller handles the
      // piece.
      resume();
      done(nullptr, std::move(piece));
    } else if (failure_) {
      logger.exception("fetchChunk Exception", toText(failure_));
      done(failure_, std::nullopt);
    } else {
      done(nullptr, std::nullopt);
    }
  }
}

void BytesFetcher::resume() {
  if (!paused_ || !easy_) return;
  paused_ = false;
  curl_easy_pause(easy_, CURLPAUSE_CONT);
  // Wakes the loop so the paused handle is driven again.
  loop_.kick();
}

void BytesFetcher::stopTransfer() {
  if (easy_) {
    // The handle is taken out of the loop before libcurl frees it.
    loop_.remove(easy_);
    curl_easy_cleanup(easy_);
    easy_ = nullptr;
  }
  if (headerList_) {
    curl_slist_free_all(headerList_);
    headerList_ = nullptr;
  }
  paused_ = false;
}

}  // namespace tw::http
