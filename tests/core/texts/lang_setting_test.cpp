/*
 * Tests for choosing the interface language at start from the saved setting and the locale, and
 * for saving a new choice, with the global table checked each time.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/config/config.h"
#include "core/texts/lang.h"
#include "core/texts/lang_setting.h"
#include "support/configured_test.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

class LangSettingTest : public test::ConfiguredTest {
 protected:
  // The locale variable and the global table are reset after each test, so later tests start in
  // English.
  void TearDown() override {
    ConfiguredTest::TearDown();
    unsetenv("LC_ALL");
    setGlobalLang(enLang());
  }
};

// A saved language name wins over the locale, and only a missing key falls back to the locale. A
// name that is not known, or a value that is not a string, gives English even under a Russian
// locale.
TEST_F(LangSettingTest, StartChoiceFollowsSettingThenLocale) {
  struct Case {
    Json stored;  // null: key missing
    const char* locale;
    std::string expected;
  };
  std::vector<Case> cases = {
      {nullptr, "ru_RU.UTF-8", "russian"},   {nullptr, "en_GB.UTF-8", "english"},
      {"russian", "en_US.UTF-8", "russian"}, {"english", "ru_RU.UTF-8", "english"},
      {"klingon", "ru_RU.UTF-8", "english"}, {42, "ru_RU.UTF-8", "english"},
  };
  for (const auto& c : cases) {
    config.saveRaw(settings::language, c.stored);
    setenv("LC_ALL", c.locale, 1);
    EXPECT_EQ(applyStartLang(config).langName, c.expected) << c.stored << " " << c.locale;
    // applyStartLang also sets the global table, not just its return value.
    EXPECT_EQ(lang().langName, c.expected);
  }
}

// setLang stores the language's full name, "russian", under "language", not its code.
TEST_F(LangSettingTest, SetLangSavesTheName) {
  EXPECT_TRUE(setLang(config, ruLang()));
  EXPECT_EQ(lang().langCode, "ru");
  auto saved = Json::parse(test::readFile(config.configFilepath()));
  EXPECT_EQ(saved["language"], "russian");
}

}  // namespace
}  // namespace tw
