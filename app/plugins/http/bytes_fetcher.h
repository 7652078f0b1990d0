#pragma once
// One HTTP request of a plugin and its response, on the transfer loop of the
// plugin's worker thread. The body is read whole (getBytes) or piece by piece
// (getChunk); while nobody reads, the transfer pauses once a little is
// buffered, so a body of any size streams through a fixed amount of memory.
// Every callback runs on the loop's thread; abort() fails whatever waits.

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "plugins/http/http_client.h"
#include "plugins/http/response_head.h"
#include "plugins/http/transfer_loop.h"

namespace tw::http {

class BytesFetcher : public std::enable_shared_from_this<BytesFetcher> {
 public:
  using HeadDone = std::function<void(std::exception_ptr, ResponseHead)>;
  // bytes; an error; or, for getChunk, nullopt at the end of the body
  using BodyDone = std::function<void(std::exception_ptr, std::optional<std::string>)>;

  // getBytes refuses bodies above this size (read them with getChunk).
  static constexpr size_t kDefaultMaxWholeBody = size_t(512) << 20;
  // Buffered before the transfer pauses for a reader.
  static constexpr size_t kReadAhead = size_t(1) << 20;

  BytesFetcher(TransferLoop& loop, std::optional<ProxyMap> proxy, bool isTls1_3);
  ~BytesFetcher();

  // Options: "method" (default "GET"), "headers" (a null value fails the
  // request), "body" (text, sent as UTF-8, or a list of byte values),
  // "redirect": "follow" (default, at most 5) or "manual".
  void fetch(const std::string& url, const nlohmann::json& options, HeadDone done);
  void getBytes(BodyDone done);
  void getChunk(BodyDone done);
  void abort();

  void setMaxWholeBody(size_t bytes) { maxWholeBody_ = bytes; }

 private:
  enum class Reading { none, whole, chunks };
  static size_t onHeader(char* data, size_t size, size_t count, void* self);
  static size_t onBody(char* data, size_t size, size_t count, void* self);
  void headerLine(std::string_view line);
  void transferEnded(int code);
  void pump();
  void schedulePump();
  void resume();
  void stopTransfer();

  TransferLoop& loop_;
  HttpClient client_;
  CURL* easy_ = nullptr;
  curl_slist* headerList_ = nullptr;
  std::string requestBody_;
  char errorText_[256] = {};

  bool proxyGiven_ = false;
  bool aborted_ = false;
  bool following_ = true;
  bool headReady_ = false;
  bool finished_ = false;
  bool paused_ = false;
  bool pumpScheduled_ = false;
  bool bodyTooLarge_ = false;
  size_t maxWholeBody_ = kDefaultMaxWholeBody;
  std::exception_ptr failure_;
  ResponseHead head_;
  std::string body_;
  Reading reading_ = Reading::none;
  HeadDone headDone_;
  BodyDone bytesDone_;
  BodyDone chunkDone_;
};

}  // namespace tw::http
