/*
 * Runs a libcurl multi handle on one thread. add registers an easy handle with its done handler.
 * wait polls for activity, performs one step, and then drains the deferred queue. step collects
 * finished transfers, removes them, and defers their handlers, so a handler may add or remove
 * transfers without touching libcurl from inside its own processing.
 */
#include "plugins/http/transfer_loop.h"

#include <curl/curl.h>

#include <stdexcept>

#include "plugins/http/http_client.h"

namespace tw::http {

TransferLoop::TransferLoop() {
  ensureCurlReady();
  multi_ = curl_multi_init();
  if (!multi_) throw std::runtime_error("cannot create the HTTP transfer loop");
}

// Transfers still registered are detached, and their done handlers are never called.
TransferLoop::~TransferLoop() {
  for (auto& [easy, done] : transfers_) curl_multi_remove_handle(multi_, easy);
  curl_multi_cleanup(multi_);
}

void TransferLoop::wait(std::chrono::milliseconds timeout) {
  // Pending deferred work makes the poll return at once instead of sleeping.
  int ms = deferred_.empty() ? static_cast<int>(std::max<long long>(0, timeout.count())) : 0;
  curl_multi_poll(multi_, nullptr, 0, ms, nullptr);
  step();
  runDeferred();
}

void TransferLoop::wakeup() {
  curl_multi_wakeup(multi_);
}

void TransferLoop::add(CURL* easy, DoneHandler done) {
  transfers_[easy] = std::move(done);
  curl_multi_add_handle(multi_, easy);
  // Starting now saves one idle wait before the first byte goes out.
  kick();
}

void TransferLoop::remove(CURL* easy) {
  // Removing a transfer that already finished or was never added does nothing.
  if (transfers_.erase(easy) > 0) curl_multi_remove_handle(multi_, easy);
}

void TransferLoop::defer(std::function<void()> fn) {
  deferred_.push_back(std::move(fn));
}

void TransferLoop::runDeferred() {
  // Deferred work may defer more; it runs in this same pass.
  while (!deferred_.empty()) {
    auto fn = std::move(deferred_.front());
    deferred_.pop_front();
    fn();
  }
}

void TransferLoop::kick() {
  defer([this] { step(); });
}

void TransferLoop::step() {
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(multi_, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURL* easy = msg->easy_handle;
    int code = msg->data.result;
    auto it = transfers_.find(easy);
    if (it == transfers_.end()) continue;
    // The handler is moved out and its entry erased before the call, so it runs at most once.
    auto done = std::move(it->second);
    transfers_.erase(it);
    curl_multi_remove_handle(multi_, easy);
    // Deferred work runs in runDeferred after this step, never inside curl_multi_info_read's loop.
    defer([done = std::move(done), code] { done(code); });
  }
}

}  // namespace tw::http
