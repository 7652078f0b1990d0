/*
 * Tests that Observable calls listeners in order while they remove themselves or add others during
 * notifyListeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/observable.h"

namespace tw {
namespace {

TEST(Observable, NotifiesInOrderAndToleratesChangesDuringTheWalk) {
  Observable state;
  std::vector<std::string> calls;
  Observable::ListenerId second = 0;
  state.addListener([&] { calls.push_back("first"); });
  second = state.addListener([&] {
    calls.push_back("second");
    state.removeListener(second);  // removes itself
  });
  state.addListener([&] {
    calls.push_back("third");
    if (state.listenerCount() < 4) state.addListener([&] { calls.push_back("late"); });
  });
  // Both passes see fewer than 4 listeners, so "third" adds a "late" each time. The newly added
  // one never runs in the pass that added it.
  state.notifyListeners();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
  calls.clear();
  state.notifyListeners();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "late"}));
}

}  // namespace
}  // namespace tw
