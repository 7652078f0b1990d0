/*
 * Tests for the page description model and the page stack: how the descriptions serialize to JSON,
 * how section uids are handed out, how sections are looked up, and when a popped or replaced
 * page's destructor callback runs. Items come from two small helpers, a track and a group, so that
 * the JSON of a mixed list can be checked. The section uid counter is shared by the whole test
 * program, so the tests only compare uids relative to one another. Each JSON check compares the
 * full dump, so these tests also fix the key order on output.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/model/page.h"
#include "core/model/page_stack.h"
#include "library/source.h"

namespace tw {
namespace {

// Both must stay abstract; pages are built only through the concrete kinds below.
static_assert(std::is_abstract_v<Source> && std::is_abstract_v<PageDescr>);

// A track made from JSON with only an id and an extension, under the source name "src".
std::shared_ptr<MusicItem> track(const std::string& id) {
  return MusicItem::fromJson(Json{{"id", id}, {"extension", ".mp3"}}, "src");
}
// A group whose title is its id, so its JSON shows the same string twice.
std::shared_ptr<GroupItem> group(const std::string& id) {
  return std::make_shared<GroupItem>(GroupItem::Fields{.id = id, .title = id});
}

// Each SectionDescr built fresh draws the next uid, and a copy keeps the uid of its source. Other
// tests draw uids too, so a is only checked to be at least 1. Because c is a copy and draws
// nothing, the next uid is b.uid + 1.
TEST(SectionDescrTest, UidsAreSerialAndCopiesKeepThem) {
  SectionDescr a;
  SectionDescr b{.isBigTile = true};
  SectionDescr c = a;
  EXPECT_GE(a.uid, 1);
  EXPECT_EQ(b.uid, a.uid + 1);
  EXPECT_EQ(c.uid, a.uid);
  EXPECT_EQ(nextSectionUid(), b.uid + 1);
}

// An empty section defaults to rowsCount -1 and index -1, with no header. In the JSON, index comes
// before props even though props is declared first, as the designated initializer below shows.
TEST(SectionDescrTest, JsonAndListType) {
  SectionDescr empty;
  EXPECT_EQ(empty.toJson().dump(),
            R"({"header":null,"listType":"tracklist","itemlist":[],"isBigTile":false,)"
            R"("rowsCount":-1,"index":-1,"props":{}})");

  struct Case {
    std::vector<std::shared_ptr<Item>> items;
    std::string listType;
  };
  // The list type follows the first item only: a group first gives "grouplist", a track first
  // gives "tracklist", even when a group comes later.
  const std::vector<Case> cases = {
      {{group("g")}, "grouplist"},
      {{group("g"), track("t")}, "grouplist"},
      {{track("t"), group("g")}, "tracklist"},
  };
  for (const auto& c : cases) {
    SectionDescr s{.itemlist = c.items};
    EXPECT_EQ(s.toJson()["listType"], c.listType);
  }

  SectionDescr full{
      .header = SectionHeaderDescr{.title = "Head",
                                   .actionBtnDescr = ActionBtnDescr{.icon = IconName::shuffle}},
      .itemlist = {group("g")},
      .isBigTile = true,
      .rowsCount = 2,
      .props = Json{{"p", 1}},
      .index = 3};
  // A header that sets only a title and an icon still writes subtitle and button text as null, and
  // the icon is written by name.
  EXPECT_EQ(full.toJson().dump(),
            R"({"header":{"title":"Head","subtitle":null,"actionBtnDescr":{"text":null,)"
            R"("iconName":"shuffle"}},"listType":"grouplist","itemlist":[{"id":"g","title":"g",)"
            R"("subtitle":null,"thumbnailUrl":null,"hasPicture":false,"props":null}],)"
            R"("isBigTile":true,"rowsCount":2,"index":3,"props":{"p":1}})");
}

// A header with a picture, a button text and a tap callback, cloned and then serialized.
TEST(PageHeaderDescrTest, CloneAndJson) {
  int taps = 0;
  PageHeaderDescr header{
      .title = "Artist",
      .subtitle = "12 songs",
      .picture = PictureRef(PictureTag::fromBytes("x")),
      .actionBtnDescr = ActionBtnDescr{.text = "Play", .onTap = [&] { ++taps; }}};
  // The clone's callback still calls the same lambda, which holds taps by reference, so a tap on
  // the copy counts in the original's counter.
  PageHeaderDescr copy = header.clone();
  // The picture is written only as hasPicture: true, and its bytes are not written. The callback
  // is left out of the JSON.
  EXPECT_EQ(copy.toJson().dump(), R"({"title":"Artist","subtitle":"12 songs","hasPicture":true,)"
                                  R"("actionBtnDescr":{"text":"Play","iconName":null}})");
  copy.actionBtnDescr->onTap();
  EXPECT_EQ(taps, 1);
  // With no picture, hasPicture is false, and a missing button is written as null rather than an
  // empty object.
  EXPECT_EQ(PageHeaderDescr{.title = "t"}.toJson().dump(),
            R"({"title":"t","subtitle":null,"hasPicture":false,"actionBtnDescr":null})");
}

TEST(MusicPageDescrTest, JsonAndLogText) {
  // A music page holds a title and its sections, and the wrapper and attrs are set after
  // construction.
  MusicPageDescr page("Albums", {SectionDescr{.itemlist = {track("a")}, .index = 0}});
  page.wrapper = PageHeaderDescr{.title = "W"};
  page.attrs = Json{{"x", true}};
  // The section's item JSON is built from the same track helper, so this check does not depend on
  // the item's own layout. scrollPos defaults to 0.0 and props to an empty object.
  EXPECT_EQ(
      page.toJson().dump(),
      R"({"type":"music","title":"Albums","sectionlist":[{"header":null,)"
      R"("listType":"tracklist","itemlist":[)" +
          track("a")->toJson().dump() +
          R"(],"isBigTile":false,"rowsCount":-1,"index":0,"props":{}}],)"
          R"("wrapper":{"title":"W","subtitle":null,"hasPicture":false,"actionBtnDescr":null},)"
          R"("actionBtnDescr":null,"scrollPos":0.0,"attrs":{"x":true},"props":{}})");
  // toString gives the title, the type, the section count and the attrs dumped in one line, or
  // null when no attrs are set.
  EXPECT_EQ(page.toString(),
            "{ title: Albums, type: music, sectionlist.length: 1,\n    attrs: {\"x\":true} }");
  EXPECT_EQ(MusicPageDescr("E").toString(),
            "{ title: E, type: music, sectionlist.length: 0,\n    attrs: null }");
}

// findSection matches on uid and returns a pointer into sectionlist itself, not a copy. An unknown
// uid gives nullptr.
TEST(MusicPageDescrTest, SectionLookupAndFirstItemlist) {
  MusicPageDescr page("p", {SectionDescr{}, SectionDescr{}});
  const int second = page.sectionlist[1].uid;
  ASSERT_NE(page.findSection(second), nullptr);
  EXPECT_EQ(page.findSection(second), &page.sectionlist[1]);
  EXPECT_EQ(page.findSection(-5), nullptr);

  auto a = track("a");
  // setFirstItemlist replaces the items of the first section only, and the second section stays
  // empty.
  page.setFirstItemlist({a});
  EXPECT_EQ(page.firstItemlistOrEmpty(), (std::vector<std::shared_ptr<Item>>{a}));
  EXPECT_TRUE(page.sectionlist[1].itemlist.empty());

  MusicPageDescr bare("b");
  EXPECT_TRUE(bare.firstItemlistOrEmpty().empty());
  // On a page with no sections, setFirstItemlist adds one section to hold the list.
  bare.setFirstItemlist({a});
  ASSERT_EQ(bare.sectionlist.size(), 1u);
  EXPECT_EQ(bare.firstItemlistOrEmpty().front(), a);
}

// The controls page writes its controls array between title and attrs, and props set after
// construction show up in the JSON.
TEST(PageDescrTest, OtherKindsJson) {
  ControlsPageDescr controls("Settings", Json::array({Json{{"type", "text"}}}));
  controls.props["k"] = "v";
  EXPECT_EQ(controls.type(), PageDescrType::controls);
  EXPECT_EQ(controls.toJson().dump(),
            R"({"type":"controls","title":"Settings","controls":[{"type":"text"}],)"
            R"("attrs":null,"props":{"k":"v"}})");
  WebViewPageDescr web("Login");
  // An attrs value set to an empty object is written as {}, while the default is written as null.
  web.attrs = Json::object();
  EXPECT_EQ(web.toJson().dump(), R"({"type":"webView","title":"Login","attrs":{},"props":{}})");
}

// The page stack runs a page's destructor callback when it leaves the stack through pop,
// replaceTop or clear, and runs it only once.
TEST(PageStackTest, PoppedPagesRunTheirDestructorOnce) {
  std::vector<std::string> freed;
  auto make = [&](const std::string& title) {
    auto page = std::make_shared<MusicPageDescr>(title);
    page->destructor = [&freed, title] { freed.push_back(title); };
    return page;
  };
  PageStack stack;
  // Pop and top on an empty stack return nullptr instead of throwing.
  EXPECT_EQ(stack.pop(), nullptr);
  EXPECT_EQ(stack.top(), nullptr);
  auto home = make("home");
  stack.push(home);
  stack.push(make("album"));
  stack.push(std::make_shared<WebViewPageDescr>("no destructor"));
  EXPECT_EQ(stack.top()->title, "no destructor");

  // The web view page has no destructor, so popping it records nothing.
  stack.pop();
  auto album = stack.pop();
  EXPECT_EQ(album->title, "album");
  EXPECT_EQ(freed, (std::vector<std::string>{"album"}));
  // The album page's callback already ran on pop, so running it again by hand adds nothing.
  album->runDestructor();
  EXPECT_EQ(freed.size(), 1u);

  // replaceTop runs the old top's destructor, which is home here, before it puts search in place.
  stack.replaceTop(make("search"));
  EXPECT_EQ(freed, (std::vector<std::string>{"album", "home"}));
  stack.push(make("artist"));
  // clear goes from the top down, so artist is freed before search.
  stack.clear();
  EXPECT_TRUE(stack.empty());
  EXPECT_EQ(freed, (std::vector<std::string>{"album", "home", "artist", "search"}));
  // A null page is refused with invalid_argument, not stored.
  EXPECT_THROW(stack.push(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace tw
