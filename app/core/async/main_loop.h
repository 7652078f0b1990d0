#pragma once
// Bridges between the GLib main context (the UI thread's event loop) and the
// Task mechanism: posting work to the loop from any thread, one-shot results
// that resume their awaiter on the loop, timers, background work.

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/async/lifetime.h"
#include "core/async/task.h"
#include "core/async/worker_pool.h"

namespace tw {

// Runs `fn` on the main loop, never inline, whatever thread calls this.
void postToMain(std::function<void()> fn);

// When idle work runs: before the toolkit's next layout and redraw, or
// once they are done.
enum class IdlePriority { beforeLayout, afterRedraw };

// Runs `fn` on the main loop once nothing more urgent is pending, unless
// `alive` has ended by then. The way for a screen to put work off to after
// the current allocation or signal handler.
void whenIdle(LifetimeToken alive, std::function<void()> fn,
              IdlePriority priority = IdlePriority::afterRedraw);

// Resumes a suspended coroutine on the main loop.
void resumeOnMain(std::coroutine_handle<> h);

// A result that completes once, from any thread; whoever awaits it resumes on
// the main loop. Later completions are ignored.
template <class T>
class Completer {
 public:
  Completer() : s_(std::make_shared<State>()) {}

  bool complete(T value) {
    return settle([&](State& s) { s.value.emplace(std::move(value)); });
  }
  bool fail(std::exception_ptr error) {
    return settle([&](State& s) { s.error = std::move(error); });
  }

  // Completes with the result; rethrows the failure.
  Task<T> wait() const {
    auto s = s_;  // the waiter may outlive this Completer
    co_await Awaiter{s.get()};
    // Settled states never change again, so no lock is needed to read them.
    if (s->error) std::rethrow_exception(s->error);
    co_return *s->value;
  }

 private:
  struct State {
    std::mutex mutex;
    bool ready = false;
    std::optional<T> value;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;
  };
  // Awaiters stay trivially destructible: GCC 12 may destroy a co_await
  // operand twice, which would drop a shared_ptr reference too many.
  struct Awaiter {
    State* s;
    bool await_ready() const noexcept {
      std::lock_guard lock(s->mutex);
      return s->ready;
    }
    bool await_suspend(std::coroutine_handle<> h) {
      std::lock_guard lock(s->mutex);
      if (s->ready) return false;
      s->waiters.push_back(h);
      return true;
    }
    void await_resume() const noexcept {}
  };

  template <class F>
  bool settle(F&& set) {
    std::vector<std::coroutine_handle<>> waiters;
    {
      std::lock_guard lock(s_->mutex);
      if (s_->ready) return false;
      set(*s_);
      s_->ready = true;
      waiters.swap(s_->waiters);
    }
    for (auto h : waiters) resumeOnMain(h);
    return true;
  }

  std::shared_ptr<State> s_;
};

template <>
class Completer<void> {
 public:
  bool complete() { return inner_.complete(true); }
  bool fail(std::exception_ptr error) { return inner_.fail(std::move(error)); }
  Task<void> wait() const {
    auto inner = inner_.wait();
    co_await inner;
  }

 private:
  Completer<bool> inner_;
};

// Completes after `delay` on the main loop.
Task<void> sleepAsync(std::chrono::milliseconds delay);

// Lets other pending main-loop work run first.
Task<void> yieldAsync();

namespace detail {
template <class F, class R>
class BackgroundJob final : public WorkerPool::Job {
 public:
  BackgroundJob(F work, Completer<R> done) : work_(std::move(work)), done_(std::move(done)) {}
  // The result is settled on the main loop, never on the worker: a caller
  // then always resumes from the loop, even when the work ends before the
  // caller started waiting for it.
  void run() override {
    try {
      if constexpr (std::is_void_v<R>) {
        work_();
        postToMain([done = done_]() mutable { done.complete(); });
      } else {
        auto value = std::make_shared<R>(work_());
        postToMain([done = done_, value]() mutable { done.complete(std::move(*value)); });
      }
    } catch (...) {
      postToMain([done = done_, error = std::current_exception()]() mutable { done.fail(error); });
    }
  }
  void cancel() noexcept override { done_.fail(std::make_exception_ptr(CancelledError())); }

 private:
  F work_;
  Completer<R> done_;
};
}  // namespace detail

// Runs `work` on the program's workers (workerPool()) and completes with its
// result on the main loop; fails with CancelledError when the workers shut
// down before it started. `work` must own everything it touches (take inputs
// by value): workers exchange messages only.
template <class F>
auto runInBackground(F work) -> Task<std::invoke_result_t<F>> {
  using R = std::invoke_result_t<F>;
  Completer<R> done;
  workerPool().submit(std::make_unique<detail::BackgroundJob<F, R>>(std::move(work), done));
  auto finished = done.wait();
  if constexpr (std::is_void_v<R>) {
    co_await finished;
  } else {
    co_return co_await finished;
  }
}

// Completes when every task has; results keep the order of the input. Tasks
// start at creation, so they already run side by side; the first error is
// rethrown once all have finished.
template <class T>
Task<std::vector<T>> whenAll(std::vector<Task<T>> tasks) {
  std::vector<T> results;
  results.reserve(tasks.size());
  std::exception_ptr firstError;
  for (auto& t : tasks) {
    try {
      results.push_back(co_await t);
    } catch (...) {
      if (!firstError) firstError = std::current_exception();
    }
  }
  if (firstError) std::rethrow_exception(firstError);
  co_return results;
}
Task<void> whenAll(std::vector<Task<void>> tasks);

// Runs the main context until `done()` holds or `limit` passes; true when it
// holds. For tests and command-line drivers that have no running main loop.
bool iterateMainLoopUntil(const std::function<bool()>& done,
                          std::chrono::milliseconds limit = std::chrono::seconds(10));

// Drives the main context until `task` finishes, then returns its result.
// Throws std::runtime_error when it does not finish within `limit`.
template <class T>
T runUntilDone(Task<T>& task, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  if (!iterateMainLoopUntil([&] { return task.isDone(); }, limit))
    throw std::runtime_error("task did not finish in time");
  return task.takeResult();
}

}  // namespace tw
