/*
 * These tests drive a ProgressCounter on the main loop. tickTillMs counts from an optional start
 * toward an end, calling update callbacks as it runs and the end callback once on arrival. cancel
 * freezes the count; resume, tickFrom and setCurrMillisecs continue or move it. A later tickTillMs
 * with a non-positive end keeps the count already running.
 */
#include <gtest/gtest.h>

#include "core/async/main_loop.h"
#include "playback/progress_counter.h"

using namespace std::chrono_literals;

namespace tw {
namespace {

TEST(ProgressCounter, CountsToTheEndOnceThenStops) {
  ProgressCounter counter;
  std::vector<std::int64_t> ends;
  int updates = 0;
  std::int64_t lastUpdate = -1;
  counter.addEndCallback([&](std::int64_t p) { ends.push_back(p); });
  counter.addUpdateCallback([&](std::int64_t p) {
    ++updates;
    lastUpdate = p;
  });
  // Counts from 40 to 120 ms. The extra 50 ms of loop at 238 shows the end callback does not fire
  // a second time.
  counter.tickTillMs(120, 40);
  EXPECT_TRUE(counter.isActive());
  EXPECT_EQ(counter.currMillisecs(), 40);
  ASSERT_TRUE(iterateMainLoopUntil([&] { return !ends.empty(); }, 2s));
  iterateMainLoopUntil([] { return false; }, 50ms);
  EXPECT_EQ(ends, (std::vector<std::int64_t>{120}));
  EXPECT_EQ(lastUpdate, 120);
  EXPECT_GT(updates, 1);
  EXPECT_FALSE(counter.isActive());
  EXPECT_DOUBLE_EQ(counter.getProgressRatio(), 1.0);
}

TEST(ProgressCounter, NonPositiveEndKeepsTheRunningCount) {
  ProgressCounter counter;
  counter.tickTillMs(10'000);
  // An end of 0 is ignored: the count keeps running toward 10'000.
  counter.tickTillMs(0);
  EXPECT_TRUE(counter.isActive());
  EXPECT_EQ(counter.end(), 10'000);
  counter.cancel();
  EXPECT_FALSE(counter.isActive());
}

TEST(ProgressCounter, ResumeAndTickFromContinueFromThePosition) {
  ProgressCounter counter;
  counter.tickTillMs(60'000, 5'000);
  iterateMainLoopUntil([] { return false; }, 60ms);
  counter.cancel();
  std::int64_t paused = counter.currMillisecs();
  EXPECT_GE(paused, 5'000);
  iterateMainLoopUntil([] { return false; }, 60ms);
  EXPECT_EQ(counter.currMillisecs(), paused);  // the count stands while cancelled
  counter.resume();
  EXPECT_EQ(counter.currMillisecs(), paused);
  // tickFrom jumps to 30'000 and keeps counting from there.
  counter.tickFrom(30'000);
  iterateMainLoopUntil([] { return false; }, 30ms);
  EXPECT_GE(counter.currMillisecs(), 30'000);
  counter.setCurrMillisecs(0);
  EXPECT_EQ(counter.currMillisecs(), 0);
}

}  // namespace
}  // namespace tw
