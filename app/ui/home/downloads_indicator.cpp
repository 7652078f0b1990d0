/*
 * Shows a spinner button in the header while the downloads registry is non-empty and hides it
 * otherwise, re-checking on every change the subscription reports. A left click or keyboard
 * activation opens an overlay card, placed at the pointer or just below the button. fillMenu
 * rebuilds the card's rows from the registry whenever refresh runs while the card is open. Each
 * row has a close mark that aborts its download by key. closeMenu removes the overlay layer and
 * forgets the card and its marks, and openMenu calls it first so only one card exists at a time.
 */
#include "ui/home/downloads_indicator.h"

#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>

#include <algorithm>

#include "core/log/logger.h"
#include "core/texts/lang.h"
#include "plugins/downloads/downloads_state.h"
#include "ui/actions/item_actions.h"
#include "ui/home/header_parts.h"
#include "ui/theme/icons.h"

namespace tw::ui {

namespace {
constexpr int kMarkSize = 34;
constexpr int kWideMenuWidth = 500;
}  // namespace

DownloadsIndicator::DownloadsIndicator(DownloadsState& downloads, Gtk::Window* window, bool wide)
    : downloads_(downloads), window_(window), wide_(wide) {
  get_style_context()->add_class("tw-flat");
  get_accessible()->set_name(lang().Downloads__genetive);
  set_tooltip_text(lang().Downloads__genetive);
  // The spinner gets 22 pixels against the mark's 34.
  spinner_.set_size_request(kMarkSize - 12, kMarkSize - 12);
  add(spinner_);
  spinner_.show();
  set_size_request(kMarkSize, kMarkSize);
  set_valign(Gtk::ALIGN_CENTER);
  // Kept out of a parent's show_all so that only refresh decides visibility; otherwise showing the
  // header would reveal the mark with no downloads running.
  set_no_show_all(true);
  signal_button_release_event().connect(
      [this](GdkEventButton* event) {
        // Only the primary button opens the menu, and returning false lets the release continue to
        // the button's own handling.
        if (event->button != 1) return false;
        int ox = 0, oy = 0;
        // The event gives root coordinates, and subtracting the window's origin turns them into
        // window-relative ones for openMenu's margins; without a realized window the origin stays
        // 0,0.
        if (window_ && window_->get_window()) window_->get_window()->get_origin(ox, oy);
        openMenu(event->x_root - ox, event->y_root - oy);
        return false;
      },
      false);
  // Keyboard activation opens the menu below the mark.
  signal_activate().connect([this] {
    int x = 0, y = 0;
    // The mark's bottom-left corner in window coordinates, so the card opens right below it.
    if (window_) translate_coordinates(*window_, 0, get_allocated_height(), x, y);
    openMenu(x, y);
  });
  // Subscribed before the first refresh, so the initial visibility matches the registry and later
  // changes are not missed.
  sub_ = Subscription(downloads_, [this] { refresh(); });
  refresh();
}

DownloadsIndicator::~DownloadsIndicator() {
  // Dropped first so no notification reaches refresh during destruction; closing the menu then
  // removes the layer whose dismiss callback captures this.
  sub_.reset();
  closeMenu();
}

void DownloadsIndicator::refresh() {
  const bool busy = !downloads_.empty();
  set_visible(busy);
  if (busy)
    spinner_.start();
  else
    spinner_.stop();
  // Only an open card is rebuilt, so its rows follow downloads that start or finish while it is
  // shown.
  if (menu_) fillMenu();
}

void DownloadsIndicator::closeMenu() {
  removeOverlayLayer(layer_);
  layer_ = nullptr;
  menu_ = nullptr;
  // The marks point into rows that vanish with the card, so the exposed list must not outlive it.
  closeMarks_.clear();
}

void DownloadsIndicator::fillMenu() {
  // Every old row is removed and deleted before rebuilding, and closeMarks_ is cleared with them
  // because its pointers point into those rows.
  for (auto* child : menu_->get_children()) {
    menu_->remove(*child);
    delete child;
  }
  closeMarks_.clear();
  if (downloads_.entries().empty()) {
    auto* empty = Gtk::make_managed<Gtk::Label>(lang().Nothing_downloading);
    empty->set_margin_top(10);
    empty->set_margin_bottom(10);
    menu_->pack_start(*empty, false, false);
  }
  for (const auto& [key, obj] : downloads_.entries()) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    row->set_margin_start(10);
    row->set_margin_end(4);
    auto* text = Gtk::make_managed<Gtk::Label>(obj.text);
    text->set_xalign(0);
    text->set_line_wrap(true);
    text->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
    text->set_lines(2);
    text->set_ellipsize(Pango::ELLIPSIZE_END);
    row->pack_start(*text, true, true);
    auto* close = iconButton(icons::kClose, lang().Cancel, 16);
    // The key is copied so the handler still has it after the loop's binding is gone.
    close->signal_clicked().connect([this, key = key] {
      gLogger.view("Aborting download: " + key);
      // Gone already when the download finished meanwhile.
      if (downloads_.has(key)) downloads_.removeAndSafeAbort_n(key);
    });
    row->pack_end(*close, false, false);
    menu_->pack_start(*row, false, false);
    closeMarks_.push_back(close);
  }
  menu_->show_all();
}

void DownloadsIndicator::openMenu(double pointerX, double pointerY) {
  closeMenu();
  menu_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  menu_->get_style_context()->add_class("tw-popup");
  menu_->get_style_context()->add_class("tw-card");
  menu_->set_halign(Gtk::ALIGN_START);
  menu_->set_valign(Gtk::ALIGN_START);
  const int width = window_ ? window_->get_width() : 1280;
  // A 1000-pixel window gives 500 in the wide layout and 980 otherwise; a 400-pixel window gives
  // 380 either way.
  const int menuWidth = wide_ ? std::min(kWideMenuWidth, width - 20) : width - 20;
  menu_->set_size_request(menuWidth, -1);
  menu_->set_margin_top(std::max(0, int(pointerY)));
  menu_->set_margin_start(
      std::clamp(int(pointerX) - menuWidth / 2, 0, std::max(0, width - menuWidth)));
  fillMenu();
  layer_ = addOverlayLayer(*menu_, false, [this] { closeMenu(); });
}

}  // namespace tw::ui
