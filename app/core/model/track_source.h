#pragma once
// Where a track's sound comes from. A source does not drive the player: asked
// for one of its tracks, it hands back what to play (a local file, a URL, or
// a byte stream it feeds), and the playback controller plays it. The
// controller tells the source what it learns and what happens to the track.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/async/task.h"
#include "core/model/item.h"

namespace tw {

// Bytes a source pushes while its track plays (on the main loop). Bytes
// pushed before the player has opened the stream wait here and go to the
// player when it connects.
class ByteStream {
 public:
  // The player's side of the stream.
  struct Sink {
    std::function<int(std::string bytes)> push;  // the engine's flow result
    std::function<void()> flush;
  };
  static constexpr int kClosed = -2;  // the engine's "flushing": nobody reads any more

  // The engine's answer; 0 while the bytes wait for the player.
  int push(std::string bytes);
  // Drops what waits or what the player buffered.
  void flush();

  // Called by the controller: hands over what waited.
  void connect(Sink sink);
  // Later pushes answer kClosed.
  void close();
  std::size_t waitingBytes() const;

 private:
  Sink sink_;
  std::vector<std::string> waiting_;
  bool closed_ = false;
};

// What the controller is to play for a track.
struct PlaybackInput {
  enum class Kind { file, url, byteStream };
  Kind kind = Kind::file;
  std::string location;  // the file's path or the URL
  std::string httpProxy;  // URL inputs: "" means none
  std::shared_ptr<ByteStream> stream;  // byte-stream inputs

  static PlaybackInput file(std::string path) { return {Kind::file, std::move(path), {}, {}}; }
  static PlaybackInput url(std::string url, std::string proxy = {}) {
    return {Kind::url, std::move(url), std::move(proxy), {}};
  }
  static PlaybackInput byteStream(std::shared_ptr<ByteStream> stream) {
    return {Kind::byteStream, {}, {}, std::move(stream)};
  }
};

// What the playback controller asks of the source of the track it plays.
class TrackSource {
 public:
  virtual ~TrackSource() = default;

  // What to play for the track. Fails when the track cannot be played.
  virtual Task<PlaybackInput> playbackInputAsync(std::shared_ptr<MusicItem> track) = 0;
  // Offered before the player seeks; true means the source did it and the
  // player must not.
  virtual Task<bool> seekAsync(std::int64_t positionMs) = 0;
  // An event about the track or the screens ("PlayFailure",
  // "BeforePauseAsync", "PlaybackControlsOpen", ...).
  virtual Task<void> triggerEventAsync(std::string name, Json data) = 0;
  // The player found the track's duration to differ from what the source
  // said (the track already holds the new one): a source that keeps
  // durations updates what it keeps.
  virtual void onDurationLearnt(std::shared_ptr<MusicItem> /*track*/) {}
};

}  // namespace tw
