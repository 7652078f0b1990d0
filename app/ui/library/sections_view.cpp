/*
 * Builds a music page: an optional header, then either one long ItemsListView for a first section
 * with rowsCount -1, or a vertical scroll of SectionViews, plus an optional floating action button
 * as an overlay. The page's shape at build time is stored so that showsSameItems() can tell
 * whether the shared page description still holds the same items. The vertical scroller is watched
 * to restore the saved position once, to save the position and report scroll ends, and to start a
 * reload on a touch pull at the top.
 */
#include "ui/library/sections_view.h"

#include <glibmm/main.h>
#include <gtkmm/adjustment.h>
#include <gtkmm/label.h>

#include "core/log/logger.h"
#include "core/utils/event_registrar.h"
#include "input/focus/focus_manager_state.h"
#include "library/source.h"
#include "state/app_state.h"
#include "ui/library/items_list_view.h"
#include "ui/library/page_parts.h"
#include "ui/ui_context.h"

namespace tw::ui {

SectionsView::SectionsView(UiContext& context, std::shared_ptr<MusicPageDescr> page,
                           bool wideContent)
    : context_(context), page_(std::move(page)), wide_(wideContent) {
  builtShape_ = shapeOf(*page_);
  add(column_);
  if (page_->wrapper)
    column_.pack_start(*Gtk::make_managed<PageHeader>(*page_->wrapper), false, false);

  const auto& sections = page_->sectionlist;
  // In the long-list case, only the first section's items are shown.
  if (!sections.empty() && sections.front().rowsCount == -1) {
    list_ = Gtk::make_managed<ItemsListView>(context_, sections.front().itemlist, -1);
    list_->setWideRows(wide_);
    column_.pack_start(*list_, true, true);
    watchScrolling(*list_);
  } else {
    auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
    scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
    for (int i = 0; i < int(sections.size()); ++i) {
      auto* section = Gtk::make_managed<SectionView>(sections[i], i, wide_);
      sections_.push_back(section);
      box->pack_start(*section, false, false);
    }
    auto* space = Gtk::make_managed<Gtk::Box>();
    // 110 px of empty space follow the last section.
    space->set_size_request(-1, 110);
    box->pack_start(*space, false, false);
    scroller->add(*box);
    column_.pack_start(*scroller, true, true);
    watchScrolling(*scroller);
  }

  if (page_->actionBtnDescr) {
    auto* fab = makeActionButton(*page_->actionBtnDescr);
    // The floating button drops the flat style that makeActionButton() gives it and sits in the
    // bottom-right corner.
    fab->get_style_context()->remove_class("tw-flat");
    fab->get_style_context()->add_class("tw-fab");
    fab->set_halign(Gtk::ALIGN_END);
    fab->set_valign(Gtk::ALIGN_END);
    fab->set_margin_end(24);
    fab->set_margin_bottom(24);
    add_overlay(*fab);
  }
}

SectionsView::~SectionsView() {
  // Cancelling stops a pending scroll-end callback from running on a destroyed view.
  scrollEnd_.cancel();
}

SectionsView::Shape SectionsView::shapeOf(const MusicPageDescr& page) {
  Shape shape;
  shape.header = page.wrapper.has_value();
  shape.headerPicture = page.wrapper && page.wrapper->picture.has_value();
  shape.actionBtn = page.actionBtnDescr.has_value();
  shape.modifyPlaylist = page.isModifyPlaylist;
  for (const auto& section : page.sectionlist) {
    std::vector<const Item*> items;
    items.reserve(section.itemlist.size());
    // Items are compared by pointer, so a rebuilt list with equal but new item objects counts as a
    // different shape.
    for (const auto& item : section.itemlist) items.push_back(item.get());
    shape.sections.emplace_back(section.rowsCount, section.isBigTile, section.header.has_value(),
                                std::move(items));
  }
  return shape;
}

bool SectionsView::showsSameItems() const {
  // The page is shared, so its description may have changed since the view was built; this
  // compares it with the shape stored at that time.
  return shapeOf(*page_) == builtShape_;
}

void SectionsView::redrawItems() {
  // Rows and tiles read their items when drawn.
  queue_draw();
}

void SectionsView::setWideContent(bool wide) {
  if (wide == wide_) return;
  wide_ = wide;
  // Only the long list reacts; section views keep the wide style they were built with.
  if (list_) list_->setWideRows(wide);
}

void SectionsView::watchScrolling(Gtk::ScrolledWindow& scroller) {
  auto adj = scroller.get_vadjustment();
  // The saved position can only be applied once the content has its height.
  adj->signal_changed().connect([this, adj] {
    // Restoring happens at most once and only for a saved position above 0. It waits until the
    // scrollable range, upper minus page size, reaches that position.
    if (restored_ || page_->scrollPos <= 0) return;
    if (adj->get_upper() - adj->get_page_size() >= page_->scrollPos) {
      restored_ = true;
      adj->set_value(page_->scrollPos);
    }
  });
  adj->signal_value_changed().connect(
      [this, &scroller] { scrollEnd_.run([this, &scroller] { onScrollEnd(scroller); }); });
  scroller.signal_edge_overshot().connect([this](Gtk::PositionType position) {
    if (position != Gtk::POS_TOP) return;
    // Only a touch pull: a mouse wheel at the top must not reload.
    GdkEvent* event = gtk_get_current_event();
    // The current event is a copy that must be freed, and without an event the source counts as a
    // mouse, so nothing reloads.
    GdkDevice* device = event ? gdk_event_get_source_device(event) : nullptr;
    const auto source = device ? gdk_device_get_source(device) : GDK_SOURCE_MOUSE;
    if (event) gdk_event_free(event);
    if (source != GDK_SOURCE_TOUCHSCREEN && source != GDK_SOURCE_TOUCHPAD) return;
    const double now = g_get_monotonic_time() / 1e6;
    // Reloads are at least 2 seconds apart, measured with the monotonic clock in seconds.
    if (now - lastReload_ < 2) return;
    lastReload_ = now;
    gLogger.view("pull to reload");
    context_.appState->currentSource().reloadAsync().detach();
  });
}

void SectionsView::onScrollEnd(Gtk::ScrolledWindow& scroller) {
  auto adj = scroller.get_vadjustment();
  const double before = std::max(0.0, adj->get_value());
  const double inside = std::max(0.0, adj->get_page_size());
  const double total = std::max(0.0, adj->get_upper() - adj->get_lower());
  // For example, value 300, page 500, lower 0 and upper 2000 give before 300, inside 500, total
  // 2000 and after 1200.
  const double after = std::max(0.0, total - before - inside);
  // The saved position is what the constructor's restore logic reads when the page is shown again.
  page_->scrollPos = before;
  // The keyboard focus follows the rows the user scrolled to.
  auto* focus = context_.focus;
  // The focus is moved only for the long list, and only while body navigation is the active focus
  // state.
  if (list_ && focus && focus->isInitialized() && focus->currentName() == "BodyNav")
    focus->bodyNavState->putFocusInScrollU({68, before, inside});
  gLogger.debug("source scrollend");
  eventRegistrar().onScrollEnd(before, after, inside, total);
}

}  // namespace tw::ui
