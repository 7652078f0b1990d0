#include "playback/gst/gst_duration_probe.h"

#include <gst/pbutils/pbutils.h>

#include <mutex>
#include <stdexcept>

#include "core/async/main_loop.h"
#include "playback/gst/gst_init.h"
#include "playback/gst/gst_support.h"

namespace tw {

namespace {
constexpr GstClockTime kDiscoverTimeout = 10 * GST_SECOND;
}

struct GstDurationProbe::State {
  // A discoverer runs one file at a time.
  std::mutex mutex;
  GstDiscoverer* discoverer = nullptr;

  ~State() {
    if (discoverer) g_object_unref(discoverer);
  }

  std::optional<std::chrono::microseconds> probe(const std::string& path) {
    const std::string uri = gst::fileUri(path);
    GError* error = nullptr;
    GstDiscovererInfo* info = nullptr;
    {
      std::lock_guard lock(mutex);
      info = gst_discoverer_discover_uri(discoverer, uri.c_str(), &error);
    }
    if (!info)
      throw std::runtime_error("Could not read the duration of \"" + path +
                               "\": " + gst::takeErrorText(error));
    GstDiscovererResult result = gst_discoverer_info_get_result(info);
    GstClockTime duration = gst_discoverer_info_get_duration(info);
    g_object_unref(info);
    // A missing decoder still leaves the container's duration.
    if (result != GST_DISCOVERER_OK && result != GST_DISCOVERER_MISSING_PLUGINS) {
      std::string reason = gst::takeErrorText(error, resultText(result));
      throw std::runtime_error("Could not read the duration of \"" + path + "\": " + reason);
    }
    if (error) g_error_free(error);
    if (gst::isMp3Path(path))
      if (auto exact = gst::exactMp3Duration(path)) return exact;
    if (!GST_CLOCK_TIME_IS_VALID(duration) || duration == 0) return std::nullopt;
    return std::chrono::microseconds(duration / GST_USECOND);
  }

  static const char* resultText(GstDiscovererResult result) {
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
};

GstDurationProbe::GstDurationProbe() : state_(std::make_shared<State>()) {
  initAudioEngine();
  GError* error = nullptr;
  state_->discoverer = gst_discoverer_new(kDiscoverTimeout, &error);
  if (!state_->discoverer)
    throw std::runtime_error("Could not make the duration probe: " + gst::takeErrorText(error));
}

GstDurationProbe::~GstDurationProbe() = default;

Task<std::optional<std::chrono::microseconds>> GstDurationProbe::probeAsync(std::string path) {
  // The worker keeps the state alive should the probe go away meanwhile.
  auto probing = runInBackground([state = state_, path] { return state->probe(path); });
  co_return co_await probing;
}

}  // namespace tw
