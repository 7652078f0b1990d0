#pragma once
// The one playback controller: owns the queue, the player and the position
// counter; starts, pauses, resumes, seeks, skips and stops; moves on when
// the engine ends a track (or the counter reaches its exact duration);
// keeps the media session and the screens informed. A track's source says what to play; the controller
// plays it and tells the source what it learns.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/log/logger.h"
#include "core/model/track_source.h"
#include "playback/media_session/media_session.h"
#include "playback/playback_player.h"
#include "playback/playback_queue.h"
#include "playback/progress_counter.h"

namespace tw {


// The part of the downloads registry that playback needs.
class PlayDownloads {
 public:
  virtual ~PlayDownloads() = default;
  // Aborts and forgets the "play" download of the track, if there is one.
  virtual void abortPlayDownload(const MusicItem& track) = 0;
  virtual void abortAllPlayDownloads() = 0;
};

class Playback : public MediaControls {
 public:
  Playback(std::unique_ptr<AudioPlayer> engine, std::function<void()> notify,
           PlayDownloads* downloads = nullptr);
  ~Playback() override;

  // Filled by the media session when it starts, and by the application state.
  MediaSessionHandler* notifications = nullptr;
  std::function<TrackSource*(const MusicItem&)> getSourceByMi;

  PlaybackQueue queue;

  std::shared_ptr<MusicItem> getCurrentMusicItem() const;
  bool isProcessing() const { return isProcessing_; }
  PlayState playState() const override { return player_.playState(); }
  ProgressCounter& progressCounter() { return counter_; }
  AudioPlayer& equalizer() { return player_.engine(); }
  PlaybackPlayer& player() { return player_; }

  Task<void> playByIdx_n(int index);
  Task<void> togglePlayback();
  Task<void> pause();
  Task<void> resume();
  Task<void> playNext();
  Task<void> playPrev();
  // `x` is a fraction of the track, 0..1.
  Task<void> seek(double x);
  void setPosition(std::int64_t ms);
  Task<void> shuffle();
  void toggleRepeat();
  void load(PlaybackQueue::Items tracks);
  void addAll_n(const PlaybackQueue::Items& tracks);
  void addAllNext_n(const PlaybackQueue::Items& tracks);
  void clearQueue_n();
  // Indexes from the highest to the lowest; true while tracks remain.
  Task<bool> removeItemsFromQueue(std::vector<int> indexes);
  Task<void> removeSourceItemsFromQueue(std::string sourceId);
  std::shared_ptr<MusicItem> findMusicItem(const std::string& id) const;


  void setVolume(double volume) { player_.engine().setVolume(volume); }
  double volume() const { return player_.engine().volume(); }

  bool canNext() const override;
  bool canPrev() const override;
  bool isIdle() const { return playState() == PlayState::idle; }
  double progressRatio() const { return counter_.getProgressRatio(); }
  std::string progressFormatted() const;
  double progressMilliSecsToRatio(std::int64_t ms) const;
  long long endMillis() const override { return counter_.end(); }

  Task<void> stopWith_n(PlayState state);
  void dispose();

  // MediaControls: the commands of the media session.
  Task<void> togglePlaybackAsync() override { return togglePlayback(); }
  Task<void> playNextAsync() override { return playNext(); }
  Task<void> playPrevAsync() override { return playPrev(); }
  Task<void> seekAsync(double ratio) override { return seek(ratio); }

 private:
  // Puts what the track's source handed over into the player; the duration
  // the player finds becomes the track's.
  Task<void> openInputAsync(std::shared_ptr<MusicItem> track, PlaybackInput input,
                            TrackSource& source);
  Task<void> playMusicItem(std::shared_ptr<MusicItem> track);
  Task<void> playCurrent();
  void proceed();
  Task<void> updateNotificationsState();
  void notify();
  void onPlayerEvent(const AudioPlayer::Event& event);
  TrackSource* sourceOf(const MusicItem& track) const;

  PlaybackPlayer player_;
  ProgressCounter counter_;
  std::function<void()> notify_;
  PlayDownloads* downloads_;
  // The byte stream the player reads now, if any.
  std::shared_ptr<ByteStream> currentStream_;
  bool isProcessing_ = false;
  bool disposed_ = false;
  Logger logger_{"📙 Playback: "};
};

}  // namespace tw
