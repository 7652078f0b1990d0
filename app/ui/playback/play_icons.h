#pragma once
// Which symbol the playback buttons show for a state.

#include "playback/play_state.h"
#include "playback/playback_queue.h"

namespace tw::ui {

// playing: pause; loading: loading; endOfQueue: start again; otherwise play.
const char* playIconFor(PlayState state);

struct RepeatIcon {
  const char* name;
  // norepeat shows the repeat symbol faint, repeatAll the same symbol strong.
  bool faint;
};
RepeatIcon repeatIconFor(RepeatState state);

// Crossed-out while muted, without waves at volume 0, with waves otherwise.
const char* volumeIconFor(bool muted, double volume);

}  // namespace tw::ui
