/*
 * Walks AutoplaySources through adding, repeating, removing and choosing sources. It checks the
 * current id, the entry list headed by the "-" / "Off" entry, and how many times the constructor's
 * callback runs.
 */
#include <gtest/gtest.h>

#include "playback/autoplay_sources.h"

namespace tw {
namespace {

TEST(AutoplaySources, FirstRegisteredBecomesCurrentAndRemovalTurnsOff) {
  int notified = 0;
  AutoplaySources sources([&] { ++notified; });
  EXPECT_EQ(sources.currentSourceId(), "-");
  EXPECT_EQ(sources.entries().front(), (AutoplaySources::Entry{"-", "Off"}));

  sources.add_n("A", "Plugin A");
  EXPECT_EQ(sources.currentSourceId(), "A");
  sources.add_n("B", "Plugin B");
  EXPECT_EQ(sources.currentSourceId(), "A");
  sources.add_n("B", "Plugin B");  // the same pair again: nothing
  EXPECT_EQ(sources.entries().size(), 3u);

  sources.remove_n("A");
  // Removing the current source sets the current id back to "-".
  EXPECT_EQ(sources.currentSourceId(), "-");
  EXPECT_FALSE(sources.get("A"));
  EXPECT_EQ(sources.get("B")->second, "Plugin B");
  sources.setCurrent_n("B");
  EXPECT_EQ(sources.currentSourceId(), "B");
  EXPECT_EQ(notified, 4);
}

}  // namespace
}  // namespace tw
