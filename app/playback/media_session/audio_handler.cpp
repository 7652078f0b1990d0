/*
 * Bridges the playback controller and the desktop media session. setUniversalState turns each play
 * state into a published MediaPlaybackState and, for a playing or paused track, into a MediaItem
 * whose picture a worker first writes to the cache. The session's commands reach the controller
 * through the MediaControls given to initAsync. The state_ lifetime is renewed on each state, so
 * picture work that finishes after a newer state publishes nothing. A mutex shared by all workers
 * keeps them from racing on the one thumbnail file, and lastState_ holds what was last published
 * so updateControlsIfChanged can compare against it.
 */
#include "playback/media_session/audio_handler.h"

#include <glib.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

#include "core/assets.h"
#include "core/async/main_loop.h"
#include "core/files/file_io.h"
#include "core/log/logger.h"
#include "core/stores/file_cache.h"
#include "core/model/item.h"

namespace tw {

namespace {

Logger logger("🍭 AudioNotification: ");

using std::chrono::milliseconds;

// Result of cacheArtFile; path and error can both be set, when the track's picture failed but the
// placeholder was found.
struct ArtFile {
  // A later state was set before the work started: the files were left alone.
  bool superseded = false;
  std::optional<std::string> path;
  std::string error;
};

// Runs on a worker thread: reading a picture from its track and writing it
// can take a while.
ArtFile cacheArtFile(const std::string& cacheDir, const std::optional<PictureRef>& picture,
                     const std::string& placeholderPath, const LifetimeToken& latest) {
  // Every track shares one thumbnail file: one writer at a time, and a request
  // that a later one replaced must not overwrite the later picture.
  static std::mutex writing;
  // The lock is taken before the token is checked, so a request that waited behind another one
  // sees any state that arrived while it waited.
  std::lock_guard lock(writing);
  ArtFile art;
  if (!latest) {
    art.superseded = true;
    return art;
  }
  // No picture, or a tag with no bytes, goes straight to the placeholder and leaves the existing
  // thumbnail file alone.
  if (picture) {
    std::optional<PictureTag> tag = picture->get();
    if (tag && tag->size() > 0) {
      FileCache thumbnails(cacheDir, MyAudioHandler::kThumbnailMaxAge);
      // The old thumbnail is removed before the new one is written, so a failed write leaves no
      // picture of an earlier track under the key.
      thumbnails.removeFile(MyAudioHandler::kThumbnailKey);
      art.path = thumbnails.putFile(MyAudioHandler::kThumbnailKey, *tag->bytes, "png");
      if (art.path) return art;
      // The error is kept while the code falls through to the placeholder, so the caller logs it
      // and still shows a picture.
      art.error = "Cannot store the track's picture in " + cacheDir + "; showing the placeholder";
    }
  }
  FileCache placeholders(cacheDir, MyAudioHandler::kPlaceholderMaxAge);
  // The placeholder is read from the assets and stored only when the cache gives no file for its
  // key.
  art.path = placeholders.getFile(MyAudioHandler::kPlaceholderKey);
  if (art.path) return art;
  ReadResult read = readWholeFile(placeholderPath);
  if (!read.ok()) {
    art.error = "Cannot read the placeholder picture " + placeholderPath + ": " + read.error;
    return art;
  }
  art.path = placeholders.putFile(MyAudioHandler::kPlaceholderKey, *read.text, "png");
  if (!art.path) art.error = "Cannot store the placeholder picture in " + cacheDir;
  return art;
}

// Converts a path to a file URI; when GLib returns null the result is empty, and metadata() leaves
// an empty art URI out.
std::string fileUri(const std::string& path) {
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  if (!uri) return {};
  std::string text = uri;
  g_free(uri);
  return text;
}

// "H:MM:SS.mmm".
std::string formatPosition(milliseconds position) {
  // Example: 3723456 ms gives "1:02:03.456" and -1500 ms gives "-0:00:01.500"; hours are not
  // wrapped at 24.
  long long ms = position.count();
  const char* sign = ms < 0 ? "-" : "";
  ms = ms < 0 ? -ms : ms;
  char text[48];
  std::snprintf(text, sizeof text, "%s%lld:%02lld:%02lld.%03lld", sign, ms / 3600000,
                ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
  return text;
}

}  // namespace

// service_ gets a reference to this handler, whose command methods it calls on D-Bus requests; it
// connects in its constructor, before initAsync has supplied controls, which is why every command
// checks controls_.
MyAudioHandler::MyAudioHandler(std::unique_ptr<AudioSession> session, std::string cacheDir,
                               std::optional<std::string> busAddress)
    : session_(std::move(session)),
      cacheDir_(std::move(cacheDir)),
      service_(std::make_unique<MprisService>(*this, std::move(busAddress))) {}

// dispose may already have run; MprisService::dispose then returns early, and the listeners are
// cleared again.
MyAudioHandler::~MyAudioHandler() {
  dispose();
}

// Until this runs, controls_ is null: getControlsPure returns no buttons and commands are ignored.
Task<void> MyAudioHandler::initAsync(MediaControls& controls) {
  controls_ = &controls;
  // Both listeners capture this; dispose clears them before the handler goes away.
  session_->setInterruptionListener([this](const AudioInterruptionEvent& e) { onInterruption(e); });
  session_->setBecomingNoisyListener([this] { onBecomingNoisy(); });
  co_return;
}

void MyAudioHandler::dispose() {
  service_->dispose();
  session_->setInterruptionListener({});
  session_->setBecomingNoisyListener({});
  session_->setActive(false);
}

std::vector<MediaControl> MyAudioHandler::getControlsPure() const {
  std::vector<MediaControl> controls;
  if (!controls_) return controls;
  if (controls_->canPrev()) controls.push_back({"Previous", MediaAction::skipToPrevious});
  switch (controls_->playState()) {
    case PlayState::playing:
      controls.push_back({"Pause", MediaAction::pause});
      break;
    case PlayState::pause:
    case PlayState::notReady:
    case PlayState::endOfQueue:
      controls.push_back({"Play", MediaAction::play});
      break;
    case PlayState::idle:
    case PlayState::loading:
      controls.push_back({"Stop", MediaAction::stop});
      break;
  }
  if (controls_->canNext()) controls.push_back({"Next", MediaAction::skipToNext});
  return controls;
}

Task<void> MyAudioHandler::setUniversalState(PlayState state, std::shared_ptr<MusicItem> track,
                                             milliseconds position) {
  // Renewing first ends the token of any earlier call, whose picture work then makes setMediaAsync
  // return false, leaving publishing to this call.
  const LifetimeToken latest = state_.renew();
  switch (state) {
    case PlayState::playing:
    case PlayState::pause: {
      // Only playing asks for the session; pause keeps it, and the other states give it back
      // through setReleasedState.
      if (state == PlayState::playing) {
        if (session_->setActive(true))
          logger.log("Now success");
        else
          logger.log("Failed. The request was denied and the app should not play audio");
      }
      if (track) {
        auto media = setMediaAsync(std::move(track), latest);
        // The track is shown only while this is still the latest state.
        bool current = co_await media;
        // A later state may have published while this awaited; publishing this older state now
        // would overwrite it.
        if (!current || !latest) co_return;
      } else {
        logger.warn("No track to show for " + std::string(toString(state)));
      }
      // Only these two states offer seeking, which MprisService::canSeek also needs besides a
      // track.
      publishState({getControlsPure(),
                    {MediaAction::seek},
                    position,
                    ProcessingState::ready,
                    state == PlayState::playing});
      co_return;
    }
    case PlayState::idle:
    case PlayState::endOfQueue:
      // A default-built state, so no buttons are offered.
      setReleasedState("_setIdleState", MediaPlaybackState{});
      co_return;
    case PlayState::notReady:
      setReleasedState("_setStopState",
                       {getControlsPure(), {}, milliseconds(0), ProcessingState::completed, false});
      co_return;
    case PlayState::loading:
      setReleasedState("_setLoadingState",
                       {getControlsPure(), {}, milliseconds(0), ProcessingState::loading, false});
      co_return;
  }
}

// Track fields are read here; the worker gets only copies of the cache folder, picture reference,
// placeholder path and token.
Task<bool> MyAudioHandler::setMediaAsync(std::shared_ptr<MusicItem> track, LifetimeToken latest) {
  MediaItem item{track->id(),         track->title(),    track->album(),
                 track->artistName(), track->duration(), {}};
  auto work = runInBackground(
      [cacheDir = cacheDir_, picture = track->picture(), placeholder = assetPath(kPlaceholderAsset),
       latest] { return cacheArtFile(cacheDir, picture, placeholder, latest); });
  ArtFile art = co_await work;
  // superseded means the worker saw a newer state before starting; !latest means one arrived while
  // it ran. Either way nothing is published.
  if (!latest || art.superseded) co_return false;
  if (!art.error.empty()) logger.warn(art.error);
  if (art.path) item.artUri = fileUri(*art.path);
  // The media goes out before setUniversalState publishes the matching play state.
  service_->publishMedia(item);
  co_return true;
}

void MyAudioHandler::setReleasedState(const char* what, MediaPlaybackState state) {
  // The outcome is only logged; the state is published either way.
  bool released = session_->setActive(false);
  logger.log(std::string(what) + " session deactivated: " + toText(released));
  publishState(std::move(state));
}

void MyAudioHandler::publishState(MediaPlaybackState state) {
  // Stored before publishing, so updateControlsIfChanged compares against exactly what
  // MprisService received.
  lastState_ = std::move(state);
  service_->publishPlaybackState(lastState_);
}

void MyAudioHandler::updateControlsIfChanged(milliseconds position) {
  std::vector<MediaControl> controls = getControlsPure();
  // Called on every tick, so the common case returns here without touching the bus.
  if (controls == lastState_.controls) return;
  // The rest of the last state is kept; for example, reaching the last track drops Next while the
  // play state stays.
  MediaPlaybackState next = lastState_;
  next.controls = std::move(controls);
  next.position = position;
  publishState(std::move(next));
}

// --- Commands from the media session -------------------------------------

Task<void> MyAudioHandler::playAsync() {
  // D-Bus calls can arrive before initAsync, since the service connects in the constructor.
  if (!controls_) {
    logger.warn("play ignored: playback is not set up yet");
    co_return;
  }
  logger.log("play. playState: " + std::string(toString(controls_->playState())));
  // Play while playing must not pause (the desktop sends Play and Pause
  // apart from PlayPause).
  if (isPlaying()) co_return;
  auto toggle = controls_->togglePlaybackAsync();
  co_await toggle;
}

Task<void> MyAudioHandler::pauseAsync() {
  if (!controls_) {
    logger.warn("pause ignored: playback is not set up yet");
    co_return;
  }
  logger.log("pause. playState: " + std::string(toString(controls_->playState())));
  // Mirrors playAsync: toggling while not playing would start playback.
  if (!isPlaying()) co_return;
  auto toggle = controls_->togglePlaybackAsync();
  co_await toggle;
}

Task<void> MyAudioHandler::skipToNextAsync() {
  logger.log("playNext");
  if (!controls_) co_return;
  auto next = controls_->playNextAsync();
  co_await next;
}

Task<void> MyAudioHandler::skipToPreviousAsync() {
  logger.log("playPrev");
  if (!controls_) co_return;
  auto prev = controls_->playPrevAsync();
  co_await prev;
}

Task<void> MyAudioHandler::seekAsync(milliseconds position) {
  logger.log("seek position=" + formatPosition(position));
  if (!controls_) co_return;
  // Example: 90000 ms into an end of 180000 ms gives a ratio of 0.5. Positions past the end clamp
  // to 1.0 and negative ones to 0.0, and an end of 0 gives 0.0 rather than a division by zero.
  const long long end = controls_->endMillis();
  // The end position is whole seconds, a little short of the real length.
  double ratio = end == 0 ? 0.0 : std::clamp(double(position.count()) / double(end), 0.0, 1.0);
  logger.log("seek ratio=" + toText(ratio));
  auto seek = controls_->seekAsync(ratio);
  co_await seek;
}

// --- Audio session events ------------------------------------------------

bool MyAudioHandler::isPlaying() const {
  return controls_ && controls_->playState() == PlayState::playing;
}

void MyAudioHandler::onInterruption(const AudioInterruptionEvent& event) {
  logger.log("interruptionEventStream event: " + toString(event) +
             ", Type: " + std::string(toString(event.type)) + ", begin: " + toText(event.begin));
  // Whatever the kind, and at the end of one as well as at its start: the
  // player never resumes by itself.
  if (isPlaying()) pauseAsync().detach();
}

// Only pauses; nothing resumes when headphones come back.
void MyAudioHandler::onBecomingNoisy() {
  if (!isPlaying()) return;
  logger.log("pause on headphones unplug");
  pauseAsync().detach();
}

// Each option left empty gets its default here.
std::unique_ptr<MyAudioHandler> initAudioService(AudioServiceOptions options) {
  std::unique_ptr<AudioSession> session = options.audioSession
                                              ? std::move(options.audioSession)
                                              : std::make_unique<LinuxAudioSession>();
  std::string cacheDir = options.cacheDir.value_or(FileCache::pictures().dir());
  return std::make_unique<MyAudioHandler>(std::move(session), std::move(cacheDir),
                                          std::move(options.busAddress));
}

}  // namespace tw
