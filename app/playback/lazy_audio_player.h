#pragma once
// An audio player made on first use. Starting the engine (loading its
// plugins, building the pipeline) costs start-up time and memory that a user
// who only browses never needs; until something plays, this keeps what was
// set (volume, proxy, listener, equalizer) and answers from it, then hands
// all of it to the engine when the engine is made.
//
// What is answered without the engine: the volume, the equalizer's band count
// and gain limits, and a band whose frequency and bandwidth were set (the
// equalizer screen sets them all at start). The limits are the engine's own,
// given by whoever makes this (a test holds them to the real element).

#include <functional>
#include <memory>
#include <vector>

#include "playback/audio_player.h"

namespace tw {

class LazyAudioPlayer : public AudioPlayer {
 public:
  // What the engine's equalizer accepts; values beyond are clamped.
  struct EqualizerLimits {
    int bands = 0;
    std::pair<double, double> gain;
    std::pair<double, double> frequency;
    std::pair<double, double> bandwidth;
  };
  using Factory = std::function<std::unique_ptr<AudioPlayer>()>;

  LazyAudioPlayer(Factory make, EqualizerLimits limits)
      : make_(std::move(make)), limits_(limits), bands_(static_cast<std::size_t>(limits.bands)) {}
  ~LazyAudioPlayer() override;

  Task<std::optional<Millis>> setFilePathAsync(std::string path) override;
  Task<std::optional<Millis>> setUrlAsync(std::string url) override;
  Task<std::optional<Millis>> setByteStreamAsync() override;
  int pushBuffer(std::string bytes) override;
  void flushBuffers() override;
  void setHttpProxy(std::string proxy) override;

  Task<void> resumeAsync() override;
  Task<void> pauseAsync() override;
  Task<void> stopAsync() override;
  Task<void> seekAsync(Millis position) override;
  std::optional<Millis> duration() const override;
  void setVolume(double volume) override;
  double volume() const override;

  Task<void> setEqualizerEnabledAsync(bool enabled) override;
  Task<int> equalizerBandCountAsync() override;
  Task<std::pair<double, double>> equalizerGainLimitsAsync() override;
  Task<void> setEqualizerBandAsync(int index, BandUpdate band) override;
  Task<EqualizerBand> equalizerBandAsync(int index) override;

  void setEventListener(std::function<void(const Event&)> listener) override;
  void dispose() override;

  // The engine once made, else null.
  AudioPlayer* engineIfMade() const { return engine_.get(); }
  // Makes the engine now (with everything set so far) when it is not made
  // yet. Throws what the factory throws; a later call tries again.
  AudioPlayer& engine();

 private:
  struct Band {
    std::optional<double> gain, frequency, bandwidth;
  };
  Band& band(int index);

  Factory make_;
  EqualizerLimits limits_;
  std::unique_ptr<AudioPlayer> engine_;
  bool disposed_ = false;
  // What was set before the engine was made.
  std::function<void(const Event&)> listener_;
  std::optional<double> volume_;
  std::optional<std::string> proxy_;
  std::optional<bool> equalizerEnabled_;
  std::vector<Band> bands_;
};

}  // namespace tw
