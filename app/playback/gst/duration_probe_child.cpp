#include "playback/gst/duration_probe_child.h"

#include <gst/pbutils/pbutils.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "playback/gst/gst_init.h"
#include "playback/gst/gst_support.h"

namespace tw {

namespace {

// The parent kills the probe at its own limit; this one only makes a slow
// file end with a reason rather than a kill.
constexpr GstClockTime kDiscoverTimeout = 10 * GST_SECOND;

const char* resultText(GstDiscovererResult result) {
  switch (result) {
    case GST_DISCOVERER_URI_INVALID:
      return "not a valid file URI";
    case GST_DISCOVERER_TIMEOUT:
      return "timed out";
    case GST_DISCOVERER_BUSY:
      return "the probe is busy";
    default:
      return "not a playable audio file";
  }
}

// Made once, for every file this process looks at.
GstDiscoverer* discoverer() {
  static GstDiscoverer* instance = [] {
    initAudioEngine();
    GError* error = nullptr;
    GstDiscoverer* made = gst_discoverer_new(kDiscoverTimeout, &error);
    if (!made)
      throw std::runtime_error("Could not make the duration probe: " + gst::takeErrorText(error));
    return made;
  }();
  return instance;
}

std::optional<std::chrono::microseconds> probe(const std::string& path) {
  GError* error = nullptr;
  const std::string uri = gst::fileUri(path);
  GstDiscovererInfo* info = gst_discoverer_discover_uri(discoverer(), uri.c_str(), &error);
  if (!info) throw std::runtime_error(gst::takeErrorText(error));
  GstDiscovererResult result = gst_discoverer_info_get_result(info);
  GstClockTime duration = gst_discoverer_info_get_duration(info);
  g_object_unref(info);
  // A missing decoder still leaves the container's duration.
  if (result != GST_DISCOVERER_OK && result != GST_DISCOVERER_MISSING_PLUGINS)
    throw std::runtime_error(gst::takeErrorText(error, resultText(result)));
  if (error) g_error_free(error);
  if (gst::isMp3Path(path))
    if (auto exact = gst::exactMp3Duration(path)) return exact;
  if (!GST_CLOCK_TIME_IS_VALID(duration) || duration == 0) return std::nullopt;
  return std::chrono::microseconds(duration / GST_USECOND);
}

std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

void answer(const std::string& path) {
  try {
    auto duration = probe(path);
    if (duration)
      std::printf("duration %lld\n", static_cast<long long>(duration->count()));
    else
      std::printf("unknown\n");
  } catch (const std::exception& e) {
    std::printf("error %s\n", oneLine(e.what()).c_str());
  }
  std::fflush(stdout);
}

// The next NUL-ended path on standard input; nothing at its end or after
// kDurationProbeIdleExit without one.
std::optional<std::string> nextPath(std::string& pending) {
  char chunk[4096];
  while (true) {
    if (auto end = pending.find('\0'); end != std::string::npos) {
      std::string path = pending.substr(0, end);
      pending.erase(0, end + 1);
      return path;
    }
    pollfd p{STDIN_FILENO, POLLIN, 0};
    int ready = ::poll(&p, 1, static_cast<int>(kDurationProbeIdleExit.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    pending.append(chunk, static_cast<std::size_t>(n));
  }
}

}  // namespace

int runDurationProbeChild(int argc, char** argv) {
  // A crash here is expected now and then (that is why this is a process of
  // its own): no core dumps for it.
  rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  if (argc > 2) {
    std::printf("error usage: %s [PATH]\n", kDurationProbeProgram);
    return 2;
  }
  if (argc == 2) {
    answer(argv[1]);
    return 0;
  }
  std::string pending;
  while (auto path = nextPath(pending)) answer(*path);
  return 0;
}

std::optional<std::chrono::microseconds> parseDurationProbeLine(const std::string& output) {
  std::string line = output.substr(0, output.find('\n'));
  if (line == "unknown") return std::nullopt;
  if (line.starts_with("error ")) throw std::runtime_error(line.substr(6));
  if (line.starts_with("duration ")) {
    long long micros = 0;
    const char* first = line.data() + 9;
    const char* last = line.data() + line.size();
    auto [end, ec] = std::from_chars(first, last, micros);
    if (ec == std::errc() && end == last && micros >= 0) return std::chrono::microseconds(micros);
  }
  throw std::runtime_error("unexpected answer \"" + oneLine(line) + "\"");
}

}  // namespace tw
