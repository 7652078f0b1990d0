// Two devices in two network namespaces: discovery, pairing with consent, the
// three modes, the playlist policies, progress, errors, a dropped connection
// and a hostile network.

#include <random>

#include "netns_fixture.h"

namespace tw::test {
namespace {

// Content fixed by the seed, so copies can be compared byte for byte. Each byte is the low 8 bits
// of one Mersenne Twister output.
std::string randomBytes(std::size_t size, unsigned seed) {
  std::mt19937 gen(seed);
  std::string out(size, '\0');
  for (auto& c : out) c = static_cast<char>(gen());
  return out;
}

// An extended M3U with an #EXTINF line before each entry.
std::string playlist(const std::vector<std::string>& entries) {
  std::string text = "#EXTM3U\n";
  for (const auto& e : entries) text += "#EXTINF:1, a - b\n" + e + "\n";
  return text;
}

// Connected and not transferring; the tests pair it with a reload count to tell that an operation
// has finished.
bool idle(const Json& s) {
  return s["connected"] == true && s["syncing"] == false;
}

// Discovery, pairing only once both users act, cancel, unpair, and expiry of a silent device.
TEST_F(TwoDevices, DiscoverEachOtherAndPairOnlyWithConsentOfBoth) {
  Peer a(net->a, "Desk", musicA);
  Peer b(net->b, "Laptop", musicB);
  a.send("activate");
  b.send("activate");
  auto seenByA = a.waitFor([](const Json& s) { return lists(s, "Laptop"); }, 10s, "discovery");
  b.waitFor([](const Json& s) { return lists(s, "Desk"); }, 10s, "discovery");
  EXPECT_FALSE(lists(seenByA, "Desk"));  // never itself
  // Desk records Laptop at the address of Laptop's end of the link.
  EXPECT_EQ(seenByA["candidates"][0]["ip"], "10.231.0.2");

  // Laptop asks; Desk's entry turns into "Accept", but nothing connects until
  // Desk's user accepts.
  b.send("pair Desk");
  a.waitFor([](const Json& s) { return lists(s, "Laptop", true); }, 10s, "the pair request");
  // Half a second gives an early connection time to show, before the test checks that Laptop is
  // still unconnected and keeps its choice.
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(b.latest()["connected"], false);
  EXPECT_EQ(b.latest()["chosen"], "Desk");

  // Laptop's user cancels: the request lapses and "Accept" goes within 400 ms.
  b.send("cancel");
  // Laptop must stay listed, only no longer as acceptable.
  a.waitFor([](const Json& s) { return lists(s, "Laptop") && !lists(s, "Laptop", true); }, 3s,
            "the request to lapse");

  b.send("pair Desk");
  a.waitFor([](const Json& s) { return lists(s, "Laptop", true); }, 10s, "the pair request");
  a.send("accept Laptop");
  a.waitFor([](const Json& s) { return s["connected"] == true && s["chosen"] == "Laptop"; }, 10s,
            "connected");
  b.waitFor([](const Json& s) { return s["connected"] == true && s["chosen"] == "Desk"; }, 10s,
            "connected");

  // Either side unpairs: both return to the list of candidates.
  b.send("unpair");
  a.waitFor([](const Json& s) { return s["connected"] == false && s["chosen"].is_null(); }, 10s,
            "unpaired");
  b.waitFor([](const Json& s) { return s["connected"] == false && s["chosen"].is_null(); }, 10s,
            "unpaired");
  // After unpairing, Laptop must come back as a candidate.
  a.waitFor([](const Json& s) { return lists(s, "Laptop"); }, 10s, "the list again");

  // A device that stops announcing leaves the list.
  b.send("deactivate");
  // The 3 s limit bounds how long a device that stopped announcing may stay listed.
  a.waitFor([](const Json& s) { return !lists(s, "Laptop"); }, 3s, "Laptop to expire");
}

TEST_F(TwoDevices, DownloadFetchesWhatIsMissingWithProgressAndReloads) {
  // Laptop holds five syncable files (four audio, one playlist), plus same.mp3, which Desk already
  // has by name, and notes.txt, whose extension is not synced. three.mp3 is empty.
  writeFile(musicB / "one.mp3", randomBytes(300000, 1));
  writeFile(musicB / "two.mp3", randomBytes(10, 2));
  writeFile(musicB / "three.mp3", "");
  writeFile(musicB / "four.m4a", randomBytes(2500000, 4));
  writeFile(musicB / "mix.m3u", playlist({"one.mp3", "four.m4a"}));
  writeFile(musicB / "same.mp3", "partner's content");
  writeFile(musicB / "notes.txt", "not music");
  writeFile(musicA / "same.mp3", "my content");
  writeFile(musicA / "mine.mp3", "only here");

  Peer a(net->a, "Desk", musicA);
  Peer b(net->b, "Laptop", musicB);
  pairDevices(a, b);
  a.send("download");
  // The first reload with the connection idle marks the end of the download.
  a.waitFor([](const Json& s) { return s["reloads"] == 1 && idle(s); }, 20s, "the download");

  auto filesA = folderFiles(musicA);
  auto filesB = folderFiles(musicB);
  for (auto name : {"one.mp3", "two.mp3", "three.mp3", "four.m4a", "mix.m3u"})
    EXPECT_EQ(filesA[name], filesB[name]) << name;
  EXPECT_EQ(filesA["same.mp3"], "my content");  // same name: not transferred
  EXPECT_FALSE(filesA.contains("notes.txt"));
  EXPECT_FALSE(filesB.contains("mine.mp3"));  // download works one way
  // No hidden temporary file may remain after the transfers.
  for (const auto& entry : folderEntries(musicA)) EXPECT_FALSE(entry.starts_with(".")) << entry;

  // Progress went 1/5 ... 5/5, playlists first.
  std::vector<int> progress;
  // Consecutive repeats of one step are collapsed, so each step of the five is recorded once.
  for (const auto& s : a.states())
    if (s["total"] == 5 && (progress.empty() || progress.back() != s["progress"]))
      progress.push_back(s["progress"]);
  EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(a.latest()["errors"].empty());

  // Nothing is missing any more: no request, progress stays 0/0.
  a.send("download");
  // A second reload marks the end of this run even though nothing was transferred.
  a.waitFor([](const Json& s) { return s["reloads"] == 2 && idle(s); }, 20s, "the second download");
  EXPECT_EQ(a.latest()["total"], 0);
}

// After sync, each side holds the other's files as well as its own, so both folders hold the same
// six files.
TEST_F(TwoDevices, SyncMakesBothFoldersEqual) {
  writeFile(musicA / "a1.mp3", randomBytes(1200000, 11));
  writeFile(musicA / "a2.m4a", randomBytes(4000, 12));
  writeFile(musicA / "desk.m3u", playlist({"a1.mp3"}));
  writeFile(musicB / "b1.mp3", randomBytes(3000000, 13));
  writeFile(musicB / "Ёлка.mp3", randomBytes(100, 14));
  writeFile(musicB / "laptop.m3u", playlist({"b1.mp3", "Ёлка.mp3", "/elsewhere/x.mp3"}));

  Peer a(net->a, "Desk", musicA);
  Peer b(net->b, "Laptop", musicB);
  pairDevices(a, b);
  a.send("sync");
  // Desk may reload before Laptop finishes its half, so Desk is checked for idle only after Laptop
  // is done.
  a.waitFor([](const Json& s) { return s["reloads"] == 1; }, 20s, "the sync on Desk");
  b.waitFor([](const Json& s) { return s["reloads"] == 1 && idle(s); }, 20s, "the sync on Laptop");
  a.waitFor(idle, 5s, "Desk idle");

  auto filesA = folderFiles(musicA);
  EXPECT_EQ(filesA, folderFiles(musicB));
  // There are three files from each side, including a non-ASCII name.
  EXPECT_EQ(filesA.size(), 6u);
  // The playlist arrives unchanged, with its #EXTINF lines and the absolute entry pointing outside
  // the folder.
  EXPECT_EQ(filesA["laptop.m3u"], playlist({"b1.mp3", "Ёлка.mp3", "/elsewhere/x.mp3"}));
  EXPECT_TRUE(a.latest()["errors"].empty());
  EXPECT_TRUE(b.latest()["errors"].empty());
  // Laptop ran the second half and showed its own progress.
  bool laptopDownloaded = false;
  // Laptop's half is Desk's three files, so its progress reaches 3 of 3.
  for (const auto& s : b.states()) laptopDownloaded |= s["total"] == 3 && s["progress"] == 3;
  EXPECT_TRUE(laptopDownloaded);
}

// Both sides have p.m3u with different content, and Desk's --auto-priority answers the conflict
// instead of a user.
TEST_F(TwoDevices, PlaylistConflictFollowsTheChosenPolicy) {
  const std::string mine = playlist({"x.mp3"});
  const std::string theirs = playlist({"y.mp3", "z.mp3"});
  const std::string theirsSameSize = playlist({"q.mp3"});
  struct Case {
    std::string choice;
    std::string partnerContent;
    std::string expectMine;
    std::string expectTheirs;
  };
  // With self, Desk's version ends up on both sides; with partner, Laptop's does; with asIs, each
  // side keeps its own.
  const std::vector<Case> cases{
      {"self", theirs, mine, mine},
      {"partner", theirs, theirs, theirs},
      {"asIs", theirs, mine, theirs},
      // Same size, other content: found by the digest.
      {"partner", theirsSameSize, theirsSameSize, theirsSameSize},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    // Fresh folders for each case so that earlier cases leave nothing behind. The peers live only
    // for one pass of the loop.
    std::filesystem::remove_all(musicA);
    std::filesystem::remove_all(musicB);
    std::filesystem::create_directories(musicA);
    std::filesystem::create_directories(musicB);
    writeFile(musicA / "p.m3u", mine);
    writeFile(musicB / "p.m3u", c.partnerContent);
    writeFile(musicB / "only-laptop.m3u", playlist({"w.mp3"}));
    writeFile(musicA / "only-desk.m3u", playlist({"v.mp3"}));

    Peer a(net->a, "Desk", musicA, {"--auto-priority", c.choice});
    Peer b(net->b, "Laptop", musicB);
    pairDevices(a, b);
    a.send("sync");
    b.waitFor([](const Json& s) { return s["reloads"] == 1 && idle(s); }, 20s, "the sync");
    // Laptop has already finished, so Desk gets only a short time to settle.
    a.waitFor([](const Json& s) { return s["reloads"] == 1 && idle(s); }, 5s, "the sync");

    EXPECT_EQ(readFile(musicA / "p.m3u"), c.expectMine);
    EXPECT_EQ(readFile(musicB / "p.m3u"), c.expectTheirs);
    // Missing playlists travel whatever the policy.
    EXPECT_TRUE(std::filesystem::exists(musicA / "only-laptop.m3u"));
    EXPECT_TRUE(std::filesystem::exists(musicB / "only-desk.m3u"));
    // Desk was asked once; the partner was told the answer and not asked.
    bool deskAsked = false;
    for (const auto& s : a.states()) deskAsked |= s["asking"] == true;
    EXPECT_TRUE(deskAsked);
    // Every state of the partner must show asking false.
    for (const auto& s : b.states()) EXPECT_EQ(s["asking"], false);
  }
}

// Clean deletes Desk's audio and playlists whose names Laptop lacks. Files with other extensions
// and same-named files stay, and Laptop is untouched.
TEST_F(TwoDevices, CleanDeletesOnlyWhatThePartnerLacks) {
  writeFile(musicA / "extra.mp3", "x");
  writeFile(musicA / "extra.m4a", "x");
  writeFile(musicA / "extra.m3u", playlist({"extra.mp3"}));
  writeFile(musicA / "shared.mp3", "my version");
  writeFile(musicA / "cover.jpg", "not music");
  writeFile(musicB / "shared.mp3", "their version");
  writeFile(musicB / "theirs.mp3", "y");

  Peer a(net->a, "Desk", musicA);
  Peer b(net->b, "Laptop", musicB);
  pairDevices(a, b);
  a.send("clean");
  a.waitFor([](const Json& s) { return s["reloads"] == 1 && idle(s); }, 20s, "the clean");

  auto filesA = folderFiles(musicA);
  // Only shared.mp3 and cover.jpg remain; the three extra files are gone.
  EXPECT_EQ(filesA.size(), 2u);
  EXPECT_EQ(filesA["shared.mp3"], "my version");
  EXPECT_EQ(filesA["cover.jpg"], "not music");
  EXPECT_EQ(folderFiles(musicB).size(), 2u);  // the partner is untouched
  EXPECT_TRUE(a.latest()["errors"].empty());
}

// Laptop's folder does not exist, so each of its three listings fails.
TEST_F(TwoDevices, APartnerWithoutMusicFolderIsReportedAndCleansNothing) {
  writeFile(musicA / "keep.mp3", "x");
  writeFile(musicA / "keep.m3u", playlist({"keep.mp3"}));
  Peer a(net->a, "Desk", musicA);
  Peer b(net->b, "Laptop", dir / "no-such-folder");
  pairDevices(a, b);

  a.send("download");
  auto done =
      a.waitFor([](const Json& s) { return s["reloads"] == 1 && idle(s); }, 20s, "the download");
  // There is one error per extension, in the order .mp3, .m4a, .m3u, each marked as coming from
  // the partner.
  const std::vector<std::string> expected{"(Error from partner) Unable to read directory: .mp3",
                                          "(Error from partner) Unable to read directory: .m4a",
                                          "(Error from partner) Unable to read directory: .m3u"};
  EXPECT_EQ(done["errors"].get<std::vector<std::string>>(), expected);
  // The partner reports its own state separately; it may come a moment later.
  auto partnerSide =
      b.waitFor([](const Json& s) { return !s.value("errors", Json::array()).empty(); }, 20s,
                "the partner's error")["errors"]
          .get<std::vector<std::string>>();
  ASSERT_FALSE(partnerSide.empty());
  EXPECT_EQ(partnerSide.front(), "Unable to read directory: .mp3");

  // Without the partner's lists nothing is known to be extra: nothing goes.
  a.send("clean");
  a.waitFor([](const Json& s) { return s["reloads"] == 2 && idle(s); }, 20s, "the clean");
  // keep.mp3 and keep.m3u both remain.
  EXPECT_EQ(folderFiles(musicA).size(), 2u);
}

TEST_F(TwoDevices, ADroppedConnectionLeavesNoPartialFileAndANewSyncFinishes) {
  // 24 MiB is about 201 million bits, so at 64 Mbit/s it takes about 3.1 s, and after 1 s the file
  // is mid-transfer.
  const std::string big = randomBytes(24 * 1024 * 1024, 21);
  writeFile(musicB / "big.mp3", big);
  writeFile(musicB / "small.mp3", "s");
  writeFile(musicA / "small.mp3", "s");  // only the big file is missing
  // About 3 s for the big file, so that the link can break in its middle.
  net->throttle(net->b, net->vethB, "64mbit");

  // The peers are heap-held so that each round can kill one side and destroy both at the end of
  // the round.
  for (const bool killReceiver : {false, true}) {
    SCOPED_TRACE(killReceiver ? "the receiver dies" : "the sender dies");
    auto a = std::make_unique<Peer>(net->a, "Desk", musicA);
    auto b = std::make_unique<Peer>(net->b, "Laptop", musicB);
    pairDevices(*a, *b);
    a->send("download");
    // Progress at 1 of 1 means the big file's transfer has begun.
    a->waitFor([](const Json& s) { return s["total"] == 1 && s["progress"] == 1; }, 20s,
               "the big file to start");
    std::this_thread::sleep_for(1000ms);
    // While the transfer runs, the file is not visible under its final name.
    ASSERT_FALSE(std::filesystem::exists(musicA / "big.mp3"));
    if (killReceiver) {
      a->kill();
      b->waitFor([](const Json& s) { return s["connected"] == false && s["chosen"].is_null(); },
                 30s, "Laptop back at the list");
    } else {
      b->kill();
      a->waitFor([](const Json& s) { return s["connected"] == false && s["chosen"].is_null(); },
                 30s, "Desk back at the list");
    }
    // Nothing half-written: no big.mp3 and no hidden temporary file.
    EXPECT_FALSE(std::filesystem::exists(musicA / "big.mp3"));
    // Only small.mp3 may remain.
    for (const auto& entry : folderEntries(musicA)) EXPECT_TRUE(entry == "small.mp3") << entry;
  }

  // Without the limit, a new pairing must transfer the whole file intact.
  net->unthrottle(net->b, net->vethB);
  Peer a(net->a, "Desk", musicA);
  Peer b(net->b, "Laptop", musicB);
  pairDevices(a, b);
  a.send("download");
  a.waitFor([](const Json& s) { return s["reloads"] == 1 && idle(s); }, 30s, "the new download");
  EXPECT_EQ(readFile(musicA / "big.mp3"), big);
}

// Taking Desk's interface down cuts the link mid-transfer, and each side must drop the connection
// on its own.
TEST_F(TwoDevices, ALinkThatGoesDownIsNoticedAndLeavesNoPartialFile) {
  writeFile(musicB / "big.mp3", randomBytes(24 * 1024 * 1024, 31));
  net->throttle(net->b, net->vethB, "64mbit");
  Peer a(net->a, "Desk", musicA);
  Peer b(net->b, "Laptop", musicB);
  pairDevices(a, b);
  a.send("download");
  a.waitFor([](const Json& s) { return s["total"] == 1 && s["progress"] == 1; }, 20s,
            "the transfer to start");
  std::this_thread::sleep_for(1000ms);
  // No FIN, no reset: only the keep-alive probes and the limit on
  // unacknowledged data tell the two sides.
  ASSERT_EQ(run("ip -n " + net->a + " link set " + net->vethA + " down"), 0);
  auto gone = [](const Json& s) { return s["connected"] == false && s["chosen"].is_null(); };
  a.waitFor(gone, 40s, "Desk to notice");
  b.waitFor(gone, 40s, "Laptop to notice");
  // musicA started empty and must still be empty.
  EXPECT_TRUE(folderEntries(musicA).empty());
}

// Malformed or foreign discovery datagrams must be ignored, and a flood of valid announcements
// must be capped.
TEST_F(TwoDevices, ForeignDatagramsAndAFloodOfNamesAreHarmless) {
  Peer a(net->a, "Desk", musicA);
  Peer b(net->b, "Laptop", musicB);
  a.send("activate");
  b.send("activate");
  a.waitFor([](const Json& s) { return lists(s, "Laptop"); }, 10s, "discovery");

  // From Laptop's namespace: junk, then INFO from 3000 made-up devices.
  const std::string script = R"PY(
import socket, json
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_TTL, 1)
g = ('224.0.0.251', 8085)
junk = [b'HELLO:json:{"type":"INFO"}', b'MARROWDECK:json:{not json', b'MARROWDECK:json:["x"]',
        b'xMARROWDECK:json:{"type":"INFO","ip":"10.231.0.9","udp_port":8085,"ws_port":1,"name":"Fake"}',
        b'MARROWDECK:json:{"type":"INFO","ip":"10.231.0.9","udp_port":8085,"ws_port":"1","name":"Typed"}',
        b'MARROWDECK:json:{"type":"INFO","ip":"10.231.0.9","udp_port":8085,"ws_port":2,"name":"' + b'N' * 60000 + b'"}']
for j in junk: s.sendto(j, g)
for i in range(3000):
    m = {"type": "INFO", "ip": "10.231.0.9", "udp_port": 8085, "ws_port": 1000 + i, "name": "fake%d" % i}
    s.sendto(b'MARROWDECK:json:' + json.dumps(m, separators=(',', ':')).encode(), g)
)PY";
  // The script runs in Laptop's namespace, so its multicast reaches Desk over the veth.
  writeFile(dir / "flood.py", script);
  // It first sends datagrams with a wrong prefix, broken JSON, a non-object, an extra leading
  // byte, a string port and a 60,000-byte name. Then it sends 3000 valid INFO messages with
  // distinct ports.
  ASSERT_EQ(run("ip netns exec " + net->b + " python3 " + (dir / "flood.py").string()), 0);

  // Seeing fake0 listed proves that the flood reached Desk.
  a.waitFor([](const Json& s) { return lists(s, "fake0"); }, 10s, "the flood");
  std::size_t most = 0;
  for (const auto& s : a.states()) {
    most = std::max(most, s["candidates"].size());
    for (const auto& c : s["candidates"]) {
      EXPECT_NE(c["name"], "Fake");
      EXPECT_NE(c["name"], "Typed");
    }
  }
  // Desk must never list more than 64 candidates, however many devices announce.
  EXPECT_LE(most, 64u);
  // Still answering, and the made-up devices expire while Laptop stays.
  a.waitFor([](const Json& s) { return s["candidates"].size() == 1 && lists(s, "Laptop"); }, 5s,
            "the made-up devices to expire");
}

}  // namespace
}  // namespace tw::test
