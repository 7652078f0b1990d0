#pragma once
// Task<T>: the one asynchronous mechanism of the player. Every operation whose
// name ends in "Async" returns a Task. Tasks start running at once (like a
// promise) and suspend only where they await something that completes later;
// everything that completes later resumes its awaiter on the GLib main context,
// so coroutine bodies always run on the UI thread and need no locks.
//
// A Task that is dropped without being awaited keeps running to its end
// ("fire and forget"); an error it ends with is logged, not lost.

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace tw {

// What a cancelled wait or a job dropped at shutdown completes with.
class CancelledError : public std::runtime_error {
 public:
  CancelledError() : std::runtime_error("cancelled") {}
};

namespace detail {
void reportDetachedTaskError(std::exception_ptr error);
// Both run the step later on the main loop, never nested inside the
// finishing coroutine (whose frame must not be touched once it has finished).
void scheduleResume(std::coroutine_handle<> h);
void scheduleDestroy(std::coroutine_handle<> h);

struct TaskPromiseBase {
  std::coroutine_handle<> continuation;
  std::exception_ptr error;
  bool detached = false;
  bool done = false;

  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }

  // The awaiter resumes from the main loop rather than by symmetric transfer:
  // GCC 12 does not always make that transfer a tail call (notably when the
  // body ended with an exception), and the awaiter may destroy this frame.
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
      auto& p = h.promise();
      p.done = true;
      if (p.detached) {
        if (p.error) reportDetachedTaskError(p.error);
        scheduleDestroy(h);
      } else if (p.continuation) {
        scheduleResume(p.continuation);
      }
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
};
}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::TaskPromiseBase {
    std::optional<T> value;
    Task get_return_object() {
      return Task(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    void return_value(T v) { value.emplace(std::move(v)); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : h_(h) {}
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      release();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Task() { release(); }

  bool valid() const { return bool(h_); }
  bool isDone() const { return h_ && h_.promise().done; }

  // Lets the coroutine run on unobserved; its frame frees itself at the end.
  void detach() { release(); }

  // Await named tasks only: `auto t = fooAsync(x); co_await t;`. GCC 12
  // destroys the temporaries of a co_await full-expression twice when the
  // coroutine suspends (a string argument would be freed twice), so awaiting
  // a temporary task is refused at compile time.
  auto operator co_await() && = delete;
  auto operator co_await() & noexcept { return Awaiter{h_}; }

  // For callers outside coroutines (tests, the event loop driver): the result
  // of a finished task; rethrows its error.
  T takeResult() {
    auto& p = h_.promise();
    if (p.error) std::rethrow_exception(p.error);
    return std::move(*p.value);
  }

 private:
  struct Awaiter {
    Handle h;
    bool await_ready() const noexcept { return !h || h.promise().done; }
    void await_suspend(std::coroutine_handle<> c) noexcept { h.promise().continuation = c; }
    T await_resume() {
      auto& p = h.promise();
      if (p.error) std::rethrow_exception(p.error);
      return std::move(*p.value);
    }
  };

  void release() {
    if (!h_) return;
    if (h_.promise().done)
      h_.destroy();
    else
      h_.promise().detached = true;
    h_ = {};
  }

  Handle h_;
};

template <>
class [[nodiscard]] Task<void> {
 public:
  struct promise_type : detail::TaskPromiseBase {
    Task get_return_object() {
      return Task(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    void return_void() noexcept {}
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : h_(h) {}
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      release();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Task() { release(); }

  bool valid() const { return bool(h_); }
  bool isDone() const { return h_ && h_.promise().done; }
  void detach() { release(); }

  auto operator co_await() && = delete;  // see Task<T>
  auto operator co_await() & noexcept { return Awaiter{h_}; }

  void takeResult() {
    if (h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

 private:
  struct Awaiter {
    Handle h;
    bool await_ready() const noexcept { return !h || h.promise().done; }
    void await_suspend(std::coroutine_handle<> c) noexcept { h.promise().continuation = c; }
    void await_resume() {
      if (h.promise().error) std::rethrow_exception(h.promise().error);
    }
  };

  void release() {
    if (!h_) return;
    if (h_.promise().done)
      h_.destroy();
    else
      h_.promise().detached = true;
    h_ = {};
  }

  Handle h_;
};

// A task that is already done, for a plain (non-coroutine) callback that
// must return one.
inline Task<void> doneAsync() {
  co_return;
}

}  // namespace tw
