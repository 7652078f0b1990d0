#pragma once
// The player the program uses: a GstAudioPlayer made on first use, so that
// GStreamer starts only when something plays.

#include <memory>

#include "playback/lazy_audio_player.h"

namespace tw {

// The equalizer of GstAudioPlayer: its band count and what its element
// accepts per band.
inline constexpr LazyAudioPlayer::EqualizerLimits kGstEqualizerLimits{
    10, {-24.0, 12.0}, {0.0, 100000.0}, {0.0, 100000.0}};

std::unique_ptr<LazyAudioPlayer> makeLazyGstAudioPlayer();

}  // namespace tw
