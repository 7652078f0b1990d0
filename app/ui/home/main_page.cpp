#include "ui/home/main_page.h"

#include <glibmm/main.h>
#include <gtkmm/window.h>

#include <algorithm>
#include <cmath>

#include "core/async/main_loop.h"
#include "core/log/logger.h"
#include "core/model/page.h"
#include "core/texts/lang.h"
#include "library/source.h"
#include "state/app_state.h"
#include "state/playback_state.h"
#include "ui/actions/selection_bar.h"
#include "ui/home/downloads_indicator.h"
#include "ui/home/header_parts.h"
#include "ui/home/nav_frame.h"
#include "ui/home/page_body.h"
#include "ui/home/search_box.h"
#include "ui/home/sidebar.h"
#include "ui/home/sort_button.h"
#include "ui/home/tab_bars.h"
#include "ui/playback/bottom_controls.h"
#include "ui/queue/queue_or_lyrics.h"
#include "ui/queue/track_rows_view.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

// The collapsed playback bar's height without the tab bar.
constexpr int kCollapsedBar = 69;
// The top bars of the page and of the queue drawer.
constexpr int kTopBarHeight = 56;

}  // namespace

namespace {
MainPage* gActive = nullptr;
}

MainPage* MainPage::active() {
  return gActive;
}

MainPage::MainPage(UiContext& context) : context_(context) {
  gActive = this;
  column_.pack_start(buildTopBar(), false, false);
  // The tab bar lies over the playback sheet's bottom and fades out as the
  // sheet is pulled up over the page.
  frame_ = Gtk::make_managed<NavFrame>(context_, true, false);
  column_.pack_start(*frame_, true, true);
  add(column_);

  // The selection bar floats above the bottom.
  auto* selection = Gtk::make_managed<SelectionInfo>();
  selection->set_halign(Gtk::ALIGN_CENTER);
  selection->set_valign(Gtk::ALIGN_END);
  selection->set_margin_bottom(20 + kCollapsedBar);
  add_overlay(*selection);
  selectionBar_ = selection;

  sheet_ = Gtk::make_managed<BottomControls>(context_);
  sheet_->set_valign(Gtk::ALIGN_END);
  sheet_->set_no_show_all(true);
  add_overlay(*sheet_);
  auto& tabs = frame_->tabBar();
  tabs.set_valign(Gtk::ALIGN_END);
  add_overlay(tabs);
  sheet_->onBarOpacity = [this](double opacity) {
    auto& bar = frame_->tabBar();
    bar.set_opacity(opacity);
    // Gone with the collapsed bar: taps reach the playback page beneath.
    set_overlay_pass_through(bar, opacity <= 0);
    bar.set_sensitive(opacity > 0);
  };

  scrim_.get_style_context()->add_class("tw-scrim");
  scrim_.set_no_show_all(true);
  scrim_.signal_button_press_event().connect([this](GdkEventButton*) {
    closeDrawer();
    return true;
  });
  add_overlay(scrim_);

  auto* panel = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  panel->get_style_context()->add_class("tw-pane");
  auto* bar = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL);
  auto* back = iconButton(icons::kBack, lang().Back);
  back->signal_clicked().connect([this] { closeDrawer(); });
  bar->pack_start(*back, false, false);
  panel->pack_start(*bar, false, false);
  sidebar_ = Gtk::make_managed<Sidebar>(context_);
  panel->pack_start(*sidebar_, true, true);
  drawer_.add(*panel);
  drawer_.set_transition_type(Gtk::REVEALER_TRANSITION_TYPE_SLIDE_RIGHT);
  drawer_.set_transition_duration(200);
  drawer_.set_halign(Gtk::ALIGN_START);
  drawer_.set_valign(Gtk::ALIGN_FILL);
  drawer_.property_child_revealed().signal_changed().connect([this] {
    context_.appState->isDrawerOpen = drawer_.get_child_revealed();
    if (!drawer_.get_child_revealed()) scrim_.hide();
  });
  add_overlay(drawer_);

  // The right drawer: the queue over the whole width.
  auto* queuePanel = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  queuePanel->get_style_context()->add_class("tw-pane");
  // Its top bar has the page's top bar's height and insets.
  auto* queueBar = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  queueBar->set_size_request(-1, kTopBarHeight);
  queueBar->set_margin_start(4);
  queueBar->set_margin_end(16);
  auto* queueBack = iconButton(icons::kBack, lang().Back);
  queueBack->signal_clicked().connect([this] { closeEndDrawer(); });
  queueBar->pack_start(*queueBack, false, false);
  auto* queueTitle = makeHeadline();
  queueTitle->set_text(lang().Queue);
  queueBar->pack_start(*queueTitle, true, true);
  queuePanel->pack_start(*queueBar, false, false);
  queuePanel->pack_start(*Gtk::make_managed<QueueOrLyrics>(context_), true, true);
  endDrawer_.add(*queuePanel);
  endDrawer_.set_transition_type(Gtk::REVEALER_TRANSITION_TYPE_SLIDE_LEFT);
  endDrawer_.set_transition_duration(200);
  endDrawer_.set_halign(Gtk::ALIGN_FILL);
  endDrawer_.set_valign(Gtk::ALIGN_FILL);
  endDrawer_.set_no_show_all(true);
  endDrawer_.property_child_revealed().signal_changed().connect([this] {
    context_.appState->isEndDrawerOpen = endDrawer_.get_child_revealed();
    if (!endDrawer_.get_child_revealed()) endDrawer_.hide();
  });
  add_overlay(endDrawer_);

  drawerDrag_ = Gtk::GestureDrag::create(*this);
  // Watches without claiming: rows and buttons keep their clicks.
  drawerDrag_->set_propagation_phase(Gtk::PHASE_CAPTURE);
  drawerDrag_->signal_drag_end().connect([this](double dx, double dy) { onDrawerDragEnd(dx, dy); });

  context_.appState->closeDrawer = [this] { closeDrawer(); };
  context_.appState->closeEndDrawer = [this] { closeEndDrawer(); };
  appSub_ = Subscription(*context_.appState, [this] { refresh(); });
  playbackSub_ = Subscription(*context_.playbackState, [this] { updateSheet(); });
  refresh();
  updateSheet();
}

MainPage::~MainPage() {
  // A page replaced by a newer one is freed after that one took its place:
  // what the state holds belongs to the newer page then.
  if (gActive != this) return;
  gActive = nullptr;
  context_.appState->closeDrawer = nullptr;
  context_.appState->closeEndDrawer = nullptr;
  context_.appState->isEndDrawerOpen = false;
  context_.appState->isDrawerOpen = false;
}

Gtk::Widget& MainPage::buildTopBar() {
  const auto& l = lang();
  auto* bar = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  bar->set_size_request(-1, kTopBarHeight);
  bar->set_margin_start(4);
  bar->set_margin_end(4);
  leading_ = iconButton(icons::kMenu, l.Menu);
  leading_->signal_clicked().connect([this] {
    if (context_.appState->isSearchOpen) {
      context_.appState->isSearchOpen = false;
      context_.appState->notifyListeners();
    } else {
      openDrawer();
    }
  });
  bar->pack_start(*leading_, false, false);

  titleBox_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  title_ = makeHeadline();
  titleBox_->pack_start(*title_, false, false);
  up_ = makeUpButton(context_);
  titleBox_->pack_start(*up_, false, false);
  bar->pack_start(*titleBox_, true, true);
  search_ = Gtk::make_managed<SearchBox>(context_, true);
  // Its parts are shown now: the bar's show_all skips a widget kept out of
  // it, so showing the box later would show an empty box.
  search_->show_all();
  search_->set_no_show_all(true);
  search_->hide();
  search_->set_valign(Gtk::ALIGN_CENTER);
  bar->pack_start(*search_, true, true);

  if (context_.downloads)
    bar->pack_start(
        *Gtk::make_managed<DownloadsIndicator>(*context_.downloads, context_.window, false), false,
        false);
  sort_ = Gtk::make_managed<SortButton>(context_);
  bar->pack_start(*sort_, false, false);
  sourceSettings_ = makeSourceSettingsButton(context_);
  bar->pack_start(*sourceSettings_, false, false);
  searchToggle_ = iconButton(icons::kSearch, l.Search);
  searchToggle_->set_no_show_all(true);
  searchToggle_->signal_clicked().connect([this] { toggleSearch(); });
  bar->pack_start(*searchToggle_, false, false);
  // The queue drawer can also be pulled out with a drag to the left.
  queueButton_ = iconButton(icons::kQueue, l.Queue);
  queueButton_->set_no_show_all(true);
  queueButton_->signal_clicked().connect([this] { openEndDrawer(); });
  bar->pack_start(*queueButton_, false, false);
  return *bar;
}

void MainPage::toggleSearch() {
  auto& app = *context_.appState;
  app.isSearchOpen = !app.isSearchOpen;
  app.notifyListeners();
  if (app.isSearchOpen) search_->entry().grab_focus();
}

void MainPage::openDrawer() {
  const int width = get_allocated_width() > 0 ? get_allocated_width() : 400;
  drawer_.get_child()->set_size_request(int(0.85 * width), -1);
  scrim_.show();
  drawer_.show_all();
  drawer_.set_reveal_child(true);
}

void MainPage::closeDrawer() {
  drawer_.set_reveal_child(false);
}

void MainPage::openEndDrawer() {
  // Kept out of the page's show_all until it is opened.
  endDrawer_.get_child()->show_all();
  endDrawer_.show();
  endDrawer_.set_reveal_child(true);
}

void MainPage::closeEndDrawer() {
  endDrawer_.set_reveal_child(false);
}

void MainPage::onDrawerDragEnd(double dx, double dy) {
  auto& app = *context_.appState;
  if (app.controlsSheetDegree != OpenDegree::closed || std::abs(dx) < 2 * std::abs(dy)) return;
  // A row swiped away in the queue drawer is not a push on the drawer.
  if (TrackRowsView::isAnySwiping()) return;
  auto page = app.currPage();
  if (page && page->type() == PageDescrType::webView) return;
  const double width = std::max(1, get_allocated_width());
  // Opens when pulled out by a tenth, closes when pushed in by a fifth. With
  // both drawers closed a drag to the left pulls out the queue.
  const double pulled = dx / (0.85 * width);
  if (isEndDrawerOpen()) {
    if (dx / width >= 0.2) closeEndDrawer();
  } else if (!isDrawerOpen() && pulled >= 0.1) {
    openDrawer();
  } else if (isDrawerOpen() && pulled <= -0.2) {
    closeDrawer();
  } else if (!isDrawerOpen() && -dx / width >= 0.1) {
    openEndDrawer();
  }
}

void MainPage::refresh() {
  auto& app = *context_.appState;
  const bool onSource = app.currAppPage == Pages::source;
  auto& source = app.currentSource();
  const auto has = [&](const char* name) { return sourceAsksFor(source, name); };
  const bool searchShown = app.isSearchOpen && source.isShowSearch() && onSource;
  leading_->set_image(*icons::makeIcon(app.isSearchOpen ? icons::kBack : icons::kMenu, 20));
  leading_->get_accessible()->set_name(app.isSearchOpen ? lang().Back : lang().Menu);
  titleBox_->set_visible(!searchShown);
  search_->set_visible(searchShown);
  title_->set_text(app.headlineTitle());
  up_->set_visible(app.canBack());
  sourceSettings_->set_visible(onSource && has("settings"));
  searchToggle_->set_visible(onSource && source.isShowSearch() && has("search"));
  queueButton_->set_visible(onSource && has("queue"));
  updateSheet();
}

void MainPage::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::Overlay::on_size_allocate(allocation);
  if (allocation.get_height() == height_) return;
  height_ = allocation.get_height();
  whenIdle(lifetime_.token(), [this] { updateSheet(); });
}

void MainPage::updateSheet() {
  auto& app = *context_.appState;
  const bool show = app.currAppPage == Pages::source && !context_.playback().isIdle();
  const int tabBar = frame_->isTabBarShown() ? Tabs::kHeight : 0;
  const int height = std::max(height_, 1);
  if (show) {
    // Collapsed, the sheet shows its bar above the tab bar, which lies over
    // the sheet's bottom.
    sheet_->setBottomInset(tabBar);
    sheet_->setCollapsedFraction(std::min(1.0, double(kCollapsedBar + tabBar) / height));
    sheet_->show();
  } else {
    sheet_->hide();
    sheet_->onBarOpacity(1);
  }
  // The selection bar floats above the tab bar and the playback bar.
  selectionBar_->set_margin_bottom(20 + tabBar + (show ? 60 : 0));
  // The page must not hide its last rows under the collapsed bar.
  frame_->body().set_margin_bottom(tabBar + (show ? kCollapsedBar : 0));
}

}  // namespace tw::ui
