/*
 * Wraps a libcurl share handle so that one client's transfers reuse connections, DNS results and
 * TLS sessions. The constructor installs lock and unlock callbacks with this object as their user
 * data, so the pool must outlive every transfer attached to it. attach has to run on each easy
 * handle before it is performed.
 */
#include "plugins/server/connection_pool.h"

#include <curl/curl.h>

#include <stdexcept>

#include "plugins/http/http_client.h"

namespace tw {

ConnectionPool::ConnectionPool() {
  http::ensureCurlReady();
  share_ = curl_share_init();
  if (!share_) throw std::runtime_error("cannot start an HTTP connection pool");
  curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, &ConnectionPool::lock);
  curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &ConnectionPool::unlock);
  curl_share_setopt(share_, CURLSHOPT_USERDATA, this);
  curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
  curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
}

ConnectionPool::~ConnectionPool() {
  curl_share_cleanup(share_);
}

void ConnectionPool::attach(CURL* easy) const {
  curl_easy_setopt(easy, CURLOPT_SHARE, share_);
}

// The data kind is taken modulo the array size, so any kind maps to a mutex. The access argument
// is ignored, so every access locks exclusively.
void ConnectionPool::lock(CURL*, int data, int, void* self) {
  auto& locks = static_cast<ConnectionPool*>(self)->locks_;
  locks[static_cast<std::size_t>(data) % locks.size()].lock();
}

void ConnectionPool::unlock(CURL*, int data, void* self) {
  auto& locks = static_cast<ConnectionPool*>(self)->locks_;
  locks[static_cast<std::size_t>(data) % locks.size()].unlock();
}

}  // namespace tw
