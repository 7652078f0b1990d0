/*
 * Unit tests for PlaybackQueue, mostly table-driven: single-letter tracks let a queue's contents
 * be written and compared as a string such as "ABC". A Fixture loads the items, sets the current
 * index and repeat mode, and only then subscribes to index changes, so the recorded indices are
 * exactly those caused by the operation under test. Each case checks the resulting contents,
 * current index, reported indices and changeCounter. The counter rises by one for clear,
 * moveElement, inserts, shuffle, setAt, setItems and removeSourceItems, but stays put for removeAt
 * and removeRange.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/log/logger.h"
#include "playback/playback_queue.h"

namespace tw {
namespace {

// Tracks share source "src" unless given another, which RemoveSourceItems relies on to split a
// queue by source.
std::shared_ptr<MusicItem> track(const std::string& id, const std::string& sourceId = "src") {
  return std::make_shared<MusicItem>(MusicItem::Fields{.id = id, .sourceId = sourceId});
}

// One single-letter track per character.
PlaybackQueue::Items tracks(const std::string& letters) {
  PlaybackQueue::Items out;
  for (char c : letters) out.push_back(track(std::string(1, c)));
  return out;
}

std::string ids(const PlaybackQueue& q) {
  std::string out;
  for (const auto& t : q.items()) out += t->id();
  return out;
}

// A queue holding `letters` with `current` as its index, recording every
// index the callback is given from then on.
struct Fixture {
  // Every Fixture queue gets the same constructor argument 42u; the shuffle test relies on this to
  // expect two fixtures to shuffle into the same order.
  PlaybackQueue q{42u};
  std::vector<int> seen;
  Fixture(const std::string& letters, int current, RepeatState repeat = RepeatState::norepeat) {
    q.setItems(tracks(letters));
    q.setCurrIdx(current);
    q.setRepeatState(repeat);
    // Subscribing last keeps the constructor's own setCurrIdx call out of seen.
    q.setOnIndexChange([this](int i) { seen.push_back(i); });
  }
};

TEST(PlaybackQueueTest, StartsEmpty) {
  PlaybackQueue q;
  EXPECT_TRUE(q.isEmpty());
  EXPECT_EQ(q.currentIdx(), -1);
  EXPECT_EQ(q.repeatState(), RepeatState::norepeat);
  EXPECT_EQ(q.changeCounter(), 0);
  EXPECT_FALSE(q.hasValidIndex());
  // With index -1 there is no current track, and asking for one throws rather than returning null.
  EXPECT_THROW(q.getCurrentMusicItem(), std::out_of_range);
  EXPECT_FALSE(q.canNext());
  EXPECT_FALSE(q.canPrev());
}

// clear keeps only the current track as index 0 and reports 0 even when the index already was 0;
// with no current track it empties the queue silently; the counter rises even for an empty queue.
TEST(PlaybackQueueTest, ClearKeepsOnlyTheCurrentTrack) {
  struct Case {
    std::string letters;
    int current;
    std::string after;
    int idx;
    std::vector<int> seen;
  };
  const std::vector<Case> cases = {
      {"ABC", 1, "B", 0, {0}}, {"ABC", 0, "A", 0, {0}}, {"ABC", 2, "C", 0, {0}},
      {"ABC", -1, "", -1, {}}, {"", -1, "", -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letters + " current " + std::to_string(c.current));
    Fixture f(c.letters, c.current);
    auto kept = c.current >= 0 ? f.q.items()[c.current] : nullptr;
    const int counter = f.q.changeCounter();
    f.q.clear();
    EXPECT_EQ(ids(f.q), c.after);
    EXPECT_EQ(f.q.currentIdx(), c.idx);
    EXPECT_EQ(f.seen, c.seen);
    EXPECT_EQ(f.q.changeCounter(), counter + 1);
    // The survivor must be the same shared object, not an equal copy.
    if (kept) {
      EXPECT_EQ(f.q.items()[0], kept);
    }
  }
}

// removeAt never touches the counter; for example, ABC with current 2, removing 0, gives BC with
// the index shifted to 1 and reported. Removing the current track that is not last keeps the index
// unreported, so the next track takes its place.
TEST(PlaybackQueueTest, RemoveAtMovesTheIndex) {
  struct Case {
    std::string letters;
    int current;
    int remove;
    std::string after;
    int idx;
    std::vector<int> seen;
  };
  const std::vector<Case> cases = {
      {"ABC", 2, 2, "AB", 1, {1}},   // the last, current: the previous plays
      {"ABC", 1, 1, "AC", 1, {}},    // current, not last: the following plays
      {"A", 0, 0, "", -1, {-1}},     // the only one
      {"ABC", 2, 0, "BC", 1, {1}},   // before the current
      {"ABC", 2, 1, "AC", 1, {1}},   // right before the current
      {"ABC", 0, 2, "AB", 0, {}},    // after the current
      {"ABC", -1, 1, "AC", -1, {}},  // no current track
      {"AB", -1, 0, "B", -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letters + " current " + std::to_string(c.current) + " remove " +
                 std::to_string(c.remove));
    Fixture f(c.letters, c.current);
    const int counter = f.q.changeCounter();
    f.q.removeAt(c.remove);
    EXPECT_EQ(ids(f.q), c.after);
    EXPECT_EQ(f.q.currentIdx(), c.idx);
    EXPECT_EQ(f.seen, c.seen);
    EXPECT_EQ(f.q.changeCounter(), counter);
  }

  Fixture f("AB", 0);
  // Rejected indices throw before anything changes.
  EXPECT_THROW(f.q.removeAt(2), std::out_of_range);
  EXPECT_THROW(f.q.removeAt(-1), std::out_of_range);
  EXPECT_EQ(ids(f.q), "AB");
  EXPECT_EQ(f.q.currentIdx(), 0);
}

// The range is half-open: removing [1,3) from ABCDE drops B and C, giving ADE, while the index
// stays 4, past the new end of 3 items. A start equal to the end removes nothing; an end past the
// size or a start after the end throws.
TEST(PlaybackQueueTest, RemoveRangeLeavesIndexAndCounter) {
  Fixture f("ABCDE", 4);
  const int counter = f.q.changeCounter();
  f.q.removeRange(1, 3);
  EXPECT_EQ(ids(f.q), "ADE");
  EXPECT_EQ(f.q.currentIdx(), 4);
  EXPECT_EQ(f.q.changeCounter(), counter);
  f.q.removeRange(1, 1);
  EXPECT_EQ(ids(f.q), "ADE");
  EXPECT_THROW(f.q.removeRange(2, 4), std::out_of_range);
  EXPECT_THROW(f.q.removeRange(2, 1), std::out_of_range);
}

// to is a gap in the original list, from 0 to size: moving 0 to 3 lifts A and drops it before D,
// giving BCAD, and to 4 means the end. The index follows B wherever it lands, and even a move that
// leaves the order unchanged raises the counter.
TEST(PlaybackQueueTest, MoveElement) {
  struct Case {
    int from, to;
    std::string after;
    int idx;
  };
  // Every case starts from ABCD with B (1) current.
  const std::vector<Case> cases = {
      {0, 3, "BCAD", 0}, {3, 0, "DABC", 2}, {1, 3, "ACBD", 2}, {0, 4, "BCDA", 0}, {2, 0, "CABD", 2},
      {2, 3, "ABCD", 1}, {3, 2, "ABDC", 1}, {1, 0, "BACD", 0}, {1, 4, "ACDB", 3}, {1, 2, "ABCD", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    Fixture f("ABCD", 1);
    auto moved = f.q.items()[c.from];
    const int counter = f.q.changeCounter();
    f.q.moveElement(c.from, c.to);
    EXPECT_EQ(ids(f.q), c.after);
    EXPECT_EQ(f.q.currentIdx(), c.idx);
    EXPECT_EQ(f.q.getCurrentMusicItem()->id(), "B");
    EXPECT_NE(std::find(f.q.items().begin(), f.q.items().end(), moved), f.q.items().end());
    EXPECT_EQ(f.q.changeCounter(), counter + 1);
  }
  Fixture f("AB", 0);
  EXPECT_THROW(f.q.moveElement(2, 0), std::out_of_range);
  EXPECT_THROW(f.q.moveElement(0, 3), std::out_of_range);
  EXPECT_EQ(ids(f.q), "AB");
}

// Op is a pointer to a member so one table can drive next, prev and proceed; canNext and canPrev
// are checked only against their own operation.
TEST(PlaybackQueueTest, NextPrevProceed) {
  using Op = bool (PlaybackQueue::*)();
  using R = RepeatState;
  struct Case {
    R repeat;
    std::string letters;
    int current;
    Op op;
    bool result;
    int idx;
  };
  const Op next = &PlaybackQueue::next, prev = &PlaybackQueue::prev,
           proceed = &PlaybackQueue::proceed;
  // Without repeat and with no current track, next starts at 0; under repeatOne, proceed stays on
  // the track while next advances and fails at the end; every move on an empty queue fails.
  const std::vector<Case> cases = {
      {R::repeatAll, "ABC", 2, next, true, 0},    {R::repeatAll, "ABC", 0, prev, true, 2},
      {R::repeatAll, "ABC", 2, proceed, true, 0}, {R::repeatAll, "A", 0, next, true, 0},
      {R::norepeat, "ABC", 2, next, false, 2},    {R::norepeat, "ABC", 2, proceed, false, 2},
      {R::norepeat, "ABC", 0, prev, false, 0},    {R::norepeat, "ABC", 1, next, true, 2},
      {R::norepeat, "ABC", 1, prev, true, 0},     {R::norepeat, "ABC", 1, proceed, true, 2},
      {R::norepeat, "ABC", -1, next, true, 0},    {R::repeatOne, "ABC", 1, proceed, true, 1},
      {R::repeatOne, "ABC", 2, proceed, true, 2}, {R::repeatOne, "ABC", 1, next, true, 2},
      {R::repeatOne, "ABC", 2, next, false, 2},   {R::repeatAll, "", -1, next, false, -1},
      {R::repeatAll, "", -1, prev, false, -1},    {R::repeatOne, "", -1, proceed, false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(toString(c.repeat)) + " " + c.letters + " current " +
                 std::to_string(c.current));
    Fixture f(c.letters, c.current, c.repeat);
    if (c.op == next) {
      EXPECT_EQ(f.q.canNext(), c.result);
    } else if (c.op == prev) {
      EXPECT_EQ(f.q.canPrev(), c.result);
    }
    EXPECT_EQ((f.q.*c.op)(), c.result);
    EXPECT_EQ(f.q.currentIdx(), c.idx);
    // Every successful move sets the index, even onto itself; repeating one
    // track sets nothing.
    const bool sets = c.result && !(c.op == proceed && c.repeat == R::repeatOne);
    EXPECT_EQ(f.seen, sets ? std::vector<int>{c.idx} : std::vector<int>{});
  }
}

// Starting from norepeat, three toggles walk repeatAll, repeatOne and back to norepeat.
TEST(PlaybackQueueTest, ToggleRepeatCycles) {
  PlaybackQueue q;
  std::vector<RepeatState> seen;
  for (int i = 0; i < 3; ++i) {
    q.toggleRepeat();
    seen.push_back(q.repeatState());
  }
  EXPECT_EQ(seen, (std::vector<RepeatState>{RepeatState::repeatAll, RepeatState::repeatOne,
                                            RepeatState::norepeat}));
}

// Each insert raises the counter by one. addAllNext goes after the current track, or at the front
// with none; insertAll clamps its position, so 99 appends and -3 prepends. Inserting at or before
// the current index shifts it to follow the same track: ABC with current 1, inserting X at 1,
// gives AXBC with index 2.
TEST(PlaybackQueueTest, Inserting) {
  struct Case {
    std::string letters;
    int current;
    std::function<void(PlaybackQueue&)> insert;
    std::string after;
    int idx;
  };
  const std::vector<Case> cases = {
      {"AB", -1, [](auto& q) { q.addAllNext(tracks("XY")); }, "XYAB", -1},
      {"AB", 0, [](auto& q) { q.addAllNext(tracks("XY")); }, "AXYB", 0},
      {"AB", 1, [](auto& q) { q.addAllNext(tracks("XY")); }, "ABXY", 1},
      {"", -1, [](auto& q) { q.addAllNext(tracks("X")); }, "X", -1},
      {"AB", 1, [](auto& q) { q.addAll(tracks("XY")); }, "ABXY", 1},
      {"ABC", 0, [](auto& q) { q.insertAll(1, tracks("XY")); }, "AXYBC", 0},
      // Inserting before the current track keeps the same track current.
      {"ABC", 2, [](auto& q) { q.insertAll(1, tracks("XY")); }, "AXYBC", 4},
      {"ABC", 1, [](auto& q) { q.insertAll(1, tracks("X")); }, "AXBC", 2},
      {"ABC", 1, [](auto& q) { q.insertAll(99, tracks("X")); }, "ABCX", 1},
      {"ABC", 1, [](auto& q) { q.insertAll(-3, tracks("X")); }, "XABC", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    Fixture f(c.letters, c.current);
    const int counter = f.q.changeCounter();
    c.insert(f.q);
    EXPECT_EQ(ids(f.q), c.after);
    EXPECT_EQ(f.q.currentIdx(), c.idx);
    EXPECT_EQ(f.q.changeCounter(), counter + 1);
  }
  Fixture f("AB", 0);
  // A null item is rejected before any item of the list is inserted.
  EXPECT_THROW(f.q.addAll({track("X"), nullptr}), std::invalid_argument);
  EXPECT_EQ(ids(f.q), "AB");
}

TEST(PlaybackQueueTest, OutOfBoundsIndexIsWarnedAndInsertionStillWorks) {
  Logger::setLogFilePath(std::nullopt);
  // removeRange leaves the index alone, which is how it can end up past the end.
  Fixture f("ABC", 2);
  f.q.removeRange(1, 3);
  ASSERT_EQ(f.q.currentIdx(), 2);

  ::testing::internal::CaptureStdout();
  f.q.addAllNext(tracks("X"));
  f.q.insertAll(0, tracks("Y"));
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("PlaybackQueue: \x1b[33maddAllNext: queue._currentIdx=\"2\" is out of bounds"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("PlaybackQueue: \x1b[33minsertAll: queue._currentIdx=\"2 is out of bounds"),
            std::string::npos)
      << out;
  // After removeRange, A is left with index 2; addAllNext then appends X at the end, and insertAll
  // puts Y at the front, giving YAX.
  EXPECT_EQ(ids(f.q), "YAX");
}

// The first setCurrIdx is recorded, so seen is cleared. Removing s1 drops A and C ahead of D,
// which stays current, and the index is reported as 2, then 1. Removing s2 empties the queue and
// reports -1.
TEST(PlaybackQueueTest, RemoveSourceItems) {
  Fixture f("", -1);
  f.q.setItems({track("A", "s1"), track("B", "s2"), track("C", "s1"), track("D", "s2")});
  f.q.setCurrIdx(3);
  f.seen.clear();
  const int counter = f.q.changeCounter();
  f.q.removeSourceItems("s1");
  EXPECT_EQ(ids(f.q), "BD");
  EXPECT_EQ(f.q.getCurrentMusicItem()->id(), "D");
  EXPECT_EQ(f.seen, (std::vector<int>{2, 1}));
  EXPECT_EQ(f.q.changeCounter(), counter + 1);

  f.q.removeSourceItems("s2");
  EXPECT_TRUE(f.q.isEmpty());
  EXPECT_EQ(f.q.currentIdx(), -1);
  EXPECT_EQ(f.seen.back(), -1);
}

// Shuffling reports and sets index 0 rather than following the old current track; sorting both
// pointer lists shows that the same objects survive, just reordered.
TEST(PlaybackQueueTest, ShuffleKeepsTheTracksAndStartsAtZero) {
  Fixture f("ABCDEFGHIJKLMNOPQRST", 5);
  auto before = f.q.items();
  const int counter = f.q.changeCounter();
  f.q.shuffle();
  auto after = f.q.items();
  EXPECT_EQ(f.q.currentIdx(), 0);
  EXPECT_EQ(f.seen, std::vector<int>{0});
  EXPECT_EQ(f.q.changeCounter(), counter + 1);
  EXPECT_NE(after, before);  // 1 in 20! to be equal by chance; the seed is fixed
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, before);

  // The same seed gives the same order.
  Fixture g("ABCDEFGHIJKLMNOPQRST", 5);
  g.q.shuffle();
  EXPECT_EQ(ids(g.q), ids(f.q));

  // An empty queue keeps -1 instead of being sent to 0.
  Fixture empty("", -1);
  empty.q.shuffle();
  EXPECT_EQ(empty.q.currentIdx(), -1);
}

// setAt copies the replacement's fields into the stored object, so every holder of that shared
// pointer sees the new id, extension and source.
TEST(PlaybackQueueTest, SetAtKeepsTheObject) {
  Fixture f("ABC", 0);
  auto held = f.q.items()[1];
  const int counter = f.q.changeCounter();
  MusicItem replacement(MusicItem::Fields{.id = "Z", .extension = ".m4a", .sourceId = "other"});
  f.q.setAt(1, replacement);
  EXPECT_EQ(f.q.items()[1], held);
  EXPECT_EQ(held->id(), "Z");
  EXPECT_EQ(held->extension(), ".m4a");
  EXPECT_EQ(held->sourceId(), "other");
  EXPECT_EQ(f.q.changeCounter(), counter + 1);
  EXPECT_THROW(f.q.setAt(3, replacement), std::out_of_range);
}

// findMusicItem returns the first match, index 0 of ABA, and null for no match.
TEST(PlaybackQueueTest, FindAndCurrent) {
  Fixture f("ABA", 2);
  EXPECT_EQ(f.q.findMusicItem("A"), f.q.items()[0]);
  EXPECT_EQ(f.q.findMusicItem("Q"), nullptr);
  EXPECT_EQ(f.q.getCurrentMusicItem(), f.q.items()[2]);

  f.q.setCurrIdx(-1);
  EXPECT_EQ(f.seen, std::vector<int>{-1});
  // Valid indices run from -1 to size - 1; a rejected one leaves the index at -1.
  EXPECT_THROW(f.q.setCurrIdx(3), std::out_of_range);
  EXPECT_THROW(f.q.setCurrIdx(-2), std::out_of_range);
  EXPECT_EQ(f.q.currentIdx(), -1);

  // Loading a list leaves the index for the caller to set.
  f.q.setCurrIdx(1);
  const int counter = f.q.changeCounter();
  f.q.setItems(tracks("XY"));
  EXPECT_EQ(f.q.currentIdx(), 1);
  EXPECT_EQ(f.q.changeCounter(), counter + 1);
}

}  // namespace
}  // namespace tw
