#pragma once
// The HTTP transfers of one thread, driven by that thread: waiting for
// network activity is the thread's idle wait, and other threads wake it.
// Completions and deliveries run after each transfer step, never from inside
// the HTTP library's own callbacks.

#include <chrono>
#include <deque>
#include <functional>
#include <map>

typedef void CURL;
typedef void CURLM;

namespace tw::http {

class TransferLoop {
 public:
  // Told when its transfer has ended; `code` is the library's result code.
  using DoneHandler = std::function<void(int code)>;

  TransferLoop();
  ~TransferLoop();
  TransferLoop(const TransferLoop&) = delete;
  TransferLoop& operator=(const TransferLoop&) = delete;

  // Waits up to `timeout` for network activity or wakeup(), moves every
  // transfer on, then runs the completions and the deferred work.
  void wait(std::chrono::milliseconds timeout);
  // From any thread: ends the current or the next wait at once.
  void wakeup();

  void add(CURL* easy, DoneHandler done);
  void remove(CURL* easy);
  // Runs `fn` on this thread after the current step.
  void defer(std::function<void()> fn);
  void runDeferred();
  // Moves the transfers on after the current step (after a paused transfer
  // resumes, its data may already sit in the library's buffers).
  void kick();

 private:
  void step();

  CURLM* multi_;
  std::map<CURL*, DoneHandler> transfers_;
  std::deque<std::function<void()>> deferred_;
};

}  // namespace tw::http
