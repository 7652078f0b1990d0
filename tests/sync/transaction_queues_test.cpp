/*
 * Tests the fixed step lists that the transaction queue helpers build for each sync mode, the
 * priority mapping seen from the partner's side, which steps a partner may hand over, and the
 * order of file requests. Queues are compared by dumping each header as JSON, so values and key
 * order are both checked, while bodies are checked only where a step carries one.
 */
#include "sync/ws/transaction_queues.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Only headers are dumped; a message body plays no part in the comparison.
std::vector<std::string> headers(const std::deque<Message>& queue) {
  std::vector<std::string> out;
  for (const auto& m : queue) out.push_back(m.header.dump());
  return out;
}

TEST(SyncQueues, HoldTheStepsOfEachMode) {
  // One file-list step per extension, in the order every queue below uses.
  const std::vector<std::string> lists{R"({"type":"GET_FILE_LIST","target":".mp3"})",
                                       R"({"type":"GET_FILE_LIST","target":".m4a"})",
                                       R"({"type":"GET_FILE_LIST","target":".m3u"})"};
  const std::string start = R"({"type":"START_SYNCING","version":"1.0.0"})";

  std::vector<std::string> download{start};
  download.insert(download.end(), lists.begin(), lists.end());
  download.insert(download.end(), {R"({"type":"_DIFF"})", R"({"type":"_DOWNLOAD_FILES"})",
                                   R"({"type":"END_SYNCING"})"});
  // Download mode: start, the three lists, diff, download, then end.
  EXPECT_EQ(headers(downloadQueue()), download);

  auto sync = syncQueue();
  // Sync mode is seven messages, the last a PASS_TRANSACTIONS whose body is a compact JSON array
  // of the steps the partner runs: the three lists, diff, download and end.
  ASSERT_EQ(sync.size(), 7u);
  EXPECT_EQ(sync.back().type(), "PASS_TRANSACTIONS");
  EXPECT_EQ(sync.back().body,
            "[" + lists[0] + "," + lists[1] + "," + lists[2] +
                R"(,{"type":"_DIFF"},{"type":"_DOWNLOAD_FILES"},{"type":"END_SYNCING"}])");

  // Clean mode puts a priority step set to self right after start and replaces diff and download
  // with their cleaning versions.
  std::vector<std::string> clean{start, R"({"type":"_SET_PRIORITY","priority":"self"})"};
  clean.insert(clean.end(), lists.begin(), lists.end());
  clean.insert(clean.end(), {R"({"type":"_CLEAN_DIFF"})", R"({"type":"_CLEAN_FILES"})",
                             R"({"type":"END_SYNCING"})"});
  EXPECT_EQ(headers(cleanQueue()), clean);
}

TEST(SyncQueues, FlipThePolicyForThePartner) {
  // partnerView swaps self and partner, keeps asIs and none, and maps anything else to none.
  // knownPriority keeps known values and maps unknown ones to none.
  EXPECT_EQ(partnerView("self"), "partner");
  EXPECT_EQ(partnerView("partner"), "self");
  EXPECT_EQ(partnerView("asIs"), "asIs");
  EXPECT_EQ(partnerView("none"), "none");
  EXPECT_EQ(partnerView("anything"), "none");
  EXPECT_EQ(knownPriority("anything"), "none");
  EXPECT_EQ(knownPriority("asIs"), "asIs");
}

TEST(SyncQueues, ThePartnerMayHandOverOnlyTheSecondHalfOfASync) {
  // Every step the sync queue hands over counts as passable. Cleaning steps, the priority step, a
  // list for another extension, a REQUEST_FILE, an array and a non-string type are all refused.
  for (const auto& step : Json::parse(syncQueue().back().body)) EXPECT_TRUE(isPassableStep(step));
  for (const char* text : {R"({"type":"_CLEAN_FILES"})", R"({"type":"_CLEAN_DIFF"})",
                           R"({"type":"_SET_PRIORITY","priority":"self"})",
                           R"({"type":"GET_FILE_LIST","target":".json"})",
                           R"({"type":"REQUEST_FILE"})", "[]", R"({"type":3})"})
    EXPECT_FALSE(isPassableStep(Json::parse(text))) << text;
}

TEST(SyncQueues, RequestPlaylistsFirstWithProgress) {
  std::map<std::string, FileInfoList, std::less<>> lists{
      {".mp3", FileInfoList{{FileInfo{"a.mp3", -1, {}}, FileInfo{"b.mp3", -1, {}}}}},
      {".m4a", FileInfoList{{FileInfo{"c.m4a", -1, {}}}}},
      {".m3u", FileInfoList{{FileInfo{"p.m3u", 3, {}}, FileInfo{"q.m3u", 3, {}}}}}};
  std::vector<std::string> got;
  for (const auto& m : fileRequests(lists))
    got.push_back(m.text("filename") + " " + m.text("progress"));
  // Five files give five requests. Lists come in the order .m3u, .m4a, .mp3, each read from its
  // last entry to its first (q before p, b before a), and progress counts from 1/5 to 5/5.
  EXPECT_EQ(got, (std::vector<std::string>{"q.m3u 1/5", "p.m3u 2/5", "c.m4a 3/5", "b.mp3 4/5",
                                           "a.mp3 5/5"}));
  // An empty map gives no requests at all.
  EXPECT_TRUE(fileRequests({}).empty());
}

}  // namespace
}  // namespace tw
