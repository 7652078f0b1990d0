/*
 * Tests EqualizerControl over GstAudioPlayer. Once its init task completes, a control reads saved
 * settings from the config, applies presets and single band gains to the player, and saves them; a
 * new control on the same config restores them. A second test checks that a player from
 * makeLazyGstAudioPlayer answers and refuses like the real one before its engine exists, then
 * hands the engine the same gains, bands and volume once it is made. The last test checks the
 * preset tables and names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <tuple>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/texts/lang.h"
#include "playback/equalizer/equalizer_control.h"
#include "playback/gst/gst_audio_player.h"
#include "playback/gst/lazy_gst_player.h"
#include "support/configured_test.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

class EqualizerTest : public test::ConfiguredTest {
 protected:
  // Set once for the suite, so the players built in these tests send their sound to a fakesink
  // that keeps real time.
  static void SetUpTestSuite() { setenv("MARROWDECK_AUDIO_SINK", "fakesink sync=true", 1); }
  void TearDown() override {
    // The player is disposed of before the base class tears down the configuration.
    player.dispose();
    ConfiguredTest::TearDown();
  }
  void init(EqualizerControl& eq) {
    auto t = eq.initEqSettingsAsync();
    runUntilDone(t);
  }
  template <class F>
  void run(F makeTask) {
    auto t = makeTask();
    runUntilDone(t);
  }
  std::vector<double> gains(const EqualizerControl& eq) {
    std::vector<double> out;
    // Gains in band order, read from the JSON settings the control reports.
    for (auto& band : eq.eqSettings()["bands"]) out.push_back(band["gain"].get<double>());
    return out;
  }

  GstAudioPlayer player;
};

TEST_F(EqualizerTest, StartsFromSavedSettingsAndFindsPresets) {
  EqualizerControl eq(player, config);
  init(eq);
  const auto& s = eq.eqSettings();
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s["numBands"], 10);
  EXPECT_EQ(s["isEnabled"], false);
  EXPECT_EQ(s["limits"]["gain"], Json::array({-24.0, 12.0}));
  EXPECT_EQ(s["bands"][0]["frequency"], 32.0);
  EXPECT_EQ(s["bands"][9]["frequency"], 16000.0);
  EXPECT_EQ(eq.findPreset(), EqPreset::custom);  // all 0 dB

  run([&] { return eq.choosePresetAsync(EqPreset::rock); });
  EXPECT_EQ(gains(eq), (std::vector<double>{8, 4, -5, -8, -3, 4, 8, 11, 11, 11}));
  EXPECT_EQ(eq.findPreset(), EqPreset::rock);
  // Each band's gain is saved under its own setting; here band 9 holds 11 dB.
  EXPECT_EQ(config.get(settings::eqGains[9]), 11.0);
  auto band = player.equalizerBandAsync(2);
  EXPECT_EQ(runUntilDone(band).gain, -5.0);

  run([&] { return eq.setBandGainAsync(0, 7.5); });
  EXPECT_EQ(eq.findPreset(), EqPreset::custom);
  run([&] { return eq.setEnabledAsync(true); });
  EXPECT_EQ(config.get(settings::isEqEnabled), true);

  // A restart applies what was saved before any screen opens.
  GstAudioPlayer again;
  // A fresh player and control on the same config stand in for a restart.
  EqualizerControl restored(again, config);
  init(restored);
  EXPECT_EQ(restored.eqSettings()["isEnabled"], true);
  // Band 0 keeps the 7.5 dB set by hand; the other bands keep the rock preset.
  EXPECT_EQ(gains(restored), (std::vector<double>{7.5, 4, -5, -8, -3, 4, 8, 11, 11, 11}));
  again.dispose();
}

TEST_F(EqualizerTest, APlayerMadeOnFirstUseStartsAsTheEngineWouldThenHandsItAllOver) {
  // What it answers without the engine is the element's own.
  auto counting = player.equalizerBandCountAsync();
  EXPECT_EQ(runUntilDone(counting), kGstEqualizerLimits.bands);
  auto limiting = player.equalizerGainLimitsAsync();
  EXPECT_EQ(runUntilDone(limiting), kGstEqualizerLimits.gain);
  // Frequencies and bandwidths far outside their ranges are clamped to the nearest end: the low
  // end for -1e9, the high end for 1e9.
  for (double beyond : {-1e9, 1e9}) {
    run([&] { return player.setEqualizerBandAsync(3, {std::nullopt, beyond, beyond}); });
    auto reading = player.equalizerBandAsync(3);
    auto band = runUntilDone(reading);
    auto end = [&](const std::pair<double, double>& range) {
      return beyond < 0 ? range.first : range.second;
    };
    EXPECT_EQ(band.frequency, end(kGstEqualizerLimits.frequency));
    EXPECT_EQ(band.bandwidth, end(kGstEqualizerLimits.bandwidth));
  }

  EqualizerControl saving(player, config);
  init(saving);
  run([&] { return saving.choosePresetAsync(EqPreset::rock); });
  run([&] { return saving.setBandGainAsync(0, 40); });  // beyond the limit
  run([&] { return saving.setEnabledAsync(true); });

  // Started from the saved settings, without the engine.
  auto lazy = makeLazyGstAudioPlayer();
  // A volume set before the engine exists must reach it once the engine is made.
  lazy->setVolume(0.25);
  EqualizerControl restored(*lazy, config);
  init(restored);
  // Band 10 is past the last of 10 bands, and a NaN gain is not a number. Both are refused without
  // making the engine, as the check below confirms.
  auto badBand = lazy->setEqualizerBandAsync(10, {1.0, std::nullopt, std::nullopt});
  EXPECT_THROW(runUntilDone(badBand), std::out_of_range);
  auto badGain = lazy->setEqualizerBandAsync(0, {std::nan(""), std::nullopt, std::nullopt});
  EXPECT_THROW(runUntilDone(badGain), std::invalid_argument);
  EXPECT_EQ(lazy->engineIfMade(), nullptr);

  GstAudioPlayer eager;
  eager.setVolume(0.25);
  EqualizerControl direct(eager, config);
  init(direct);
  EXPECT_EQ(restored.eqSettings(), direct.eqSettings());

  // First use: the engine gets all of it.
  auto& engine = dynamic_cast<GstAudioPlayer&>(lazy->engine());
  EXPECT_EQ(engine.appliedEqualizerGains(), eager.appliedEqualizerGains());
  EXPECT_DOUBLE_EQ(engine.volume(), eager.volume());
  for (int i = 0; i < kGstEqualizerLimits.bands; ++i) {
    auto made = engine.equalizerBandAsync(i);
    auto expected = eager.equalizerBandAsync(i);
    auto a = runUntilDone(made);
    auto b = runUntilDone(expected);
    EXPECT_EQ(std::tie(a.gain, a.frequency, a.bandwidth),
              std::tie(b.gain, b.frequency, b.bandwidth))
        << "band " << i;
  }
  lazy->dispose();
  eager.dispose();
}

TEST(EqPresets, TablesAndNames) {
  // Techno has a 5-band table; custom has no table at all and rock has none for 8 bands, so both
  // give nothing.
  EXPECT_EQ(presetGains(EqPreset::techno, 5), (std::vector<double>{5, -4, -1, 9, 8}));
  EXPECT_FALSE(presetGains(EqPreset::custom, 10));
  EXPECT_FALSE(presetGains(EqPreset::rock, 8));
  EXPECT_EQ(displayName(EqPreset::enhanced_bass_and_tremble, enLang()),
            "Enhanced bass and tremble");
  EXPECT_EQ(std::size(kAllEqPresets), 17u);
}

}  // namespace
}  // namespace tw
