#pragma once
// Named equalizer settings for 10- and 5-band equalizers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct Lang;

enum class EqPreset {
  custom,
  classical,
  club,
  dance,
  enhanced_bass,
  enhanced_bass_and_tremble,
  enhanced_tremble,
  large_hall,
  live,
  party,
  pop,
  reggae,
  rock,
  ska,
  soft,
  soft_rock,
  techno
};

inline constexpr EqPreset kAllEqPresets[] = {EqPreset::custom,
                                             EqPreset::classical,
                                             EqPreset::club,
                                             EqPreset::dance,
                                             EqPreset::enhanced_bass,
                                             EqPreset::enhanced_bass_and_tremble,
                                             EqPreset::enhanced_tremble,
                                             EqPreset::large_hall,
                                             EqPreset::live,
                                             EqPreset::party,
                                             EqPreset::pop,
                                             EqPreset::reggae,
                                             EqPreset::rock,
                                             EqPreset::ska,
                                             EqPreset::soft,
                                             EqPreset::soft_rock,
                                             EqPreset::techno};

std::string_view toString(EqPreset preset);
// The display name from the text table ("Custom", "Enhanced bass", ...).
const std::string& displayName(EqPreset preset, const Lang& lang);

// The preset's gains in dB for an equalizer of `numBands` (10 or 5 bands);
// nothing for custom or another band count.
std::optional<std::vector<double>> presetGains(EqPreset preset, int numBands);

// Centre frequencies of the bands, in Hz; each band is frequency / 1.5 wide.
inline constexpr double kEqFrequencies[] = {32, 64, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};

}  // namespace tw
