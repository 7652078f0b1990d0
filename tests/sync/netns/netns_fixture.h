#pragma once
// Two devices in two network namespaces joined by a veth pair with a
// multicast route, each running build/tw-sync with its own folders. Needs
// root; the namespaces go away with the fixture.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/temp_dir.h"

namespace tw::test {

using Json = nlohmann::json;
using namespace std::chrono_literals;

// Runs a command through the shell; its exit status.
int run(const std::string& command);

// A pair of namespaces "<base>a" and "<base>b" with addresses 10.231.0.1 and
// 10.231.0.2 on the two ends of a veth pair.
class NetnsPair {
 public:
  NetnsPair();
  ~NetnsPair();
  std::string a, b;          // namespace names
  std::string vethA, vethB;  // interface names
  // Limits what leaves `ns` through its end of the link (bits per second).
  void throttle(const std::string& ns, const std::string& veth, const std::string& rate);
  void unthrottle(const std::string& ns, const std::string& veth);
};

// One tw-sync process in a namespace, driven through its standard input.
class Peer {
 public:
  Peer(const std::string& ns, const std::string& name, const std::filesystem::path& music,
       std::vector<std::string> extraArgs = {});
  ~Peer();
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  const std::string& name() const { return name_; }
  pid_t pid() const { return pid_; }
  void send(const std::string& command);
  // Waits until the latest state satisfies `ok`; the state, or a failure with
  // the recent output when it does not come within `limit`.
  Json waitFor(const std::function<bool(const Json&)>& ok, std::chrono::milliseconds limit = 20s,
               const std::string& what = "");
  // Every state seen so far.
  std::vector<Json> states();
  Json latest();
  void kill();
  bool alive() const { return pid_ > 0; }
  std::string output();

 private:
  void readLoop();

  std::string name_;
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Json> states_;
  std::vector<std::string> lines_;
  bool ended_ = false;
};

// Whether `state` lists a candidate called `name` (in accept state, if asked).
bool lists(const Json& state, const std::string& name, bool acceptOnly = false);

// Both activated, each lists the other, `asking` pairs with `accepting`, the
// accepting user accepts; both end connected.
void pairDevices(Peer& accepting, Peer& asking);

// name -> content of the regular, visible files of a folder.
std::map<std::string, std::string> folderFiles(const std::filesystem::path& dir);
// Every entry of a folder, hidden ones included.
std::vector<std::string> folderEntries(const std::filesystem::path& dir);

class TwoDevices : public ::testing::Test {
 protected:
  void SetUp() override;
  TempDir dir;
  std::filesystem::path musicA, musicB;
  std::unique_ptr<NetnsPair> net;
};

}  // namespace tw::test
