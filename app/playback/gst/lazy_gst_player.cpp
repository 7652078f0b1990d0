/*
 * Wraps a GstAudioPlayer factory in a LazyAudioPlayer, together with the equalizer limits it
 * answers from before the engine exists.
 */
#include "playback/gst/lazy_gst_player.h"

#include "playback/gst/gst_audio_player.h"

namespace tw {

std::unique_ptr<LazyAudioPlayer> makeLazyGstAudioPlayer() {
  return std::make_unique<LazyAudioPlayer>([] { return std::make_unique<GstAudioPlayer>(); },
                                           kGstEqualizerLimits);
}

}  // namespace tw
