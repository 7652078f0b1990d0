/*
 * Tests WorkerPool, Lifetime tokens, idle callbacks and Timer. The pool tests coordinate with a
 * promise and atomic flags so that shutdown's treatment of running and queued jobs is observed at
 * a known moment; the idle and timer tests iterate the main loop for a fixed time and then count
 * which callbacks ran.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "core/async/lifetime.h"
#include "core/async/main_loop.h"
#include "core/async/timer.h"
#include "core/async/worker_pool.h"

using namespace std::chrono_literals;

namespace tw {
namespace {

// Records whether it ran or was told it never will.
class RecordingJob : public WorkerPool::Job {
 public:
  // The counters belong to the test and must outlive the job, which only holds references to them.
  RecordingJob(std::atomic<int>& ran, std::atomic<int>& cancelled)
      : ran_(ran), cancelled_(cancelled) {}
  void run() override { ++ran_; }
  void cancel() noexcept override { ++cancelled_; }

 private:
  std::atomic<int>& ran_;
  std::atomic<int>& cancelled_;
};

TEST(WorkerPool, ShutdownCancelsQueuedJobsLetsRunningOnesFinishAndJoins) {
  WorkerPool pool(1);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> started{false}, finished{false};
  // The first job blocks on the shared future, keeping the single worker busy so the next job
  // stays queued.
  pool.submit([&, released] {
    started = true;
    released.wait();
    finished = true;
  });
  std::atomic<int> ran{0}, cancelled{0};
  pool.submit(std::make_unique<RecordingJob>(ran, cancelled));
  while (!started) std::this_thread::yield();

  // Shutdown runs on its own thread because it blocks until the running job finishes; the main
  // thread waits to see the queued job cancelled before releasing the running one.
  std::thread stopping([&] { pool.shutdown(); });
  while (cancelled == 0) std::this_thread::yield();
  EXPECT_TRUE(pool.isStopping());
  EXPECT_FALSE(finished);  // shutdown waits for the running job
  release.set_value();
  stopping.join();
  EXPECT_TRUE(finished);
  // The queued job was cancelled, never run.
  EXPECT_EQ(ran, 0);
  EXPECT_FALSE(pool.isStopping());

  // A job after the shutdown starts the workers again.
  pool.submit(std::make_unique<RecordingJob>(ran, cancelled));
  while (ran == 0) std::this_thread::yield();
  // The new job has already run, so nothing is queued for this shutdown to cancel and cancelled
  // stays at 1 from the first one.
  pool.shutdown();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(cancelled, 1);
}

TEST(WorkerPool, RunsJobsSideBySideOnItsFixedThreadsOnly) {
  WorkerPool pool(3);
  std::mutex mutex;
  std::set<std::thread::id> threads;
  int inside = 0, most = 0;
  std::atomic<int> done{0};
  // Thirty 2 ms jobs on three workers; the counter under the mutex records the most jobs inside at
  // once.
  for (int i = 0; i < 30; ++i)
    pool.submit([&] {
      {
        std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
        most = std::max(most, ++inside);
      }
      std::this_thread::sleep_for(2ms);
      {
        std::lock_guard lock(mutex);
        --inside;
      }
      ++done;
    });
  while (done < 30) std::this_thread::sleep_for(1ms);
  pool.shutdown();
  EXPECT_LE(threads.size(), 3u);  // never a thread per job
  EXPECT_LE(most, 3);
  // No job ran on the thread that submitted them.
  EXPECT_FALSE(threads.count(std::this_thread::get_id()));
}

TEST(Lifetime, TokensEndWithTheObjectOrWhenRenewed) {
  LifetimeToken none;
  EXPECT_FALSE(none);
  LifetimeToken first, second;
  {
    Lifetime lifetime;
    first = lifetime.token();
    EXPECT_TRUE(first);
    // renew ends the tokens handed out so far and returns a new live one.
    second = lifetime.renew();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
  }
  // Leaving the scope ends the lifetime and with it the renewed token.
  EXPECT_FALSE(second);

  // Idle work runs only while its token lives.
  std::vector<int> ran;
  auto kept = std::make_unique<Lifetime>();
  Lifetime dropped;
  whenIdle(kept->token(), [&] { ran.push_back(1); });
  whenIdle(
      dropped.token(), [&] { ran.push_back(2); }, IdlePriority::beforeLayout);
  // Ending dropped kills its token before the loop runs, so callback 2 never runs whatever its
  // priority.
  dropped.end();
  whenIdle(kept->token(), [&] { ran.push_back(3); });
  auto gone = kept->token();
  whenIdle(gone, [&] { ran.push_back(4); });
  kept->renew();  // ends `gone` and the two before it
  iterateMainLoopUntil([] { return false; }, 30ms);
  EXPECT_TRUE(ran.empty());
}

TEST(Timer, RunsOnceRepeatsAndNeverAfterStopOrDestruction) {
  int once = 0, repeated = 0, stopped = 0, destroyed = 0;
  Timer single, repeating, stopping;
  single.start(1ms, [&] { ++once; });
  // Returning true asks for another round; the third call returns false, so the callback runs
  // exactly three times.
  repeating.startRepeating(1ms, [&] { return ++repeated < 3; });
  stopping.start(1ms, [&] { ++stopped; });
  stopping.stop();
  {
    Timer gone;
    gone.start(1ms, [&] { ++destroyed; });
  }
  // A callback may destroy its own timer.
  auto owned = std::make_unique<Timer>();
  // The callback resets the unique_ptr that owns the very timer running it.
  owned->start(1ms, [&] { owned.reset(); });
  EXPECT_TRUE(iterateMainLoopUntil([&] { return repeated == 3 && !owned; }, 2s));
  iterateMainLoopUntil([] { return false; }, 20ms);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 3);
  EXPECT_FALSE(single.isRunning());
  EXPECT_FALSE(repeating.isRunning());
  EXPECT_EQ(stopped, 0);
  EXPECT_EQ(destroyed, 0);

  // Restarting replaces what was pending.
  int which = 0;
  single.start(1ms, [&] { which = 1; });
  // The second start replaces the first callback before either fires, so only which = 2 is ever
  // set.
  single.start(1ms, [&] { which = 2; });
  EXPECT_TRUE(iterateMainLoopUntil([&] { return which != 0; }, 2s));
  iterateMainLoopUntil([] { return false; }, 20ms);
  EXPECT_EQ(which, 2);
}

}  // namespace
}  // namespace tw
