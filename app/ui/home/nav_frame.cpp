/*
 * Stacks the search-tab row, the page body and, when `packTabBar` is set, the tab bar below it.
 * Each row is shown only while the current source page calls for it, and this is checked again on
 * every app-state notification.
 */
#include "ui/home/nav_frame.h"

#include "library/source.h"
#include "state/app_state.h"
#include "ui/home/page_body.h"
#include "ui/home/tab_bars.h"
#include "ui/ui_context.h"

namespace tw::ui {

NavFrame::NavFrame(UiContext& context, bool spreadTopTabs, bool packTabBar)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL), context_(context) {
  topTabs_ = Gtk::make_managed<TopTabs>(context_, spreadTopTabs);
  body_ = Gtk::make_managed<PageBody>(context_);
  tabs_ = Gtk::make_managed<Tabs>(context_);
  // Both rows are no_show_all so a show_all from a parent cannot reveal a row that refresh has
  // hidden.
  for (Gtk::Widget* w : {static_cast<Gtk::Widget*>(topTabs_), static_cast<Gtk::Widget*>(tabs_)})
    w->set_no_show_all(true);
  pack_start(*topTabs_, false, false);
  pack_start(*body_, true, true);
  if (packTabBar) pack_start(*tabs_, false, false);
  appSub_ = Subscription(*context_.appState, [this] { refresh(); });
  refresh();
}

bool NavFrame::isTabBarShown() const {
  auto& app = *context_.appState;
  // Public so that an owner who places tabBar() itself can ask whether the tab bar is on screen.
  return app.currAppPage == Pages::source && app.currentSource().navType() == NavType::tabs &&
         !app.currentSource().getTabs().empty();
}

void NavFrame::refresh() {
  auto& app = *context_.appState;
  const bool onSource = app.currAppPage == Pages::source;
  auto& source = app.currentSource();
  // Search tabs also need a selected tab, so a negative current index hides the row.
  const bool searchTabs = onSource && source.navType() == NavType::searchTabs &&
                          !source.getSearchTabs().empty() && source.currSearchTabIdx() >= 0;
  topTabs_->set_visible(searchTabs);
  // show_all after set_visible reveals the row's children, which no_show_all on the row keeps from
  // any outside show_all.
  if (searchTabs) topTabs_->show_all();
  const bool tabs = isTabBarShown();
  tabs_->set_visible(tabs);
  if (tabs) tabs_->show_all();
}

}  // namespace tw::ui
