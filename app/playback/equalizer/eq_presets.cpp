/*
 * Maps each equalizer preset to a stable string, a translated display name and a gain table. The
 * table holds a 10-band and a 5-band list of dB gains for every preset except custom, which has no
 * entry, so presetGains yields nothing for it.
 */
#include "playback/equalizer/eq_presets.h"

#include <map>

#include "core/texts/lang.h"

namespace tw {

namespace {

// In every entry `ten` holds 10 gains and `five` holds 5, in band order from lowest frequency up.
struct Gains {
  std::vector<double> ten, five;
};

// Built on first use and shared afterwards; a function-local static is initialized once even when
// several threads call this.
const std::map<EqPreset, Gains>& table() {
  static const std::map<EqPreset, Gains> t = {
      {EqPreset::classical, {{0, 0, 0, 0, 0, 0, -7, -7, -7, -9}, {0, 0, 0, -7, -9}}},
      {EqPreset::club, {{0, 0, 8, 5, 5, 5, 3, 0, 0, 0}, {0, 5, 5, 0, 0}}},
      {EqPreset::dance, {{9, 7, 2, 0, 0, -5, -7, -7, 0, 0}, {7, 0, -4, -7, 0}}},
      {EqPreset::enhanced_bass, {{-8, 9, 9, 5, 1, -4, -8, -10, -11, -11}, {7, 5, -3, -10, -11}}},
      {EqPreset::enhanced_bass_and_tremble,
       {{7, 5, 0, -7, -4, 1, 8, 11, 12, 12}, {5, -6, 0, 11, 12}}},
      {EqPreset::enhanced_tremble, {{-9, -9, -9, -4, 2, 11, 12, 12, 12, 12}, {-9, -5, 10, 12, 12}}},
      {EqPreset::large_hall, {{10, 10, 5, 5, 0, -4, -4, -4, 0, 0}, {10, 5, -3, -4, 0}}},
      {EqPreset::live, {{-4, 0, 4, 5, 5, 5, 4, 2, 2, 2}, {0, 5, 5, 2, 2}}},
      {EqPreset::party, {{7, 7, 0, 0, 0, 0, 0, 0, 7, 7}, {7, 0, 0, 0, 7}}},
      {EqPreset::pop, {{-1, 4, 7, 8, 5, 0, -2, -2, -1, -1}, {4, 8, 1, -2, -1}}},
      {EqPreset::reggae, {{0, 0, 0, -5, 0, 6, 6, 0, 0, 0}, {0, -4, 5, 0, 0}}},
      {EqPreset::rock, {{8, 4, -5, -8, -3, 4, 8, 11, 11, 11}, {4, -8, 3, 11, 11}}},
      {EqPreset::ska, {{-2, -4, -4, 0, 4, 5, 8, 9, 11, 9}, {-4, 0, 5, 9, 9}}},
      {EqPreset::soft, {{4, 1, 0, -2, 0, 4, 8, 9, 11, 12}, {1, -2, 3, 9, 12}}},
      {EqPreset::soft_rock, {{4, 4, 2, 0, -4, -5, -3, 0, 2, 8}, {4, 0, -5, 0, 7}}},
      {EqPreset::techno, {{8, 5, 0, -5, -4, 0, 8, 9, 9, 8}, {5, -4, -1, 9, 8}}},
  };
  return t;
}

}  // namespace

// Returns the enumerator's own name, the same in every language, unlike displayName.
std::string_view toString(EqPreset preset) {
  switch (preset) {
    case EqPreset::custom:
      return "custom";
    case EqPreset::classical:
      return "classical";
    case EqPreset::club:
      return "club";
    case EqPreset::dance:
      return "dance";
    case EqPreset::enhanced_bass:
      return "enhanced_bass";
    case EqPreset::enhanced_bass_and_tremble:
      return "enhanced_bass_and_tremble";
    case EqPreset::enhanced_tremble:
      return "enhanced_tremble";
    case EqPreset::large_hall:
      return "large_hall";
    case EqPreset::live:
      return "live";
    case EqPreset::party:
      return "party";
    case EqPreset::pop:
      return "pop";
    case EqPreset::reggae:
      return "reggae";
    case EqPreset::rock:
      return "rock";
    case EqPreset::ska:
      return "ska";
    case EqPreset::soft:
      return "soft";
    case EqPreset::soft_rock:
      return "soft_rock";
    case EqPreset::techno:
      return "techno";
  }
  // Reached only for a value outside the enumerators, such as one cast from an integer, which
  // reads as custom.
  return "custom";
}

// The result refers into `l`, so it stays valid only as long as that text table does.
const std::string& displayName(EqPreset preset, const Lang& l) {
  switch (preset) {
    case EqPreset::custom:
      return l.eq__Custom;
    case EqPreset::classical:
      return l.eq__Classical;
    case EqPreset::club:
      return l.eq__Club;
    case EqPreset::dance:
      return l.eq__Dance;
    case EqPreset::enhanced_bass:
      return l.eq__Enhanced_bass;
    case EqPreset::enhanced_bass_and_tremble:
      return l.eq__Enhanced_bass_and_tremble;
    case EqPreset::enhanced_tremble:
      return l.eq__Enhanced_tremble;
    case EqPreset::large_hall:
      return l.eq__Large_hall;
    case EqPreset::live:
      return l.eq__Live;
    case EqPreset::party:
      return l.eq__Party;
    case EqPreset::pop:
      return l.eq__Pop;
    case EqPreset::reggae:
      return l.eq__Reggae;
    case EqPreset::rock:
      return l.eq__Rock;
    case EqPreset::ska:
      return l.eq__Ska;
    case EqPreset::soft:
      return l.eq__Soft;
    case EqPreset::soft_rock:
      return l.eq__Soft_rock;
    case EqPreset::techno:
      return l.eq__Techno;
  }
  // A value outside the enumerators gets the Custom name.
  return l.eq__Custom;
}

// A band count of 10 picks `ten` and 5 picks `five`; e.g. rock on 5 bands gives {4, -8, 3, 11,
// 11}. Custom has no table entry, so it gives nothing for any count, as does any count other than
// 10 or 5. The vector is returned as a copy.
std::optional<std::vector<double>> presetGains(EqPreset preset, int numBands) {
  auto it = table().find(preset);
  if (it == table().end()) return std::nullopt;
  if (numBands == 10) return it->second.ten;
  if (numBands == 5) return it->second.five;
  return std::nullopt;
}

}  // namespace tw
