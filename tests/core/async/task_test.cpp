/*
 * Tests the coroutine Task type and its helpers on the main loop: tasks run eagerly to their first
 * wait, resume only when the loop is iterated, pass exceptions to their awaiter and keep running
 * when dropped. Completer carries results from other threads back to the loop, whenAll gathers
 * results in input order, and the debounce types merge bursts of calls or cancel their waiters.
 * Each test drives the loop itself through runUntilDone or iterateMainLoopUntil.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/async/debounce.h"
#include "core/async/main_loop.h"

using namespace std::chrono_literals;

namespace tw {
namespace {

// The start marker is pushed during the synchronous first run, the end marker only after the timer
// resumes the task, so the trace shows both eagerness and resumption order.
Task<int> addLater(std::vector<std::string>& trace, int a, int b, std::chrono::milliseconds delay) {
  trace.push_back("start " + std::to_string(a));
  auto sleep = sleepAsync(delay);
  co_await sleep;
  trace.push_back("end " + std::to_string(a));
  co_return a + b;
}

TEST(Task, StartsAtOnceAndResumesOnTheLoopInTimerOrder) {
  std::vector<std::string> trace;
  auto slow = addLater(trace, 1, 1, 40ms);
  auto fast = addLater(trace, 2, 2, 5ms);
  // Both ran up to their first wait before anything was awaited.
  EXPECT_EQ(trace, (std::vector<std::string>{"start 1", "start 2"}));
  EXPECT_FALSE(slow.isDone());
  // Running the loop until the 40 ms task ends also fires the 5 ms timer, so fast is already
  // finished here and end 2 comes before end 1.
  EXPECT_EQ(runUntilDone(slow), 2);
  EXPECT_EQ(runUntilDone(fast), 4);
  EXPECT_EQ(trace, (std::vector<std::string>{"start 1", "start 2", "end 2", "end 1"}));
}

TEST(Task, ErrorsReachTheAwaiter) {
  // The yield moves the throw to a later resumption from the loop, so the error crosses a
  // suspended await instead of the first synchronous run.
  auto failing = []() -> Task<int> {
    auto yield = yieldAsync();
    co_await yield;
    throw std::runtime_error("boom");
  };
  auto outer = [&]() -> Task<std::string> {
    try {
      auto failed = failing();
      // The runtime_error thrown inside failing surfaces at this await and is caught by the
      // ordinary try.
      co_await failed;
    } catch (const std::runtime_error& e) {
      co_return std::string("caught ") + e.what();
    }
    co_return std::string("not caught");
  };
  auto t = outer();
  EXPECT_EQ(runUntilDone(t), "caught boom");
}

TEST(Task, DroppedTaskRunsToItsEnd) {
  bool finished = false;
  {
    // What the coroutine needs comes in as a parameter: a capture would be
    // read after the lambda, a temporary, is gone.
    auto t = [](bool& done) -> Task<void> {
      auto sleep = sleepAsync(5ms);
      co_await sleep;
      done = true;
    }(finished);
  }  // dropped, not awaited
  // Nothing holds the task any more, so only its own resumption can set finished; the loop gets up
  // to two seconds.
  EXPECT_TRUE(iterateMainLoopUntil([&] { return finished; }, 2s));
}

TEST(Task, WhenAllKeepsInputOrderAndRunsSideBySide) {
  // Finished by hand, last first: no timers, so a busy machine cannot reorder them.
  std::vector<Completer<int>> finish(3);
  std::vector<std::string> trace;
  // The trace and completer come in as parameters for the same lifetime reason as above;
  // completing an element of finish resumes the task holding its copy.
  auto waitFor = [](std::vector<std::string>& out, Completer<int> done, int n) -> Task<int> {
    out.push_back("start " + std::to_string(n));
    auto wait = done.wait();
    int value = co_await wait;
    out.push_back("end " + std::to_string(n));
    co_return value;
  };
  std::vector<Task<int>> tasks;
  for (int i = 0; i < 3; ++i) tasks.push_back(waitFor(trace, finish[i], i));
  auto all = whenAll(std::move(tasks));
  // Side by side: every task waits at once, none behind another.
  EXPECT_EQ(trace, (std::vector<std::string>{"start 0", "start 1", "start 2"}));
  finish[2].complete(30);
  finish[1].complete(20);
  // Five lines means end 2 and end 1 have run, yet the gathered task must stay pending while
  // element 0 is unfinished.
  EXPECT_TRUE(iterateMainLoopUntil([&] { return trace.size() == 5; }, 10s));
  EXPECT_FALSE(all.isDone());
  finish[0].complete(10);
  // Results come back by position as 10, 20, 30 although they completed as 30, 20, 10.
  EXPECT_EQ(runUntilDone(all), (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(trace, (std::vector<std::string>{"start 0", "start 1", "start 2", "end 2", "end 1", "end 0"}));
}

TEST(Completer, ResultPostedFromAnotherThreadResumesOnTheMainThread) {
  Completer<std::string> done;
  const auto mainThread = std::this_thread::get_id();
  std::thread::id resumedOn;
  auto waiter = [](Completer<std::string> result, std::thread::id& on) -> Task<std::string> {
    auto wait = result.wait();
    auto value = co_await wait;
    on = std::this_thread::get_id();
    co_return value;
  }(done, resumedOn);
  // Completing on the worker only posts the result; the waiter resumes later, on the loop.
  std::thread worker([done]() mutable { done.complete("from worker"); });
  worker.join();
  EXPECT_FALSE(waiter.isDone());  // resumption waits for the loop
  EXPECT_EQ(runUntilDone(waiter), "from worker");
  EXPECT_EQ(resumedOn, mainThread);
  // A second completion is refused and reports false.
  EXPECT_FALSE(done.complete("again"));
}

TEST(Completer, RunInBackgroundCarriesValuesAndErrors) {
  // The captured vector is summed off the main thread, 1 + 2 + 3 = 6, and the result arrives
  // through the loop.
  auto sum = runInBackground([v = std::vector<int>{1, 2, 3}] { return v[0] + v[1] + v[2]; });
  EXPECT_EQ(runUntilDone(sum), 6);
  auto failing = runInBackground([]() -> int { throw std::invalid_argument("bad input"); });
  // The background function's exception is rethrown by runUntilDone with its own type.
  EXPECT_THROW(runUntilDone(failing), std::invalid_argument);
}

TEST(Debouncer, BurstRunsTheActionOnceAfterTheLastCall) {
  Debouncer debouncer(50ms);
  int runs = 0;
  std::chrono::steady_clock::time_point lastCall, ranAt;
  for (int i = 0; i < 3; ++i) {
    lastCall = std::chrono::steady_clock::now();
    // Three calls 10 ms apart each restart the 50 ms delay, so the action runs once, at least 50
    // ms after the third call.
    debouncer.run([&] {
      ++runs;
      ranAt = std::chrono::steady_clock::now();
    });
    iterateMainLoopUntil([] { return false; }, 10ms);
  }
  EXPECT_TRUE(iterateMainLoopUntil([&] { return runs > 0; }, 2s));
  // Extra loop time after the first run would expose a second run.
  iterateMainLoopUntil([] { return false; }, 80ms);
  EXPECT_EQ(runs, 1);
  EXPECT_GE(ranAt - lastCall, 50ms);
}

TEST(DebounceTimer, FiresOrFailsWithCancellation) {
  DebounceTimer fires(5ms);
  auto fired = fires.wait();
  EXPECT_NO_THROW(runUntilDone(fired));

  auto outcome = [](DebounceTimer& t) -> Task<std::string> {
    try {
      auto wait = t.wait();
      co_await wait;
      co_return std::string("fired");
    } catch (const CancelledError&) {
      co_return std::string("new call");
    }
  };
  // The 1000 ms delay cannot pass within the 500 ms limit, so only cancel can end the wait, as
  // CancelledError.
  DebounceTimer replaced(1000ms);
  auto first = outcome(replaced);
  replaced.cancel();
  EXPECT_EQ(runUntilDone(first, 500ms), "new call");

  // Destroying a timer must not leave its waiter hanging.
  std::optional<Task<std::string>> orphan;
  {
    DebounceTimer gone(1000ms);
    // The task outlives the timer it waits on; destruction must end the wait the same way cancel
    // does.
    orphan.emplace(outcome(gone));
  }
  EXPECT_EQ(runUntilDone(*orphan, 500ms), "new call");
}

}  // namespace
}  // namespace tw
