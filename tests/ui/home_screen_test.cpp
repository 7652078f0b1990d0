// The main window's screens over a real local library: layout choice, the
// page body, the list and grid views, the search field and the sidebar.
#include <gtest/gtest.h>
#include <gtkmm/grid.h>
#include <gtkmm/label.h>

#include <filesystem>

#include "core/async/main_loop.h"
#include "core/config/config.h"
#include "core/texts/lang.h"
#include "library/fs_source/fs_source.h"
#include "playback/playback.h"
#include "state/app_state.h"
#include "state/playback_state.h"
#include "support/music_fixtures.h"
#include "ui/home/home_screen.h"
#include "ui/home/main_page.h"
#include "ui/home/main_page_wide.h"
#include "ui/home/nav_frame.h"
#include "ui/home/page_body.h"
#include "ui/home/search_box.h"
#include "ui/home/sidebar.h"
#include "ui/home/tab_bars.h"
#include "ui/library/items_list_view.h"
#include "ui/library/page_parts.h"
#include "ui/library/sections_view.h"
#include "ui/library/tile.h"
#include "ui/playback/bottom_controls.h"
#include "ui/ui_fixture.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace tw::test {
namespace {

class HomeScreenTest : public UiFixture {
 protected:
  // A music folder of real tracks, made the library's folder.
  void useLibrary(const std::vector<std::string>& titles) {
    auto music = dir / "music";
    fs::create_directories(music);
    int i = 0;
    for (const auto& title : titles) {
      auto key = std::hash<std::string>{}(title);
      fs::copy_file(m4aFixture("home-" + std::to_string(key) + ".m4a", title, "Artist " + title,
                               "Album", false),
                    music / ("t" + std::to_string(i++) + ".m4a"));
    }
    auto loading = appState->loadFromDirectoryAsync(music.string());
    ASSERT_TRUE(runUntilDone(loading, 60s));
    ASSERT_TRUE(
        pumpUntil([&] { return appState->fsSource().musicItems().size() == titles.size(); }, 30s));
    // The duration pass ends by rebuilding the page: wait for it, so that a
    // test holds the list that stays.
    const auto& loader = appState->fsSource().loader();
    ASSERT_TRUE(pumpUntil([&] { return loader.isDurationPassDone(loader.loadGeneration()); }, 30s));
  }

  template <class T>
  static T* find(Gtk::Widget& root) {
    if (auto* w = dynamic_cast<T*>(&root)) return w;
    if (auto* c = dynamic_cast<Gtk::Container*>(&root))
      for (auto* child : c->get_children())
        if (auto* found = find<T>(*child)) return found;
    return nullptr;
  }
};

TEST_F(HomeScreenTest, ChoosesTheLayoutByWindowSize) {
  auto* home = Gtk::make_managed<ui::HomeScreen>(context);
  show(*home, 1024, 600);
  ASSERT_TRUE(pumpUntil([&] { return find<ui::MainPageWide>(*home) != nullptr; }));
  EXPECT_TRUE(appState->isWide);
  EXPECT_EQ(appState->controlsSheetDegree, OpenDegree::closed);

  window->resize(1024, 480);
  ASSERT_TRUE(pumpUntil([&] { return find<ui::MainPage>(*home) != nullptr; }));
  EXPECT_FALSE(appState->isWide);
  EXPECT_EQ(find<ui::MainPageWide>(*home), nullptr);
}

// A window shrunk from the wide layout is not held above the switch point by
// the wide layout's own minimum, and the narrow layout goes down to 360 px.
TEST_F(HomeScreenTest, ShrinksFromTheWideLayoutDownToPhoneWidth) {
  auto* home = Gtk::make_managed<ui::HomeScreen>(context);
  show(*home, 1280, 720);
  ASSERT_TRUE(pumpUntil([&] { return find<ui::MainPageWide>(*home) != nullptr; }));
  window->resize(700, 720);
  ASSERT_TRUE(pumpUntil([&] { return find<ui::MainPage>(*home) != nullptr; }));
  settle();
  EXPECT_EQ(window->get_width(), 700);
  window->resize(360, 720);
  EXPECT_TRUE(pumpUntil([&] { return window->get_width() == 360; }))
      << "stuck at " << window->get_width();
}

// Both layouts lay out and draw every part they hold: the toolkit complains
// about none of them (a part drawn before it is given its size, one squeezed
// below what it needs).
TEST_F(HomeScreenTest, BothLayoutsDrawWithoutToolkitWarnings) {
  const std::string before = toolkitWarnings();
  auto* home = Gtk::make_managed<ui::HomeScreen>(context);
  show(*home, 1280, 720);
  ASSERT_TRUE(pumpUntil([&] { return find<ui::MainPageWide>(*home) != nullptr; }));
  settle(std::chrono::milliseconds(300));
  window->resize(480, 720);
  ASSERT_TRUE(pumpUntil([&] { return find<ui::MainPage>(*home) != nullptr; }));
  settle(std::chrono::milliseconds(300));
  EXPECT_EQ(toolkitWarnings().substr(before.size()), "");
}

TEST_F(HomeScreenTest, TracksPageListsTheLibraryAndFollowsTheContentWidth) {
  useLibrary({"Banana", "Apple", "Cherry"});
  auto* body = Gtk::make_managed<ui::PageBody>(context);
  show(*body, 1600, 800);
  ASSERT_TRUE(pumpUntil([&] { return body->sectionsView() && body->sectionsView()->list(); }));
  auto* list = body->sectionsView()->list();
  ASSERT_EQ(list->rowCount(), 3);
  // Sorted by title.
  EXPECT_EQ(list->items()[0]->title(), "Apple");
  // 1600 × 0.5 = 800 ≥ 768: wide track rows; 1000 × 0.5 = 500: tiles.
  EXPECT_TRUE(list->wideRows());
  window->resize(1000, 700);
  ASSERT_TRUE(pumpUntil([&] { return !list->wideRows(); }));

  // Sorting rebuilds the page in the new order.
  appState->fsSource().setSortItem(SortBy::titleDesc);
  ASSERT_TRUE(pumpUntil([&] {
    auto* now = body->sectionsView() ? body->sectionsView()->list() : nullptr;
    return now && now->items()[0]->title() == "Cherry";
  }));
}

// Pictures of a plugin page arrive in batches, each bumping the page's
// reloadCount: the rows on screen are redrawn, the page is not rebuilt. A
// page whose items changed is.
TEST_F(HomeScreenTest, ContentChangesRedrawThePageAndNewItemsRebuildIt) {
  useLibrary({"Banana", "Apple", "Cherry"});
  auto* body = Gtk::make_managed<ui::PageBody>(context);
  show(*body, 1600, 800);
  ASSERT_TRUE(pumpUntil([&] { return body->sectionsView() && body->sectionsView()->list(); }));
  auto* built = body->sectionsView();
  auto page = std::dynamic_pointer_cast<MusicPageDescr>(appState->currPage());
  ASSERT_TRUE(page);
  for (int batch = 0; batch < 3; ++batch) {
    ++page->reloadCount;
    appState->notifyListeners();
    settle();
    EXPECT_EQ(body->sectionsView(), built);
  }
  page->sectionlist.front().itemlist.pop_back();
  ++page->reloadCount;
  appState->notifyListeners();
  ASSERT_TRUE(pumpUntil([&] { return body->sectionsView() != built; }));
  EXPECT_EQ(body->sectionsView()->list()->rowCount(), 2);
}

// Every way back (from a search, from a group's page, from a tab) changes
// the page in the state; the body must show that page at once, not the one
// before it.
TEST_F(HomeScreenTest, GoingBackShowsThePageTheStateIsOn) {
  useLibrary({"Banana", "Apple", "Cherry"});
  auto* body = Gtk::make_managed<ui::PageBody>(context);
  show(*body, 1600, 800);
  const auto showsCurrentPage = [&] {
    auto* view = body->sectionsView();
    return view && view->page() == appState->currPage();
  };
  ASSERT_TRUE(pumpUntil(showsCurrentPage));
  auto tracksPage = appState->currPage();

  auto searching = appState->currentSource().searchAsync("an");
  runUntilDone(searching);
  ASSERT_TRUE(pumpUntil(showsCurrentPage));
  ASSERT_NE(appState->currPage(), tracksPage);
  appState->back();
  settle();
  EXPECT_EQ(appState->currPage(), tracksPage);
  EXPECT_TRUE(showsCurrentPage()) << "the search results stay after going back";

  auto toArtists = appState->chooseTabAsync(2);
  runUntilDone(toArtists);
  auto artistsPage = appState->currPage();
  auto opening = appState->tapItemAsync(0, -1);
  runUntilDone(opening);
  ASSERT_NE(appState->currPage(), artistsPage);
  ASSERT_TRUE(pumpUntil(showsCurrentPage));
  appState->back();
  settle();
  EXPECT_EQ(appState->currPage(), artistsPage);
  EXPECT_TRUE(showsCurrentPage()) << "the artist's page stays after going back";
}

// Dragging a pane's edge lays the panes out again at the new width.
TEST_F(HomeScreenTest, DraggedSeparatorsTakeTheirNewWidths) {
  auto* page = Gtk::make_managed<ui::MainPageWide>(context);
  show(*page, 1200, 700);
  ASSERT_TRUE(pumpUntil([&] { return page->sidebar().get_allocated_width() > 1; }));
  settle(std::chrono::milliseconds(300));
  const int before = page->sidebar().get_allocated_width();
  page->dragSidebar(page->fractions().sidebar, 120, true);
  EXPECT_TRUE(pumpUntil([&] { return page->sidebar().get_allocated_width() >= before + 100; }))
      << "the sidebar stays " << page->sidebar().get_allocated_width() << " px wide";
  EXPECT_EQ(context.config->get(settings::sidebarWidthPercentage), page->fractions().sidebar);
}

// The panes keep their fractions of the window whatever page the body shows:
// a page's own content never squeezes the queue beside it.
TEST_F(HomeScreenTest, PanesKeepTheirFractionsOnEveryPage) {
  auto* page = Gtk::make_managed<ui::MainPageWide>(context);
  show(*page, 1280, 720);
  const int sidebar = int(page->fractions().sidebar * 1280);
  const int right = int(page->fractions().rightPanel * 1280);
  for (Pages shown : {Pages::source, Pages::settings, Pages::appearance, Pages::sync}) {
    appState->currAppPage = shown;
    appState->notifyListeners();
    settle(std::chrono::milliseconds(200));
    EXPECT_TRUE(pumpUntil([&] { return page->rightPanel().get_allocated_width() == right; }))
        << "page " << int(shown) << ": the queue panel is "
        << page->rightPanel().get_allocated_width() << " px wide, not " << right;
    EXPECT_EQ(page->sidebar().get_allocated_width(), sidebar) << "page " << int(shown);
  }
  appState->currAppPage = Pages::source;
  appState->notifyListeners();
  settle();
}

TEST_F(HomeScreenTest, FolderChooserReplacesThePageUntilAFolderIsSet) {
  auto* body = Gtk::make_managed<ui::PageBody>(context);
  show(*body);
  EXPECT_EQ(body->sectionsView(), nullptr);
  useLibrary({"Only"});
  ASSERT_TRUE(pumpUntil([&] { return body->sectionsView() != nullptr; }));
}

TEST_F(HomeScreenTest, FirstListSectionHidesTheOthersAndGridsFillColumnByColumn) {
  auto track = [](const std::string& title) {
    MusicItem::Fields f;
    f.id = title;
    f.sourceId = "FsSource";
    f.tags.title = title;
    return std::make_shared<MusicItem>(f);
  };
  SectionDescr list, grid;
  list.itemlist = {track("a"), track("b")};
  grid.rowsCount = 2;
  for (int i = 0; i < 5; ++i) grid.itemlist.push_back(track("g" + std::to_string(i)));

  auto page = std::make_shared<MusicPageDescr>("p", std::vector<SectionDescr>{list, grid});
  auto* view = Gtk::make_managed<ui::SectionsView>(context, page, true);
  show(*view);
  EXPECT_NE(view->list(), nullptr);
  EXPECT_TRUE(view->sections().empty());
  overlay->remove();

  page = std::make_shared<MusicPageDescr>("p", std::vector<SectionDescr>{grid});
  view = Gtk::make_managed<ui::SectionsView>(context, page, true);
  show(*view);
  ASSERT_EQ(view->sections().size(), 1u);
  auto* section = view->sections()[0];
  ASSERT_TRUE(pumpUntil([&] { return section->tiles().size() == 5; }));
  auto* gridWidget = dynamic_cast<Gtk::Grid*>(section->tiles()[0]->get_parent());
  ASSERT_NE(gridWidget, nullptr);
  auto position = [&](int i) {
    const int left = gridWidget->child_property_left_attach(*section->tiles()[i]).get_value();
    const int top = gridWidget->child_property_top_attach(*section->tiles()[i]).get_value();
    return std::pair(left, top);
  };
  EXPECT_EQ(position(1), std::pair(0, 1));
  EXPECT_EQ(position(2), std::pair(1, 0));
  EXPECT_EQ(position(4), std::pair(2, 0));  // 3 columns
}

TEST_F(HomeScreenTest, SearchSuggestsThenSearchesAndRemembers) {
  useLibrary({"Blue Moon", "Blue Sky", "Red"});
  for (int i = 0; i < 10; ++i) appState->searchSuggestionsStorage.add("old " + std::to_string(i));
  auto* search = Gtk::make_managed<ui::SearchBox>(context, false);
  show(*search);
  search->entry().grab_focus();
  search->entry().set_text("blue");
  ASSERT_TRUE(pumpUntil(
      [&] { return !search->suggestions().empty() && search->suggestions()[0].text != "old 9"; }));
  const auto& list = search->suggestions();
  EXPECT_LE(list.size(), 8u);
  EXPECT_EQ(list[0].kind, ui::Suggestion::Kind::search);
  EXPECT_EQ(list.back().kind, ui::Suggestion::Kind::history);

  // The highlight wraps and puts its text in the field without searching.
  search->moveHighlight(false);
  EXPECT_EQ(search->highlighted(), int(list.size()) - 1);
  EXPECT_EQ(search->entry().get_text(), list.back().text);

  search->search("blue");
  ASSERT_TRUE(pumpUntil([&] {
    auto page = std::dynamic_pointer_cast<MusicPageDescr>(appState->currPage());
    return page && page->firstItemlistOrEmpty().size() == 2;
  }));
  EXPECT_EQ(appState->searchSuggestionsStorage.list().front(), "blue");
}

TEST_F(HomeScreenTest, RebuildingAfterALanguageSwitchShowsTheNewTexts) {
  auto* home = Gtk::make_managed<ui::HomeScreen>(context);
  show(*home, 1024, 600);
  ASSERT_TRUE(pumpUntil([&] { return find<ui::Sidebar>(*home) != nullptr; }));
  auto firstLabel = [&] {
    auto* label = find<Gtk::Label>(*find<ui::Sidebar>(*home)->button(0));
    return label ? std::string(label->get_text()) : std::string();
  };
  EXPECT_EQ(firstLabel(), "Settings");
  setGlobalLang(ruLang());
  home->rebuild();
  const auto russian = firstLabel();
  setGlobalLang(enLang());
  EXPECT_EQ(russian, ruLang().Settings);
}

TEST_F(HomeScreenTest, NarrowDrawerOpensByMenuOrDragAndClosesOnAPageChoice) {
  auto* page = Gtk::make_managed<ui::MainPage>(context);
  show(*page, 600, 480);
  page->openDrawer();
  ASSERT_TRUE(pumpUntil([&] { return appState->isDrawerOpen; }));
  // Choosing a page from the drawer's sidebar closes the drawer.
  page->sidebar().button(1)->clicked();
  EXPECT_EQ(appState->currAppPage, Pages::appearance);
  ASSERT_TRUE(pumpUntil([&] { return !appState->isDrawerOpen; }));

  page->onDrawerDragEnd(20, 2);  // too short
  settle();
  EXPECT_FALSE(page->isDrawerOpen());
  page->onDrawerDragEnd(80, 60);  // mostly vertical
  EXPECT_FALSE(page->isDrawerOpen());
  page->onDrawerDragEnd(80, 5);
  EXPECT_TRUE(page->isDrawerOpen());
  page->onDrawerDragEnd(-150, 5);
  EXPECT_FALSE(page->isDrawerOpen());
  // With both closed, a drag to the left pulls out the queue; to the right it goes.
  page->onDrawerDragEnd(-100, 5);
  EXPECT_TRUE(page->isEndDrawerOpen());
  EXPECT_FALSE(page->isDrawerOpen());
  ASSERT_TRUE(pumpUntil([&] { return appState->isEndDrawerOpen; }));
  page->onDrawerDragEnd(150, 5);
  EXPECT_FALSE(page->isEndDrawerOpen());
  ASSERT_TRUE(pumpUntil([&] { return !appState->isEndDrawerOpen; }));
}

// The queue page's top bar is as tall as the page's own, its title beside
// the back button.
TEST_F(HomeScreenTest, NarrowQueuePageHasAFullTopBar) {
  auto* page = Gtk::make_managed<ui::MainPage>(context);
  show(*page, 420, 720);
  page->openEndDrawer();
  ASSERT_TRUE(pumpUntil([&] { return appState->isEndDrawerOpen; }));
  settle(std::chrono::milliseconds(200));
  Gtk::Button *back = nullptr, *menu = nullptr;
  for (auto* button : test::widgetsIn<Gtk::Button>(*page)) {
    if (!button->get_mapped()) continue;
    if (button->get_tooltip_text() == lang().Back) back = button;
    if (button->get_tooltip_text() == lang().Menu) menu = button;
  }
  ASSERT_TRUE(back && menu);
  EXPECT_EQ(back->get_parent()->get_allocated_height(), menu->get_parent()->get_allocated_height());
}

// Narrow layout while playing: the tab bar lies over the collapsed sheet's
// bottom, under its bar, and fades out as the sheet opens over the page;
// the open playback page reaches the bottom of the window.
TEST_F(HomeScreenTest, NarrowTabBarFadesOutUnderTheOpeningPlaybackPage) {
  useLibrary({"Amber", "Birch"});
  auto* page = Gtk::make_managed<ui::MainPage>(context);
  show(*page, 420, 720);
  auto& tracks = appState->fsSource().musicItems();
  std::vector<std::shared_ptr<MusicItem>> list(tracks.begin(), tracks.end());
  playbackState->playback().load(std::move(list));
  auto playing = playbackState->playback().playByIdx_n(0);
  runUntilDone(playing);
  auto* sheet = find<ui::BottomControls>(*page);
  ASSERT_NE(sheet, nullptr);
  auto& tabs = page->frame().tabBar();
  ASSERT_TRUE(pumpUntil([&] { return sheet->get_visible() && tabs.get_visible(); }));
  settle(std::chrono::milliseconds(200));
  int tx = 0, ty = 0, bx = 0, by = 0;
  ASSERT_TRUE(tabs.translate_coordinates(*page, 0, 0, tx, ty));
  ASSERT_TRUE(sheet->bar().translate_coordinates(*page, 0, 0, bx, by));
  EXPECT_EQ(ty + tabs.get_allocated_height(), 720) << "the tab bar is not at the bottom";
  EXPECT_LE(by + sheet->bar().get_allocated_height(), ty) << "the collapsed bar is under the tabs";
  EXPECT_DOUBLE_EQ(tabs.get_opacity(), 1.0);

  sheet->openSheet();
  ASSERT_TRUE(pumpUntil([&] { return sheet->isOpen() && !sheet->isAnimating(); }));
  EXPECT_DOUBLE_EQ(tabs.get_opacity(), 0.0) << "the tab bar stays over the playback page";
  EXPECT_FALSE(tabs.get_sensitive());
  EXPECT_TRUE(pumpUntil([&] { return sheet->get_allocated_height() == 720; }))
      << "the open sheet is " << sheet->get_allocated_height() << " px high";

  appState->closeControlsSheet();
  ASSERT_TRUE(pumpUntil([&] { return !sheet->isAnimating() && tabs.get_opacity() == 1.0; }));
  EXPECT_TRUE(tabs.get_sensitive());
}

TEST_F(HomeScreenTest, SidebarListsPagesThenSourcesAndMarksTheCurrent) {
  auto* sidebar = Gtk::make_managed<ui::Sidebar>(context);
  show(*sidebar);
  ASSERT_EQ(sidebar->buttonCount(), 5);  // four pages and the local folder
  EXPECT_EQ(sidebar->chosenIndex(), 4);
  sidebar->button(1)->clicked();
  EXPECT_EQ(appState->currAppPage, Pages::appearance);
  EXPECT_EQ(sidebar->chosenIndex(), 1);
  EXPECT_TRUE(sidebar->button(1)->get_style_context()->has_class("tw-chosen"));
  sidebar->setFocusIndex(3);
  EXPECT_TRUE(sidebar->button(3)->get_style_context()->has_class("tw-focused"));
}

}  // namespace
}  // namespace tw::test
