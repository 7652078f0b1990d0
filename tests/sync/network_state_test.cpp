/*
 * Unit tests for the UDP datagram codec and for NetworkState, which is driven through its
 * underscore-prefixed handlers with explicit timestamps instead of real sockets and clocks.
 * FakeSettings supplies the address list and counts refresh requests, and candidate() builds pair
 * candidates that differ only in name, web socket port and time last heard. The tests cover
 * choosing an address, keeping and expiring announced devices, the accept state after a pair
 * request, the cap on the candidate list, the progress and error text of a sync, and the
 * playlist-priority question.
 */
#include "sync/network_state.h"

#include <gtest/gtest.h>

#include "sync/udp/datagram.h"

namespace tw {
namespace {

// Both directories point at a path that does not exist, so nothing reads real files. addresses()
// returns whatever the test puts in ips, and refreshAddresses only counts calls so a test can
// check that retry() asks for a refresh.
struct FakeSettings : SyncSettings {
  std::vector<std::string> ips;
  int refreshes = 0;
  std::string musicDir() const override { return "/nonexistent"; }
  std::string playlistsDir() const override { return "/nonexistent"; }
  std::string deviceName() const override { return "Test"; }
  std::vector<std::string> addresses() const override { return ips; }
  void refreshAddresses() override { ++refreshes; }
};

// Address and UDP port are fixed, so two candidates match the same pair request exactly when their
// web socket ports are equal.
PairCandidate candidate(const std::string& name, std::int64_t seen, int port = 4000) {
  return PairCandidate{name, "10.0.0.2", port, 8085, seen, 0};
}

TEST(SyncDatagram, AcceptsOnlyWellFormedDatagramsOfOurs) {
  const std::string info = makeInfoDatagram("10.0.0.2", 4000, "Laptop");
  // Only ip, web socket port and name are passed, so the 8085 UDP port comes from makeInfoDatagram
  // itself. The exact string also pins the prefix and the order of the JSON keys.
  EXPECT_EQ(
      info,
      R"(MARROWDECK:json:{"type":"INFO","ip":"10.0.0.2","udp_port":8085,"ws_port":4000,"name":"Laptop"})");
  auto parsed = parseDatagram(info);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(std::get<InfoDatagram>(*parsed).name, "Laptop");
  EXPECT_TRUE(std::holds_alternative<PairRequestDatagram>(
      *parseDatagram(makePairRequestDatagram("10.0.0.2", 4000))));

  // Each entry breaks one rule: not an object, unparsable JSON, a space after the prefix, text
  // before it, another prefix, an unknown type, a missing name, a port given as a string, a host
  // name where an address belongs, a port above 65535, and a 5000-character name.
  const std::vector<std::string> refused{
      "MARROWDECK:json:[1]",
      "MARROWDECK:json:{not json",
      "MARROWDECK:json: {\"type\":\"INFO\"}",
      "xMARROWDECK:json:{\"type\":\"INFO\"}",
      R"(OTHER:json:{"type":"INFO","ip":"10.0.0.2","udp_port":8085,"ws_port":4000,"name":"x"})",
      R"(MARROWDECK:json:{"type":"HELLO","ip":"10.0.0.2","udp_port":8085,"ws_port":4000})",
      R"(MARROWDECK:json:{"type":"INFO","ip":"10.0.0.2","udp_port":8085,"ws_port":4000})",
      R"(MARROWDECK:json:{"type":"INFO","ip":"10.0.0.2","udp_port":8085,"ws_port":"4000","name":"x"})",
      R"(MARROWDECK:json:{"type":"INFO","ip":"evil.example","udp_port":8085,"ws_port":4000,"name":"x"})",
      R"(MARROWDECK:json:{"type":"INFO","ip":"10.0.0.2","udp_port":8085,"ws_port":70000,"name":"x"})",
      makeInfoDatagram("10.0.0.2", 4000, std::string(5000, 'n')),
  };
  // Only the first 80 characters go into the failure message, so the long-name case does not flood
  // the output.
  for (const auto& d : refused) EXPECT_FALSE(parseDatagram(d)) << d.substr(0, 80);
}

TEST(SyncNetworkState, ChoosesTheFirstAddressOrReportsNone) {
  FakeSettings settings;
  NetworkState state(settings);
  state.tryInit();
  // With the address list still empty, tryInit finds no address and reports noIp.
  EXPECT_EQ(state.networkError(), NetworkError::noIp);
  settings.ips = {"192.168.1.5", "10.0.0.1"};
  // retry asks the settings for fresh addresses once (refreshes becomes 1) and then takes the
  // first entry of the list.
  state.retry();
  EXPECT_EQ(settings.refreshes, 1);
  EXPECT_EQ(state.networkError(), NetworkError::none);
  EXPECT_EQ(state.ip(), "192.168.1.5");
  // changeIp accepts only an address that addresses() returns; any other leaves the current one in
  // place.
  state.changeIp("10.0.0.1");
  EXPECT_EQ(state.ip(), "10.0.0.1");
  state.changeIp("8.8.8.8");  // not ours
  EXPECT_EQ(state.ip(), "10.0.0.1");
}

TEST(SyncNetworkState, KeepsCandidatesWhileTheyAnnounceThemselves) {
  FakeSettings settings;
  NetworkState state(settings);
  int notified = 0;
  state.addListener([&] { ++notified; });

  state._addPairCandidate(candidate("Laptop", 1000));
  state._addPairCandidate(candidate("Phone", 1000, 5000));
  // Each name heard for the first time notifies the listeners once, so two new devices give two
  // calls.
  EXPECT_EQ(notified, 2);
  state._addPairCandidate(candidate("Laptop", 1500));  // heard again: nothing to redraw
  EXPECT_EQ(notified, 2);
  ASSERT_EQ(state.candidates().size(), 2u);
  // Hearing a known name again only moves its lastSeen from 1000 to 1500, and the list keeps its
  // order.
  EXPECT_EQ(state.candidates()[0].lastSeen, 1500);
  // A new name is a new device.
  state._addPairCandidate(candidate("Laptop (renamed)", 1500));
  EXPECT_EQ(state.candidates().size(), 3u);

  // Phone, last heard at 1000, is dropped at 1900, while both Laptops, last heard 400 ms earlier,
  // stay. The timeout therefore lies above 400 ms and at most 900 ms, and removal keeps the order
  // of the rest.
  state._checkPairCandidates(1900);  // Phone last heard 900 ms ago
  ASSERT_EQ(state.candidates().size(), 2u);
  EXPECT_EQ(state.candidates()[0].name, "Laptop");
  EXPECT_EQ(state.candidates()[1].name, "Laptop (renamed)");
}

TEST(SyncNetworkState, ShowsAcceptWhileRequestsArrive) {
  FakeSettings settings;
  NetworkState state(settings);
  // lastSeen lies far in the future, so this candidate cannot expire during the checks below, and
  // only the request timeout is tested.
  state._addPairCandidate(candidate("Laptop", nowMs() + 100000));
  // A request from the candidate's address and web socket port puts it into the accept state and
  // stamps requestedAt.
  state._pairRequestHandler("10.0.0.2", 4000);
  EXPECT_TRUE(state.candidates()[0].isAcceptState());
  const auto requested = state.candidates()[0].requestedAt;
  // The accept state lasts exactly 400 ms. At requestedAt + 399 the stamp survives, and at + 400
  // it is reset to 0.
  state._checkPairCandidates(requested + 399);
  EXPECT_NE(state.candidates()[0].requestedAt, 0);
  state._checkPairCandidates(requested + 400);
  EXPECT_EQ(state.candidates()[0].requestedAt, 0);
  EXPECT_FALSE(state.candidates()[0].isAcceptState());
  // A request from an address and port nobody announced changes nothing.
  state._pairRequestHandler("10.0.0.2", 4001);
  EXPECT_FALSE(state.candidates()[0].isAcceptState());
}

TEST(SyncNetworkState, AFloodOfNamesCannotGrowTheList) {
  FakeSettings settings;
  NetworkState state(settings);
  // 5000 distinct names stop at kMaxCandidates entries instead of growing the list.
  for (int i = 0; i < 5000; ++i)
    state._addPairCandidate(candidate("fake" + std::to_string(i), 1000));
  EXPECT_EQ(state.candidates().size(), NetworkState::kMaxCandidates);
}

TEST(SyncNetworkState, ShowsProgressAndErrorsOfAMode) {
  FakeSettings settings;
  NetworkState state(settings);
  int reloads = 0;
  state.reloadLibrary = [&] { ++reloads; };
  // This error arrives before start, so the start below must clear it.
  state._notifyUiCallback({SyncNotify::addError, "old"});
  state._notifyUiCallback({SyncNotify::start, std::nullopt});
  // start resets the text to "Preparation" and empties the error list.
  EXPECT_EQ(state.syncText(), "Preparation");
  EXPECT_TRUE(state.syncErrors().empty());
  state._notifyUiCallback({SyncNotify::setText, "Downloading files"});
  // A progress body "done/total" is split into two numbers, so "3/10" gives 3 and 10.
  state._notifyUiCallback({SyncNotify::setProgress, "3/10"});
  EXPECT_EQ(state.syncProgress(), 3);
  EXPECT_EQ(state.syncTotal(), 10);
  state._notifyUiCallback({SyncNotify::setProgress, "x/y"});  // from a partner: ignored
  EXPECT_EQ(state.syncProgress(), 3);
  state._notifyUiCallback({SyncNotify::addError, "Path not found: a.mp3"});
  // finish keeps the errors gathered since start and calls reloadLibrary exactly once.
  state._notifyUiCallback({SyncNotify::finish, std::nullopt});
  EXPECT_EQ(state.syncErrors(), std::vector<std::string>{"Path not found: a.mp3"});
  EXPECT_EQ(reloads, 1);
}

TEST(SyncNetworkState, AsksThePlaylistQuestionUntilAnswered) {
  FakeSettings settings;
  NetworkState state(settings);
  auto other = state._interruptCallback("something else");
  // An interrupt with any reason other than the playlist conflict completes at once with an empty
  // answer.
  EXPECT_EQ(runUntilDone(other), "");
  // The playlist conflict raises the asking flag. answerPriority clears it, and the task then
  // yields the given answer.
  auto asking = state._interruptCallback("playlists_conflict");
  EXPECT_TRUE(state.isAskingPriority());
  state.answerPriority("asIs");
  EXPECT_FALSE(state.isAskingPriority());
  EXPECT_EQ(runUntilDone(asking), "asIs");
}

}  // namespace
}  // namespace tw
