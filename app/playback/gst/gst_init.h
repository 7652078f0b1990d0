#pragma once
// Start-up of the audio engine. The runner calls it first among the native
// components; the players call it too, so a second call must stay cheap.

namespace tw {

// Initialises GStreamer once per process. Throws std::runtime_error when it
// cannot be initialised.
void initAudioEngine();

}  // namespace tw
