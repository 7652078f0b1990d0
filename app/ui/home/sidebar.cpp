/*
 * Builds and maintains the sidebar's column of buttons. entries() lists four fixed pages followed
 * by one entry per source in the application state, and rebuild() turns that list into
 * fixed-height buttons. refresh() runs on every application-state change: it rebuilds only when a
 * title or source id differs, and otherwise just moves the chosen and focused style classes. A
 * click goes through the focus manager when there is one, and otherwise to the application state's
 * tap callbacks by index. active() returns the most recently constructed sidebar until that
 * sidebar is destroyed.
 */
#include "ui/home/sidebar.h"

#include <gtkmm/adjustment.h>
#include <gtkmm/label.h>

#include "state/app_state.h"
#include "core/texts/lang.h"
#include "input/focus/focus_manager_state.h"
#include "library/source.h"
#include "ui/home/layout_rules.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"
#include "ui/widget_utils.h"

namespace tw::ui {

namespace {
// Each constructor sets this, and only the destructor of that same instance clears it, so a newer
// sidebar replaces an older one as active.
Sidebar* gActive = nullptr;
}

Sidebar* Sidebar::active() {
  return gActive;
}

Sidebar::~Sidebar() {
  // Cancels the pending scroll-end callback, which captures this, before the object goes away.
  scrollEnd_.cancel();
  if (gActive == this) gActive = nullptr;
}

Sidebar::Sidebar(UiContext& context) : context_(context) {
  gActive = this;
  set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  get_style_context()->add_class("tw-sidebar");
  box_.set_margin_top(6);
  box_.set_margin_start(6);
  box_.set_margin_end(6);
  add(box_);
  // Every notification from the application state runs refresh(), which rebuilds only when the
  // entry list changed.
  appSub_ = Subscription(*context_.appState, [this] { refresh(); });
  rebuild();
  // After the user scrolls, the keyboard focus moves into the visible buttons.
  get_vadjustment()->signal_value_changed().connect([this] {
    // Debounced: the focus repositioning runs once the scroll value has stopped changing for 200
    // ms, not on every scroll step.
    scrollEnd_.run([this] {
      auto* focus = context_.focus;
      // Acts only while the focus manager is initialized and its current area is the sidebar
      // navigation.
      if (!focus || !focus->isInitialized() || focus->currentName() != "SidebarNav") return;
      auto adj = get_vadjustment();
      // Passes the row height, scroll offset and visible height; update() runs only when the focus
      // was actually moved.
      if (focus->sidebarNavState->listNav.putFocusInScroll(
              {double(kSidebarRowHeight), adj->get_value(), adj->get_page_size()}))
        focus->update();
    });
  });
}

std::vector<Sidebar::Entry> Sidebar::entries() const {
  const auto& l = lang();
  std::vector<Entry> list{{l.Settings, icons::kSettings, ""},
                          {l.Appearance, icons::kAppearance, ""},
                          {l.Sync, icons::kSync, ""},
                          {l.Plugins, icons::kPlugins, ""}};
  // Sources in the order of the application state's taps: by id.
  for (const auto& [id, source] : context_.appState->sources()) {
    // The two built-in filesystem sources get translated titles and a folder icon; every other
    // source uses its own display title.
    if (id == "FsSource")
      list.push_back({l.Filesystem, icons::kFolder, id});
    else if (id == "TempFsSource")
      list.push_back({l.Selected_folder, icons::kFolder, id});
    else
      list.push_back({source->displayTitle(), icons::kPlugin, id});
  }
  return list;
}

void Sidebar::rebuild() {
  // The old buttons are discarded before the entry list is replaced, so buttons_ and shown_ stay
  // index-aligned.
  for (auto* b : buttons_) discard(box_, b);
  buttons_.clear();
  shown_ = entries();
  for (int i = 0; i < int(shown_.size()); ++i) {
    auto* button = Gtk::make_managed<Gtk::Button>();
    button->get_style_context()->add_class("tw-flat");
    button->get_style_context()->add_class("tw-sidebar-button");
    button->set_size_request(-1, kSidebarRowHeight);
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 14);
    row->pack_start(*icons::makeIcon(shown_[i].icon, 20), false, false);
    auto* label = Gtk::make_managed<Gtk::Label>(shown_[i].title);
    label->set_xalign(0);
    label->set_ellipsize(Pango::ELLIPSIZE_END);
    row->pack_start(*label, true, true);
    button->add(*row);
    // Captures the index i, so a click maps to the entry's position at build time; a rebuild makes
    // new buttons with new indices.
    button->signal_clicked().connect([this, i] {
      // Through the keyboard focus, which follows the click to the sidebar.
      if (context_.focus) {
        context_.focus->onSidebarClick(i);
        return;
      }
      // Without a focus manager, the tap is looked up by index; an index beyond the tap list does
      // nothing.
      auto taps = context_.appState->getSidebarButtonOnTaps();
      if (i < int(taps.size())) taps[i]();
    });
    box_.pack_start(*button, false, false);
    buttons_.push_back(button);
  }
  box_.show_all();
  // Applies the chosen and focused classes to the new buttons; entries() now equals shown_, so
  // this refresh does not rebuild again.
  refresh();
}

int Sidebar::chosenIndex() const {
  auto& app = *context_.appState;
  // For any page other than the source page, the page's numeric value is taken directly as the
  // button index.
  if (app.currAppPage != Pages::source) return int(app.currAppPage);
  const auto id = app.currentSource().sourceId();
  for (int i = 0; i < int(shown_.size()); ++i)
    if (shown_[i].sourceId == id) return i;
  // Returns -1 when no shown entry carries the current source's id, so no button is marked.
  return -1;
}

void Sidebar::refresh() {
  auto now = entries();
  // Compares only titles and source ids, so an icon change alone does not trigger a rebuild.
  bool same = now.size() == shown_.size();
  for (std::size_t i = 0; same && i < now.size(); ++i)
    same = now[i].title == shown_[i].title && now[i].sourceId == shown_[i].sourceId;
  // rebuild() calls refresh() itself, which then finds the lists equal and goes on to the styling.
  if (!same) return rebuild();
  const int chosen = chosenIndex();
  for (int i = 0; i < int(buttons_.size()); ++i) {
    auto style = buttons_[i]->get_style_context();
    if (i == chosen)
      style->add_class("tw-chosen");
    else
      style->remove_class("tw-chosen");
    if (i == focusIndex_)
      style->add_class("tw-focused");
    else
      style->remove_class("tw-focused");
  }
}

void Sidebar::setFocusIndex(int index) {
  focusIndex_ = index;
  refresh();
  // An out-of-range index, such as -1, clears the focus highlight without scrolling.
  if (index >= 0 && index < int(buttons_.size())) {
    // Rows have a fixed height, so the offset needs no measuring.
    auto adj = get_vadjustment();
    // With rows 40 high, index 5 has top 200. At offset 0 with page size 160, its bottom 240 is
    // past 160, so the offset becomes 240 − 160 = 80 and the row comes into view at the bottom.
    const double top = index * kSidebarRowHeight;
    if (top < adj->get_value())
      adj->set_value(top);
    else if (top + kSidebarRowHeight > adj->get_value() + adj->get_page_size())
      adj->set_value(top + kSidebarRowHeight - adj->get_page_size());
  }
}

}  // namespace tw::ui
