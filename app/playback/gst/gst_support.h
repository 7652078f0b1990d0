#pragma once
// Small pieces shared by the GStreamer player and the duration probe.

#include <gst/gst.h>

#include <chrono>
#include <optional>
#include <string>

namespace tw::gst {

// The URI of a local file; throws std::runtime_error when the path cannot be one.
std::string fileUri(const std::string& path);

// The message of `error` (may be null), then frees it.
std::string takeErrorText(GError* error, const char* fallback = "unknown error");

// The text of an ERROR or WARNING message: its GError message. The debug
// details go to the log.
std::string messageText(GstMessage* message);

// A clock time as whole milliseconds, rounded; nothing for NONE or <= 0.
std::optional<std::chrono::milliseconds> toMillis(gint64 nanoseconds);

bool isMp3Path(const std::string& path);

// The exact duration of an MP3 from its frames: the engine only estimates
// it from the bitrate when there is no Xing/VBRI header (VBR files come out
// far off). Nothing for other files or when the frames give none; never
// throws. Reads the whole file when it has no such header: run it off the
// main loop.
std::optional<std::chrono::microseconds> exactMp3Duration(const std::string& path);

}  // namespace tw::gst
