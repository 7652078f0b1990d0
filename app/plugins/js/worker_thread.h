#pragma once
// A plugin worker: a thread with a large stack that owns the plugin's
// runtime and engine and exchanges messages only. The main side posts calls
// and answers to its inbox; what the worker sends back is delivered on the
// main loop to the receiver given at start.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "plugins/js/worker_options.h"
#include "plugins/js/worker_protocol.h"

namespace tw::js {

class MpJsRuntime;

// The main side's end of the worker's messages. Delivery happens on the main
// loop; closing it drops whatever arrives later.
class MainPort {
 public:
  using Receiver = std::function<void(FromWorker)>;
  explicit MainPort(Receiver receiver) : receiver_(std::move(receiver)) {}
  // Main loop.
  void deliver(FromWorker message) {
    if (receiver_) receiver_(std::move(message));
  }
  void close() { receiver_ = nullptr; }

 private:
  Receiver receiver_;
};

class WorkerThread {
 public:
  // Starts the thread; the runtime moves into it. Throws when the thread
  // cannot be started.
  static std::unique_ptr<WorkerThread> start(std::unique_ptr<MpJsRuntime> runtime,
                                             WorkerOptions options, std::shared_ptr<MainPort> port);
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Any thread; ignored once the worker has stopped.
  void post(ToWorker message);
  // Sends "shutdown", stops running script at once and waits for the thread.
  void stop();

 private:
  struct Shared;
  explicit WorkerThread(std::shared_ptr<Shared> shared);
  std::shared_ptr<Shared> shared_;
  bool stopped_ = false;
};

}  // namespace tw::js
