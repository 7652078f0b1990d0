// The downloads registry: keys, the life of an entry around its fetch, and
// aborting single entries and whole kinds.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/async/main_loop.h"
#include "plugins/downloads/downloads_state.h"
#include "support/captured_output.h"

using namespace std::chrono_literals;
using nlohmann::json;

namespace tw {
namespace {

// A fetch that waits until the test completes it.
struct PendingFetch {
  Completer<json> done;
  // Takes the completer by value, so the coroutine holds its own copy; the test completes or fails
  // it through pending.done.
  static Task<json> wait(Completer<json> done) {
    auto waiting = done.wait();
    co_return co_await waiting;
  }
  DownloadsState::Fetch fetch() {
    return [c = done] { return wait(c); };
  }
};

TEST(DownloadsState, KeysNameTheKindTheSourceAndTheTrack) {
  // A key has the form "[type](source):id".
  EXPECT_EQ(DownloadsState::fmt(DownloadType::play, "myplugin", "42"), "[play](myplugin):42");
  EXPECT_EQ(DownloadsState::fmt(DownloadType::download, "a", "x"), "[download](a):x");
  EXPECT_EQ(downloadTypeFromName("download"), DownloadType::download);
  try {
    // Names match case-sensitively, so "Play" throws invalid_argument naming the bad value.
    downloadTypeFromName("Play");
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Wrong name \"Play\"");
  }
}

TEST(DownloadsState, AnEntryLivesWhileItsFetchRunsAndGivesItsResult) {
  DownloadsState downloads;
  int notified = 0;
  downloads.addListener([&] { ++notified; });
  PendingFetch pending;
  bool aborted = false;
  const std::string key = DownloadsState::fmt(DownloadType::play, "p", "1");
  // The entry is registered and listeners are told at once, before the fetch has a result.
  auto running = downloads.download(key, "Song", pending.fetch(), [&] { aborted = true; });
  EXPECT_TRUE(downloads.has(key));
  EXPECT_TRUE(downloads.hasPlayId("p", "1"));
  EXPECT_FALSE(downloads.hasPlayId("p", "2"));
  ASSERT_EQ(downloads.entries().size(), 1u);
  EXPECT_EQ(downloads.entries()[0].second.text, "Song");
  EXPECT_EQ(notified, 1);

  pending.done.complete(json::array({1, 2, 3}));
  // Completing the fetch passes its result through, removes the entry and notifies a second time.
  EXPECT_EQ(runUntilDone(running, 5s), json::array({1, 2, 3}));
  EXPECT_TRUE(downloads.empty());
  EXPECT_EQ(notified, 2);
  EXPECT_FALSE(aborted);  // only removal from outside aborts
}

TEST(DownloadsState, AFetchThatGivesNothingOrFailsGivesNull) {
  struct Case {
    const char* name;
    DownloadsState::Fetch fetch;
    const char* logged;
  };
  // Both a null result and a thrown error give null, each with its own log line.
  const std::vector<Case> cases = {
      {"nothing", []() -> Task<json> { co_return json(); }, "bad ret: null"},
      {"failure",
       []() -> Task<json> {
         throw std::runtime_error("connection reset");
         // This co_return is what makes the lambda a coroutine returning Task<json>.
         co_return json();
       },
       "Aborted or errored: connection reset"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DownloadsState downloads;
    test::beginCapture();
    // No abort callback is given, since nothing here removes the entry from outside.
    auto running = downloads.download("[download](p):1", "x", c.fetch, nullptr);
    json result = runUntilDone(running, 5s);
    const std::string out = test::endCapture();
    EXPECT_TRUE(result.is_null());
    EXPECT_NE(out.find(c.logged), std::string::npos) << out;
    EXPECT_TRUE(downloads.empty());
  }
}

TEST(DownloadsState, AbortingFromOutsideRemovesFirstAndTheFetchEndsWithNothing) {
  DownloadsState downloads;
  PendingFetch a, b, c;
  std::vector<std::string> aborted;
  // The abort records its key and fails the pending fetch, so the running download finishes.
  auto abortOf = [&](std::string key, PendingFetch& fetch) {
    return [&, key] {
      aborted.push_back(key);
      fetch.done.fail(std::make_exception_ptr(std::runtime_error("aborted")));
    };
  };
  const std::string playA = "[play](a):1", playB = "[play](b):2", save = "[download](a):1";
  auto ra = downloads.download(playA, "a", a.fetch(), abortOf(playA, a));
  auto rb = downloads.download(playB, "b", b.fetch(), abortOf(playB, b));
  auto rc = downloads.download(save, "c", c.fetch(), abortOf(save, c));
  int notified = 0;
  // The listener is added after the three downloads, so notified counts only what the removal
  // does.
  downloads.addListener([&] { ++notified; });

  // Both play entries are aborted in insertion order under a single notification; the download
  // entry stays.
  downloads.removeAndAbortByType_n(DownloadType::play);
  EXPECT_EQ(aborted, (std::vector<std::string>{playA, playB}));
  EXPECT_EQ(notified, 1);
  ASSERT_EQ(downloads.entries().size(), 1u);
  EXPECT_EQ(downloads.entries()[0].first, save);
  EXPECT_TRUE(runUntilDone(ra, 5s).is_null());
  EXPECT_TRUE(runUntilDone(rb, 5s).is_null());

  // Removing a key that is no longer present throws out_of_range.
  EXPECT_THROW(downloads.removeAndSafeAbort_n(playA), std::out_of_range);
  downloads.removeAndSafeAbort_n(save);
  EXPECT_EQ(aborted.back(), save);
  EXPECT_TRUE(runUntilDone(rc, 5s).is_null());
  EXPECT_TRUE(downloads.empty());
}

TEST(DownloadsState, PlaybackAbortsTheCurrentTracksPlayDownload) {
  DownloadsState downloads;
  PendingFetch pending;
  bool aborted = false;
  auto running = downloads.download("[play](p):7", "t", pending.fetch(), [&] {
    aborted = true;
    pending.done.complete(json());
  });
  MusicItem other(MusicItem::Fields{.id = "8", .sourceId = "p"});
  PlayDownloads& forPlayback = downloads;
  // Matching uses the item's source and id, so item 8 leaves the entry for 7 alone.
  forPlayback.abortPlayDownload(other);
  EXPECT_FALSE(aborted);
  forPlayback.abortPlayDownload(MusicItem(MusicItem::Fields{.id = "7", .sourceId = "p"}));
  EXPECT_TRUE(aborted);
  EXPECT_TRUE(runUntilDone(running, 5s).is_null());
}

}  // namespace
}  // namespace tw
