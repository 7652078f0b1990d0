#pragma once
// The system's say over whether the player may make sound: a session the
// player asks to become active before playing and gives back when it stops,
// and that tells it when another program interrupts it or the headphones are
// unplugged.

#include <functional>
#include <string>
#include <string_view>

namespace tw {

enum class AudioInterruptionType { pause, duck, unknown };

struct AudioInterruptionEvent {
  // True when the interruption starts, false when it ends.
  bool begin = true;
  AudioInterruptionType type = AudioInterruptionType::unknown;
};

std::string_view toString(AudioInterruptionType type);
std::string toString(const AudioInterruptionEvent& event);

class AudioSession {
 public:
  using InterruptionListener = std::function<void(const AudioInterruptionEvent&)>;
  using BecomingNoisyListener = std::function<void()>;

  virtual ~AudioSession() = default;

  // Asks for (true) or gives back (false) the right to play; false when the
  // system refuses.
  virtual bool setActive(bool active) = 0;

  // One listener of each kind; an empty function removes it.
  void setInterruptionListener(InterruptionListener listener) {
    interruption_ = std::move(listener);
  }
  void setBecomingNoisyListener(BecomingNoisyListener listener) {
    becomingNoisy_ = std::move(listener);
  }

 protected:
  void emitInterruption(const AudioInterruptionEvent& event) const {
    if (interruption_) interruption_(event);
  }
  void emitBecomingNoisy() const {
    if (becomingNoisy_) becomingNoisy_();
  }

 private:
  InterruptionListener interruption_;
  BecomingNoisyListener becomingNoisy_;
};

// Linux desktops have no audio-focus service: the sound server mixes every
// program's output and moves streams itself when a device goes away, so the
// session is always granted and reports nothing.
class LinuxAudioSession final : public AudioSession {
 public:
  bool setActive(bool active) override {
    active_ = active;
    return true;
  }
  bool isActive() const { return active_; }

 private:
  bool active_ = false;
};

}  // namespace tw
