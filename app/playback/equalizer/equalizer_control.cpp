/*
 * Connects the player's equalizer to the saved settings and keeps settings_, a JSON snapshot of
 * what the player reports. initEqSettingsAsync shapes each band, applies the saved gains and fills
 * settings_; findPreset, setBandGainAsync, choosePresetAsync and setEnabledAsync then read or
 * update it. An empty snapshot means initialization failed or has not run, and those methods then
 * skip the snapshot.
 */
#include "playback/equalizer/equalizer_control.h"

#include "core/config/config.h"
#include "core/log/logger.h"
#include "playback/audio_player.h"

namespace tw {

Task<void> EqualizerControl::initEqSettingsAsync() {
  std::string failure;
  try {
    auto counting = player_.equalizerBandCountAsync();
    int numBands = co_await counting;
    // More bands than kEqFrequencies holds would index past that table below; the throw lands in
    // the catch and leaves settings_ empty.
    if (numBands > int(std::size(kEqFrequencies)))
      throw std::runtime_error("a player with " + std::to_string(numBands) +
                               " bands is not supported");
    auto limiting = player_.equalizerGainLimitsAsync();
    auto [low, high] = co_await limiting;
    bool enabled = config_.value(settings::isEqEnabled);
    auto enabling = player_.setEqualizerEnabledAsync(enabled);
    co_await enabling;

    Json bands = Json::array();
    // Per band: centre frequency and width first (band 2: 125 Hz, about 83.3 Hz wide), then the
    // saved gain, then a read-back, so the snapshot holds the values the player reports.
    for (int i = 0; i < numBands; ++i) {
      double f = kEqFrequencies[i];
      auto shaping = player_.setEqualizerBandAsync(i, {std::nullopt, f, f / 1.5});
      co_await shaping;
      double gain = config_.value(settings::eqGains.at(i));
      auto gaining = player_.setEqualizerBandAsync(i, {gain, std::nullopt, std::nullopt});
      co_await gaining;
      auto reading = player_.equalizerBandAsync(i);
      auto band = co_await reading;
      bands.push_back(
          {{"gain", band.gain}, {"frequency", band.frequency}, {"bandwidth", band.bandwidth}});
    }
    Json settings = Json::object();
    settings["isEnabled"] = enabled;
    settings["numBands"] = numBands;
    settings["limits"] = {{"gain", {low, high}}};
    settings["bands"] = std::move(bands);
    settings_ = std::move(settings);
    gLogger.log("EqSettings: " + toText(settings_));
  } catch (const std::exception& e) {
    failure = e.what();
  }
  // The error is logged after the catch and the snapshot reset to empty, which the other methods
  // treat as no equalizer.
  if (!failure.empty()) {
    gLogger.error("Exception in EqualizerWidget: " + failure);
    settings_ = Json::object();
  }
}

// The first preset in kAllEqPresets order whose gains match every band; custom when none match or
// lengths differ; nothing before initialization or for a band count other than 10 or 5.
std::optional<EqPreset> EqualizerControl::findPreset() const {
  if (settings_.empty()) return std::nullopt;
  int numBands = settings_["numBands"].get<int>();
  if (numBands != 10 && numBands != 5) {
    gLogger.error("No preset for numBands: " + std::to_string(numBands));
    return std::nullopt;
  }
  const Json& bands = settings_["bands"];
  for (EqPreset preset : kAllEqPresets) {
    if (preset == EqPreset::custom) continue;
    auto gains = presetGains(preset, numBands);
    if (!gains) continue;
    // A length mismatch ends the search as custom instead of trying later presets.
    if (int(gains->size()) != int(bands.size())) {
      gLogger.error("gains.length: " + std::to_string(gains->size()) +
                    " != " + std::to_string(bands.size()));
      return EqPreset::custom;
    }
    bool equal = true;
    // Gains are compared with exact ==, so a gain off only by rounding leaves the bands as custom.
    for (size_t i = 0; i < gains->size() && equal; ++i)
      equal = bands[i]["gain"].get<double>() == (*gains)[i];
    if (equal) return preset;
  }
  return EqPreset::custom;
}

// The snapshot and the saved setting change only for an index in range, but every index is passed
// on to the player.
Task<void> EqualizerControl::setBandGainAsync(int band, double gain) {
  if (!settings_.empty() && band >= 0 && band < int(settings_["bands"].size()))
    settings_["bands"][band]["gain"] = gain;
  if (band >= 0 && band < int(settings::eqGains.size()))
    config_.save(settings::eqGains[band], gain);
  auto setting = player_.setEqualizerBandAsync(band, {gain, std::nullopt, std::nullopt});
  co_await setting;
}

Task<void> EqualizerControl::choosePresetAsync(EqPreset preset) {
  if (preset == EqPreset::custom) {
    gLogger.log("\tCustom preset");
    co_return;
  }
  // Without a snapshot numBands is 0, for which presetGains gives nothing, so no band changes.
  int numBands = settings_.empty() ? 0 : settings_["numBands"].get<int>();
  auto gains = presetGains(preset, numBands);
  if (!gains) co_return;
  // Going through setBandGainAsync band by band also saves each gain and mirrors it in the
  // snapshot.
  for (int i = 0; i < int(gains->size()); ++i) {
    auto setting = setBandGainAsync(i, (*gains)[i]);
    co_await setting;
  }
}

Task<void> EqualizerControl::setEnabledAsync(bool enabled) {
  if (!settings_.empty()) settings_["isEnabled"] = enabled;
  // The saved setting and the player change even when the snapshot is empty.
  config_.save(settings::isEqEnabled, enabled);
  auto setting = player_.setEqualizerEnabledAsync(enabled);
  co_await setting;
}

}  // namespace tw
