#include <gtest/gtest.h>

#include <cstdlib>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/texts/lang.h"
#include "playback/equalizer/equalizer_control.h"
#include "playback/gst/gst_audio_player.h"
#include "support/configured_test.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

class EqualizerTest : public test::ConfiguredTest {
 protected:
  static void SetUpTestSuite() { setenv("MARROWDECK_AUDIO_SINK", "fakesink sync=true", 1); }
  void TearDown() override {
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
  EXPECT_EQ(config.get(settings::eqGains[9]), 11.0);
  auto band = player.equalizerBandAsync(2);
  EXPECT_EQ(runUntilDone(band).gain, -5.0);

  run([&] { return eq.setBandGainAsync(0, 7.5); });
  EXPECT_EQ(eq.findPreset(), EqPreset::custom);
  run([&] { return eq.setEnabledAsync(true); });
  EXPECT_EQ(config.get(settings::isEqEnabled), true);

  // A restart applies what was saved before any screen opens.
  GstAudioPlayer again;
  EqualizerControl restored(again, config);
  init(restored);
  EXPECT_EQ(restored.eqSettings()["isEnabled"], true);
  EXPECT_EQ(gains(restored), (std::vector<double>{7.5, 4, -5, -8, -3, 4, 8, 11, 11, 11}));
  again.dispose();
}

TEST(EqPresets, TablesAndNames) {
  EXPECT_EQ(presetGains(EqPreset::techno, 5), (std::vector<double>{5, -4, -1, 9, 8}));
  EXPECT_FALSE(presetGains(EqPreset::custom, 10));
  EXPECT_FALSE(presetGains(EqPreset::rock, 8));
  EXPECT_EQ(displayName(EqPreset::enhanced_bass_and_tremble, enLang()),
            "Enhanced bass and tremble");
  EXPECT_EQ(std::size(kAllEqPresets), 17u);
}

}  // namespace
}  // namespace tw
