#include "playback/gst/gst_init.h"

#include <gst/gst.h>

#include <mutex>
#include <stdexcept>
#include <string>

namespace tw {

void initAudioEngine() {
  static std::once_flag once;
  static std::string failure;
  std::call_once(once, [] {
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
      failure = error ? error->message : "unknown reason";
      if (error) g_error_free(error);
    }
  });
  if (!failure.empty())
    throw std::runtime_error("Could not initialise the audio engine (GStreamer): " + failure);
}

}  // namespace tw
