/*
 * Plays audio through a GStreamer playbin, with a 10-band equalizer as its audio filter, from a
 * file, a URL or bytes pushed by the caller. A shared Core holds the elements and the pending
 * Completers. The async methods request a state change and then wait on a Completer. The bus watch
 * on the default main context settles that Completer at ASYNC_DONE, at a STATE_CHANGED to PLAYING
 * or at an error, unless a timeout settles it first. Core::generation counts inputs, so results
 * and end-of-stream reports that belong to a replaced input are rejected or dropped. After
 * dispose, waiting tasks stay suspended rather than resuming into a torn-down owner.
 */
#include "playback/gst/gst_audio_player.h"

#include <gst/app/gstappsrc.h>
#include <gst/audio/streamvolume.h>
#include <gst/gst.h>

#include <algorithm>
#include <cmath>
#include <coroutine>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>

#include "core/async/main_loop.h"
#include "core/log/logger.h"
#include "playback/gst/gst_init.h"
#include "playback/gst/gst_support.h"

namespace tw {

namespace {

// A function-local static, built on first use; every message logged from this file carries the
// prefix.
Logger& playerLogger() {
  static Logger logger("GstAudioPlayer: ");
  return logger;
}

// How long a new input may take to preroll before startLoad's result fails; onLoadTimeout divides
// it by 1000 for its message, giving "10 s".
constexpr guint kPrerollTimeoutMs = 10000;
// When this runs out, a pending seek reports seekFailed, but its waiters complete normally rather
// than fail.
constexpr guint kSeekTimeoutMs = 5000;
// When this runs out, resumeAsync's wait completes anyway, with only a warning logged.
constexpr guint kPlayTimeoutMs = 10000;

// Set as "num-bands" in the constructor; band(), applyGains and userGains all assume this count.
constexpr int kBandCount = 10;
// With every gain at 0 the element switches to passthrough, which clicks on
// the way in and out; this much on one band keeps it processing, inaudibly.
constexpr double kKeepActiveGain = 0.001;
// With 10 bands this is band 5, a middle band.
constexpr int kKeepActiveBand = kBandCount / 2;

// GstPlayFlags of playbin: audio only, volume applied by a volume element.
constexpr guint kPlayFlagAudio = 0x2;
// The constructor ORs both flags into playbin's "flags".
constexpr guint kPlayFlagSoftVolume = 0x10;

// Read in makeSink each time a player is constructed.
const char* const kSinkVariable = "MARROWDECK_AUDIO_SINK";

// Suspends for good. Once the player is disposed of, its owner is going away:
// resuming a task that waited on it would run into a destroyed owner.
struct NeverResume {
  // Because await_ready is false and await_suspend returns void without keeping the handle,
  // nothing ever resumes the coroutine.
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const noexcept {}
  void await_resume() const noexcept {}
};

// Wraps a message as a runtime_error, in the form that Completer::fail takes.
std::exception_ptr errorOf(const std::string& message) {
  return std::make_exception_ptr(std::runtime_error(message));
}

// The bounds GStreamer declares for a double property of `object`.
double clampToSpec(GObject* object, const char* property, double value) {
  // Returns the value unchanged when the property is missing or is not a double; otherwise a value
  // above the declared maximum comes back as that maximum, and likewise for the minimum.
  GParamSpec* spec = g_object_class_find_property(G_OBJECT_GET_CLASS(object), property);
  if (!spec || !G_IS_PARAM_SPEC_DOUBLE(spec)) return value;
  auto* d = G_PARAM_SPEC_DOUBLE(spec);
  return std::clamp(value, d->minimum, d->maximum);
}

double getDouble(GObject* object, const char* property) {
  gdouble value = 0;
  g_object_get(object, property, &value, nullptr);
  return value;
}

// All three fields of an update are checked before any property is set, so a NaN or infinity in
// one field leaves the band as it was.
void checkFinite(double value, const char* what) {
  if (!std::isfinite(value))
    throw std::invalid_argument(std::string("Equalizer ") + what + " is not a number");
}

GstElement* makeElement(const char* factory, const char* package) {
  // Returns a floating reference; callers that keep the element take ownership with
  // gst_object_ref_sink.
  GstElement* element = gst_element_factory_make(factory, nullptr);
  if (!element)
    throw std::runtime_error(std::string("The GStreamer element \"") + factory +
                             "\" is missing (package " + package + ")");
  return element;
}

// The output: MARROWDECK_AUDIO_SINK as a bin description, else autoaudiosink.
GstElement* makeSink() {
  const char* description = std::getenv(kSinkVariable);
  // An unset or empty variable both fall back to autoaudiosink.
  if (!description || !*description)
    return makeElement("autoaudiosink", "gstreamer1.0-plugins-good");
  GError* error = nullptr;
  // TRUE ghosts the description's unlinked pads onto the bin, so playbin can link the bin like a
  // single sink.
  GstElement* sink = gst_parse_bin_from_description(description, TRUE, &error);
  if (!sink || error) {
    // A bin can come back together with an error; ref_sink followed by unref destroys the floating
    // bin.
    if (sink) gst_object_unref(gst_object_ref_sink(sink));
    throw std::runtime_error(std::string(kSinkVariable) + "=\"" + description +
                             "\" does not describe an audio sink: " + gst::takeErrorText(error));
  }
  return sink;
}

}  // namespace

// Shared state: tasks hold shared_ptr copies so the Core outlives their suspension, and posted
// callbacks hold weak pointers and check `disposed`.
struct GstAudioPlayer::Core : std::enable_shared_from_this<GstAudioPlayer::Core> {
  // `none` means no input has been set, or the last load was abandoned.
  enum class Input { none, file, url, stream };

  GstElement* playbin = nullptr;
  GstElement* equalizer = nullptr;
  GstBus* bus = nullptr;
  gulong sourceSetupHandler = 0;
  GSource* busWatch = nullptr;
  bool disposed = false;

  std::function<void(const Event&)> listener;

  Input input = Input::none;
  std::string inputName;  // for messages: the path, URL or "the byte stream"
  // Incremented by startLoad; awaitPreroll, setFilePathAsync and reportEnded compare against it.
  int generation = 0;     // counts inputs
  // The state last requested. The checks use it because the pipeline's actual state lags behind
  // during an async change.
  GstState target = GST_STATE_NULL;
  std::optional<Millis> loadedDuration;  // at preroll
  std::optional<Millis> exactDuration;   // MP3 files: from their frames

  // source-setup may run on a streaming thread.
  mutable std::mutex sourceMutex;
  GstElement* appsrc = nullptr;
  std::string proxy;

  // The pending preroll. There is at most one; startLoad fails the previous one before starting.
  std::optional<Completer<bool>> load;
  guint loadTimeout = 0;
  // Set by seekAsync. Cleared at ASYNC_DONE, on the seek timeout or in settleWaiters; onAsyncDone
  // reports seekComplete only while it is set.
  bool seekPending = false;
  std::optional<Completer<bool>> seek;
  guint seekTimeout = 0;
  // Shared by every resumeAsync call until PLAYING is reached or the play timeout fires.
  std::optional<Completer<bool>> playing;
  guint playTimeout = 0;

  bool equalizerEnabled = true;
  // What the user set. The gains actually applied are derived from these by applyGains.
  std::vector<double> userGains = std::vector<double>(kBandCount, 0.0);
  // What volume() returns once the pipeline is gone.
  double lastVolume = 1.0;

  // The last reference may belong to a task that outlived the player, so disposal also happens
  // here.
  ~Core() { dispose(); }

  void ensureUsable() const {
    if (disposed) throw std::logic_error("The audio player has been disposed of");
  }

  void emit(Event event) {
    // Delivered later on the main loop. It is dropped if the Core has been destroyed, disposed of,
    // or has no listener at that point.
    postToMain([weak = weak_from_this(), event = std::move(event)] {
      auto core = weak.lock();
      if (!core || core->disposed || !core->listener) return;
      // The listener is run from a copy, so a listener that replaces itself is not destroyed while
      // it runs.
      auto listener = core->listener;  // it may replace itself
      listener(event);
    });
  }

  static void removeSource(guint& id) {
    // Zeroing the id makes a second call harmless. Timeout callbacks zero their own id because
    // returning G_SOURCE_REMOVE already removes the source.
    if (id) g_source_remove(id);
    id = 0;
  }

  // ---- input ----------------------------------------------------------

  void dropAppSrc() {
    GstElement* old = nullptr;
    {
      std::lock_guard lock(sourceMutex);
      // The element is swapped out under the lock and unreferenced after the lock is released.
      std::swap(old, appsrc);
    }
    if (old) gst_object_unref(old);
  }

  GstElement* refAppSrc() const {
    std::lock_guard lock(sourceMutex);
    // Returns a new reference, which the caller must unref; the element therefore survives a
    // dropAppSrc on another thread.
    return appsrc ? GST_ELEMENT(gst_object_ref(appsrc)) : nullptr;
  }

  // playbin emits this when it creates its source element; `data` is the Core pointer given to
  // g_signal_connect. An appsrc is set up as a byte stream and kept, replacing any earlier one.
  // Any other source with a "proxy" property gets the proxy, if one is set.
  static void onSourceSetup(GstElement*, GstElement* source, gpointer data) {
    auto* core = static_cast<Core*>(data);
    if (GST_IS_APP_SRC(source)) {
      g_object_set(source, "format", GST_FORMAT_BYTES, "stream-type", GST_APP_STREAM_TYPE_STREAM,
                   nullptr);
      std::lock_guard lock(core->sourceMutex);
      if (core->appsrc) gst_object_unref(core->appsrc);
      core->appsrc = GST_ELEMENT(gst_object_ref(source));
      return;
    }
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(source), "proxy")) {
      std::lock_guard lock(core->sourceMutex);
      if (!core->proxy.empty()) g_object_set(source, "proxy", core->proxy.c_str(), nullptr);
    }
  }

  // The error a failed state change left on the bus, taken off it so that it
  // is reported once, by the caller.
  std::string takeBusError() {
    // Only an ERROR message is taken off the bus; any other messages stay there for the watch.
    GstMessage* message = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR);
    if (!message) return "the pipeline refused to change state";
    std::string text = gst::messageText(message);
    gst_message_unref(message);
    return text;
  }

  // Settles what waits for the pipeline: with `error`, or normally.
  void settleWaiters(std::exception_ptr error) {
    // The load waiter is not settled here; failLoad and completeLoad handle it.
    removeSource(seekTimeout);
    removeSource(playTimeout);
    seekPending = false;
    for (auto* waiter : {&seek, &playing}) {
      if (!*waiter) continue;
      if (error)
        (*waiter)->fail(error);
      else
        (*waiter)->complete(true);
      // Resetting the waiter means a later seek or resume creates a fresh Completer.
      waiter->reset();
    }
  }

  // NULL: drops the byte stream and flushes the bus of the old pipeline run.
  void toNull(std::exception_ptr error = nullptr) {
    // The kept appsrc is released first, so pushBuffer finds no source and returns FLUSHING.
    dropAppSrc();
    gst_element_set_state(playbin, GST_STATE_NULL);
    target = GST_STATE_NULL;
    settleWaiters(error);
  }

  void failLoad(const std::string& reason) {
    removeSource(loadTimeout);
    if (!load) return;
    // `load` is emptied before the waiter fails, so code that runs during fail and checks `load`
    // sees no pending load. Example message: Could not open "a.mp3": timed out.
    auto pending = *load;
    load.reset();
    pending.fail(errorOf("Could not open " + inputName + ": " + reason));
  }

  void completeLoad() {
    removeSource(loadTimeout);
    if (!load) return;
    auto pending = *load;
    load.reset();
    pending.complete(true);
  }

  // The load failed: nothing is set any more.
  void abandonInput(const std::string& reason) {
    // Seek and play waiters are settled without an error here; only the load fails.
    failLoad(reason);
    toNull();
    input = Input::none;
  }

  // Replaces the input and starts prerolling it; the result completes at
  // ASYNC_DONE and fails on an error or after the timeout.
  Completer<bool> startLoad(const std::string& uri, Input kind, std::string name) {
    // Order matters: fail the old load, stop the old run, bump `generation`, then set the new uri
    // and request PAUSED.
    if (load) failLoad("another input replaced it before it was ready");
    toNull();
    ++generation;
    input = kind;
    inputName = std::move(name);
    loadedDuration.reset();
    exactDuration.reset();
    // Nothing flows after toNull, so flat gains may go to passthrough here.
    applyGains(/*betweenInputs=*/true);
    g_object_set(playbin, "uri", uri.c_str(), nullptr);

    Completer<bool> prerolled;
    load = prerolled;
    target = GST_STATE_PAUSED;
    switch (gst_element_set_state(playbin, GST_STATE_PAUSED)) {
      case GST_STATE_CHANGE_FAILURE:
        abandonInput(takeBusError());
        break;
      case GST_STATE_CHANGE_SUCCESS:
      // NO_PREROLL comes from live sources, which never preroll; their load completes at once.
      case GST_STATE_CHANGE_NO_PREROLL:
        completeLoad();
        break;
      case GST_STATE_CHANGE_ASYNC:
        // The timer holds a raw `this`; removeSource or dispose removes it before the Core can go.
        loadTimeout = g_timeout_add(kPrerollTimeoutMs, onLoadTimeout, this);
        break;
    }
    return prerolled;
  }

  static gboolean onLoadTimeout(gpointer data) {
    auto* core = static_cast<Core*>(data);
    core->loadTimeout = 0;
    core->abandonInput("it did not become ready within " +
                       std::to_string(kPrerollTimeoutMs / 1000) + " s");
    return G_SOURCE_REMOVE;
  }

  // After awaiting a load: whether this player still holds that input.
  void checkStillCurrent(int loadGeneration) const {
    // Example: the load started at generation 3, and a later startLoad made it 4, so this throws.
    if (generation != loadGeneration)
      throw std::runtime_error("Another input replaced this one before it was ready");
  }

  // ---- transport ----------------------------------------------------------

  std::optional<Millis> enginePosition() const {
    // Integer division truncates nanoseconds: 1,999,999,999 ns gives 1999 ms.
    if (disposed || input == Input::none || target == GST_STATE_NULL) return std::nullopt;
    gint64 position = 0;
    if (!gst_element_query_position(playbin, GST_FORMAT_TIME, &position) || position < 0)
      return std::nullopt;
    return Millis(position / GST_MSECOND);
  }

  std::optional<Millis> engineDuration() const {
    if (disposed) return std::nullopt;
    gint64 duration = 0;
    if (!gst_element_query_duration(playbin, GST_FORMAT_TIME, &duration)) return std::nullopt;
    return gst::toMillis(duration);
  }

  void reportSeekFailure() {
    // Reported as 0 when the position cannot be queried.
    auto stayedAt = enginePosition().value_or(Millis(0));
    playerLogger().warn("Could not set playback to position (" + std::to_string(stayedAt.count()) +
                        ")");
    emit({Event::Kind::seekFailed, "", stayedAt});
  }

  // The end of the input playing now; dropped when another input replaced it
  // before the message reached the main loop.
  void reportEnded() {
    // The generation is captured when the message is posted; if a new input has replaced it by
    // delivery time, the event is dropped.
    postToMain([weak = weak_from_this(), input = generation] {
      auto core = weak.lock();
      if (!core || core->disposed || !core->listener || core->generation != input) return;
      auto listener = core->listener;
      listener({Event::Kind::ended, "", Millis(0)});
    });
  }

  static gboolean onSeekTimeout(gpointer data) {
    auto* core = static_cast<Core*>(data);
    core->seekTimeout = 0;
    // The waiter completes rather than fails, so seekAsync returns; the failure reaches the user
    // only through the seekFailed event.
    core->seekPending = false;
    playerLogger().warn("A seek did not complete within " + std::to_string(kSeekTimeoutMs) + " ms");
    core->reportSeekFailure();
    if (core->seek) {
      auto pending = *core->seek;
      core->seek.reset();
      pending.complete(true);
    }
    return G_SOURCE_REMOVE;
  }

  void completePlaying() {
    removeSource(playTimeout);
    if (!playing) return;
    auto pending = *playing;
    playing.reset();
    pending.complete(true);
  }

  static gboolean onPlayTimeout(gpointer data) {
    auto* core = static_cast<Core*>(data);
    core->playTimeout = 0;
    playerLogger().warn("Still waiting for data to play after " +
                        std::to_string(kPlayTimeoutMs / 1000) + " s");
    core->completePlaying();
    return G_SOURCE_REMOVE;
  }

  // ---- bus ----------------------------------------------------------------

  static gboolean onBusMessage(GstBus*, GstMessage* message, gpointer data) {
    // G_SOURCE_CONTINUE keeps the watch installed for later messages.
    static_cast<Core*>(data)->handle(message);
    return G_SOURCE_CONTINUE;
  }

  bool fromPipeline(GstMessage* message) const {
    // Child elements post on the same bus; for EOS, ASYNC_DONE and STATE_CHANGED only the
    // playbin's own messages count.
    return GST_MESSAGE_SRC(message) == GST_OBJECT(playbin);
  }

  void handle(GstMessage* message) {
    switch (GST_MESSAGE_TYPE(message)) {
      case GST_MESSAGE_ERROR:
        onError(gst::messageText(message));
        break;
      case GST_MESSAGE_WARNING: {
        std::string text = gst::messageText(message);
        playerLogger().warn(text);
        emit({Event::Kind::warning, "Audio engine warning: " + text, Millis(0)});
        break;
      }
      case GST_MESSAGE_EOS:
        // An EOS that arrives while a load is pending, or with no input, is not reported as the
        // end.
        if (fromPipeline(message) && input != Input::none && !load) reportEnded();
        break;
      case GST_MESSAGE_ASYNC_DONE:
        if (fromPipeline(message)) onAsyncDone();
        break;
      case GST_MESSAGE_STATE_CHANGED: {
        if (!fromPipeline(message)) break;
        GstState newState = GST_STATE_VOID_PENDING;
        gst_message_parse_state_changed(message, nullptr, &newState, nullptr);
        if (newState == GST_STATE_PLAYING) completePlaying();
        break;
      }
      case GST_MESSAGE_CLOCK_LOST:
        // The output's clock went away: picking a new one needs a pause.
        if (target == GST_STATE_PLAYING) {
          gst_element_set_state(playbin, GST_STATE_PAUSED);
          gst_element_set_state(playbin, GST_STATE_PLAYING);
        }
        break;
      default:
        break;
    }
  }

  // Prerolled: after a new input, a pause or a seek.
  void onAsyncDone() {
    // A flushing seek ends with ASYNC_DONE as well, so the same message can settle both a load and
    // a seek.
    if (load) completeLoad();
    if (!seekPending) return;
    seekPending = false;
    removeSource(seekTimeout);
    emit({Event::Kind::seekComplete, "", Millis(0)});
    if (seek) {
      auto pending = *seek;
      seek.reset();
      pending.complete(true);
    }
  }

  void onError(const std::string& text) {
    // An error during a load fails that load and emits no error event.
    if (load) {
      abandonInput(text);
      return;
    }
    playerLogger().error("Playback of " + inputName + " failed: " + text);
    // Any seek and play waiters fail with the same text.
    toNull(errorOf(text));
    emit({Event::Kind::error, text, Millis(0)});
  }

  // ---- equalizer ------------------------------------------------------------

  // A new reference to the band's object.
  GObject* band(int index) const {
    // Valid indexes run from 0 to 9.
    if (index < 0 || index >= kBandCount)
      throw std::out_of_range("There is no equalizer band " + std::to_string(index) + " (0.." +
                              std::to_string(kBandCount - 1) + ")");
    // Returns a new reference, which callers unref.
    GObject* object = gst_child_proxy_get_child_by_index(GST_CHILD_PROXY(equalizer), index);
    if (!object) throw std::runtime_error("The equalizer lost band " + std::to_string(index));
    return object;
  }

  // Off means flat. While sound flows, never all 0 (see kKeepActiveGain);
  // between inputs, when nothing flows and nothing can click, a flat
  // equalizer goes to passthrough so that it costs nothing while off.
  void applyGains(bool betweenInputs = false) {
    // Example: with the equalizer disabled, all gains are 0, so band 5 gets 0.001 unless this call
    // is between inputs.
    std::vector<double> gains = equalizerEnabled ? userGains : std::vector<double>(kBandCount, 0);
    if (!betweenInputs && std::all_of(gains.begin(), gains.end(), [](double g) { return g == 0; }))
      gains[kKeepActiveBand] = kKeepActiveGain;
    for (int i = 0; i < kBandCount; ++i) {
      GObject* object = band(i);
      // A property is set only when its value differs, so calls with unchanged gains leave the
      // element untouched.
      if (getDouble(object, "gain") != gains[i]) g_object_set(object, "gain", gains[i], nullptr);
      g_object_unref(object);
    }
  }

  std::pair<double, double> gainLimits() const {
    // The limits are read from band 0's "gain" spec and returned for every band.
    GObject* object = band(0);
    GParamSpec* spec = g_object_class_find_property(G_OBJECT_GET_CLASS(object), "gain");
    g_object_unref(object);
    auto* d = G_PARAM_SPEC_DOUBLE(spec);
    return {d->minimum, d->maximum};
  }

  // ---- teardown -------------------------------------------------------------

  // Waiting tasks are dropped, not settled: see NeverResume.
  void dispose() {
    // Repeated calls return at once.
    if (disposed) return;
    disposed = true;
    // The listener is cleared first, so events still queued on the main loop find none and are
    // dropped.
    listener = nullptr;
    removeSource(loadTimeout);
    removeSource(seekTimeout);
    removeSource(playTimeout);
    load.reset();
    seek.reset();
    playing.reset();
    seekPending = false;
    // The watch is destroyed before the playbin, so onBusMessage cannot run with a Core that is
    // being torn down.
    if (busWatch) {
      g_source_destroy(busWatch);
      g_source_unref(busWatch);
      busWatch = nullptr;
    }
    dropAppSrc();
    if (playbin) {
      // The handler is disconnected first, so the NULL transition cannot call onSourceSetup with
      // this Core.
      if (sourceSetupHandler) g_signal_handler_disconnect(playbin, sourceSetupHandler);
      gst_element_set_state(playbin, GST_STATE_NULL);
      gst_object_unref(playbin);
      playbin = nullptr;
    }
    if (equalizer) gst_object_unref(equalizer);
    equalizer = nullptr;
    if (bus) gst_object_unref(bus);
    bus = nullptr;
    input = Input::none;
    target = GST_STATE_NULL;
  }
};

GstAudioPlayer::GstAudioPlayer() : core_(std::make_shared<Core>()) {
  initAudioEngine();
  Core& core = *core_;
  // ref_sink gives Core its own reference to each element; dispose releases them.
  core.playbin =
      GST_ELEMENT(gst_object_ref_sink(makeElement("playbin", "gstreamer1.0-plugins-base")));
  core.equalizer = GST_ELEMENT(
      gst_object_ref_sink(makeElement("equalizer-nbands", "gstreamer1.0-plugins-good")));
  // The band count must be set before band() or applyGains can address 10 bands.
  g_object_set(core.equalizer, "num-bands", kBandCount, nullptr);
  // The filter must be in place before the first preroll; later it is ignored.
  g_object_set(core.playbin, "flags", kPlayFlagAudio | kPlayFlagSoftVolume, "audio-filter",
               core.equalizer, "audio-sink", makeSink(), nullptr);
  // Passes a raw Core pointer, which stays valid because dispose disconnects the handler before
  // releasing the playbin.
  core.sourceSetupHandler =
      g_signal_connect(core.playbin, "source-setup", G_CALLBACK(Core::onSourceSetup), &core);

  core.bus = gst_element_get_bus(core.playbin);
  // The one watch of this bus, on the default context (the UI thread's loop,
  // which tests iterate too) whatever context this thread has pushed.
  core.busWatch = gst_bus_create_watch(core.bus);
  // A raw pointer with no destroy notify; dispose destroys this source.
  g_source_set_callback(core.busWatch, G_SOURCE_FUNC(Core::onBusMessage), &core, nullptr);
  g_source_attach(core.busWatch, g_main_context_default());
  // No input yet and all gains 0, so band 5 starts at 0.001.
  core.applyGains();
  // Starts from the engine's current volume.
  core.lastVolume = volume();
}

GstAudioPlayer::~GstAudioPlayer() {
  core_->dispose();
}

// Takes the shared_ptr by value to keep the Core alive across the suspension. It captures
// `generation` before waiting, then checks disposal and whether the input is still current. Its
// result is the engine's duration, which may be empty.
Task<std::optional<AudioPlayer::Millis>> GstAudioPlayer::awaitPreroll(std::shared_ptr<Core> core,
                                                                      Completer<bool> prerolled) {
  const int generation = core->generation;
  auto waiting = prerolled.wait();
  co_await waiting;
  if (core->disposed) co_await NeverResume{};
  core->checkStillCurrent(generation);
  co_return core->engineDuration();
}

Task<std::optional<AudioPlayer::Millis>> GstAudioPlayer::setFilePathAsync(std::string path) {
  auto core = core_;
  core->ensureUsable();
  // The path is quoted in messages, as in: Could not open "x.ogg": ...
  auto prerolled = core->startLoad(gst::fileUri(path), Core::Input::file, "\"" + path + "\"");
  const int generation = core->generation;
  auto measuring = awaitPreroll(core, std::move(prerolled));
  auto duration = co_await measuring;
  if (gst::isMp3Path(path)) {
    // Walking the MP3 frames runs off the main loop.
    auto walking = runInBackground([path] { return gst::exactMp3Duration(path); });
    auto exact = co_await walking;
    if (core->disposed) co_await NeverResume{};
    if (exact) {
      // Rounds microseconds to the nearest millisecond: 1,234,567 µs gives (1,234,567 + 500) /
      // 1000 = 1235 ms.
      duration = Millis((exact->count() + 500) / 1000);
      // Stored only if this is still the current input; the caller receives the value either way.
      if (core->generation == generation) core->exactDuration = duration;
    }
  }
  if (core->generation == generation) core->loadedDuration = duration;
  co_return duration;
}

Task<std::optional<AudioPlayer::Millis>> GstAudioPlayer::setUrlAsync(std::string url) {
  auto core = core_;
  core->ensureUsable();
  // An invalid URL throws before startLoad, so the current input keeps playing.
  if (!gst_uri_is_valid(url.c_str())) throw std::invalid_argument("Not a URL: \"" + url + "\"");
  std::string name = "\"" + url + "\"";
  {
    std::lock_guard lock(core->sourceMutex);
    // The proxy only appears in messages here; onSourceSetup is what hands it to the source
    // element.
    if (!core->proxy.empty()) name += " through the HTTP proxy \"" + core->proxy + "\"";
  }
  auto measuring = awaitPreroll(core, core->startLoad(url, Core::Input::url, name));
  auto duration = co_await measuring;
  core->loadedDuration = duration;
  co_return duration;
}

Task<std::optional<AudioPlayer::Millis>> GstAudioPlayer::setByteStreamAsync() {
  auto core = core_;
  core->ensureUsable();
  // The appsrc exists once the state change below returns: pushBuffer works
  // before this task is awaited, and preroll needs those bytes.
  auto measuring =
      awaitPreroll(core, core->startLoad("appsrc://", Core::Input::stream, "the byte stream"));
  auto duration = co_await measuring;
  core->loadedDuration = duration;
  co_return duration;
}

int GstAudioPlayer::pushBuffer(std::string bytes) {
  // Returns a GstFlowReturn as an int: FLUSHING when there is no appsrc, and OK for empty bytes,
  // which push nothing.
  GstElement* source = core_->refAppSrc();
  if (!source) return GST_FLOW_FLUSHING;
  GstFlowReturn result = GST_FLOW_OK;
  if (!bytes.empty()) {
    // The string moves to the heap and the buffer wraps its bytes without copying; the destroy
    // callback deletes the string when the buffer is freed.
    auto* owned = new std::string(std::move(bytes));
    GstBuffer* buffer = gst_buffer_new_wrapped_full(
        GST_MEMORY_FLAG_READONLY, owned->data(), owned->size(), 0, owned->size(), owned,
        [](gpointer data) { delete static_cast<std::string*>(data); });
    // gst_app_src_push_buffer takes ownership of the buffer.
    result = gst_app_src_push_buffer(GST_APP_SRC(source), buffer);
  }
  gst_object_unref(source);
  return result;
}

void GstAudioPlayer::flushBuffers() {
  GstElement* source = core_->refAppSrc();
  if (!source) return;
  // Downstream drops what it holds too; the running time goes on.
  gst_element_send_event(source, gst_event_new_flush_start());
  // FALSE: the running time is not reset.
  gst_element_send_event(source, gst_event_new_flush_stop(FALSE));
  gst_object_unref(source);
}

void GstAudioPlayer::setHttpProxy(std::string proxy) {
  // Set under the lock because onSourceSetup reads it on a streaming thread; only sources created
  // afterwards get it.
  std::lock_guard lock(core_->sourceMutex);
  core_->proxy = std::move(proxy);
}

Task<void> GstAudioPlayer::resumeAsync() {
  auto core = core_;
  core->ensureUsable();
  if (core->input == Core::Input::none)
    throw std::logic_error("Nothing to play: no input has been set");
  // Every resume made before PLAYING is reached waits on the same Completer.
  if (!core->playing) core->playing.emplace();
  auto started = *core->playing;
  core->target = GST_STATE_PLAYING;
  switch (gst_element_set_state(core->playbin, GST_STATE_PLAYING)) {
    case GST_STATE_CHANGE_FAILURE: {
      std::string text = core->takeBusError();
      const bool loading = core->load.has_value();
      core->failLoad(text);
      core->toNull(errorOf("Could not play " + core->inputName + ": " + text));
      // The input is cleared only if the failure also ended a pending load.
      if (loading) core->input = Core::Input::none;
      break;
    }
    case GST_STATE_CHANGE_SUCCESS:
      core->completePlaying();
      break;
    default:
      // ASYNC or NO_PREROLL: a single play timer runs, however many resumes are waiting.
      if (!core->playTimeout)
        core->playTimeout = g_timeout_add(kPlayTimeoutMs, Core::onPlayTimeout, core.get());
      break;
  }
  auto waiting = started.wait();
  co_await waiting;
  if (core->disposed) co_await NeverResume{};
}

Task<void> GstAudioPlayer::pauseAsync() {
  auto core = core_;
  core->ensureUsable();
  // Stopped or empty: there is nothing to hold.
  if (core->input == Core::Input::none || core->target == GST_STATE_NULL) co_return;
  core->target = GST_STATE_PAUSED;
  // Settles any waiting resumeAsync, since playing is no longer requested.
  core->completePlaying();
  if (gst_element_set_state(core->playbin, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) {
    std::string text = core->takeBusError();
    core->toNull();
    throw std::runtime_error("Could not pause " + core->inputName + ": " + text);
  }
}

Task<void> GstAudioPlayer::stopAsync() {
  auto core = core_;
  // After dispose this returns quietly instead of throwing.
  if (core->disposed) co_return;
  core->failLoad("it was stopped before it was ready");
  // The input stays set, so resumeAsync may start it again.
  core->toNull();
  co_return;
}

Task<void> GstAudioPlayer::seekAsync(Millis position) {
  auto core = core_;
  core->ensureUsable();
  // Example: -500 ms becomes 0; beyond a known duration the target becomes that duration.
  Millis to = std::max(position, Millis(0));
  if (auto end = duration(); end && to > *end) to = *end;
  const bool accepted =
      core->input != Core::Input::none && core->target != GST_STATE_NULL &&
      gst_element_seek_simple(core->playbin, GST_FORMAT_TIME,
                              GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                              to.count() * GST_MSECOND);
  if (!accepted) {
    playerLogger().warn("The engine refused a seek to " + std::to_string(to.count()) + " ms");
    core->reportSeekFailure();
    co_return;
  }
  // Completes at the next ASYNC_DONE; later seeks join the same wait.
  core->seekPending = true;
  if (!core->seek) core->seek.emplace();
  auto done = *core->seek;
  // Each new seek restarts the 5 s timeout.
  Core::removeSource(core->seekTimeout);
  core->seekTimeout = g_timeout_add(kSeekTimeoutMs, Core::onSeekTimeout, core.get());
  auto waiting = done.wait();
  co_await waiting;
  if (core->disposed) co_await NeverResume{};
}

std::optional<AudioPlayer::Millis> GstAudioPlayer::duration() const {
  const Core& core = *core_;
  // Priority order: the exact MP3 duration, then a live query while not stopped, then the duration
  // stored at preroll.
  if (core.disposed || core.input == Core::Input::none) return std::nullopt;
  if (core.exactDuration) return core.exactDuration;
  if (core.target != GST_STATE_NULL)
    if (auto now = core.engineDuration()) return now;
  return core.loadedDuration;
}

std::optional<AudioPlayer::Millis> GstAudioPlayer::position() const {
  return core_->enginePosition();
}

void GstAudioPlayer::setVolume(double volume) {
  // NaN is ignored; other values are stored clamped to 0..1, even after dispose.
  if (std::isnan(volume)) return;
  core_->lastVolume = std::clamp(volume, 0.0, 1.0);
  if (core_->disposed) return;
  // Cubic: equal slider steps sound like equal loudness steps.
  gst_stream_volume_set_volume(GST_STREAM_VOLUME(core_->playbin), GST_STREAM_VOLUME_FORMAT_CUBIC,
                               core_->lastVolume);
}

double GstAudioPlayer::volume() const {
  // The pipeline is gone, so the stored value is returned instead.
  if (core_->disposed) return core_->lastVolume;
  return gst_stream_volume_get_volume(GST_STREAM_VOLUME(core_->playbin),
                                      GST_STREAM_VOLUME_FORMAT_CUBIC);
}

Task<void> GstAudioPlayer::setEqualizerEnabledAsync(bool enabled) {
  auto core = core_;
  core->ensureUsable();
  core->equalizerEnabled = enabled;
  // applyGains derives the applied gains from this flag and userGains.
  core->applyGains();
  co_return;
}

Task<int> GstAudioPlayer::equalizerBandCountAsync() {
  auto core = core_;
  core->ensureUsable();
  guint bands = 0;
  // Reads back what the constructor set.
  g_object_get(core->equalizer, "num-bands", &bands, nullptr);
  co_return static_cast<int>(bands);
}

Task<std::pair<double, double>> GstAudioPlayer::equalizerGainLimitsAsync() {
  auto core = core_;
  core->ensureUsable();
  co_return core->gainLimits();
}

Task<void> GstAudioPlayer::setEqualizerBandAsync(int index, BandUpdate update) {
  auto core = core_;
  core->ensureUsable();
  // An invalid index throws before anything is changed.
  GObject* object = core->band(index);
  try {
    if (update.frequency) checkFinite(*update.frequency, "frequency");
    if (update.bandwidth) checkFinite(*update.bandwidth, "bandwidth");
    if (update.gain) checkFinite(*update.gain, "gain");
  } catch (...) {
    g_object_unref(object);
    throw;
  }
  // Frequency and bandwidth go straight to the band; a gain is only stored, and applyGains decides
  // what is applied.
  if (update.frequency)
    g_object_set(object, "freq", clampToSpec(object, "freq", *update.frequency), nullptr);
  if (update.bandwidth)
    g_object_set(object, "bandwidth", clampToSpec(object, "bandwidth", *update.bandwidth), nullptr);
  if (update.gain) core->userGains[index] = clampToSpec(object, "gain", *update.gain);
  g_object_unref(object);
  if (update.gain) core->applyGains();
  co_return;
}

Task<AudioPlayer::EqualizerBand> GstAudioPlayer::equalizerBandAsync(int index) {
  auto core = core_;
  core->ensureUsable();
  GObject* object = core->band(index);
  EqualizerBand band;
  // Reports the user's gain, which can differ from the applied one (0 while disabled, or 0.001 on
  // the keep-active band).
  band.gain = core->userGains[index];
  band.frequency = getDouble(object, "freq");
  band.bandwidth = getDouble(object, "bandwidth");
  g_object_unref(object);
  co_return band;
}

// Reads the element's actual gains, including the keep-active value; empty after dispose.
std::vector<double> GstAudioPlayer::appliedEqualizerGains() const {
  std::vector<double> gains;
  if (core_->disposed) return gains;
  for (int i = 0; i < kBandCount; ++i) {
    GObject* object = core_->band(i);
    gains.push_back(getDouble(object, "gain"));
    g_object_unref(object);
  }
  return gains;
}

void GstAudioPlayer::setEventListener(std::function<void(const Event&)> listener) {
  // After dispose a listener is never stored, so no events reach it.
  if (core_->disposed) return;
  core_->listener = std::move(listener);
}

void GstAudioPlayer::dispose() {
  core_->dispose();
}

}  // namespace tw
