#pragma once
// The page body with the current source's tab rows around it: the search
// tabs above (when the source navigates by search tabs) and the tab bar
// below (when it navigates by tabs), on the source page only.

#include <gtkmm/box.h>

#include "ui/observe.h"

namespace tw::ui {

struct UiContext;
class PageBody;
class Tabs;
class TopTabs;

class NavFrame : public Gtk::Box {
 public:
  // `spreadTopTabs`: search tabs spread over the width (narrow layout).
  // `packTabBar`: the tab bar goes below the body; otherwise the owner
  // places tabBar() itself (over the playback sheet, say).
  NavFrame(UiContext& context, bool spreadTopTabs, bool packTabBar = true);

  PageBody& body() { return *body_; }
  Tabs& tabBar() { return *tabs_; }
  bool isTabBarShown() const;

 private:
  void refresh();

  UiContext& context_;
  TopTabs* topTabs_ = nullptr;
  PageBody* body_ = nullptr;
  Tabs* tabs_ = nullptr;
  Subscription appSub_;
};

}  // namespace tw::ui
