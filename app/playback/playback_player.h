/*
 * Wraps one owned audio engine and keeps the play state itself, since no call here asks the engine
 * for it. The source setters return whatever duration the engine reports, or nothing. Buffer and
 * proxy calls go straight through to the engine.
 */
#pragma once
// A thin layer over the audio engine that also holds the play state.

#include <memory>
#include <optional>
#include <string>

#include "playback/audio_player.h"
#include "playback/play_state.h"

namespace tw {

class PlaybackPlayer {
 public:
  using Millis = AudioPlayer::Millis;

  explicit PlaybackPlayer(std::unique_ptr<AudioPlayer> engine) : engine_(std::move(engine)) {}

  PlayState playState() const { return playState_; }
  AudioPlayer& engine() { return *engine_; }
  const AudioPlayer& engine() const { return *engine_; }

  Task<void> play();
  Task<void> pause();
  Task<void> resume();
  Task<void> stopWith(PlayState state);
  Task<void> seek(Millis position);
  Task<std::optional<Millis>> setFilePath(std::string path);
  Task<std::optional<Millis>> setUrl(std::string url);
  Task<std::optional<Millis>> setByteStream();
  int pushBuffer(std::string bytes) { return engine_->pushBuffer(std::move(bytes)); }
  void flushBuffers() { engine_->flushBuffers(); }
  void setHttpProxy(std::string proxy) { engine_->setHttpProxy(std::move(proxy)); }
  void dispose();

 private:
  std::unique_ptr<AudioPlayer> engine_;
  // Starts idle and goes back to idle on dispose, whatever the engine was doing.
  PlayState playState_ = PlayState::idle;
  bool disposed_ = false;
};

}  // namespace tw
