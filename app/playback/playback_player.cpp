/*
 * Passes each playback command on to the audio engine and keeps its own play state beside it. For
 * play and resume the state becomes playing before the engine call. For pause and stop the state
 * is written after the awaited engine call, so a call that throws leaves the state as it was.
 */
#include "playback/playback_player.h"

namespace tw {

Task<void> PlaybackPlayer::play() {
  playState_ = PlayState::playing;
  // Play always starts from the top: the engine seeks to 0 ms before it resumes.
  auto seeking = engine_->seekAsync(Millis(0));
  co_await seeking;
  auto resuming = engine_->resumeAsync();
  co_await resuming;
}

Task<void> PlaybackPlayer::pause() {
  auto pausing = engine_->pauseAsync();
  co_await pausing;
  playState_ = PlayState::pause;
}

Task<void> PlaybackPlayer::resume() {
  playState_ = PlayState::playing;
  auto resuming = engine_->resumeAsync();
  co_await resuming;
}

Task<void> PlaybackPlayer::stopWith(PlayState state) {
  auto stopping = engine_->stopAsync();
  co_await stopping;
  playState_ = state;
}

Task<void> PlaybackPlayer::seek(Millis position) {
  auto seeking = engine_->seekAsync(position);
  co_await seeking;
}

Task<std::optional<PlaybackPlayer::Millis>> PlaybackPlayer::setFilePath(std::string path) {
  auto setting = engine_->setFilePathAsync(std::move(path));
  co_return co_await setting;
}

Task<std::optional<PlaybackPlayer::Millis>> PlaybackPlayer::setUrl(std::string url) {
  auto setting = engine_->setUrlAsync(std::move(url));
  co_return co_await setting;
}

Task<std::optional<PlaybackPlayer::Millis>> PlaybackPlayer::setByteStream() {
  auto setting = engine_->setByteStreamAsync();
  co_return co_await setting;
}

// A second dispose leaves the engine alone but still resets the state to idle.
void PlaybackPlayer::dispose() {
  if (!disposed_) engine_->dispose();
  disposed_ = true;
  playState_ = PlayState::idle;
}

}  // namespace tw
