#pragma once
// GIO stream reads and writes as Tasks resumed on the main loop.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gio/gio.h>

#include "core/async/task.h"

namespace tw {

// A failed GIO operation; `cancelled` when our own cancellable stopped it.
class GioError : public std::runtime_error {
 public:
  GioError(const std::string& what, bool cancelled)
      : std::runtime_error(what), cancelled_(cancelled) {}
  bool cancelled() const { return cancelled_; }

 private:
  bool cancelled_;
};

// Throws GioError built from `error`, which it frees.
[[noreturn]] void throwGioError(GError* error);

// Reads up to buffer->size() bytes; 0 at the end of the stream. The buffer is
// shared so that it outlives a read that is cancelled mid-way. `priority` is
// the main-loop priority it completes with.
Task<std::size_t> readSomeAsync(GInputStream* in, std::shared_ptr<std::vector<char>> buffer,
                                GCancellable* cancellable, int priority = G_PRIORITY_DEFAULT);

// Writes all of `bytes`.
Task<void> writeAllAsync(GOutputStream* out, std::shared_ptr<const std::string> bytes,
                         GCancellable* cancellable, int priority = G_PRIORITY_DEFAULT);

}  // namespace tw

namespace tw {
// Opens a TCP connection; the caller owns the result. Throws GioError.
Task<GSocketConnection*> connectSocketAsync(GSocketClient* client, GSocketConnectable* target,
                                            GCancellable* cancellable);
}  // namespace tw
