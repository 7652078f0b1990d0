/*
 * Decodes a whole file through a parsed pipeline whose appsink, with sync off, takes S16LE samples
 * as fast as decoding allows, and pulls until the sink yields none. Frames come from each buffer's
 * byte size divided by the caps' bytes per frame. The demuxer's duration is asked for once, after
 * the first sample. An error found on the bus afterwards overrides reachedEnd.
 */
#include "support/gst_decode.h"

#include <gst/app/gstappsink.h>
#include <gst/audio/audio.h>
#include <gst/gst.h>

#include "playback/gst/gst_init.h"

namespace tw::test {

DecodeResult decodeToEnd(const std::filesystem::path& file) {
  initAudioEngine();
  DecodeResult result;
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(
      "filesrc name=src ! decodebin ! audioconvert ! audio/x-raw,format=S16LE ! "
      "appsink name=sink sync=false",
      &error);
  if (pipeline == nullptr) {
    result.error = error ? error->message : "no pipeline";
    if (error) g_error_free(error);
    return result;
  }
  GstElement* src = gst_bin_get_by_name(GST_BIN(pipeline), "src");
  g_object_set(src, "location", file.c_str(), nullptr);
  gst_object_unref(src);
  GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
  gst_element_set_state(pipeline, GST_STATE_PLAYING);

  bool durationAsked = false;
  while (GstSample* sample = gst_app_sink_pull_sample(GST_APP_SINK(sink))) {
    GstAudioInfo info;
    if (gst_audio_info_from_caps(&info, gst_sample_get_caps(sample)) && info.bpf > 0) {
      result.rate = info.rate;
      // With stereo S16LE, bpf is 4, so a 4096-byte buffer adds 1024 frames.
      result.frames += gst_buffer_get_size(gst_sample_get_buffer(sample)) / info.bpf;
    }
    gst_sample_unref(sample);
    if (!durationAsked) {
      durationAsked = true;
      gint64 nanos = 0;
      // Nanoseconds become microseconds: 20 s comes back as 20,000,000,000 and is kept as
      // 20,000,000.
      if (gst_element_query_duration(pipeline, GST_FORMAT_TIME, &nanos) && nanos > 0)
        result.reportedDuration = std::chrono::microseconds(nanos / 1000);
    }
  }
  result.reachedEnd = gst_app_sink_is_eos(GST_APP_SINK(sink));
  GstBus* bus = gst_element_get_bus(pipeline);
  // A posted error marks the decode as failed even when the sink also saw end of stream.
  if (GstMessage* message = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR)) {
    GError* failure = nullptr;
    gst_message_parse_error(message, &failure, nullptr);
    result.error = failure ? failure->message : "error";
    result.reachedEnd = false;
    if (failure) g_error_free(failure);
    gst_message_unref(message);
  }
  gst_object_unref(bus);
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(sink);
  gst_object_unref(pipeline);
  return result;
}

}  // namespace tw::test
