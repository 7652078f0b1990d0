/*
 * Publishes the player on the D-Bus session bus under the MPRIS interfaces and turns calls from
 * desktop controllers into MediaCommands. connect opens a private connection, registers each
 * interface of the introspection text with the Callbacks vtable and asks for the bus name
 * asynchronously, falling back to a per-process instance name. publishMedia and
 * publishPlaybackState store the latest track and state. emitChanges then compares each changing
 * property with the value last sent, kept in Published, so PropertiesChanged carries only real
 * differences. The position is a base plus the steady-clock time since it was set while playing,
 * and dispose undoes connect in reverse and may run more than once.
 */
#include "playback/media_session/mpris_service.h"

#include <gio/gio.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "core/log/logger.h"
#include "core/utils/saturating.h"

namespace tw {

namespace {

Logger logger("🎛️ Mpris: ");

using std::chrono::microseconds;
using std::chrono::steady_clock;

// A jump in the published position smaller than this is taken for the drift
// between the player's clock and ours.
constexpr microseconds kJumpThreshold = std::chrono::seconds(1);

// Parsed once by introspectionData; connect registers one object per interface listed here.
// Position declares no change signal, so emitChanges leaves it out and clients follow Seeked
// instead.
constexpr const char* kIntrospection = R"xml(
<node>
  <interface name="org.mpris.MediaPlayer2">
    <method name="Raise"/>
    <method name="Quit"/>
    <property name="CanQuit" type="b" access="read"/>
    <property name="CanRaise" type="b" access="read"/>
    <property name="HasTrackList" type="b" access="read"/>
    <property name="Identity" type="s" access="read"/>
    <property name="DesktopEntry" type="s" access="read"/>
    <property name="SupportedUriSchemes" type="as" access="read"/>
    <property name="SupportedMimeTypes" type="as" access="read"/>
  </interface>
  <interface name="org.mpris.MediaPlayer2.Player">
    <method name="Next"/>
    <method name="Previous"/>
    <method name="Pause"/>
    <method name="PlayPause"/>
    <method name="Stop"/>
    <method name="Play"/>
    <method name="Seek">
      <arg direction="in" name="Offset" type="x"/>
    </method>
    <method name="SetPosition">
      <arg direction="in" name="TrackId" type="o"/>
      <arg direction="in" name="Position" type="x"/>
    </method>
    <method name="OpenUri">
      <arg direction="in" name="Uri" type="s"/>
    </method>
    <signal name="Seeked">
      <arg name="Position" type="x"/>
    </signal>
    <property name="PlaybackStatus" type="s" access="read"/>
    <property name="LoopStatus" type="s" access="readwrite"/>
    <property name="Rate" type="d" access="readwrite"/>
    <property name="Shuffle" type="b" access="readwrite"/>
    <property name="Metadata" type="a{sv}" access="read"/>
    <property name="Volume" type="d" access="readwrite"/>
    <property name="Position" type="x" access="read">
      <annotation name="org.freedesktop.DBus.Property.EmitsChangedSignal" value="false"/>
    </property>
    <property name="MinimumRate" type="d" access="read"/>
    <property name="MaximumRate" type="d" access="read"/>
    <property name="CanGoNext" type="b" access="read"/>
    <property name="CanGoPrevious" type="b" access="read"/>
    <property name="CanPlay" type="b" access="read"/>
    <property name="CanPause" type="b" access="read"/>
    <property name="CanSeek" type="b" access="read"/>
    <property name="CanControl" type="b" access="read">
      <annotation name="org.freedesktop.DBus.Property.EmitsChangedSignal" value="const"/>
    </property>
  </interface>
</node>
)xml";

// Requested without queueing: a name we would only get when another player
// quits is of no use now.
constexpr guint32 kDoNotQueue = 4;
// The two RequestName replies taken as owning the name; any other reply makes onNameReply try the
// instance name or give up.
constexpr guint32 kPrimaryOwner = 1;
constexpr guint32 kAlreadyOwner = 4;

// The player properties whose value follows what is published.
constexpr std::string_view kChangingProperties[] = {
    "PlaybackStatus", "Metadata", "CanGoNext", "CanGoPrevious", "CanPlay", "CanPause", "CanSeek"};

struct VariantUnref {
  void operator()(GVariant* v) const { g_variant_unref(v); }
};
using VariantPtr = std::unique_ptr<GVariant, VariantUnref>;

// Takes ownership of a newly built floating variant, so the pointer's unref frees it.
VariantPtr sink(GVariant* v) {
  return VariantPtr(g_variant_ref_sink(v));
}

// D-Bus strings must be UTF-8; tags and file names need not be.
GVariant* utf8String(const std::string& s) {
  // Valid text is passed as is; otherwise GLib replaces the bad sequences, and the copy it returns
  // is freed once the variant holds its own.
  if (g_utf8_validate(s.data(), static_cast<gssize>(s.size()), nullptr))
    return g_variant_new_string(s.c_str());
  gchar* valid = g_utf8_make_valid(s.data(), static_cast<gssize>(s.size()));
  GVariant* v = g_variant_new_string(valid);
  g_free(valid);
  return v;
}

GVariant* stringArray(std::initializer_list<const char*> items) {
  GVariantBuilder b;
  g_variant_builder_init(&b, G_VARIANT_TYPE_STRING_ARRAY);
  for (const char* item : items) g_variant_builder_add(&b, "s", item);
  return g_variant_builder_end(&b);
}

// Built on the first call and kept for the process; function-local static initialisation runs only
// once.
GDBusNodeInfo* introspectionData() {
  static GDBusNodeInfo* info = [] {
    GError* error = nullptr;
    GDBusNodeInfo* parsed = g_dbus_node_info_new_for_xml(kIntrospection, &error);
    // The text is ours: failing to parse it is a programming error.
    g_assert_no_error(error);
    return parsed;
  }();
  return info;
}

// Frees the error; a null error gives "unknown error".
std::string takeMessage(GError* error) {
  std::string message = error ? error->message : "unknown error";
  g_clear_error(&error);
  return message;
}

}  // namespace

// One pair per entry of kChangingProperties, in that order, holding the value last sent for it.
struct MprisService::Published {
  std::vector<std::pair<std::string, VariantPtr>> values;
};

// The C entry points GDBus calls, with the service as user data.
struct MprisService::Callbacks {
  // Dispatches by interface name; only methods of the two registered interfaces reach here.
  static void methodCall(GDBusConnection*, const gchar*, const gchar*, const gchar* interface,
                         const gchar* method, GVariant* parameters,
                         GDBusMethodInvocation* invocation, gpointer self) {
    auto* service = static_cast<MprisService*>(self);
    if (std::string_view(interface) == kRootInterface)
      service->onRootMethod(method, invocation);
    else
      service->onPlayerMethod(method, parameters, invocation);
  }

  // A null value becomes an unknown-property error for the caller.
  static GVariant* getProperty(GDBusConnection*, const gchar*, const gchar*, const gchar* interface,
                               const gchar* name, GError** error, gpointer self) {
    auto* service = static_cast<MprisService*>(self);
    GVariant* value = std::string_view(interface) == kRootInterface ? service->rootProperty(name)
                                                                    : service->playerProperty(name);
    if (!value)
      g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_PROPERTY, "No property %s.%s",
                  interface, name);
    return value;
  }

  // Loop status, rate, shuffle and volume belong to the player's own
  // settings; a client asking to change them is answered and ignored.
  static gboolean setProperty(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                              const gchar* name, GVariant*, GError**, gpointer) {
    logger.debug(std::string("Ignored a request to set ") + name);
    return TRUE;
  }

  // Allocated in requestName and owned by nameRequested, which frees it on every path through the
  // unique_ptr.
  struct NameRequest {
    MprisService* service;
    LifetimeToken alive;
    std::string name;
  };
  static void nameRequested(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<NameRequest> request(static_cast<NameRequest*>(data));
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
    // alive is checked first, so the service is only touched while it exists; a disposed service
    // has a null connection_ and ignores late replies.
    if (!request->alive || !request->service->connection_) {
      if (reply) g_variant_unref(reply);
      g_clear_error(&error);
      return;
    }
    if (!reply) {
      // takeMessage frees the error; the request is dropped with no retry.
      logger.warn("Cannot own the bus name " + request->name + ": " + takeMessage(error));
      return;
    }
    guint32 code = 0;
    // The call asked for reply type "(u)", so the format matches.
    g_variant_get(reply, "(u)", &code);
    g_variant_unref(reply);
    request->service->onNameReply(request->name, code);
  }

  static void closed(GDBusConnection*, gboolean, GError*, gpointer self) {
    static_cast<MprisService*>(self)->onClosed();
  }

  // The last slot of the vtable is unused and left zero.
  static constexpr GDBusInterfaceVTable vtable = {methodCall, getProperty, setProperty, {}};
};

// Published is filled with the starting values before connecting, so the first emitChanges sends
// only what differs from them.
MprisService::MprisService(MediaCommands& commands, std::optional<std::string> busAddress)
    : commands_(commands),
      positionSince_(steady_clock::now()),
      published_(std::make_unique<Published>()) {
  for (std::string_view name : kChangingProperties)
    published_->values.emplace_back(std::string(name), sink(playerProperty(name)));
  connect(std::move(busAddress));
}

MprisService::~MprisService() {
  dispose();
}

// On any failure connection_ stays null and the service keeps working offline: emit drops every
// signal.
void MprisService::connect(std::optional<std::string> busAddress) {
  GError* error = nullptr;
  std::string address;
  if (busAddress) {
    address = *busAddress;
  } else {
    gchar* found = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!found) {
      logger.warn("No session bus, the desktop will not show the player: " + takeMessage(error));
      return;
    }
    address = found;
    g_free(found);
  }
  // A connection of our own: the shared one would end the process when the
  // bus goes away.
  connection_ = g_dbus_connection_new_for_address_sync(
      address.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  if (!connection_) {
    logger.warn("Cannot connect to the session bus at " + address + ": " + takeMessage(error));
    return;
  }
  GDBusNodeInfo* info = introspectionData();
  // If any interface fails, dispose unregisters the ones already registered and closes the
  // connection.
  for (GDBusInterfaceInfo** iface = info->interfaces; *iface; ++iface) {
    unsigned id =
        g_dbus_connection_register_object(connection_, std::string(kObjectPath).c_str(), *iface,
                                          &Callbacks::vtable, this, nullptr, &error);
    if (!id) {
      logger.error(std::string("Cannot register ") + (*iface)->name + ": " + takeMessage(error));
      dispose();
      return;
    }
    registrations_.push_back(id);
  }
  closedHandler_ = g_signal_connect(connection_, "closed", G_CALLBACK(&Callbacks::closed), this);
  requestName(std::string(kBusName));
}

// Asynchronous: the reply arrives later in nameRequested, with a lifetime token so a reply after
// destruction is ignored.
void MprisService::requestName(const std::string& name) {
  g_dbus_connection_call(connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                         "org.freedesktop.DBus", "RequestName",
                         g_variant_new("(su)", name.c_str(), kDoNotQueue), G_VARIANT_TYPE("(u)"),
                         G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &Callbacks::nameRequested,
                         new Callbacks::NameRequest{this, lifetime_.token(), name});
}

void MprisService::onNameReply(const std::string& name, unsigned reply) {
  if (reply == kPrimaryOwner || reply == kAlreadyOwner) {
    ownedName_ = name;
    logger.log("Published as " + name);
    return;
  }
  // Another running player has the name: the convention is a name of our own
  // below it, which controllers list as a second instance.
  if (name == kBusName) {
    // For example, pid 4242 gives the name followed by ".instance4242".
    std::string instance = name + ".instance" + std::to_string(getpid());
    logger.log(name + " is taken, asking for " + instance);
    // The instance name differs from kBusName, so a second refusal only logs a warning and does
    // not loop.
    requestName(instance);
    return;
  }
  logger.warn("Cannot own the bus name " + name + " (reply " + std::to_string(reply) + ")");
}

// connection_ is kept; isOnline turns false, so emit drops signals from now on.
void MprisService::onClosed() {
  // Publishing goes on quietly: nobody is listening.
  logger.warn("The session bus went away; the desktop no longer shows the player");
  ownedName_.reset();
}

bool MprisService::isOnline() const {
  return connection_ && !g_dbus_connection_is_closed(connection_);
}

// The closed handler is disconnected first so that closing here does not run onClosed. Objects are
// unregistered before the name is released, with a 2-second timeout, and then the connection is
// closed; connection_ becomes null, which makes further calls return early.
void MprisService::dispose() {
  if (!connection_) return;
  if (closedHandler_) g_signal_handler_disconnect(connection_, std::exchange(closedHandler_, 0));
  for (unsigned id : registrations_) g_dbus_connection_unregister_object(connection_, id);
  registrations_.clear();
  if (ownedName_ && !g_dbus_connection_is_closed(connection_)) {
    // Waited for, so that the name is free once this returns.
    GVariant* reply = g_dbus_connection_call_sync(
        connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "ReleaseName", g_variant_new("(s)", ownedName_->c_str()), nullptr, G_DBUS_CALL_FLAGS_NONE,
        2000, nullptr, nullptr);
    if (reply) g_variant_unref(reply);
  }
  ownedName_.reset();
  // Let the last signals reach the bus first.
  g_dbus_connection_flush_sync(connection_, nullptr, nullptr);
  g_dbus_connection_close_sync(connection_, nullptr, nullptr);
  g_object_unref(std::exchange(connection_, nullptr));
}

// The hex SHA-1 digest holds only characters allowed in an object path, whatever the track id; the
// same id always gives the same path, which setPosition compares against.
std::string MprisService::trackObjectPath(const std::string& trackId) {
  gchar* digest = g_compute_checksum_for_data(
      G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(trackId.data()), trackId.size());
  std::string path = std::string("/org/tunewright/track/") + digest;
  g_free(digest);
  return path;
}

// --- Published state -------------------------------------------------------

void MprisService::publishMedia(const MediaItem& item) {
  // Republishing the same track, for instance with new art, keeps its position.
  bool newTrack = !media_ || media_->id != item.id;
  media_ = item;
  if (newTrack) {
    // A new track starts from its beginning; that is no seek.
    positionBase_ = microseconds(0);
    positionSince_ = steady_clock::now();
  }
  emitChanges();
}

void MprisService::publishPlaybackState(const MediaPlaybackState& state) {
  // Taken before state_ changes, so it is the old state's position extrapolated to now.
  microseconds expected = position();
  microseconds next = std::max(microseconds(0), microseconds(state.position));
  state_ = state;
  positionBase_ = next;
  positionSince_ = steady_clock::now();
  emitChanges();
  // Only a loaded track has a position worth following.
  bool jumped = state.processingState == ProcessingState::ready && media_ &&
                (next - expected > kJumpThreshold || expected - next > kJumpThreshold);
  // position() rather than next, so a value past the track's end is clamped to its duration.
  if (jumped) emitSeeked(position());
}

// Example: base 5 s, playing, 2.5 s elapsed gives 7.5 s; with a 6 s track it is clamped to 6 s. A
// duration of 0 means unknown and is not used as a cap.
microseconds MprisService::position() const {
  microseconds at = positionBase_;
  if (state_.playing)
    at = saturatingAdd(
        at, std::chrono::duration_cast<microseconds>(steady_clock::now() - positionSince_));
  if (media_ && media_->duration > microseconds(0)) at = std::min(at, media_->duration);
  return std::max(at, microseconds(0));
}

// With no track, the fixed kNoTrack path.
std::string MprisService::currentTrackPath() const {
  return media_ ? trackObjectPath(media_->id) : std::string(kNoTrack);
}

std::string MprisService::playbackStatus() const {
  if (state_.playing) return "Playing";
  // Paused keeps the track and its position on the desktop; a track that is
  // loading, failed or ended is not under way.
  if (state_.processingState == ProcessingState::ready) return "Paused";
  return "Stopped";
}

// Both play and pause toggle, so whenever either button is offered the track
// can be started and paused; this also keeps these two independent of whether
// it is playing right now, as controllers expect.
bool MprisService::canPlay() const {
  return state_.hasControl(MediaAction::play) || state_.hasControl(MediaAction::pause);
}

bool MprisService::canSeek() const {
  return media_ && state_.hasSystemAction(MediaAction::seek);
}

// The track id is always present; the length only when positive; the artist as a one-element
// array; the art URL only when non-empty.
GVariant* MprisService::metadata() const {
  GVariantBuilder b;
  g_variant_builder_init(&b, G_VARIANT_TYPE_VARDICT);
  g_variant_builder_add(&b, "{sv}", "mpris:trackid",
                        g_variant_new_object_path(currentTrackPath().c_str()));
  if (media_) {
    if (media_->duration > microseconds(0))
      g_variant_builder_add(&b, "{sv}", "mpris:length",
                            g_variant_new_int64(media_->duration.count()));
    g_variant_builder_add(&b, "{sv}", "xesam:title", utf8String(media_->title));
    g_variant_builder_add(&b, "{sv}", "xesam:album", utf8String(media_->album));
    GVariantBuilder artists;
    g_variant_builder_init(&artists, G_VARIANT_TYPE_STRING_ARRAY);
    g_variant_builder_add_value(&artists, utf8String(media_->artist));
    g_variant_builder_add(&b, "{sv}", "xesam:artist", g_variant_builder_end(&artists));
    if (!media_->artUri.empty())
      g_variant_builder_add(&b, "{sv}", "mpris:artUrl", utf8String(media_->artUri));
  }
  return g_variant_builder_end(&b);
}

// Unknown names return null, which getProperty turns into an error.
GVariant* MprisService::rootProperty(std::string_view name) const {
  if (name == "CanQuit" || name == "CanRaise" || name == "HasTrackList")
    return g_variant_new_boolean(FALSE);
  if (name == "Identity") return g_variant_new_string("Tunewright");
  if (name == "DesktopEntry") return g_variant_new_string("org.tunewright");
  if (name == "SupportedUriSchemes") return stringArray({"file"});
  if (name == "SupportedMimeTypes") return stringArray({"audio/mpeg", "audio/mp4"});
  return nullptr;
}

// The player's settings are reported as fixed values; CanPlay and CanPause share one answer.
GVariant* MprisService::playerProperty(std::string_view name) const {
  if (name == "PlaybackStatus") return g_variant_new_string(playbackStatus().c_str());
  if (name == "LoopStatus") return g_variant_new_string("None");
  if (name == "Rate" || name == "MinimumRate" || name == "MaximumRate")
    return g_variant_new_double(1.0);
  if (name == "Shuffle") return g_variant_new_boolean(FALSE);
  if (name == "Metadata") return metadata();
  if (name == "Volume") return g_variant_new_double(1.0);
  if (name == "Position") return g_variant_new_int64(position().count());
  if (name == "CanGoNext") return g_variant_new_boolean(state_.hasControl(MediaAction::skipToNext));
  if (name == "CanGoPrevious")
    return g_variant_new_boolean(state_.hasControl(MediaAction::skipToPrevious));
  if (name == "CanPlay" || name == "CanPause") return g_variant_new_boolean(canPlay());
  if (name == "CanSeek") return g_variant_new_boolean(canSeek());
  if (name == "CanControl") return g_variant_new_boolean(TRUE);
  return nullptr;
}

// --- Commands --------------------------------------------------------------

void MprisService::onRootMethod(std::string_view method, GDBusMethodInvocation* invocation) {
  // Raise and Quit: CanRaise and CanQuit are false, so they do nothing.
  logger.debug("Ignored " + std::string(method));
  // Each invocation must be answered exactly once; an empty reply suits methods with no output.
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

void MprisService::onPlayerMethod(std::string_view method, GVariant* parameters,
                                  GDBusMethodInvocation* invocation) {
  // Answered with an error and returned before the success reply below, which would answer a
  // second time.
  if (method == "OpenUri") {
    g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_NOT_SUPPORTED,
                                          "Opening files from other programs is not supported");
    return;
  }
  // Answered first: the command may take long, the caller need not wait.
  g_dbus_method_invocation_return_value(invocation, nullptr);

  if (method == "Play") {
    run(commands_.playAsync());
  } else if (method == "Pause") {
    run(commands_.pauseAsync());
  } else if (method == "PlayPause") {
    // Decided by the last published playing flag; playAsync and pauseAsync then check the
    // controller's own state again.
    run(state_.playing ? commands_.pauseAsync() : commands_.playAsync());
  } else if (method == "Next") {
    // Guarded by the published buttons, so a client cannot skip past what the player offers.
    if (state_.hasControl(MediaAction::skipToNext)) run(commands_.skipToNextAsync());
  } else if (method == "Previous") {
    if (state_.hasControl(MediaAction::skipToPrevious)) run(commands_.skipToPreviousAsync());
  } else if (method == "Seek") {
    gint64 offset = 0;
    // GDBus checks the arguments against the introspection signature, so the format matches.
    g_variant_get(parameters, "(x)", &offset);
    seekBy(offset);
  } else if (method == "SetPosition") {
    const gchar* track = nullptr;
    gint64 at = 0;
    // "&o" borrows the path from parameters, which lives for this call.
    g_variant_get(parameters, "(&ox)", &track, &at);
    setPosition(track, at);
  }
  // Stop: the player has no stopped state to go to besides pausing, which
  // controllers ask for with Pause.
}

// Example: at 170 s with an offset of +20 s on a 180 s track, 190 s is past the end, so Next is
// asked for. At 10 s with -30 s the target is clamped to 0 and the track restarts.
void MprisService::seekBy(long long offsetMicros) {
  if (!canSeek()) return;
  // Any client may send any offset: the sum stops at the ends of the range.
  microseconds target = saturatingAdd(position(), microseconds(offsetMicros));
  if (target < microseconds(0)) target = microseconds(0);
  // media_ is set here, since canSeek requires it.
  if (media_->duration > microseconds(0) && target > media_->duration) {
    // Past the end means the next track.
    if (state_.hasControl(MediaAction::skipToNext)) run(commands_.skipToNextAsync());
    return;
  }
  jumpTo(target);
}

void MprisService::setPosition(std::string_view trackPath, long long positionMicros) {
  // A client that still shows the previous track must not move this one.
  if (!canSeek() || trackPath != currentTrackPath()) return;
  microseconds target(positionMicros);
  // Out-of-range positions are ignored, not clamped as in seekBy.
  if (target < microseconds(0)) return;
  if (media_->duration > microseconds(0) && target > media_->duration) return;
  jumpTo(target);
}

void MprisService::jumpTo(microseconds target) {
  // The local position moves first, so Position reads and the Seeked signal agree before the
  // player answers. The later publishPlaybackState near this target is then taken for drift and
  // sends no second Seeked.
  positionBase_ = target;
  positionSince_ = steady_clock::now();
  emitSeeked(target);
  // duration_cast truncates to whole milliseconds.
  run(commands_.seekAsync(std::chrono::duration_cast<std::chrono::milliseconds>(target)));
}

void MprisService::run(Task<void> command) {
  // Runs on by itself; an error it ends with is logged.
  command.detach();
}

// --- Signals ---------------------------------------------------------------

void MprisService::emitChanges() {
  // Position is not among the compared properties; the invalidated list is sent empty.
  GVariantBuilder changed;
  g_variant_builder_init(&changed, G_VARIANT_TYPE_VARDICT);
  bool any = false;
  for (auto& [name, last] : published_->values) {
    VariantPtr now = sink(playerProperty(name));
    if (g_variant_equal(last.get(), now.get())) continue;
    g_variant_builder_add(&changed, "{sv}", name.c_str(), now.get());
    last = std::move(now);
    any = true;
  }
  if (!any) {
    // The builder was never ended, so it must be cleared to free what it holds.
    g_variant_builder_clear(&changed);
    return;
  }
  // Passing the builder to g_variant_new ends it.
  emit("org.freedesktop.DBus.Properties", "PropertiesChanged",
       g_variant_new("(sa{sv}as)", std::string(kPlayerInterface).c_str(), &changed, nullptr));
}

void MprisService::emitSeeked(microseconds at) {
  emit(kPlayerInterface, "Seeked", g_variant_new("(x)", static_cast<gint64>(at.count())));
}

void MprisService::emit(std::string_view interface, std::string_view signal, GVariant* parameters) {
  // Sunk before the online check, so the floating parameters are freed even when nothing is sent.
  VariantPtr owned = sink(parameters);
  if (!isOnline()) return;
  GError* error = nullptr;
  // A null destination broadcasts the signal to every listener on the bus.
  if (!g_dbus_connection_emit_signal(connection_, nullptr, std::string(kObjectPath).c_str(),
                                     std::string(interface).c_str(), std::string(signal).c_str(),
                                     owned.get(), &error))
    logger.warn("Cannot send " + std::string(signal) + ": " + takeMessage(error));
}

}  // namespace tw
