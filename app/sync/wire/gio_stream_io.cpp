/*
 * Wraps GIO's callback-based async calls as Tasks. Each call allocates an operation holding a
 * Completer and takes its wait before starting GIO. The GIO callback then settles the completer
 * with the value or a GioError and deletes the operation. The operation also keeps the shared
 * buffer or bytes alive until GIO has finished with them.
 */
#include "sync/wire/gio_stream_io.h"

#include "core/async/main_loop.h"

namespace tw {

void throwGioError(GError* error) {
  // This is checked before the error is freed, so a stop by the given cancellable is reported as
  // cancelled.
  const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
  std::string what = error->message ? error->message : "unknown error";
  g_error_free(error);
  throw GioError(what, cancelled);
}

namespace {
template <class T>
void settle(Completer<T>& done, GError* error, T value) {
  if (!error) {
    done.complete(std::move(value));
    return;
  }
  try {
    // Throwing and catching turns the GError into an exception_ptr of the same type and message
    // that throwGioError gives direct callers.
    throwGioError(error);
  } catch (...) {
    done.fail(std::current_exception());
  }
}

struct ReadOp {
  Completer<std::size_t> done;
  std::shared_ptr<std::vector<char>> buffer;
};

struct WriteOp {
  Completer<bool> done;
  std::shared_ptr<const std::string> bytes;
};
}  // namespace

Task<std::size_t> readSomeAsync(GInputStream* in, std::shared_ptr<std::vector<char>> buffer,
                                GCancellable* cancellable, int priority) {
  auto* op = new ReadOp{Completer<std::size_t>(), buffer};
  auto finished = op->done.wait();
  g_input_stream_read_async(
      in, buffer->data(), buffer->size(), priority, cancellable,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        auto* op = static_cast<ReadOp*>(data);
        GError* error = nullptr;
        gssize n = g_input_stream_read_finish(G_INPUT_STREAM(source), result, &error);
        // A failed read returns -1 and sets error. The value is clamped to 0, but settle fails the
        // completer instead of using it.
        settle<std::size_t>(op->done, error, n < 0 ? 0 : static_cast<std::size_t>(n));
        delete op;
      },
      op);
  co_return co_await finished;
}

Task<void> writeAllAsync(GOutputStream* out, std::shared_ptr<const std::string> bytes,
                         GCancellable* cancellable, int priority) {
  auto* op = new WriteOp{Completer<bool>(), bytes};
  auto finished = op->done.wait();
  g_output_stream_write_all_async(
      out, bytes->data(), bytes->size(), priority, cancellable,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        auto* op = static_cast<WriteOp*>(data);
        GError* error = nullptr;
        // The byte count is not requested: write_all either writes everything or reports an error.
        g_output_stream_write_all_finish(G_OUTPUT_STREAM(source), result, nullptr, &error);
        settle<bool>(op->done, error, true);
        delete op;
      },
      op);
  co_await finished;
}

namespace {
struct ConnectOp {
  Completer<GSocketConnection*> done;
};
}  // namespace

Task<GSocketConnection*> connectSocketAsync(GSocketClient* client, GSocketConnectable* target,
                                            GCancellable* cancellable) {
  auto* op = new ConnectOp{};
  auto finished = op->done.wait();
  g_socket_client_connect_async(
      client, target, cancellable,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        auto* op = static_cast<ConnectOp*>(data);
        GError* error = nullptr;
        GSocketConnection* connection =
            g_socket_client_connect_finish(G_SOCKET_CLIENT(source), result, &error);
        // On success, the reference to the connection passes to the awaiting caller.
        settle<GSocketConnection*>(op->done, error, connection);
        delete op;
      },
      op);
  co_return co_await finished;
}

}  // namespace tw
