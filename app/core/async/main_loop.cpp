/*
 * Implements the main-loop side of the Task machinery on GLib idle and timeout sources of the
 * default context. postToMain and whenIdle box their callable as source data that the destroy
 * notify frees. Coroutine resumption and frame destruction are posted rather than run inline.
 * Sleeping and yielding are awaiters that hand the coroutine handle to a source, and
 * iterateMainLoopUntil drives the context by hand where no loop is running.
 */
#include "core/async/main_loop.h"

#include <glib.h>

#include "core/log/logger.h"

namespace tw {

namespace detail {
void reportDetachedTaskError(std::exception_ptr error) {
  // A task whose work was dropped at shutdown has nothing left to report.
  try {
    std::rethrow_exception(error);
  } catch (const CancelledError&) {
    return;
  } catch (...) {
  }
  gLogger.error("Unhandled error in a background task: " + toText(error));
}
void scheduleResume(std::coroutine_handle<> h) {
  resumeOnMain(h);
}
void scheduleDestroy(std::coroutine_handle<> h) {
  postToMain([h] { h.destroy(); });
}
}  // namespace detail

void postToMain(std::function<void()> fn) {
  auto* boxed = new std::function<void()>(std::move(fn));
  // This is a default-priority idle source rather than g_idle_add, so posted work runs ahead of
  // default-idle work such as whenIdle's afterRedraw calls.
  GSource* source = g_idle_source_new();
  g_source_set_priority(source, G_PRIORITY_DEFAULT);
  g_source_set_callback(
      source,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      boxed, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
  g_source_attach(source, g_main_context_default());
  // After attaching, the context holds its own reference, so dropping ours leaves the source alive
  // until it has run.
  g_source_unref(source);
}

void whenIdle(LifetimeToken alive, std::function<void()> fn, IdlePriority priority) {
  struct Call {
    LifetimeToken alive;
    std::function<void()> fn;
  };
  g_idle_add_full(
      priority == IdlePriority::beforeLayout ? G_PRIORITY_HIGH_IDLE : G_PRIORITY_DEFAULT_IDLE,
      [](gpointer data) -> gboolean {
        auto* call = static_cast<Call*>(data);
        // The token is checked when the callback runs, not when it is queued, so fn is skipped for
        // an object whose lifetime was renewed or ended meanwhile.
        if (call->alive) call->fn();
        return G_SOURCE_REMOVE;
      },
      new Call{std::move(alive), std::move(fn)},
      [](gpointer data) { delete static_cast<Call*>(data); });
}

void resumeOnMain(std::coroutine_handle<> h) {
  postToMain([h] { h.resume(); });
}

namespace {
struct TimerAwaiter {
  std::chrono::milliseconds delay;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) {
    g_timeout_add_full(
        G_PRIORITY_DEFAULT, static_cast<guint>(std::max<long long>(0, delay.count())),
        [](gpointer data) -> gboolean {
          std::coroutine_handle<>::from_address(data).resume();
          return G_SOURCE_REMOVE;
        },
        h.address(), nullptr);
  }
  void await_resume() const noexcept {}
};

struct YieldAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) { resumeOnMain(h); }
  void await_resume() const noexcept {}
};
}  // namespace

Task<void> sleepAsync(std::chrono::milliseconds delay) {
  co_await TimerAwaiter{delay};
}

Task<void> yieldAsync() {
  co_await YieldAwaiter{};
}

Task<void> whenAll(std::vector<Task<void>> tasks) {
  std::exception_ptr firstError;
  for (auto& t : tasks) {
    try {
      // Awaiting in order loses no parallelism because every task has already started; an error is
      // held until all tasks have finished.
      co_await t;
    } catch (...) {
      if (!firstError) firstError = std::current_exception();
    }
  }
  if (firstError) std::rethrow_exception(firstError);
}

bool iterateMainLoopUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  GMainContext* ctx = g_main_context_default();
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    // Blocking briefly keeps the loop from spinning while timers are pending.
    if (!g_main_context_iteration(ctx, FALSE)) g_usleep(1000);
  }
  return true;
}

}  // namespace tw
