#pragma once
// The player's entry in the desktop's media session: the MPRIS object on the
// session bus that sound menus, media keys and command-line controllers read
// and drive. Everything runs on the GLib main context.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/lifetime.h"
#include "playback/media_session/session_state.h"

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GDBusMethodInvocation GDBusMethodInvocation;
typedef struct _GVariant GVariant;
typedef struct _GError GError;

namespace tw {

class MprisService {
 public:
  static constexpr std::string_view kBusName = "org.mpris.MediaPlayer2.tunewright";
  static constexpr std::string_view kObjectPath = "/org/mpris/MediaPlayer2";
  static constexpr std::string_view kRootInterface = "org.mpris.MediaPlayer2";
  static constexpr std::string_view kPlayerInterface = "org.mpris.MediaPlayer2.Player";
  static constexpr std::string_view kNoTrack = "/org/mpris/MediaPlayer2/TrackList/NoTrack";

  // Connects to the bus at `busAddress` (the session bus when not given),
  // registers the object and asks for the bus name; when another player holds
  // it, takes "<name>.instance<pid>" instead. Without a bus the service logs
  // why and stays offline: publishing still works, nobody sees it.
  MprisService(MediaCommands& commands, std::optional<std::string> busAddress = std::nullopt);
  ~MprisService();
  MprisService(const MprisService&) = delete;
  MprisService& operator=(const MprisService&) = delete;

  // Each publish that changes what clients see sends one PropertiesChanged.
  void publishMedia(const MediaItem& item);
  // A position that is not where the last one would have run to by now
  // (a jump of more than a second) is announced with Seeked.
  void publishPlaybackState(const MediaPlaybackState& state);

  // The position clients are told: the last published one, run on by the time
  // since while playing, within the track's length.
  std::chrono::microseconds position() const;
  const std::optional<MediaItem>& media() const { return media_; }
  const MediaPlaybackState& playbackState() const { return state_; }

  // Connected to a bus that is still there.
  bool isOnline() const;
  // The bus name once the bus granted it.
  const std::optional<std::string>& ownedName() const { return ownedName_; }

  // Gives up the name, unregisters the object and leaves the bus. Idempotent;
  // later publishes are kept but not sent.
  void dispose();

  // The object path clients know a track by: unique per track id.
  static std::string trackObjectPath(const std::string& trackId);

 private:
  struct Callbacks;
  friend struct Callbacks;

  void connect(std::optional<std::string> busAddress);
  void requestName(const std::string& name);
  void onNameReply(const std::string& name, unsigned reply);
  void onClosed();

  GVariant* rootProperty(std::string_view name) const;
  GVariant* playerProperty(std::string_view name) const;
  GVariant* metadata() const;
  std::string playbackStatus() const;
  std::string currentTrackPath() const;
  bool canPlay() const;
  bool canSeek() const;

  void onRootMethod(std::string_view method, GDBusMethodInvocation* invocation);
  void onPlayerMethod(std::string_view method, GVariant* parameters,
                      GDBusMethodInvocation* invocation);
  void seekBy(long long offsetMicros);
  void setPosition(std::string_view trackPath, long long positionMicros);
  void jumpTo(std::chrono::microseconds target);
  void run(Task<void> command);

  void emitChanges();
  void emitSeeked(std::chrono::microseconds position);
  void emit(std::string_view interface, std::string_view signal, GVariant* parameters);

  MediaCommands& commands_;
  GDBusConnection* connection_ = nullptr;
  std::vector<unsigned> registrations_;
  unsigned long closedHandler_ = 0;
  std::optional<std::string> ownedName_;
  // Bus replies that come after the service is gone see it expire.
  Lifetime lifetime_;

  std::optional<MediaItem> media_;
  MediaPlaybackState state_;
  std::chrono::microseconds positionBase_{0};
  std::chrono::steady_clock::time_point positionSince_;

  // What clients were last told, for the properties that change.
  struct Published;
  std::unique_ptr<Published> published_;
};

}  // namespace tw
