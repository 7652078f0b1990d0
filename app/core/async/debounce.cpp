/*
 * Implements DebounceTimer on a GLib timeout that starts in the constructor. When the timeout
 * fires it completes a Completer held in shared State, and cancel or destruction removes the
 * source and fails that Completer with CancelledError. A Completer settles only once, so a fail
 * after the timer has fired is ignored and waiters keep their normal completion.
 */
#include "core/async/debounce.h"

#include <glib.h>

#include "core/async/main_loop.h"

namespace tw {

struct DebounceTimer::State {
  unsigned timerId = 0;
  Completer<void> done;
};

DebounceTimer::DebounceTimer(std::chrono::milliseconds duration)
    : state_(std::make_shared<State>()) {
  // The source owns its own heap shared_ptr to the State, which the destroy notify frees. This
  // keeps the callback's state valid even if the DebounceTimer is destroyed first.
  auto* keep = new std::shared_ptr<State>(state_);
  state_->timerId = g_timeout_add_full(
      G_PRIORITY_DEFAULT, static_cast<guint>(duration.count()),
      [](gpointer data) -> gboolean {
        auto& s = *static_cast<std::shared_ptr<State>*>(data);
        s->timerId = 0;
        s->done.complete();
        return G_SOURCE_REMOVE;
      },
      keep, [](gpointer data) { delete static_cast<std::shared_ptr<State>*>(data); });
}

DebounceTimer::~DebounceTimer() {
  // A waiter still pending must not hang forever.
  cancel();
}

Task<void> DebounceTimer::wait() {
  auto state = state_;  // the wait may outlive this object
  auto fired = state->done.wait();
  co_await fired;
}

void DebounceTimer::cancel() {
  if (state_->timerId) {
    g_source_remove(state_->timerId);
    state_->timerId = 0;
  }
  state_->done.fail(std::make_exception_ptr(CancelledError()));
}

}  // namespace tw
