#pragma once
// The open connections, name lookups and TLS sessions one plugin-server
// client shares across its requests, so that paging, searching and
// suggestions reuse one connection instead of opening a new one each. Each
// request still has its own transfer; requests on different worker threads
// take turns on the shared data.

#include <array>
#include <mutex>

typedef void CURL;
typedef void CURLSH;

namespace tw {

class ConnectionPool {
 public:
  ConnectionPool();
  ~ConnectionPool();
  ConnectionPool(const ConnectionPool&) = delete;
  ConnectionPool& operator=(const ConnectionPool&) = delete;

  // Lets the transfer use the pool (before it starts).
  void attach(CURL* easy) const;

 private:
  static void lock(CURL*, int data, int access, void* self);
  static void unlock(CURL*, int data, void* self);

  CURLSH* share_ = nullptr;
  // One lock for each kind of shared data libcurl names.
  std::array<std::mutex, 16> locks_;
};

}  // namespace tw
