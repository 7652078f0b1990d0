/*
 * Tests that EventRegistrar hands scroll-end extents and track-change indices, as JSON, to the
 * listeners of the matching kind in the order they were added. Further tests check that a listener
 * added during a notification first hears the next event, that events with no listeners do
 * nothing, and that eventRegistrar() returns one shared instance whose listener vectors can be
 * reached directly.
 */
#include "core/utils/event_registrar.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tw {
namespace {

using Json = nlohmann::ordered_json;

TEST(EventRegistrar, ScrollEndReachesListenersInOrderWithExtents) {
  EventRegistrar registrar;
  std::vector<std::string> calls;
  registrar.addOnScrollEndListener([&](const Json& j) { calls.push_back("first " + j.dump()); });
  registrar.addOnScrollEndListener([&](const Json& j) { calls.push_back("second " + j.dump()); });
  registrar.addOnTrackChangeListener([&](const Json&) { calls.push_back("track"); });

  // The integers 20 and 300 are dumped as 20.0 and 300.0, so all four extents are expected as
  // floating-point JSON numbers. The keys appear in argument order because ordered_json keeps
  // insertion order.
  registrar.onScrollEnd(10.5, 20, 300, 330.5);

  const std::string payload =
      R"({"extentBefore":10.5,"extentAfter":20.0,"extentInside":300.0,"extentTotal":330.5})";
  EXPECT_EQ(calls, (std::vector<std::string>{"first " + payload, "second " + payload}));
}

TEST(EventRegistrar, TrackChangeReachesListenersInOrderWithIndex) {
  EventRegistrar registrar;
  std::vector<std::string> calls;
  registrar.addOnTrackChangeListener([&](const Json& j) { calls.push_back("a " + j.dump()); });
  registrar.addOnScrollEndListener([&](const Json&) { calls.push_back("scroll"); });
  registrar.addOnTrackChangeListener([&](const Json& j) { calls.push_back("b " + j.dump()); });

  registrar.onTrackChange(3);
  // A negative index reaches listeners unchanged.
  registrar.onTrackChange(-1);

  EXPECT_EQ(calls, (std::vector<std::string>{"a {\"index\":3}", "b {\"index\":3}",
                                             "a {\"index\":-1}", "b {\"index\":-1}"}));
}

// The first event adds 64 listeners but runs none of them. The second event runs those 64 and adds
// 64 more, which also stay silent.
TEST(EventRegistrar, ListenerAddedDuringNotificationHearsTheNextEvent) {
  EventRegistrar registrar;
  int outer = 0;
  int inner = 0;
  registrar.addOnTrackChangeListener([&](const Json&) {
    ++outer;
    // Enough additions to make the vector reallocate under the walk.
    for (int i = 0; i < 64; ++i) registrar.addOnTrackChangeListener([&](const Json&) { ++inner; });
  });

  registrar.onTrackChange(0);
  EXPECT_EQ(outer, 1);
  EXPECT_EQ(inner, 0);

  registrar.onTrackChange(1);
  EXPECT_EQ(outer, 2);
  EXPECT_EQ(inner, 64);
  // One outer listener plus 64 added by each of the two events.
  EXPECT_EQ(registrar.onTrackChangeListeners.size(), 1u + 128u);
}

TEST(EventRegistrar, NothingHappensWithoutListeners) {
  EventRegistrar registrar;
  registrar.onScrollEnd(0, 0, 0, 0);
  registrar.onTrackChange(0);
  EXPECT_TRUE(registrar.onScrollEndListeners.empty());
}

TEST(EventRegistrar, GlobalInstanceIsShared) {
  EventRegistrar& global = eventRegistrar();
  EXPECT_EQ(&global, &eventRegistrar());
  const size_t before = global.onTrackChangeListeners.size();
  int index = -1;
  // The closure captures the local `index` by reference, so it must not outlive this test; the
  // last line swaps it for an empty one.
  global.addOnTrackChangeListener([&](const Json& j) { index = j.at("index").get<int>(); });
  eventRegistrar().onTrackChange(7);
  EXPECT_EQ(index, 7);
  EXPECT_EQ(global.onTrackChangeListeners.size(), before + 1);
  // Nothing removes listeners; leave a harmless one behind for later tests.
  global.onTrackChangeListeners.back() = [](const Json&) {};
}

}  // namespace
}  // namespace tw
