/*
 * Text forms for logging; an ending pause interruption reads "AudioInterruptionEvent(begin: false,
 * type: AudioInterruptionType.pause)".
 */
#include "playback/media_session/audio_session.h"

namespace tw {

std::string_view toString(AudioInterruptionType type) {
  switch (type) {
    case AudioInterruptionType::pause:
      return "AudioInterruptionType.pause";
    case AudioInterruptionType::duck:
      return "AudioInterruptionType.duck";
    case AudioInterruptionType::unknown:
      return "AudioInterruptionType.unknown";
  }
  // A value outside the enumerators also reads as unknown.
  return "AudioInterruptionType.unknown";
}

std::string toString(const AudioInterruptionEvent& event) {
  return std::string("AudioInterruptionEvent(begin: ") + (event.begin ? "true" : "false") +
         ", type: " + std::string(toString(event.type)) + ")";
}

}  // namespace tw
