/*
 * Converts GStreamer's C results into C++ values: URIs and error texts become std::string, clock
 * times become rounded milliseconds, and MP3 durations are measured from the frames. Any GLib
 * memory a call receives is freed before the call returns.
 */
#include "playback/gst/gst_support.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/log/logger.h"
#include "core/utils/filenames.h"
#include "core/media/mp3_duration.h"

namespace tw::gst {

std::string fileUri(const std::string& path) {
  GError* error = nullptr;
  gchar* uri = gst_filename_to_uri(path.c_str(), &error);
  if (!uri)
    throw std::runtime_error("Could not make a URI of \"" + path + "\": " + takeErrorText(error));
  std::string out(uri);
  g_free(uri);
  return out;
}

std::string takeErrorText(GError* error, const char* fallback) {
  if (!error) return fallback;
  std::string text = error->message ? error->message : fallback;
  g_error_free(error);
  return text;
}

std::string messageText(GstMessage* message) {
  GError* error = nullptr;
  gchar* debug = nullptr;
  // Other message types leave error null, so the result is the fallback "unknown error".
  if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR)
    gst_message_parse_error(message, &error, &debug);
  else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_WARNING)
    gst_message_parse_warning(message, &error, &debug);
  if (debug) {
    gLogger.debug(std::string("GStreamer ") + GST_MESSAGE_TYPE_NAME(message) + " from " +
                  (GST_MESSAGE_SRC_NAME(message) ? GST_MESSAGE_SRC_NAME(message) : "?") + ": " +
                  debug);
    g_free(debug);
  }
  return takeErrorText(error);
}

std::optional<std::chrono::milliseconds> toMillis(gint64 nanoseconds) {
  if (nanoseconds <= 0 || !GST_CLOCK_TIME_IS_VALID(static_cast<GstClockTime>(nanoseconds)))
    return std::nullopt;
  // Adding half a million nanoseconds before the integer division rounds to the nearest
  // millisecond: 1,499,999 ns gives 1 ms and 1,500,000 ns gives 2 ms.
  return std::chrono::milliseconds((nanoseconds + 500000) / 1000000);
}

bool isMp3Path(const std::string& path) {
  std::string ext = getExtension(path);
  // The character is passed through unsigned char because std::tolower is undefined for negative
  // char values; lower-casing lets ".MP3" match as well.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".mp3";
}

std::optional<std::chrono::microseconds> exactMp3Duration(const std::string& path) {
  if (!isMp3Path(path)) return std::nullopt;
  try {
    // Takes the Xing/VBRI frame count when there is one, else walks the frames.
    auto duration = mp3Duration(path);
    // A zero or missing result gives nothing, as a non-MP3 path does.
    if (duration && duration->count() > 0) return duration;
  } catch (const std::exception& e) {
    gLogger.warn("Could not walk the MP3 frames of \"" + path + "\": " + e.what());
  }
  return std::nullopt;
}

}  // namespace tw::gst
