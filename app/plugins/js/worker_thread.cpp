/*
 * Runs one plugin's runtime on its own pthread with a set stack size, fed from a mutex-guarded
 * inbox and a local timer queue. Each turn of the loop waits on the transfer loop, drains the
 * inbox, fires due timers, runs deferred transfer work and lets the runtime settle pending
 * promises. start registers the worker with the watchdog before the thread exists. stop queues
 * shutdown, closes the inbox, interrupts running script and joins the thread. Replies reach the
 * main loop through the MainPort, which each delivery keeps alive.
 */
#include "plugins/js/worker_thread.h"

#include <pthread.h>

#include <chrono>
#include <exception>
#include <map>
#include <stdexcept>

#include "core/async/main_loop.h"
#include "core/log/logger.h"
#include "plugins/http/transfer_loop.h"
#include "plugins/js/mp_js_runtime.h"
#include "plugins/js/watchdog.h"

namespace tw::js {

// Both the handle and the thread hold this, so it lives until both are done. Only inbox and closed
// are guarded by mutex.
struct WorkerThread::Shared : WorkerServices {
  std::unique_ptr<MpJsRuntime> runtime;
  WorkerOptions options;
  std::shared_ptr<MainPort> port;
  http::TransferLoop loop;
  std::shared_ptr<WatchEntry> watch;
  std::shared_ptr<void> watchRegistration;
  std::mutex mutex;
  std::deque<ToWorker> inbox;
  bool closed = false;
  pthread_t thread{};
  // Keyed by due time, so begin() is the earliest; timers with equal times fire in the order they
  // were added.
  std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> timers;
  Logger logger{"IsolateWorker: "};

  http::TransferLoop& transfers() override { return loop; }
  void sendToMain(FromWorker message) override {
    // The delivery holds the port, so it may outlive the worker.
    auto keep = port;
    postToMain(
        [keep, message = std::move(message)]() mutable { keep->deliver(std::move(message)); });
  }
  void addTimer(std::chrono::milliseconds delay, std::function<void()> fire) override {
    timers.emplace(std::chrono::steady_clock::now() + delay, std::move(fire));
  }
  WatchEntry& watchEntry() override { return *watch; }

  void run();
  bool drainInbox();
  void fireTimers();
};

void WorkerThread::Shared::run() {
  runtime->attach(*this);
  bool running = true;
  bool awaiting = false;
  while (running) {
    auto now = std::chrono::steady_clock::now();
    // The loop sleeps long when idle, but only jobInterval while a promise is pending. With a
    // timer due in 300 ms and nothing pending, the wait is min(1000, 301) = 301 ms; an overdue
    // timer gives 0. The extra millisecond makes up for the truncating cast, so the timer is due
    // on waking.
    auto wait = awaiting ? options.jobInterval : std::chrono::milliseconds(1000);
    if (!timers.empty()) {
      auto untilTimer =
          std::chrono::duration_cast<std::chrono::milliseconds>(timers.begin()->first - now);
      wait = std::max(std::chrono::milliseconds(0),
                      std::min(wait, untilTimer + std::chrono::milliseconds(1)));
    }
    loop.wait(wait);
    // The inbox is handled first, so shutdown is seen before timers or script run again.
    running = drainInbox();
    if (!running) break;
    fireTimers();
    loop.runDeferred();
    awaiting = runtime->settleStep();
  }
  // The runtime is shut down and destroyed on this thread, which owns it.
  runtime->shutdown("The plugin worker was shut down");
  runtime.reset();
}

bool WorkerThread::Shared::drainInbox() {
  for (;;) {
    ToWorker message;
    {
      std::lock_guard lock(mutex);
      if (inbox.empty()) return true;
      message = std::move(inbox.front());
      inbox.pop_front();
    }
    // Messages queued after shutdown are left unhandled.
    if (std::holds_alternative<ShutdownMessage>(message)) return false;
    try {
      if (auto* call = std::get_if<CallMessage>(&message))
        runtime->handleCall(std::move(*call));
      else if (auto* answer = std::get_if<AnswerMessage>(&message))
        runtime->handleAnswer(std::move(*answer));
      // Answers settle promises whose reactions must run before the next call.
      runtime->settleStep();
    } catch (const std::exception& e) {
      logger.error(std::string("Error in isolate listener: ") + e.what() + "\n");
    }
  }
}

void WorkerThread::Shared::fireTimers() {
  auto now = std::chrono::steady_clock::now();
  while (!timers.empty() && timers.begin()->first <= now) {
    // The callback is taken out before it runs, so one that adds timers does not disturb this
    // loop.
    auto fire = std::move(timers.begin()->second);
    timers.erase(timers.begin());
    try {
      fire();
    } catch (const std::exception& e) {
      logger.exception("setting timeout", e.what());
    }
  }
}

std::unique_ptr<WorkerThread> WorkerThread::start(std::unique_ptr<MpJsRuntime> runtime,
                                                  WorkerOptions options,
                                                  std::shared_ptr<MainPort> port) {
  auto shared = std::make_shared<Shared>();
  shared->runtime = std::move(runtime);
  shared->options = options;
  shared->port = std::move(port);
  shared->watch = std::make_shared<WatchEntry>(options.callTimeLimit);
  // The registration lives in Shared, so the worker stays watched until Shared goes.
  shared->watchRegistration = watch(shared->watch);

  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, options.threadStackBytes);
  // A heap copy of the shared pointer carries ownership through the void* argument. The thread
  // takes its own copy and frees it; a failed create frees it here.
  auto* arg = new std::shared_ptr<Shared>(shared);
  int rc = pthread_create(
      &shared->thread, &attr,
      [](void* p) -> void* {
        auto self = *static_cast<std::shared_ptr<Shared>*>(p);
        delete static_cast<std::shared_ptr<Shared>*>(p);
        try {
          self->run();
        } catch (const std::exception& e) {
          // Failures that escape run reach the main side as a worker error with an empty stack.
          self->sendToMain(WorkerErrorMessage{e.what(), ""});
        } catch (...) {
          self->sendToMain(WorkerErrorMessage{"unknown failure", ""});
        }
        return nullptr;
      },
      arg);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    delete arg;
    throw std::runtime_error("Cannot start the plugin worker thread (error " + std::to_string(rc) +
                             ")");
  }
  return std::unique_ptr<WorkerThread>(new WorkerThread(shared));
}

WorkerThread::WorkerThread(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

WorkerThread::~WorkerThread() {
  stop();
}

void WorkerThread::post(ToWorker message) {
  {
    std::lock_guard lock(shared_->mutex);
    // Once stop has run, posts are dropped.
    if (shared_->closed) return;
    shared_->inbox.push_back(std::move(message));
  }
  shared_->loop.wakeup();
}

void WorkerThread::stop() {
  if (stopped_) return;
  stopped_ = true;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->inbox.push_back(ShutdownMessage{});
    shared_->closed = true;
  }
  // Interrupts script that is running now. Without it, the join below would wait until the script
  // yields or the watchdog's limit passes.
  shared_->watch->stopAll();
  shared_->loop.wakeup();
  pthread_join(shared_->thread, nullptr);
}

}  // namespace tw::js
