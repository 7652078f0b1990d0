#pragma once
// The audio player over GStreamer: one playbin (audio only, software volume)
// with a 10-band equalizer as its audio filter. The output is
// MARROWDECK_AUDIO_SINK when set (a bin description such as
// "fakesink sync=true", used by tests), otherwise autoaudiosink.
//
// Lives on the main loop: create, call and dispose of it there. Bus messages
// are handled on the default main context; events reach the listener from the
// main loop, never from inside a call.
//
// Setting an input goes to PAUSED and completes once the pipeline has
// prerolled (at most 10 s), with the duration. A byte stream prerolls only
// from pushed bytes: setByteStreamAsync() starts at once and creates the
// stream before it returns, so call it, push bytes, then await it.
//
// An error while an input is being set fails that set; an error at any other
// time reaches the listener as an error event. Either way the pipeline is put
// back to NULL with the input kept, so resuming starts it afresh.

#include <memory>
#include <vector>

#include "core/async/main_loop.h"
#include "playback/audio_player.h"

namespace tw {

class GstAudioPlayer : public AudioPlayer {
 public:
  // Initialises the engine when needed. Throws std::runtime_error when an
  // element is missing or MARROWDECK_AUDIO_SINK does not describe a sink.
  GstAudioPlayer();
  ~GstAudioPlayer() override;
  GstAudioPlayer(const GstAudioPlayer&) = delete;
  GstAudioPlayer& operator=(const GstAudioPlayer&) = delete;

  Task<std::optional<Millis>> setFilePathAsync(std::string path) override;
  Task<std::optional<Millis>> setUrlAsync(std::string url) override;
  Task<std::optional<Millis>> setByteStreamAsync() override;
  // 0 = accepted, -2 = flushing (no byte stream, or being torn down), -3 = EOS.
  int pushBuffer(std::string bytes) override;
  void flushBuffers() override;
  void setHttpProxy(std::string proxy) override;

  // Completes once the pipeline plays (or, when it is still waiting for data,
  // after 10 s); fails when there is no input or the pipeline fails.
  Task<void> resumeAsync() override;
  Task<void> pauseAsync() override;
  // Back to NULL: releases the output and the input's resources; the input
  // stays set and resuming plays it from the start.
  Task<void> stopAsync() override;
  // Positions beyond the end go to the end. Completes with the seek-complete
  // event; when the engine refuses the seek, or it does not complete within
  // 5 s, a log event gives the position playback stayed at.
  Task<void> seekAsync(Millis position) override;
  std::optional<Millis> duration() const override;
  void setVolume(double volume) override;
  double volume() const override;

  Task<void> setEqualizerEnabledAsync(bool enabled) override;
  Task<int> equalizerBandCountAsync() override;
  Task<std::pair<double, double>> equalizerGainLimitsAsync() override;
  // Gains beyond the limits are clamped, as are frequencies and bandwidths
  // beyond what the element accepts. Throws std::out_of_range for a bad index.
  Task<void> setEqualizerBandAsync(int index, BandUpdate band) override;
  // The gain is the one last set, also while the equalizer is off.
  Task<EqualizerBand> equalizerBandAsync(int index) override;

  void setEventListener(std::function<void(const Event&)> listener) override;
  // Sets NULL and releases everything; later calls fail or do nothing.
  // Tasks still waiting on the engine then never complete: whoever awaits
  // them is going away too, and must not be resumed into.
  void dispose() override;

  // The playing position as the engine reports it now; nothing without a
  // prerolled input.
  std::optional<Millis> position() const;
  // The gains the equalizer element applies now, band by band (while off:
  // all 0 but one band kept at a tiny gain so that it never switches to
  // passthrough, which clicks).
  std::vector<double> appliedEqualizerGains() const;

 private:
  struct Core;
  // Waits for the input started by Core::startLoad and reads its duration.
  static Task<std::optional<Millis>> awaitPreroll(std::shared_ptr<Core> core,
                                                  Completer<bool> prerolled);
  std::shared_ptr<Core> core_;
};

}  // namespace tw
