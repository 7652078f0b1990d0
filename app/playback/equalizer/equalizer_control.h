#pragma once
// The equalizer as the user sets it: applied to the audio engine at start
// from the saved settings, presets, one band at a time, on and off. Every
// change is saved in the settings.

#include <optional>

#include <nlohmann/json.hpp>

#include "core/async/task.h"
#include "playback/equalizer/eq_presets.h"

namespace tw {

class AudioPlayer;
class Config;

class EqualizerControl {
 public:
  using Json = nlohmann::ordered_json;

  EqualizerControl(AudioPlayer& player, Config& config) : player_(player), config_(config) {}

  // Applies "isEqEnabled" and the "EQ.gain-N" gains and reads the bands back.
  // On failure logs "Exception in EqualizerWidget: …" and leaves the settings empty.
  Task<void> initEqSettingsAsync();

  // {"isEnabled", "numBands", "limits": {"gain": [low, high]}, "bands": [{gain, frequency,
  // bandwidth}]}; empty until configured.
  const Json& eqSettings() const { return settings_; }

  // The preset whose gains equal the bands exactly, custom otherwise; nothing
  // for band counts that have no presets.
  std::optional<EqPreset> findPreset() const;
  Task<void> setBandGainAsync(int band, double gain);
  Task<void> choosePresetAsync(EqPreset preset);
  Task<void> setEnabledAsync(bool enabled);

 private:
  AudioPlayer& player_;
  Config& config_;
  Json settings_ = Json::object();
};

}  // namespace tw
