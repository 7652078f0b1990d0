/*
 * Forwards each call to the engine once it is made. Before that, setters record their values in
 * optional fields, and queries answer from those fields or from the limits. engine() is the one
 * place the engine is made: it replays the recorded listener, volume, proxy, enabled flag and
 * touched bands into the new engine, then keeps it. After dispose() with no engine made, engine()
 * throws, so calls that need the engine fail, while pushBuffer, duration and volume still return
 * from recorded state.
 */
#include "playback/lazy_audio_player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tw {

namespace {

void checkFinite(double value, const char* what) {
  if (!std::isfinite(value))
    throw std::invalid_argument(std::string("Equalizer ") + what + " is not a number");
}

double clampTo(const std::pair<double, double>& range, double value) {
  return std::clamp(value, range.first, range.second);
}

}  // namespace

LazyAudioPlayer::~LazyAudioPlayer() = default;

AudioPlayer& LazyAudioPlayer::engine() {
  // Once made, the engine is returned even after dispose(), so a disposed engine answers later
  // calls itself.
  if (engine_) return *engine_;
  if (disposed_) throw std::logic_error("The audio player has been disposed of");
  // If the factory throws, engine_ stays null and the recorded values are kept, so the next call
  // tries again.
  auto made = make_();
  // Everything set so far, in the order it matters: the equalizer's bands
  // before its first preroll, which is still to come.
  if (listener_) made->setEventListener(listener_);
  if (volume_) made->setVolume(*volume_);
  if (proxy_) made->setHttpProxy(*proxy_);
  // These setter tasks are detached rather than awaited, so engine() returns without waiting for
  // them.
  if (equalizerEnabled_) made->setEqualizerEnabledAsync(*equalizerEnabled_).detach();
  for (std::size_t i = 0; i < bands_.size(); ++i) {
    const Band& b = bands_[i];
    // Bands that were never touched are skipped and keep the engine's own defaults; a partly set
    // band sends its unset fields as empty optionals.
    if (b.gain || b.frequency || b.bandwidth)
      made->setEqualizerBandAsync(static_cast<int>(i), {b.gain, b.frequency, b.bandwidth}).detach();
  }
  engine_ = std::move(made);
  return *engine_;
}

LazyAudioPlayer::Band& LazyAudioPlayer::band(int index) {
  // bands_ was sized from limits_.bands in the constructor, so this check keeps the index inside
  // bands_.
  if (index < 0 || index >= limits_.bands)
    throw std::out_of_range("There is no equalizer band " + std::to_string(index) + " (0.." +
                            std::to_string(limits_.bands - 1) + ")");
  return bands_[static_cast<std::size_t>(index)];
}

Task<std::optional<AudioPlayer::Millis>> LazyAudioPlayer::setFilePathAsync(std::string path) {
  auto setting = engine().setFilePathAsync(std::move(path));
  co_return co_await setting;
}

Task<std::optional<AudioPlayer::Millis>> LazyAudioPlayer::setUrlAsync(std::string url) {
  auto setting = engine().setUrlAsync(std::move(url));
  co_return co_await setting;
}

Task<std::optional<AudioPlayer::Millis>> LazyAudioPlayer::setByteStreamAsync() {
  auto setting = engine().setByteStreamAsync();
  co_return co_await setting;
}

int LazyAudioPlayer::pushBuffer(std::string bytes) {
  // No engine: no byte stream to take them.
  return engine_ ? engine_->pushBuffer(std::move(bytes)) : -2;
}

void LazyAudioPlayer::flushBuffers() {
  if (engine_) engine_->flushBuffers();
}

void LazyAudioPlayer::setHttpProxy(std::string proxy) {
  if (engine_)
    engine_->setHttpProxy(std::move(proxy));
  else
    proxy_ = std::move(proxy);
}

Task<void> LazyAudioPlayer::resumeAsync() {
  auto resuming = engine().resumeAsync();
  co_await resuming;
}

Task<void> LazyAudioPlayer::pauseAsync() {
  auto pausing = engine().pauseAsync();
  co_await pausing;
}

Task<void> LazyAudioPlayer::stopAsync() {
  // Nothing made, nothing to stop.
  if (!engine_ && !disposed_) co_return;
  auto stopping = engine().stopAsync();
  co_await stopping;
}

Task<void> LazyAudioPlayer::seekAsync(Millis position) {
  auto seeking = engine().seekAsync(position);
  co_await seeking;
}

std::optional<AudioPlayer::Millis> LazyAudioPlayer::duration() const {
  return engine_ ? engine_->duration() : std::nullopt;
}

void LazyAudioPlayer::setVolume(double volume) {
  if (engine_) return engine_->setVolume(volume);
  // NaN is ignored, and other values are clamped to [0, 1]: 1.5 is kept as 1.0.
  if (!std::isnan(volume)) volume_ = std::clamp(volume, 0.0, 1.0);
}

double LazyAudioPlayer::volume() const {
  // 1.0 is returned when no volume was ever set.
  return engine_ ? engine_->volume() : volume_.value_or(1.0);
}

Task<void> LazyAudioPlayer::setEqualizerEnabledAsync(bool enabled) {
  if (!engine_) {
    if (disposed_) engine();  // throws
    // The flag is only recorded here; it reaches the engine inside engine().
    equalizerEnabled_ = enabled;
    co_return;
  }
  auto enabling = engine_->setEqualizerEnabledAsync(enabled);
  co_await enabling;
}

Task<int> LazyAudioPlayer::equalizerBandCountAsync() {
  if (!engine_) {
    if (disposed_) engine();  // throws
    co_return limits_.bands;
  }
  auto counting = engine_->equalizerBandCountAsync();
  co_return co_await counting;
}

Task<std::pair<double, double>> LazyAudioPlayer::equalizerGainLimitsAsync() {
  if (!engine_) {
    if (disposed_) engine();  // throws
    co_return limits_.gain;
  }
  auto limiting = engine_->equalizerGainLimitsAsync();
  co_return co_await limiting;
}

Task<void> LazyAudioPlayer::setEqualizerBandAsync(int index, BandUpdate update) {
  if (!engine_) {
    if (disposed_) engine();  // throws
    Band& b = band(index);
    // All three values are checked before any of them is stored, so a NaN in one field leaves the
    // whole band unchanged.
    if (update.frequency) checkFinite(*update.frequency, "frequency");
    if (update.bandwidth) checkFinite(*update.bandwidth, "bandwidth");
    if (update.gain) checkFinite(*update.gain, "gain");
    // Each value is clamped to the given limits: with kGstEqualizerLimits a gain of 30 is stored
    // as 12.
    if (update.frequency) b.frequency = clampTo(limits_.frequency, *update.frequency);
    if (update.bandwidth) b.bandwidth = clampTo(limits_.bandwidth, *update.bandwidth);
    if (update.gain) b.gain = clampTo(limits_.gain, *update.gain);
    co_return;
  }
  auto setting = engine_->setEqualizerBandAsync(index, update);
  co_await setting;
}

Task<AudioPlayer::EqualizerBand> LazyAudioPlayer::equalizerBandAsync(int index) {
  if (!engine_) {
    if (disposed_) engine();  // throws
    const Band& b = band(index);
    // The element's own frequency and bandwidth of a band are known only to it.
    if (b.frequency && b.bandwidth)
      co_return EqualizerBand{b.gain.value_or(0), *b.frequency, *b.bandwidth};
  }
  // When the band could not be answered above, reading it makes the engine; this is the only query
  // here that does.
  auto reading = engine().equalizerBandAsync(index);
  co_return co_await reading;
}

void LazyAudioPlayer::setEventListener(std::function<void(const Event&)> listener) {
  // After dispose() a new listener is dropped rather than stored.
  if (disposed_) return;
  if (engine_)
    engine_->setEventListener(std::move(listener));
  else
    listener_ = std::move(listener);
}

void LazyAudioPlayer::dispose() {
  disposed_ = true;
  // Clearing the recorded listener releases whatever it captured.
  listener_ = nullptr;
  if (engine_) engine_->dispose();
}

}  // namespace tw
