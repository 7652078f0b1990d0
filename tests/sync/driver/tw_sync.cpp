// tw-sync: one device's sync stack without the window, driven from standard
// input. Used to run two devices in two network namespaces (tests, benchmark)
// and to try sync from a terminal.
//
//   tw-sync --music DIR [--playlists DIR] [--name NAME] [--auto-priority CHOICE] [--trace]
//
// Commands, one per line: activate, deactivate, retry, ip ADDRESS, pair NAME,
// accept NAME, cancel, unpair, sync, download, clean, answer CHOICE, state,
// mem, lag, quit. Every change of the sync state is printed as one line "@@ " +
// JSON ({"event":"state",...}); library reloads as {"event":"reload"}. The
// player's log lines go to the same output without that mark. "lag" reports
// how late a 5 ms heartbeat on the main loop ran since the last "lag" (what a
// window drawing on this loop would have felt) and starts over.

#include <glib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/config/config.h"
#include "core/log/logger.h"
#include "sync/network_state.h"

namespace {

using tw::Json;

// Settings handed to NetworkState, filled from the command line; the addresses come from the
// machine's IPv4 interfaces.
class DriverSettings : public tw::SyncSettings {
 public:
  std::string music, playlists, name;
  std::vector<std::string> ips;

  std::string musicDir() const override { return music; }
  std::string playlistsDir() const override { return playlists; }
  std::string deviceName() const override { return name; }
  std::vector<std::string> addresses() const override { return ips; }
  void refreshAddresses() override {
    ips.clear();
    // A failure to read the interfaces is swallowed, leaving the list empty.
    try {
      for (const auto& itf : tw::readIpv4Interfaces())
        for (const auto& a : itf.addresses) ips.push_back(a);
    } catch (const std::exception&) {
    }
    std::stable_partition(ips.begin(), ips.end(),
                          [](const std::string& ip) { return ip.starts_with("192.168"); });
  }
};

void emit(const Json& event) {
  // One write and one flush per event, so each event stays a whole line among the log output that
  // shares stdout.
  std::string line = "@@ " + event.dump() + "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

Json stateJson(const tw::NetworkState& s, int reloads) {
  Json j = Json::object();
  j["event"] = "state";
  j["ip"] = s.ip();
  j["ips"] = s.ips();
  j["error"] = std::string(tw::toString(s.networkError()));
  j["activated"] = s.isNetworkActivated();
  j["candidates"] = Json::array();
  for (const auto& c : s.candidates())
    j["candidates"].push_back(
        {{"name", c.name}, {"ip", c.ip}, {"wsPort", c.wsPort}, {"accept", c.isAcceptState()}});
  j["chosen"] = s.chosenCandidate() ? Json(s.chosenCandidate()->name) : Json(nullptr);
  j["connected"] = s.isShowSyncPage();
  j["syncing"] = s.isSyncing();
  j["text"] = s.syncText();
  j["progress"] = s.syncProgress();
  j["total"] = s.syncTotal();
  j["errors"] = s.syncErrors();
  j["asking"] = s.isAskingPriority();
  j["reloads"] = reloads;
  return j;
}

long long peakMemoryKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6));
  return -1;
}

// The first candidate with that name; the pointer refers into the state's list and is used at
// once.
const tw::PairCandidate* findCandidate(const tw::NetworkState& s, const std::string& name) {
  for (const auto& c : s.candidates())
    if (c.name == name) return &c;
  return nullptr;
}

// Gaps between the runs of a 5 ms main-loop timer beyond those 5 ms. It runs
// at the priority the toolkit redraws a window with, so it is held up by
// whatever would hold up a redraw.
class Heartbeat {
 public:
  static constexpr gint64 kPeriodUs = 5000;
  // The toolkit's redraw priority, so a beat waits behind the same work a redraw would.
  static constexpr int kRedrawPriority = G_PRIORITY_HIGH_IDLE + 20;
  Heartbeat() {
    // Lets the first beat measure from construction.
    last_ = g_get_monotonic_time();
    source_ =
        g_timeout_add_full(kRedrawPriority, kPeriodUs / 1000, &Heartbeat::beat, this, nullptr);
  }
  ~Heartbeat() { g_source_remove(source_); }
  Heartbeat(const Heartbeat&) = delete;
  Heartbeat& operator=(const Heartbeat&) = delete;
  Json report() {
    // Takes the gaps collected so far and starts a fresh interval.
    std::vector<gint64> lates = std::move(lates_);
    lates_.clear();
    std::sort(lates.begin(), lates.end());
    auto ms = [](gint64 us) { return static_cast<double>(us) / 1000.0; };
    Json j = {{"event", "lag"}, {"beats", lates.size()}};
    j["max_ms"] = lates.empty() ? 0.0 : ms(lates.back());
    // Index size*99/100: with 200 beats it is 198, the second largest; with 100 beats or fewer it
    // is the last, so p99 equals max.
    j["p99_ms"] = lates.empty() ? 0.0 : ms(lates[lates.size() * 99 / 100]);
    return j;
  }

 private:
  static gboolean beat(gpointer data) {
    auto& self = *static_cast<Heartbeat*>(data);
    const gint64 now = g_get_monotonic_time();
    // Lateness beyond the 5 ms period, clamped to 0 for a beat that fires early.
    self.lates_.push_back(std::max<gint64>(0, now - self.last_ - kPeriodUs));
    self.last_ = now;
    return G_SOURCE_CONTINUE;
  }
  guint source_ = 0;
  gint64 last_;
  std::vector<gint64> lates_;
};

}  // namespace

int main(int argc, char** argv) {
  DriverSettings settings;
  settings.name = "tw-sync";
  std::string autoPriority;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Consumes the next argument and advances i, or gives "" when none is left.
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (arg == "--music")
      settings.music = value();
    else if (arg == "--playlists")
      settings.playlists = value();
    else if (arg == "--name")
      settings.name = value();
    else if (arg == "--auto-priority")
      autoPriority = value();
    else if (arg == "--trace")
      tw::Logger::isLogTrace = true;
    else {
      std::cerr << "unknown argument " << arg << "\n";
      return 2;
    }
  }
  // Playlists default to the music folder.
  if (settings.playlists.empty()) settings.playlists = settings.music;
  tw::Logger::isLogToFile = false;
  settings.refreshAddresses();

  tw::NetworkState state(settings);
  int reloads = 0;
  std::string lastState;
  // Compares the JSON before the timestamp is added, so only real state changes are printed.
  auto publish = [&] {
    Json j = stateJson(state, reloads);
    std::string text = j.dump();
    if (text == lastState) return;
    lastState = text;
    j["t"] = tw::nowMs();
    emit(j);
  };
  // Counts each library reload for later state events and announces it at once.
  state.reloadLibrary = [&] {
    ++reloads;
    emit({{"event", "reload"}, {"t", tw::nowMs()}});
  };
  state.addListener([&] {
    publish();
    if (!autoPriority.empty() && state.isAskingPriority())
      tw::postToMain([&] { state.answerPriority(autoPriority); });
  });
  state.tryInit();
  publish();

  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  Heartbeat heartbeat;
  struct Input {
    tw::NetworkState* state;
    GMainLoop* loop;
    std::function<void()> publish;
    Heartbeat* heartbeat;
  } input{&state, loop, publish, &heartbeat};

  GIOChannel* in = g_io_channel_unix_new(STDIN_FILENO);
  g_io_add_watch(
      in, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR),
      [](GIOChannel* channel, GIOCondition, gpointer data) -> gboolean {
        auto& input = *static_cast<Input*>(data);
        auto& s = *input.state;
        gchar* raw = nullptr;
        gsize length = 0;
        GIOStatus status = g_io_channel_read_line(channel, &raw, &length, nullptr, nullptr);
        // End of standard input, or a read error, stops the loop just as quit does.
        if (status == G_IO_STATUS_EOF || status == G_IO_STATUS_ERROR) {
          g_main_loop_quit(input.loop);
          return G_SOURCE_REMOVE;
        }
        std::string line = raw ? raw : "";
        g_free(raw);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        const auto space = line.find(' ');
        const std::string command = line.substr(0, space);
        // The command is the text before the first space; the argument is everything after it,
        // spaces included.
        const std::string arg = space == std::string::npos ? "" : line.substr(space + 1);
        if (command == "activate")
          s.activateNetwork();
        else if (command == "deactivate")
          s.deactivateNetwork();
        else if (command == "retry")
          s.retry();
        else if (command == "ip")
          s.changeIp(arg);
        else if (command == "cancel")
          s.cancelPairing();
        else if (command == "unpair")
          s.unpair();
        else if (command == "sync")
          s.sync();
        else if (command == "download")
          s.download();
        else if (command == "clean")
          s.clean();
        else if (command == "answer")
          s.answerPriority(arg);
        else if (command == "state") {
          // Printed unconditionally, bypassing publish's change check, with reloads always 0 and
          // no timestamp.
          emit(stateJson(s, 0));
        } else if (command == "mem") {
          rusage usage{};
          getrusage(RUSAGE_SELF, &usage);
          // User plus system CPU time, in seconds.
          const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                             (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
          emit({{"event", "mem"}, {"hwm_kb", peakMemoryKb()}, {"cpu_s", cpu}});
        } else if (command == "lag") {
          emit(input.heartbeat->report());
        } else if (command == "quit") {
          g_main_loop_quit(input.loop);
          return G_SOURCE_REMOVE;
        } else if (command == "pair" || command == "accept") {
          const auto* c = findCandidate(s, arg);
          if (!c) {
            emit({{"event", "error"}, {"message", "no candidate " + arg}});
          } else if (command == "pair") {
            s.pair(*c);
          } else {
            s.accept(*c);
          }
        } else if (!command.empty()) {
          emit({{"event", "error"}, {"message", "unknown command " + command}});
        }
        return G_SOURCE_CONTINUE;
      },
      &input);
  // Tells a driving script that commands are now being read.
  emit({{"event", "ready"}});
  g_main_loop_run(loop);
  // Leaves the network after the loop ends, whether by quit or by end of input.
  state.deactivateNetwork();
  g_io_channel_unref(in);
  g_main_loop_unref(loop);
  return 0;
}
