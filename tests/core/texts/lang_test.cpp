/*
 * Tests for the language tables and the text helpers: both tables must have the same keys,
 * placeholders and links, and the Russian texts must use no Latin letters outside addresses. Other
 * tests cover first-placeholder filling, plural forms by count, the choice of a language from the
 * saved setting and the locale, and how the platform locale name is read from environment
 * variables. LocaleEnv saves and restores those variables around the test that changes them.
 */
#include "core/texts/lang.h"

#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include <gtest/gtest.h>

namespace tw {
namespace {

// Counts "{}" marks that do not overlap by jumping two characters past each match. For example,
// "{}{}" counts 2.
std::size_t countPlaceholders(std::string_view text) {
  std::size_t count = 0;
  for (auto pos = text.find("{}"); pos != std::string_view::npos; pos = text.find("{}", pos + 2))
    ++count;
  return count;
}

// The tables are compared entry by entry, so an extra key or a change of order fails. Matching
// placeholder counts let the same fillPlaceholder call work in either language.
TEST(LangTest, BothTablesHaveEveryKeyInTheSameOrder) {
  auto en = enLang().entries();
  auto ru = ruLang().entries();
  ASSERT_EQ(en.size(), ru.size());
  for (std::size_t i = 0; i < en.size(); ++i) {
    EXPECT_EQ(en[i].first, ru[i].first);
    EXPECT_FALSE(en[i].second.empty()) << "english " << en[i].first;
    EXPECT_FALSE(ru[i].second.empty()) << "russian " << ru[i].first;
    EXPECT_EQ(countPlaceholders(en[i].second), countPlaceholders(ru[i].second)) << en[i].first;
    EXPECT_EQ(enLang().text(en[i].first), en[i].second);
  }
  // An unknown key gives an empty string rather than throwing.
  EXPECT_EQ(enLang().text("no_such_key"), "");
  EXPECT_EQ(ruLang().text("Ok"), ruLang().Ok);
}

// The name, the code and the link__ entries are skipped. URLs are removed first; the URL pattern
// stops at whitespace or a closing parenthesis, so a link in brackets does not take the bracket
// with it.
TEST(LangTest, RussianTextsHaveNoLatinLettersOutsideAddresses) {
  const Lang& ru = ruLang();
  EXPECT_EQ(ru.langName, "russian");
  EXPECT_EQ(ru.langCode, "ru");
  const std::regex url(R"(https?://[^\s)]+)");
  const std::regex latin("[A-Za-z]");
  for (auto [key, text] : ru.entries()) {
    if (key.starts_with("link__") || key == "langName" || key == "langCode") continue;
    std::string stripped = std::regex_replace(std::string(text), url, "");
    EXPECT_FALSE(std::regex_search(stripped, latin)) << key << ": " << text;
  }
}

// The server base is taken from the English terms link by cutting off its fixed suffix. Every
// other link and the disclaimer must be built on that same base.
TEST(LangTest, LinksAndDisclaimerShareTheServerAddress) {
  const std::string enTerms = enLang().link__Terms_of_Service;
  const std::string suffix = "/terms-of-service/";
  ASSERT_TRUE(enTerms.ends_with(suffix));
  const std::string server = enTerms.substr(0, enTerms.size() - suffix.size());
  EXPECT_TRUE(server.starts_with("http"));
  EXPECT_FALSE(server.ends_with("/"));

  EXPECT_EQ(enLang().link__Privacy_Policy, server + "/privacy-policy/");
  EXPECT_EQ(ruLang().link__Terms_of_Service, server + "/terms-of-service_ru/");
  EXPECT_EQ(ruLang().link__Privacy_Policy, server + "/privacy-policy_ru/");
  EXPECT_EQ(enLang().phrase__disclaimer_terms_1,
            "By using the default plugin server (" + server + "), you agree to its");
  EXPECT_NE(ruLang().phrase__disclaimer_terms_1.find("(" + server + ")"), std::string::npos);
}

// Checks that the escaped quotes and the line break in these texts come through as written.
TEST(LangTest, EnglishTextsKeepQuotesAndLineBreaks) {
  EXPECT_EQ(enLang().phrase__no_music_in_folder,
            "There are no music files in the \"{}\" folder.\n"
            "Please add music to this folder or select a different folder in the Settings.");
  EXPECT_EQ(enLang().will_be_reset_when_you_press_save, "will be reset when you press \"Save\"");
  EXPECT_EQ(enLang().Description, "Descrtiption");
}

// Only the first "{}" is replaced, and the inserted text is not scanned again. So filling "{}"
// with "{}" gives "{}", and a second mark is left as it is.
TEST(LangTest, FillPlaceholderReplacesOnlyTheFirst) {
  EXPECT_EQ(fillPlaceholder("The file {} already exists", "a.mp3"),
            "The file a.mp3 already exists");
  EXPECT_EQ(fillPlaceholder("{} and {}", "x"), "x and {}");
  EXPECT_EQ(fillPlaceholder("no marks", "x"), "no marks");
  EXPECT_EQ(fillPlaceholder("{}", "{}"), "{}");
  EXPECT_EQ(fillPlaceholder(enLang().phrase__no_music_in_folder, "/home/u/Music").substr(0, 47),
            "There are no music files in the \"/home/u/Music\"");
}

// English uses the singular only for 1. Russian picks the form from the last digits: 1, 21 and 101
// take the first form; 2, 4, 22 and 1004 take the second; 0, 5, 11 through 14 and 111 take the
// third.
TEST(LangTest, CountsTakeTheLanguagesPluralForms) {
  struct Case {
    const Lang& table;
    unsigned long long count;
    const char* text;
  };
  const Case cases[] = {
      {enLang(), 0, "0 songs"},      {enLang(), 1, "1 song"},     {enLang(), 2, "2 songs"},
      {enLang(), 11, "11 songs"},    {enLang(), 21, "21 songs"},  {ruLang(), 0, "0 треков"},
      {ruLang(), 1, "1 трек"},       {ruLang(), 2, "2 трека"},    {ruLang(), 4, "4 трека"},
      {ruLang(), 5, "5 треков"},     {ruLang(), 11, "11 треков"}, {ruLang(), 12, "12 треков"},
      {ruLang(), 14, "14 треков"},   {ruLang(), 21, "21 трек"},   {ruLang(), 22, "22 трека"},
      {ruLang(), 111, "111 треков"}, {ruLang(), 101, "101 трек"}, {ruLang(), 1004, "1004 трека"},
  };
  for (const auto& c : cases) {
    const auto& t = c.table;
    EXPECT_EQ(t.countOf(c.count, t.songs__one, t.songs__few, t.songs), c.text) << c.count;
  }
}

// A saved name that is present but not known gives English and is not replaced by the locale. Only
// a missing setting uses the locale, where any name starting with "ru" gives Russian and
// everything else gives English.
TEST(LangTest, ChooseLangAtStart) {
  struct Case {
    std::optional<std::string> stored;
    std::string locale;
    std::string expected;
  };
  const Case cases[] = {
      {std::nullopt, "ru_RU.UTF-8", "russian"}, {std::nullopt, "ru", "russian"},
      {std::nullopt, "en_US", "english"},       {std::nullopt, "C", "english"},
      {"russian", "en_US", "russian"},          {"english", "ru_RU.UTF-8", "english"},
      {"klingon", "ru_RU.UTF-8", "english"},    {"", "ru_RU.UTF-8", "english"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chooseLang(c.stored, c.locale).langName, c.expected)
        << c.stored.value_or("<missing>") << " / " << c.locale;
  }
}

// The global table is compared by address, so lang() returns the same shared table and not a copy.
TEST(LangTest, GlobalTableIsEnglishUntilChanged) {
  EXPECT_EQ(&lang(), &enLang());
  setGlobalLang(ruLang());
  EXPECT_EQ(lang().Settings, ruLang().Settings);
  setGlobalLang(enLang());
  EXPECT_EQ(&lang(), &enLang());
}

// Restores the locale variables a test changes.
class LocaleEnv {
 public:
  // Saves the current value of each variable, or its absence, so that it can be put back exactly.
  LocaleEnv() {
    for (int i = 0; i < 3; ++i) {
      const char* v = std::getenv(kNames[i]);
      saved_[i] = v ? std::optional<std::string>(v) : std::nullopt;
    }
  }
  // Restores the saved values, unsetting any variable that was not set before.
  ~LocaleEnv() {
    for (int i = 0; i < 3; ++i) set(kNames[i], saved_[i]);
  }
  // nullopt unsets the variable, while an empty string sets it to empty. The test below needs both
  // cases.
  static void set(const char* name, const std::optional<std::string>& value) {
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};

 private:
  std::optional<std::string> saved_[3];
};

// LC_ALL wins, then LC_MESSAGES, then LANG. A variable set to an empty string counts as unset, and
// "C" is returned when none of them has a value.
TEST(LangTest, PlatformLocaleNameFollowsVariablePrecedence) {
  struct Case {
    std::optional<std::string> lcAll, lcMessages, lang;
    std::string expected;
  };
  const Case cases[] = {
      {"ru_RU.UTF-8", "de_DE", "en_US", "ru_RU.UTF-8"},
      {std::nullopt, "de_DE.UTF-8", "en_US", "de_DE.UTF-8"},
      {"", "", "en_US", "en_US"},
      {std::nullopt, std::nullopt, std::nullopt, "C"},
      {"", std::nullopt, "", "C"},
  };
  LocaleEnv restore;
  for (const auto& c : cases) {
    LocaleEnv::set("LC_ALL", c.lcAll);
    LocaleEnv::set("LC_MESSAGES", c.lcMessages);
    LocaleEnv::set("LANG", c.lang);
    EXPECT_EQ(platformLocaleName(), c.expected);
  }
}

}  // namespace
}  // namespace tw
