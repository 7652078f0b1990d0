/*
 * Plays a queue of tracks through one AudioPlayer: each track's TrackSource supplies an input,
 * openInputAsync hands it to the engine, playMusicItem starts the engine and a millisecond
 * counter, and the counter's end or the engine's end of stream moves the queue on through
 * proceed(). The isProcessing_ flag is set while a track is being opened, and most calls that
 * would replace the current track refuse while it is set. After each change, notify() tells the
 * owner and updateNotificationsState() publishes play state, track and position to notifications.
 * dispose() is idempotent and also runs from the destructor.
 */
#include "playback/playback.h"

#include <utility>

#include "core/async/main_loop.h"
#include "core/utils/format.h"

namespace tw {

namespace {
// Past 5000 ms into a track, previous restarts it instead of moving back, and canPrev stays true
// even at the queue's first track: at 7000 ms playPrev seeks to 0, at 3000 ms it goes to the
// previous item.
constexpr std::int64_t kRestartThresholdMs = 5000;
// How long pause() waits for the source's BeforePauseAsync handler before pausing anyway.
constexpr auto kBeforePauseLimit = std::chrono::seconds(2);
}  // namespace

Playback::Playback(std::unique_ptr<AudioPlayer> engine, std::function<void()> notify,
                   PlayDownloads* downloads)
    : player_(std::move(engine)), notify_(std::move(notify)), downloads_(downloads) {
  // Every counter tick refreshes the owner and lets notifications update its controls for the new
  // position; the end callback advances the queue.
  counter_.addUpdateCallback([this](std::int64_t position) {
    this->notify();
    if (notifications) notifications->updateControlsIfChanged(std::chrono::milliseconds(position));
  });
  counter_.addEndCallback([this](std::int64_t) { proceed(); });
  // Seek outcomes, end of stream, warnings and errors from the engine all arrive through
  // onPlayerEvent.
  player_.engine().setEventListener([this](const AudioPlayer::Event& e) { onPlayerEvent(e); });
}

Playback::~Playback() {
  dispose();
}

void Playback::notify() {
  if (notify_) notify_();
}

TrackSource* Playback::sourceOf(const MusicItem& track) const {
  return getSourceByMi ? getSourceByMi(track) : nullptr;
}

// With no valid index, a single static dummy item, created on first use and shared by every call,
// is returned instead.
std::shared_ptr<MusicItem> Playback::getCurrentMusicItem() const {
  if (queue.hasValidIndex()) return queue.getCurrentMusicItem();
  static const auto placeholder = MusicItem::dummy();
  return placeholder;
}

// Refuses while another track is opening; an index the queue rejects is logged and nothing plays.
// The flag is set only after the index is accepted and is cleared on both the failure and the
// success path, so a later play is not blocked.
Task<void> Playback::playByIdx_n(int index) {
  if (isProcessing_) {
    logger_.error("isProcessing");
    co_return;
  }
  try {
    queue.setCurrIdx(index);
  } catch (const std::exception& e) {
    logger_.error(std::string("playByIdx_n(): ") + e.what());
    co_return;
  }
  auto track = getCurrentMusicItem();
  logger_.log("Playing \"" + track->title() + "\", id=\"" + track->id() + "\"");
  isProcessing_ = true;

  std::string failure;
  try {
    TrackSource* source = sourceOf(*track);
    // Thrown so a missing source takes the same failure path as a failing input.
    if (!source) throw std::runtime_error("no source \"" + track->sourceId() + "\" for the track");
    auto asking = source->playbackInputAsync(track);
    auto input = co_await asking;
    auto opening = openInputAsync(track, std::move(input), *source);
    co_await opening;
    auto playing = playMusicItem(track);
    co_await playing;
  } catch (const std::exception& e) {
    failure = e.what();
    // failure doubles as the error flag, so an exception with an empty message would otherwise
    // count as success.
    if (failure.empty()) failure = "unknown error";
  }
  if (!failure.empty()) {
    logger_.exception("trying to play. Aborting play", failure);
    // Detached: the stop runs on its own while the source is told of the failure, and a failing
    // PlayFailure handler is only logged.
    stopWith_n(PlayState::notReady).detach();
    if (TrackSource* source = sourceOf(*track)) {
      auto told = source->triggerEventAsync("PlayFailure", Json::object());
      try {
        co_await told;
      } catch (const std::exception& e) {
        logger_.exception("PlayFailure", e.what());
      }
    }
    isProcessing_ = false;
    co_return;
  }
  isProcessing_ = false;
  logger_.log("playByIdx_n(): state " + std::string(toString(playState())));
  notify();
  auto updating = updateNotificationsState();
  co_await updating;
}

// The counter starts only after the engine's play completes; its end is the track's duration
// truncated to milliseconds, e.g. 183,456,789 µs gives 183,456 ms. If play throws, no counter runs
// and the player stops as notReady.
Task<void> Playback::playMusicItem(std::shared_ptr<MusicItem> track) {
  std::string failure;
  try {
    auto playing = player_.play();
    co_await playing;
    // The counter ends at the exact duration; the engine's end of stream
    // ends the track too, whichever comes first.
    counter_.tickTillMs(
        std::chrono::duration_cast<std::chrono::milliseconds>(track->duration()).count());
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (!failure.empty()) {
    logger_.error("Exception in ._playMusicItem():\n" + failure + "\nEnd of Exception");
    auto stopping = stopWith_n(PlayState::notReady);
    co_await stopping;
  }
}

Task<void> Playback::playCurrent() {
  auto playing = playByIdx_n(queue.currentIdx());
  co_await playing;
}

// Reached from the counter's end and from the engine's end of stream. When the queue cannot
// advance and the index is the last one (index 4 of 5 items), playback ends as endOfQueue;
// otherwise nothing happens.
void Playback::proceed() {
  if (isProcessing_) {
    logger_.error("_proceed(): isProcessing");
    return;
  }
  if (queue.proceed()) {
    playCurrent().detach();
  } else if (queue.currentIdx() == queue.length() - 1) {
    stopWith_n(PlayState::endOfQueue).detach();
  }
}

// loading aborts the track's download and stops as notReady, so a second toggle retries through
// playCurrent; endOfQueue restarts from the first item.
Task<void> Playback::togglePlayback() {
  switch (playState()) {
    case PlayState::playing: {
      auto pausing = pause();
      co_await pausing;
      break;
    }
    case PlayState::pause: {
      auto resuming = resume();
      co_await resuming;
      break;
    }
    case PlayState::idle:
      logger_.log("Toggling playback in idle PlayState");
      break;
    case PlayState::notReady: {
      logger_.log("Toggling playback in notReady PlayState");
      auto playing = playCurrent();
      co_await playing;
      break;
    }
    case PlayState::loading: {
      if (downloads_ && queue.hasValidIndex())
        downloads_->abortPlayDownload(*getCurrentMusicItem());
      auto stopping = stopWith_n(PlayState::notReady);
      co_await stopping;
      break;
    }
    case PlayState::endOfQueue: {
      logger_.log("Toggling playback in endOfQueue PlayState");
      if (isProcessing_) {
        logger_.error("togglePlayback() (endOfQueue): isProcessing");
        break;
      }
      auto playing = playByIdx_n(0);
      co_await playing;
      break;
    }
  }
}

// The counter is cancelled before the engine pauses so it cannot reach its end and advance the
// queue while paused.
Task<void> Playback::pause() {
  if (TrackSource* source = sourceOf(*getCurrentMusicItem())) {
    auto told = source->triggerEventAsync("BeforePauseAsync", Json::object());
    // A source that hangs must not keep the music playing.
    auto deadline = std::chrono::steady_clock::now() + kBeforePauseLimit;
    // Polls every 10 ms instead of awaiting, so a handler that never answers delays the pause by
    // at most two seconds.
    while (!told.isDone() && std::chrono::steady_clock::now() < deadline) {
      auto wait = sleepAsync(std::chrono::milliseconds(10));
      co_await wait;
    }
    if (!told.isDone()) {
      logger_.exception("in onBeforePauseAsync()", "no answer within 2 seconds");
    } else {
      try {
        // Rethrows the handler's exception, if any, so it is logged.
        told.takeResult();
      } catch (const std::exception& e) {
        logger_.exception("in onBeforePauseAsync()", e.what());
      }
    }
  }
  counter_.cancel();
  auto pausing = player_.pause();
  co_await pausing;
  logger_.log("pause(): state " + std::string(toString(playState())));
  notify();
  auto updating = updateNotificationsState();
  co_await updating;
}

// A failing BeforeResumeAsync handler aborts the resume and playback stays paused; an engine
// failure after the counter resumed is only logged.
Task<void> Playback::resume() {
  if (TrackSource* source = sourceOf(*getCurrentMusicItem())) {
    auto told = source->triggerEventAsync("BeforeResumeAsync", Json::object());
    bool ok = true;
    try {
      co_await told;
    } catch (const std::exception& e) {
      logger_.exception("in onBeforeResumeAsync(). Aborting _resume()", e.what());
      ok = false;
    }
    if (!ok) co_return;
  }
  counter_.resume();
  try {
    auto resuming = player_.resume();
    co_await resuming;
  } catch (const std::exception& e) {
    logger_.error(std::string("Exception while resuming: ") + e.what());
  }
  logger_.log("resume(): state " + std::string(toString(playState())));
  notify();
  auto updating = updateNotificationsState();
  co_await updating;
}

Task<void> Playback::playNext() {
  if (isProcessing_) {
    logger_.error("playNext(): isProcessing");
    co_return;
  }
  if (queue.next()) {
    auto playing = playCurrent();
    co_await playing;
  }
}

Task<void> Playback::playPrev() {
  if (isProcessing_) {
    logger_.error("playPrev(): isProcessing");
    co_return;
  }
  if (counter_.currMillisecs() > kRestartThresholdMs) {
    auto seeking = seek(0);
    co_await seeking;
  } else if (queue.prev()) {
    auto playing = playCurrent();
    co_await playing;
  }
}

// x is a fraction of the counter's length: 0.25 of 200,000 ms seeks to 50,000 ms. Only playing or
// paused tracks seek, and 1 means the end, which advances the queue.
Task<void> Playback::seek(double x) {
  logger_.log("seek from: " + toText(x));
  PlayState state = playState();
  if (state != PlayState::playing && state != PlayState::pause) {
    logger_.warn("Bad playState for seeking: " + std::string(toString(state)));
    co_return;
  }
  // Written so that NaN fails it too.
  if (!(x >= 0 && x <= 1)) co_return;
  auto realDuration = player_.engine().duration();
  logger_.log("seek realDuration: " +
              (realDuration ? std::to_string(realDuration->count()) + " ms" : std::string("null")));
  // An unknown duration still allows seeking; only a known zero blocks it.
  if (realDuration && realDuration->count() == 0) {
    logger_.warn("Prohibit seek. Bad realDuration: 0");
    notify();
    co_return;
  }
  if (x == 1) {
    proceed();
    co_return;
  }
  auto ms = static_cast<std::int64_t>(x * counter_.end());
  if (TrackSource* source = sourceOf(*getCurrentMusicItem())) {
    // true means the source seeked itself, false hands the seek to the engine, and an exception
    // leaves it empty, which abandons the seek.
    std::optional<bool> handled;
    try {
      auto asking = source->seekAsync(ms);
      handled = co_await asking;
    } catch (const std::exception& e) {
      logger_.exception("in seekAsync().", e.what());
    }
    if (!handled) co_return;
    if (*handled) {
      logger_.log("overriden seekAsync");
      co_return;
    }
  }
  logger_.log("Actual seek to: " + std::to_string(ms) + " ms");
  std::exception_ptr seekError;
  try {
    auto seeking = player_.seek(std::chrono::milliseconds(ms));
    co_await seeking;
  } catch (const std::exception& e) {
    logger_.error(std::string("Excetption in playback.seek(): ") + e.what());
    seekError = std::current_exception();
  }
  // Rethrown after logging and before setPosition, so on failure the counter keeps its old
  // position and the caller sees the error.
  if (seekError) std::rethrow_exception(seekError);
  setPosition(ms);
  notify();
  auto updating = updateNotificationsState();
  co_await updating;
}

// A running counter restarts ticking from ms; an inactive one only stores it.
void Playback::setPosition(std::int64_t ms) {
  logger_.debug("setPosition: " + std::to_string(ms));
  if (counter_.isActive())
    counter_.tickFrom(ms);
  else
    counter_.setCurrMillisecs(ms);
}

// The current track plays again from its start after the queue is reordered.
Task<void> Playback::shuffle() {
  if (isProcessing_) {
    logger_.error("shuffle(): isProcessing");
    co_return;
  }
  queue.shuffle();
  auto playing = playCurrent();
  co_await playing;
}

void Playback::toggleRepeat() {
  queue.toggleRepeat();
  notify();
  updateNotificationsState().detach();
}

// Unlike the _n methods, neither notifies nor starts playback.
void Playback::load(PlaybackQueue::Items tracks) {
  queue.setItems(std::move(tracks));
}

void Playback::addAll_n(const PlaybackQueue::Items& tracks) {
  queue.addAll(tracks);
  notify();
}

void Playback::addAllNext_n(const PlaybackQueue::Items& tracks) {
  queue.addAllNext(tracks);
  notify();
}

void Playback::clearQueue_n() {
  queue.clear();
  notify();
}

// Refused, returning false, only when the current item is among the indexes while a track is
// opening. Each removal the queue rejects is logged and skipped. A non-empty queue replays its
// current item if that was removed, else just notifies, and returns true; an emptied queue aborts
// downloads, stops as idle and returns false.
Task<bool> Playback::removeItemsFromQueue(std::vector<int> indexes) {
  logger_.log("Remove item from queue");
  const int current = queue.currentIdx();
  bool removesCurrent = std::find(indexes.begin(), indexes.end(), current) != indexes.end();
  if (removesCurrent && isProcessing_) {
    logger_.error("removeItemFromQueue(): isProcessing");
    co_return false;
  }
  for (int index : indexes) {
    logger_.log("idx=\"" + std::to_string(index) + "\"", "yellow");
    try {
      queue.removeAt(index);
    } catch (const std::exception& e) {
      logger_.error(std::string("removeItemsFromQueue(): ") + e.what());
    }
  }
  queue.markChanged();
  if (!queue.isEmpty()) {
    if (removesCurrent) {
      auto playing = playCurrent();
      co_await playing;
    } else {
      notify();
      auto updating = updateNotificationsState();
      co_await updating;
    }
    co_return true;
  }
  if (downloads_) downloads_->abortAllPlayDownloads();
  auto stopping = stopWith_n(PlayState::idle);
  co_await stopping;
  co_return false;
}

// The pause state is read before removal so a paused track replaced by another is paused again
// after the new one starts.
Task<void> Playback::removeSourceItemsFromQueue(std::string sourceId) {
  logger_.log("removeSourceItemsFromQueue(): " + sourceId);
  if (queue.isEmpty()) co_return;
  auto current = queue.hasValidIndex() ? queue.getCurrentMusicItem() : nullptr;
  bool currentGoes = current && current->sourceId() == sourceId;
  if (isProcessing_ && currentGoes) {
    logger_.error("removeSourceItemsFromQueue(): isProcessing");
    co_return;
  }
  bool wasPaused = playState() == PlayState::pause;
  queue.removeSourceItems(sourceId);
  if (!queue.isEmpty()) {
    if (currentGoes) {
      auto playing = playCurrent();
      co_await playing;
      if (wasPaused) {
        auto pausing = pause();
        co_await pausing;
      }
    } else {
      notify();
    }
    co_return;
  }
  if (downloads_) downloads_->abortAllPlayDownloads();
  auto stopping = stopWith_n(PlayState::idle);
  co_await stopping;
}

std::shared_ptr<MusicItem> Playback::findMusicItem(const std::string& id) const {
  return queue.findMusicItem(id);
}

// Any stream from the previous input is closed first. For files, a new duration that differs from
// the stored one in whole seconds and is positive is reported to the source, and a non-positive
// duration throws, which playByIdx_n treats as a failed play. URLs and byte streams trust only
// reported durations of at least 1000 ms: 800 ms keeps the stored one.
Task<void> Playback::openInputAsync(std::shared_ptr<MusicItem> track, PlaybackInput input,
                                    TrackSource& source) {
  auto asText = [](const std::optional<AudioPlayer::Millis>& d) {
    return d ? std::to_string(d->count()) + " ms" : std::string("null");
  };
  // Called only when real holds a value; it writes the engine's duration into the shared track.
  auto learn = [&](const std::optional<AudioPlayer::Millis>& real) {
    track->setDuration(std::chrono::duration_cast<std::chrono::microseconds>(*real));
  };
  // A new input replaces the old: a stream still fed goes nowhere any more.
  if (currentStream_) std::exchange(currentStream_, nullptr)->close();
  switch (input.kind) {
    case PlaybackInput::Kind::file: {
      const long long rememberedSeconds = track->durationInSeconds();
      auto setting = player_.setFilePath(input.location);
      auto real = co_await setting;
      logger_.log("setFileSourceAsync() real duration: " + asText(real));
      if (real) {
        learn(real);
        long long realSeconds = track->durationInSeconds();
        if (realSeconds != rememberedSeconds && realSeconds > 0) {
          logger_.warn("Got real duration");
          source.onDurationLearnt(track);
        }
      }
      if (track->durationInSeconds() <= 0)
        throw std::runtime_error("logger.error: Trying to play item with not positive duration");
      break;
    }
    case PlaybackInput::Kind::url: {
      player_.setHttpProxy(input.httpProxy);
      auto setting = player_.setUrl(input.location);
      auto real = co_await setting;
      logger_.log("playFromUrlAsync() real duration: " + asText(real));
      if (real && real->count() >= 1000) learn(real);
      break;
    }
    case PlaybackInput::Kind::byteStream: {
      if (!input.stream) throw std::invalid_argument("A byte-stream input without its stream");
      // The stream exists once the player starts opening it; the bytes that
      // waited go in then, and the player prerolls from them.
      auto setting = player_.setByteStream();
      auto stream = input.stream;
      stream->connect({[this](std::string bytes) { return player_.pushBuffer(std::move(bytes)); },
                       [this] { player_.flushBuffers(); }});
      // Kept so the next input or dispose() can close it.
      currentStream_ = stream;
      auto real = co_await setting;
      logger_.log("playFromByteStreamAsync() real duration: " + asText(real));
      if (real && real->count() >= 1000) learn(real);
      break;
    }
  }
}

bool Playback::canNext() const {
  return !isIdle() && queue.canNext();
}

bool Playback::canPrev() const {
  return !isIdle() && (queue.canPrev() || counter_.currMillisecs() > kRestartThresholdMs);
}

std::string Playback::progressFormatted() const {
  return formatDuration(std::chrono::milliseconds(counter_.currMillisecs()));
}

// A zero-length counter gives 0 instead of dividing by zero; 30,000 of 120,000 ms gives 0.25.
double Playback::progressMilliSecsToRatio(std::int64_t ms) const {
  return counter_.end() == 0 ? 0.0 : double(ms) / counter_.end();
}

// The counter stops first so its end cannot start the next track; an engine error is logged and
// the owner and notifications are still updated.
Task<void> Playback::stopWith_n(PlayState state) {
  counter_.cancel();
  try {
    auto stopping = player_.stopWith(state);
    co_await stopping;
  } catch (const std::exception& e) {
    logger_.error(std::string("Exception while stopping: ") + e.what());
  }
  logger_.log("_stopWith(): playState=" + std::string(toString(state)));
  notify();
  auto updating = updateNotificationsState();
  co_await updating;
}

Task<void> Playback::updateNotificationsState() {
  // Nothing is published without a notifications target or after dispose().
  if (!notifications || disposed_) co_return;
  auto publishing = notifications->setUniversalState(
      playState(), getCurrentMusicItem(), std::chrono::milliseconds(counter_.currMillisecs()));
  co_await publishing;
}

// A failed seek with a non-negative position puts the counter back there. An end of stream while a
// track is opening or not playing is ignored; otherwise the counter is set to its end so progress
// shows the whole track before proceed() moves on. An engine error stops as notReady.
void Playback::onPlayerEvent(const AudioPlayer::Event& event) {
  switch (event.kind) {
    case AudioPlayer::Event::Kind::seekComplete:
      logger_.warn("Seek complete");
      break;
    case AudioPlayer::Event::Kind::seekFailed: {
      long long value = event.position.count();
      if (value < 0) break;
      logger_.warn("Reverting counter to (" + std::to_string(value) + ")");
      setPosition(value);
      notify();
      updateNotificationsState().detach();
      break;
    }
    case AudioPlayer::Event::Kind::ended:
      // A track that is being replaced or was stopped has ended already.
      if (isProcessing_ || playState() != PlayState::playing) break;
      logger_.log("End of stream");
      counter_.cancel();
      if (counter_.end() > 0) counter_.setCurrMillisecs(counter_.end());
      proceed();
      break;
    case AudioPlayer::Event::Kind::warning:
      break;  // the engine has logged it
    case AudioPlayer::Event::Kind::error:
      logger_.error("AudioPlayer event error: " + event.message);
      stopWith_n(PlayState::notReady).detach();
      break;
  }
}

// The counter and stream go first so no tick or push reaches the engine while it is disposed;
// disposed_ also stops later notification updates.
void Playback::dispose() {
  if (disposed_) return;
  counter_.cancel();
  if (currentStream_) std::exchange(currentStream_, nullptr)->close();
  player_.dispose();
  if (notifications) notifications->dispose();
  disposed_ = true;
}

}  // namespace tw
