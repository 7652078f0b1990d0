#pragma once

#include <string_view>

namespace tw {

// idle: nothing loaded; notReady: a track is current but could not be played
// or was stopped; loading: a plugin is still fetching the track; endOfQueue:
// the last track ended without repeat.
enum class PlayState { playing, pause, idle, notReady, loading, endOfQueue };

constexpr std::string_view toString(PlayState s) {
  switch (s) {
    case PlayState::playing:
      return "PlayState.playing";
    case PlayState::pause:
      return "PlayState.pause";
    case PlayState::idle:
      return "PlayState.idle";
    case PlayState::notReady:
      return "PlayState.notReady";
    case PlayState::loading:
      return "PlayState.loading";
    case PlayState::endOfQueue:
      return "PlayState.endOfQueue";
  }
  return "PlayState.unknown";
}

}  // namespace tw
