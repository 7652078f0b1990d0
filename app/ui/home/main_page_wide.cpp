/*
 * Builds the wide layout as a vertical box: the header, a one-pixel line, a FractionPanes row
 * (sidebar, left handle, NavFrame, right handle, right panel), then the wide playback bar. Pane
 * widths live in fractions_, read from the config at construction. The panes read fractions_
 * through two lambdas each time they lay out, so drags and the panel toggle only change fractions_
 * and call applyWidths, which queues a resize. width_ comes from on_size_allocate and is the width
 * that drag pixels are measured against. The header follows the app state through appSub_ and is
 * refreshed on every notification.
 */
#include "ui/home/main_page_wide.h"

#include <glibmm/main.h>
#include <gtkmm/window.h>

#include <algorithm>

#include "core/config/config.h"
#include "core/log/logger.h"
#include "core/texts/lang.h"
#include "library/source.h"
#include "state/app_state.h"
#include "ui/actions/selection_bar.h"
#include "ui/home/downloads_indicator.h"
#include "ui/home/fraction_panes.h"
#include "ui/home/header_parts.h"
#include "ui/home/nav_frame.h"
#include "ui/home/search_box.h"
#include "ui/home/sidebar.h"
#include "ui/home/sort_button.h"
#include "ui/playback/bottom_controls_wide.h"
#include "ui/queue/queue_or_lyrics.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {}  // namespace

// fractions_ is set in the initializer list because buildHeader reads isRightPanelOpen for the
// toggle icon. The header must exist before refreshHeader runs, and the panes, right panel and
// right separator must exist before applyWidths.
MainPageWide::MainPageWide(UiContext& context)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL),
      context_(context),
      fractions_(PaneFractions::fromConfig(*context.config)) {
  get_style_context()->add_class("tw-wide");
  pack_start(buildHeader(), false, false);
  auto* line = Gtk::make_managed<Gtk::Box>();
  line->get_style_context()->add_class("tw-separator");
  line->set_size_request(-1, 1);
  pack_start(*line, false, false);

  sidebar_ = Gtk::make_managed<Sidebar>(context_);
  sidebar_->set_margin_top(4);
  auto& leftSeparator = makeSeparator(true);
  frame_ = Gtk::make_managed<NavFrame>(context_, false);
  rightSeparator_ = &makeSeparator(false);
  rightPanel_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  rightPanel_->get_style_context()->add_class("tw-right-panel");
  // The queue, or the lyrics when a lyrics plugin offers them.
  auto* queue = Gtk::make_managed<QueueOrLyrics>(context_);
  // The right panel is no_show_all, so a show_all on an ancestor never reaches the queue inside
  // it; the queue is shown here so it appears whenever the panel is made visible.
  rightPanel_->pack_start(*queue, true, true);
  queue->show_all();
  // With no_show_all, a window-wide show_all cannot reveal a closed right panel; only applyWidths
  // sets the visibility of the panel and its separator.
  rightSeparator_->set_no_show_all(true);
  rightPanel_->set_no_show_all(true);
  // The lambdas return the live fractions rather than copies, so every later change to fractions_
  // is seen at the next layout.
  panes_ = Gtk::make_managed<FractionPanes>(
      *sidebar_, leftSeparator, *frame_, *rightSeparator_, *rightPanel_,
      [this] { return fractions_.sidebar; }, [this] { return fractions_.rightPanel; });
  pack_start(*panes_, true, true);

  pack_start(*Gtk::make_managed<BottomControlsWide>(context_), false, false);

  // Every app-state notification refreshes the header; the constructor then refreshes once by hand
  // so the header is right before any notification arrives.
  appSub_ = Subscription(*context_.appState, [this] { refreshHeader(); });
  refreshHeader();
  applyWidths();
}

Gtk::Widget& MainPageWide::buildHeader() {
  const auto& l = lang();
  auto* header = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  header->set_size_request(-1, 66);
  header->set_margin_start(16);
  header->set_margin_end(10);

  auto* left = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  title_ = makeHeadline();
  left->pack_start(*title_, false, false);
  up_ = makeUpButton(context_);
  left->pack_start(*up_, false, false);
  header->pack_start(*left, true, true);

  // The search slot's width follows the window width through FractionWidth, with 1280 assumed
  // while the context has no window yet.
  searchSlot_ = Gtk::make_managed<FractionWidth>(
      0.3, [this] { return context_.window ? context_.window->get_width() : 1280; }, 160);
  searchSlot_->set_valign(Gtk::ALIGN_CENTER);
  search_ = Gtk::make_managed<SearchBox>(context_, false);
  searchSlot_->add(*search_);
  // The slot is no_show_all so refreshHeader alone decides whether it shows; the entry is shown
  // now so it appears as soon as the slot is made visible.
  searchSlot_->set_no_show_all(true);
  search_->show_all();
  header->set_center_widget(*searchSlot_);

  auto* right = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 2);
  right->set_valign(Gtk::ALIGN_CENTER);
  // The downloads indicator is added only when the context has a downloads service.
  if (context_.downloads)
    right->pack_start(
        *Gtk::make_managed<DownloadsIndicator>(*context_.downloads, context_.window, true), false,
        false);
  right->pack_start(*Gtk::make_managed<SelectionInfo>(), false, false);
  sort_ = Gtk::make_managed<SortButton>(context_);
  right->pack_start(*sort_, false, false);
  sourceSettings_ = makeSourceSettingsButton(context_);
  right->pack_start(*sourceSettings_, false, false);
  viewToggles_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL);
  viewToggles_->get_style_context()->add_class("tw-card");
  queueToggle_ = iconButton(icons::kQueue, l.Queue);
  lyricsToggle_ = iconButton(icons::kLyrics, l.Lyrics);
  // Both toggles only set the flag and notify; their opacities are updated by refreshHeader on
  // that same notification.
  queueToggle_->signal_clicked().connect([this] {
    context_.appState->isLyricsShown = false;
    context_.appState->notifyListeners();
  });
  lyricsToggle_->signal_clicked().connect([this] {
    context_.appState->isLyricsShown = true;
    context_.appState->notifyListeners();
  });
  viewToggles_->pack_start(*queueToggle_, false, false);
  viewToggles_->pack_start(*lyricsToggle_, false, false);
  // The toggle box stays hidden until refreshHeader finds a lyrics plugin loaded; its two buttons
  // are shown now so they appear with the box.
  viewToggles_->set_no_show_all(true);
  queueToggle_->show();
  lyricsToggle_->show();
  right->pack_start(*viewToggles_, false, false);
  // The icon starts from the saved open state; toggleRightPanel swaps it on each click.
  panelToggle_ = iconButton(fractions_.isRightPanelOpen ? icons::kPanelOpen : icons::kPanelClosed,
                            l.Right_panel);
  panelToggle_->signal_clicked().connect([this] { toggleRightPanel(); });
  right->pack_start(*panelToggle_, false, false);
  header->pack_end(*right, false, false);
  return *header;
}

// Builds a 9-pixel-wide drag handle. Each handle gets its own Drag state, shared by its three
// handlers through a shared_ptr that lives as long as they do. Pointer positions are taken in root
// coordinates, so the handle moving under the pointer during a drag does not shift dx.
Gtk::EventBox& MainPageWide::makeSeparator(bool isSidebar) {
  auto* handle = Gtk::make_managed<Gtk::EventBox>();
  handle->set_size_request(9, -1);
  handle->get_style_context()->add_class("tw-drag-separator");
  handle->add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK |
                     Gdk::ENTER_NOTIFY_MASK);
  struct Drag {
    bool active = false;
    double startX = 0;
    double startFraction = 0;
  };
  auto drag = std::make_shared<Drag>();
  // The cursor is set on realize because the handle has no GdkWindow before then.
  handle->signal_realize().connect([handle] {
    handle->get_window()->set_cursor(Gdk::Cursor::create(handle->get_display(), "col-resize"));
  });
  handle->signal_button_press_event().connect([this, drag, isSidebar](GdkEventButton* e) {
    // Only the left button starts a drag; other buttons return false and pass on. The start
    // fraction is kept so each motion is computed from the press point, not added up step by step.
    if (e->button != 1) return false;
    drag->active = true;
    drag->startX = e->x_root;
    drag->startFraction = isSidebar ? fractions_.sidebar : fractions_.rightPanel;
    return true;
  });
  // Motion applies the width without saving; release applies the final dx and saves. Events with
  // no drag in progress are passed on.
  handle->signal_motion_notify_event().connect([this, drag, isSidebar](GdkEventMotion* e) {
    if (!drag->active) return false;
    const double dx = e->x_root - drag->startX;
    if (isSidebar)
      dragSidebar(drag->startFraction, dx, false);
    else
      dragRightPanel(drag->startFraction, dx, false);
    return true;
  });
  handle->signal_button_release_event().connect([this, drag, isSidebar](GdkEventButton* e) {
    if (!drag->active) return false;
    drag->active = false;
    const double dx = e->x_root - drag->startX;
    if (isSidebar)
      dragSidebar(drag->startFraction, dx, true);
    else
      dragRightPanel(drag->startFraction, dx, true);
    return true;
  });
  return *handle;
}

void MainPageWide::dragSidebar(double start, double dx, bool done) {
  // width_ is at least 1, so dragFraction never gets a zero width before the first allocation. The
  // config is written only when `done`, so motion events never save.
  fractions_.sidebar = dragFraction(start, dx, std::max(width_, 1), PaneFractions::kSidebarMin,
                                    PaneFractions::kSidebarMax);
  applyWidths();
  if (done) context_.config->save(settings::sidebarWidthPercentage, fractions_.sidebar);
}

void MainPageWide::dragRightPanel(double start, double dx, bool done) {
  // The right panel grows when its separator moves left.
  fractions_.rightPanel = dragFraction(start, -dx, std::max(width_, 1), PaneFractions::kRightMin,
                                       PaneFractions::kRightMax);
  applyWidths();
  if (done) context_.config->save(settings::rightPanelWidthPercentage, fractions_.rightPanel);
}

// The new state is saved at once, the icon is swapped, and applyWidths shows or hides the panel
// and its separator together.
void MainPageWide::toggleRightPanel() {
  fractions_.isRightPanelOpen = !fractions_.isRightPanelOpen;
  context_.config->save(settings::isRightPanelOpen, fractions_.isRightPanelOpen);
  gLogger.view("(Wide) Right panel toggled");
  panelToggle_->set_image(
      *icons::makeIcon(fractions_.isRightPanelOpen ? icons::kPanelOpen : icons::kPanelClosed, 20));
  applyWidths();
  // The content area's width class may have changed with the panel.
  context_.appState->notifyListeners();
}

void MainPageWide::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::Box::on_size_allocate(allocation);
  // width_ is read only when a drag turns pixels into fractions, so it holds the width from the
  // last allocation.
  width_ = allocation.get_width();
}

void MainPageWide::applyWidths() {
  rightPanel_->set_visible(fractions_.isRightPanelOpen);
  rightSeparator_->set_visible(fractions_.isRightPanelOpen);
  // The panes read the fractions when they lay out: a resize queued on this
  // box alone would not reach them when its own size stays the same.
  panes_->queue_resize();
}

// Runs on every app-state notification. The up button shows only when the app can go back. The
// search slot shows only on the source page when the source shows search, and the settings button
// only when the source asks for "settings". The active view toggle is drawn at full opacity and
// the other at 0.45.
void MainPageWide::refreshHeader() {
  auto& app = *context_.appState;
  title_->set_text(app.headlineTitle());
  up_->set_visible(app.canBack());
  const bool onSource = app.currAppPage == Pages::source;
  const auto has = [&](const char* name) { return sourceAsksFor(app.currentSource(), name); };
  searchSlot_->set_visible(onSource && app.currentSource().isShowSearch());
  sourceSettings_->set_visible(onSource && has("settings"));
  viewToggles_->set_visible(app.isLyricsPluginLoaded);
  queueToggle_->set_opacity(app.isLyricsShown ? 0.45 : 1.0);
  lyricsToggle_->set_opacity(app.isLyricsShown ? 1.0 : 0.45);
}

}  // namespace tw::ui
