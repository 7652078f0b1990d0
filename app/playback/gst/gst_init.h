#pragma once
// Start-up of the audio engine. The runner starts it first, in the
// background; the players call it too, so a second call must stay cheap.

namespace tw {

// Initialises GStreamer once per process. Throws std::runtime_error when it
// cannot be initialised.
void initAudioEngine();

// Starts initAudioEngine on a background worker and returns at once, so that
// GStreamer's start-up (a plugin registry rebuild on a first run) runs beside
// the window's and the library's. A later initAudioEngine waits for it and
// reports its failure.
void initAudioEngineInBackground();

}  // namespace tw
