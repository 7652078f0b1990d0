/*
 * Checks the name tables of the model enums. toString maps each enumerator, in declaration order
 * from zero, to its name, and the parse functions invert it case-sensitively. Unknown names throw
 * std::invalid_argument with the name quoted, and stream output prints the same names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/model/enums.h"

namespace tw {
namespace {

// Casts 0 to count − 1 to E, so the expected lists assume enumerators numbered from zero without
// gaps, in declaration order.
template <class E>
std::vector<std::string> namesOf(int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.emplace_back(toString(static_cast<E>(i)));
  return out;
}

TEST(EnumsTest, NamesFollowEnumeratorOrder) {
  using V = std::vector<std::string>;
  EXPECT_EQ(namesOf<PageDescrType>(3), (V{"music", "controls", "webView"}));
  EXPECT_EQ(namesOf<ListType>(2), (V{"tracklist", "grouplist"}));
  EXPECT_EQ(namesOf<NavType>(3), (V{"tabs", "searchTabs", "none"}));
  EXPECT_EQ(namesOf<OpenDegree>(3), (V{"closed", "middle", "opened"}));
  EXPECT_EQ(namesOf<Pages>(5), (V{"settings", "appearance", "sync", "plugins", "source"}));
  EXPECT_EQ(namesOf<SortBy>(4), (V{"titleAsc", "titleDesc", "durationAsc", "durationDesc"}));
  // IconName has 20 names here, the same count the round trip below walks.
  EXPECT_EQ(namesOf<IconName>(20), (V{"plus",
                                      "chevron_right",
                                      "clear",
                                      "playlist",
                                      "trash_can",
                                      "artist",
                                      "minus",
                                      "remove",
                                      "download",
                                      "shuffle",
                                      "house",
                                      "vinyl_record",
                                      "pencil",
                                      "music_note",
                                      "music_notes",
                                      "heart",
                                      "thumbs_up",
                                      "thumbs_down",
                                      "dots_three_vertical",
                                      "dots_three_horizontal"}));
}

TEST(EnumsTest, ParsingIsTheInverseOfToString) {
  for (int i = 0; i < 20; ++i) {
    const auto icon = static_cast<IconName>(i);
    EXPECT_EQ(toIconName(toString(icon)), icon);
  }
  EXPECT_EQ(toListType("grouplist"), ListType::grouplist);
  EXPECT_EQ(toListType("tracklist"), ListType::tracklist);
  // parseSortBy reports an unknown name as nullopt rather than throwing, and matching is
  // case-sensitive, so "TitleAsc" fails.
  EXPECT_EQ(parseSortBy("durationDesc"), SortBy::durationDesc);
  EXPECT_EQ(parseSortBy("TitleAsc"), std::nullopt);

  std::ostringstream out;
  // Stream output writes the same names toString gives.
  out << IconName::trash_can << ' ' << NavType::none;
  EXPECT_EQ(out.str(), "trash_can none");
}

TEST(EnumsTest, UnknownNamesFailWithQuotedName) {
  struct Case {
    std::function<void()> parse;
    std::string message;
  };
  // toIconName throws for a wrong case and for the empty string. toIconNameOrNull throws for an
  // unknown name it is given. toListType words its message as a type name.
  std::vector<Case> cases = {
      {[] { (void)toIconName("Plus"); }, "Wrong icon name \"Plus\""},
      {[] { (void)toIconName(""); }, "Wrong icon name \"\""},
      {[] { (void)toIconNameOrNull(std::string("star")); }, "Wrong icon name \"star\""},
      {[] { (void)toListType("list"); }, "Wrong type name \"list\""},
  };
  for (const auto& c : cases) {
    try {
      c.parse();
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const std::invalid_argument& e) {
      // The whole message is compared, so the quoting and wording must match exactly.
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(EnumsTest, IconNameOrNull) {
  // Only a missing name gives nullopt; a present one is parsed as toIconName parses it.
  EXPECT_EQ(toIconNameOrNull(std::nullopt), std::nullopt);
  EXPECT_EQ(toIconNameOrNull(std::string("heart")), IconName::heart);
}

}  // namespace
}  // namespace tw
