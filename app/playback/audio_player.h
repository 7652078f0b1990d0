#pragma once
// What the player relies on from the audio engine: one input at a time (a
// local file, a URL through an optional HTTP proxy, or a byte stream pushed in
// pieces), transport control, volume, a band equalizer and events.
// Implemented over GStreamer; tests use the same implementation with a
// silent real-time sink.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "core/async/task.h"

namespace tw {

class AudioPlayer {
 public:
  using Millis = std::chrono::milliseconds;

  struct Event {
    // ended: the current input reached its end of stream. seekFailed: a seek
    // did not happen; `position` is where playback stayed.
    enum class Kind { seekComplete, seekFailed, ended, warning, error };
    Kind kind;
    std::string message;  // warning and error: the engine's text
    Millis position{0};
  };

  struct EqualizerBand {
    double gain = 0;       // dB
    double frequency = 0;  // Hz
    double bandwidth = 0;  // Hz
  };
  struct BandUpdate {
    std::optional<double> gain;
    std::optional<double> frequency;
    std::optional<double> bandwidth;
  };

  virtual ~AudioPlayer() = default;

  // Each replaces the current input and completes with the input's duration,
  // or nothing when the engine cannot tell. Fail when the input cannot be opened.
  virtual Task<std::optional<Millis>> setFilePathAsync(std::string path) = 0;
  virtual Task<std::optional<Millis>> setUrlAsync(std::string url) = 0;
  virtual Task<std::optional<Millis>> setByteStreamAsync() = 0;
  // Hands bytes to the byte stream; the engine's flow result (0 = accepted).
  virtual int pushBuffer(std::string bytes) = 0;
  virtual void flushBuffers() = 0;
  // Used by later URL inputs; "" means none.
  virtual void setHttpProxy(std::string proxy) = 0;

  virtual Task<void> resumeAsync() = 0;
  virtual Task<void> pauseAsync() = 0;
  virtual Task<void> stopAsync() = 0;
  virtual Task<void> seekAsync(Millis position) = 0;
  // The current input's duration as the engine knows it now.
  virtual std::optional<Millis> duration() const = 0;
  virtual void setVolume(double volume) = 0;  // 0..1
  virtual double volume() const = 0;

  virtual Task<void> setEqualizerEnabledAsync(bool enabled) = 0;
  virtual Task<int> equalizerBandCountAsync() = 0;
  // The lowest and highest gain in dB.
  virtual Task<std::pair<double, double>> equalizerGainLimitsAsync() = 0;
  virtual Task<void> setEqualizerBandAsync(int index, BandUpdate band) = 0;
  virtual Task<EqualizerBand> equalizerBandAsync(int index) = 0;

  // Events arrive on the main loop.
  virtual void setEventListener(std::function<void(const Event&)> listener) = 0;
  virtual void dispose() = 0;
};

}  // namespace tw
