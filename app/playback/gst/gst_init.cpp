#include "playback/gst/gst_init.h"

#include <dlfcn.h>
#include <gst/gst.h>

#include <mutex>
#include <stdexcept>
#include <string>

namespace tw {

namespace {

// The HTTP source of GStreamer 1.22 loads libsoup 3 when no libsoup is in the
// process yet, and with it every connection failure reaches the bus only as
// "Internal data stream error". With libsoup 2 it keeps the reason ("Could not
// connect to proxy server …"), which is what the player shows the user. So
// libsoup 2 is loaded first when it is installed; the handle is kept for the
// life of the process. Nothing else in the player uses libsoup.
void preferLibsoup2() {
  if (void* three = dlopen("libsoup-3.0.so.0", RTLD_NOW | RTLD_NOLOAD)) {
    dlclose(three);
    return;
  }
  (void)dlopen("libsoup-2.4.so.1", RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

void initAudioEngine() {
  static std::once_flag once;
  static std::string failure;
  std::call_once(once, [] {
    preferLibsoup2();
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
