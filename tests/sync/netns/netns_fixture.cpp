/*
 * Fixture for end-to-end sync tests. It builds two network namespaces joined by a veth pair with a
 * multicast route, and runs one driver process per namespace under ip netns exec, commanded
 * through a pipe on its standard input. Each Peer has a reader thread that splits the child's
 * output into lines and keeps the JSON state events among them. Under one mutex it wakes waiters,
 * so waitFor can block until the latest state matches. pairDevices orders the commands two peers
 * need to end connected. TwoDevices skips without root or ip, then creates both music folders and
 * the namespaces.
 */
#include "netns_fixture.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

namespace tw::test {

// The shell runs the command with all output discarded. An abnormal exit, such as death by a
// signal, maps to -1, so callers treat only 0 as success.
int run(const std::string& command) {
  int status = std::system((command + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

NetnsPair::NetnsPair() {
  // The names carry the test's process id so that runs on one host do not collide. The veth names
  // stay short because Linux limits interface names to 15 characters.
  const std::string id = std::to_string(getpid());
  a = "twsync" + id + "a";
  b = "twsync" + id + "b";
  vethA = "twa" + id;
  vethB = "twb" + id;
  // The order matters: namespaces before the link, addresses and up before the multicast route,
  // which points at the veth so discovery datagrams cross the link.
  const std::vector<std::string> steps{
      "ip netns add " + a,
      "ip netns add " + b,
      "ip link add " + vethA + " netns " + a + " type veth peer name " + vethB + " netns " + b,
      "ip -n " + a + " addr add 10.231.0.1/24 dev " + vethA,
      "ip -n " + b + " addr add 10.231.0.2/24 dev " + vethB,
      "ip -n " + a + " link set lo up",
      "ip -n " + b + " link set lo up",
      "ip -n " + a + " link set " + vethA + " up",
      "ip -n " + b + " link set " + vethB + " up",
      "ip -n " + a + " route add 224.0.0.0/4 dev " + vethA,
      "ip -n " + b + " route add 224.0.0.0/4 dev " + vethB,
  };
  // The first failing step stops setup and is named in the exception.
  for (const auto& step : steps)
    if (run(step) != 0) throw std::runtime_error("failed: " + step);
}

NetnsPair::~NetnsPair() {
  // Deleting a namespace also destroys the veth end inside it, and with it the peer end. Failures
  // are ignored.
  run("ip netns del " + a);
  run("ip netns del " + b);
}

void NetnsPair::throttle(const std::string& ns, const std::string& veth, const std::string& rate) {
  // A token bucket on the root of the interface; replace works whether or not a qdisc was already
  // set.
  if (run("tc -n " + ns + " qdisc replace dev " + veth + " root tbf rate " + rate +
          " burst 64kb latency 200ms") != 0)
    throw std::runtime_error("tc failed");
}

void NetnsPair::unthrottle(const std::string& ns, const std::string& veth) {
  // Removing the root qdisc restores the default; failures are ignored.
  run("tc -n " + ns + " qdisc del dev " + veth + " root");
}

Peer::Peer(const std::string& ns, const std::string& name, const std::filesystem::path& music,
           std::vector<std::string> extraArgs)
    : name_(name) {
  int toChild[2];
  int fromChild[2];
  // O_CLOEXEC keeps the pipe ends out of the exec'd program. dup2 clears the flag on its copies,
  // so only stdin, stdout and stderr reach the driver.
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  // The driver runs inside the namespace with --trace; the reader keeps only lines starting with
  // @@ as states.
  std::vector<std::string> args{"ip",      "netns",        "exec",   ns,   TW_SYNC_DRIVER,
                                "--music", music.string(), "--name", name, "--trace"};
  for (auto& a : extraArgs) args.push_back(a);
  pid_ = fork();
  if (pid_ == 0) {
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    // stderr shares the stdout pipe, so error output also lands in the captured lines.
    dup2(fromChild[1], STDERR_FILENO);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // If exec fails, _exit(127) leaves without running the parent's destructors or flushing its
    // buffers.
    _exit(127);
  }
  // The parent closes the child's ends, so the child sees end of input once in_ closes, and the
  // reader sees end of file once the child exits.
  close(toChild[0]);
  close(fromChild[1]);
  in_ = toChild[1];
  out_ = fromChild[0];
  // The reader starts only after out_ is set, and it ends when read returns 0 or fails.
  reader_ = std::thread([this] { readLoop(); });
}

Peer::~Peer() {
  if (pid_ > 0) {
    // Asks the driver to quit and polls for up to 2.5 s (50 × 50 ms) before killing it.
    send("quit");
    for (int i = 0; i < 50; ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        break;
      }
      std::this_thread::sleep_for(50ms);
    }
    if (pid_ > 0) kill();
  }
  // Closing stdin comes first. The join waits for the reader to reach end of file, and out_ is
  // closed only after it, so read never sees a closed descriptor.
  if (in_ >= 0) close(in_);
  if (reader_.joinable()) reader_.join();
  if (out_ >= 0) close(out_);
}

void Peer::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

void Peer::send(const std::string& command) {
  std::string line = command + "\n";
  // Nothing is sent once in_ is closed, and a short or failed write is not retried.
  if (in_ >= 0) (void)!write(in_, line.data(), line.size());
}

void Peer::readLoop() {
  std::string pending;
  char buffer[65536];
  for (;;) {
    ssize_t n = read(out_, buffer, sizeof buffer);
    if (n <= 0) break;
    pending.append(buffer, static_cast<std::size_t>(n));
    std::size_t end;
    // A line can be split across reads, so the remainder waits in pending until its newline
    // arrives.
    while ((end = pending.find('\n')) != std::string::npos) {
      std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      std::lock_guard lock(mutex_);
      // A line becomes a state only if, after "@@ ", it parses without throwing as an object whose
      // event is state. Every line, state or not, goes into lines_.
      if (line.starts_with("@@ ")) {
        Json event = Json::parse(line.substr(3), nullptr, false);
        if (event.is_object() && event.value("event", "") == "state") states_.push_back(event);
      }
      // Past 4000 lines the oldest 2000 are dropped. This bounds memory and keeps the tail used in
      // failure reports.
      if (lines_.size() > 4000) lines_.erase(lines_.begin(), lines_.begin() + 2000);
      lines_.push_back(std::move(line));
      changed_.notify_all();
    }
  }
  // Setting ended_ wakes waiters, so a dead child fails waitFor at once instead of after the time
  // limit.
  std::lock_guard lock(mutex_);
  ended_ = true;
  changed_.notify_all();
}

Json Peer::waitFor(const std::function<bool(const Json&)>& ok, std::chrono::milliseconds limit,
                   const std::string& what) {
  std::unique_lock lock(mutex_);
  // Only the newest state is tested, so a predicate must hold on the latest state. The wait also
  // ends when the output has ended.
  const bool met = changed_.wait_for(
      lock, limit, [&] { return (!states_.empty() && ok(states_.back())) || ended_; });
  // The test is repeated because wait_for also returns true when ended_ alone satisfied it.
  if (met && !states_.empty() && ok(states_.back())) return states_.back();
  std::string tail;
  // On failure the last 60 output lines go into the report, then the exception ends the test.
  for (std::size_t i = lines_.size() > 60 ? lines_.size() - 60 : 0; i < lines_.size(); ++i)
    tail += lines_[i] + "\n";
  ADD_FAILURE() << name_ << ": timed out waiting for " << what << "\n" << tail;
  throw std::runtime_error("timed out waiting for " + what);
}

std::vector<Json> Peer::states() {
  std::lock_guard lock(mutex_);
  return states_;
}

Json Peer::latest() {
  std::lock_guard lock(mutex_);
  // An empty object stands in until the first state arrives.
  return states_.empty() ? Json::object() : states_.back();
}

std::string Peer::output() {
  std::lock_guard lock(mutex_);
  std::string all;
  for (const auto& l : lines_) all += l + "\n";
  return all;
}

// A state without candidates lists nobody. With acceptOnly, the candidate's accept flag must also
// be true.
bool lists(const Json& state, const std::string& name, bool acceptOnly) {
  if (!state.contains("candidates")) return false;
  for (const auto& c : state["candidates"])
    if (c["name"] == name && (!acceptOnly || c["accept"] == true)) return true;
  return false;
}

void pairDevices(Peer& accepting, Peer& asking) {
  // Both announce, and each must list the other before the asking side sends pair. The accepting
  // side must show the request as acceptable before it accepts.
  accepting.send("activate");
  asking.send("activate");
  accepting.waitFor([&](const Json& s) { return lists(s, asking.name()); }, 20s, "discovery");
  asking.waitFor([&](const Json& s) { return lists(s, accepting.name()); }, 20s, "discovery");
  asking.send("pair " + accepting.name());
  accepting.waitFor([&](const Json& s) { return lists(s, asking.name(), true); }, 10s,
                    "the pair request");
  accepting.send("accept " + asking.name());
  // The accepting side must show connected and a chosen partner, and then the asking side must
  // show connected.
  accepting.waitFor([](const Json& s) { return s["connected"] == true && !s["chosen"].is_null(); },
                    10s, "the connection");
  asking.waitFor([](const Json& s) { return s["connected"] == true; }, 10s, "the connection");
}

std::map<std::string, std::string> folderFiles(const std::filesystem::path& dir) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  // With an error code, a missing folder yields an empty map instead of throwing.
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = e.path().filename().string();
    // Dot names and anything but regular files are skipped, so temporary files are not counted.
    if (name.starts_with(".") || !e.is_regular_file()) continue;
    out[name] = readFile(e.path());
  }
  return out;
}

std::vector<std::string> folderEntries(const std::filesystem::path& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

void TwoDevices::SetUp() {
  // GTEST_SKIP in SetUp marks the test skipped, and its body does not run.
  if (geteuid() != 0) GTEST_SKIP() << "network namespaces need root (CI runs as root)";
  if (run("ip netns list") != 0) GTEST_SKIP() << "the ip command (iproute2) is missing";
  musicA = dir / "a";
  musicB = dir / "b";
  std::filesystem::create_directories(musicA);
  std::filesystem::create_directories(musicB);
  // The namespaces are created last, once the folders exist.
  net = std::make_unique<NetnsPair>();
}

}  // namespace tw::test
