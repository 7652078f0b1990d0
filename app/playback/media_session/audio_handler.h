#pragma once
// Keeps the desktop's media session in step with the playback controller:
// publishes the current track and play state, passes the session's commands
// (media keys, sound menu, controllers) to the controller and pauses on audio
// interruptions.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playback/media_session/audio_session.h"
#include "playback/media_session/media_session.h"
#include "playback/media_session/mpris_service.h"
#include "playback/media_session/session_state.h"

namespace tw {

class MyAudioHandler final : public MediaSessionHandler, public MediaCommands {
 public:
  // Pictures are handed to the desktop as files of the picture cache.
  static constexpr std::string_view kThumbnailKey = "thumbnail";
  static constexpr std::chrono::seconds kThumbnailMaxAge{86400};
  static constexpr std::string_view kPlaceholderKey = "thumbnail_placeholder";
  static constexpr std::chrono::seconds kPlaceholderMaxAge{2592000};
  // Relative to the assets folder.
  static constexpr std::string_view kPlaceholderAsset = "images/logo_mp_512_gaps_gray.png";

  // `cacheDir`: the picture cache's folder. `busAddress`: the session bus
  // when not given.
  MyAudioHandler(std::unique_ptr<AudioSession> session, std::string cacheDir,
                 std::optional<std::string> busAddress = std::nullopt);
  ~MyAudioHandler() override;
  MyAudioHandler(const MyAudioHandler&) = delete;
  MyAudioHandler& operator=(const MyAudioHandler&) = delete;

  Task<void> initAsync(MediaControls& controls) override;
  Task<void> setUniversalState(PlayState state, std::shared_ptr<MusicItem> track,
                               std::chrono::milliseconds position) override;
  void updateControlsIfChanged(std::chrono::milliseconds position) override;
  void dispose() override;

  // Commands from the media session. Play and pause both toggle: the desktop
  // may hold a stale idea of whether the player is playing.
  Task<void> playAsync() override;
  Task<void> pauseAsync() override;
  Task<void> skipToNextAsync() override;
  Task<void> skipToPreviousAsync() override;
  Task<void> seekAsync(std::chrono::milliseconds position) override;

  // The buttons for the controller's present state: Previous when it can go
  // back, then Pause, Play or Stop by play state, then Next when it can go on.
  // None before initAsync.
  std::vector<MediaControl> getControlsPure() const;

  const MediaPlaybackState& lastPlaybackState() const { return lastState_; }
  MprisService& service() { return *service_; }
  AudioSession& audioSession() { return *session_; }

 private:
  // Publishes the track; false when a later state took over meanwhile (or the
  // handler is gone), in which case nothing was published.
  Task<bool> setMediaAsync(std::shared_ptr<MusicItem> track, LifetimeToken latest);
  void publishState(MediaPlaybackState state);
  void setReleasedState(const char* what, MediaPlaybackState state);
  void onInterruption(const AudioInterruptionEvent& event);
  void onBecomingNoisy();
  bool isPlaying() const;

  std::unique_ptr<AudioSession> session_;
  std::string cacheDir_;
  std::unique_ptr<MprisService> service_;
  MediaControls* controls_ = nullptr;
  MediaPlaybackState lastState_;
  // Renewed by every setUniversalState: the picture work of an older state
  // (on a worker, then on the main loop) sees it end, as it does when the
  // handler goes away.
  Lifetime state_;
};

struct AudioServiceOptions {
  // The session bus when not given.
  std::optional<std::string> busAddress = std::nullopt;
  // FileCache::pictures()'s folder when not given.
  std::optional<std::string> cacheDir = std::nullopt;
  // The Linux session when not given.
  std::unique_ptr<AudioSession> audioSession = nullptr;
};

// Puts the player into the desktop's media session; made once at start-up.
std::unique_ptr<MyAudioHandler> initAudioService(AudioServiceOptions options = {});

}  // namespace tw
