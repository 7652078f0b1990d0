/*
 * Maps playback and repeat states to theme icon names. States without their own case get the play
 * icon or the faint repeat icon.
 */
#include "ui/playback/play_icons.h"

#include "ui/theme/icons.h"

namespace tw::ui {

const char* playIconFor(PlayState state) {
  switch (state) {
    case PlayState::playing:
      return icons::kPause;
    case PlayState::loading:
      return icons::kLoading;
    case PlayState::endOfQueue:
      return icons::kRestart;
    case PlayState::pause:
    case PlayState::idle:
    case PlayState::notReady:
      break;
  }
  // pause, idle and notReady end here, as does any value outside the enum.
  return icons::kPlay;
}

RepeatIcon repeatIconFor(RepeatState state) {
  switch (state) {
    case RepeatState::norepeat:
      return {icons::kRepeat, true};
    case RepeatState::repeatAll:
      return {icons::kRepeat, false};
    case RepeatState::repeatOne:
      return {icons::kRepeatOne, false};
  }
  // Reached only by a value outside the enum.
  return {icons::kRepeat, true};
}

const char* volumeIconFor(bool muted, double volume) {
  if (muted) return icons::kVolumeMuted;
  // Negative volumes show the same icon as 0.
  return volume <= 0 ? icons::kVolumeZero : icons::kVolumeHigh;
}

}  // namespace tw::ui
