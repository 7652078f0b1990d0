/*
 * Builds a grid cell as a flat button showing an item's picture, title and subtitle, and passes
 * its gestures to the shared row handlers. A click calls onRowTap unless a long press has just
 * fired. A secondary-button press calls onRowSecondaryTap with window-relative coordinates, and a
 * long press calls onRowLongPress. For music items with a selection set, a check box shows and
 * edits that set. syncSelection runs at construction and on every change of the context's
 * selection.
 */
#include "ui/library/tile.h"

#include <gtkmm/box.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include <algorithm>

#include "core/texts/lang.h"
#include "input/selection_state.h"
#include "ui/actions/tap_handlers.h"
#include "ui/library/picture_view.h"
#include "ui/ui_context.h"

namespace tw::ui {

std::string displayTitle(const Item& item) {
  auto title = item.title();
  return title == "__favourites__" ? lang().Favourites : title;
}

Tile::Tile(std::shared_ptr<Item> item, Place place, bool big, std::shared_ptr<SelectionSet> set)
    : item_(std::move(item)), place_(place), set_(std::move(set)) {
  set_relief(Gtk::RELIEF_NONE);
  get_style_context()->add_class("tw-flat");
  get_style_context()->add_class("tw-row");
  const std::string title = displayTitle(*item_);
  auto subtitle = item_->subtitle().value_or("");
  // The subtitle label is a single ellipsized line, so newlines become spaces; the tooltip still
  // puts title and subtitle on separate lines.
  std::replace(subtitle.begin(), subtitle.end(), '\n', ' ');

  // Big tiles stack a 120 px picture above the texts with 4 px spacing; small ones put a 50 px
  // picture beside them with 10 px spacing.
  auto* box = Gtk::make_managed<Gtk::Box>(
      big ? Gtk::ORIENTATION_VERTICAL : Gtk::ORIENTATION_HORIZONTAL, big ? 4 : 10);
  auto* picture = Gtk::make_managed<PictureView>(big ? 120 : 50, kThumbnailRadius);
  picture->setItem(item_);
  box->pack_start(*picture, false, false);
  auto* texts = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  texts->set_valign(Gtk::ALIGN_CENTER);
  auto* titleLabel = Gtk::make_managed<Gtk::Label>(title);
  titleLabel->set_xalign(0);
  // The title is capped at two lines, wrapping at words or characters and ellipsized at the end of
  // the second.
  titleLabel->set_lines(2);
  titleLabel->set_line_wrap(true);
  titleLabel->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  titleLabel->set_ellipsize(Pango::ELLIPSIZE_END);
  texts->pack_start(*titleLabel, false, false);
  if (!subtitle.empty()) {
    auto* sub = Gtk::make_managed<Gtk::Label>(subtitle);
    sub->set_xalign(0);
    sub->set_ellipsize(Pango::ELLIPSIZE_END);
    sub->get_style_context()->add_class("tw-subtitle");
    sub->get_style_context()->add_class("tw-small");
    texts->pack_start(*sub, false, false);
  }
  box->pack_start(*texts, true, true);
  if (dynamic_cast<MusicItem*>(item_.get()) && set_) {
    check_ = Gtk::make_managed<Gtk::CheckButton>();
    check_->set_valign(Gtk::ALIGN_CENTER);
    // no_show_all keeps show_all from revealing the box, so only syncSelection sets its
    // visibility.
    check_->set_no_show_all(true);
    // syncing_ keeps syncSelection's own set_active from calling selectItem again.
    check_->signal_toggled().connect([this] {
      if (!syncing_) set_->selectItem(IndexedItem{place_.index, item_});
    });
    box->pack_end(*check_, false, false);
  }
  add(*box);
  get_accessible()->set_name(title);
  set_tooltip_text(subtitle.empty() ? title : title + "\n" + subtitle);

  signal_clicked().connect([this] {
    // The release that ends a long press also produces a click; this swallows that click so the
    // row is not tapped as well.
    if (longPressed_) {
      longPressed_ = false;
      return;
    }
    onRowTap(place_.index, item_, place_.sectionUid, set_.get());
  });
  // Connected before the default handler. Returning true for button 3 keeps the button from
  // handling that press. E.g. x_root 900 with the window origin at 300 reports x 600; without a
  // window the origin stays 0,0.
  signal_button_press_event().connect(
      [this](GdkEventButton* event) {
        if (event->type == GDK_BUTTON_PRESS && event->button == 3) {
          int ox = 0, oy = 0;
          if (hasCtx() && ctx().window && ctx().window->get_window())
            ctx().window->get_window()->get_origin(ox, oy);
          onRowSecondaryTap(place_.index, item_, place_.sectionIndex,
                            TapPos{event->x_root - ox, event->y_root - oy});
          return true;
        }
        return false;
      },
      false);
  longPress_ = Gtk::GestureLongPress::create(*this);
  // The capture phase lets the gesture see presses before the button consumes them.
  longPress_->set_propagation_phase(Gtk::PHASE_CAPTURE);
  longPress_->signal_pressed().connect([this](double, double) {
    longPressed_ = true;
    onRowLongPress(place_.index, item_, set_.get());
  });
  if (hasCtx() && ctx().selection)
    selectionSub_ = Subscription(*ctx().selection, [this] { syncSelection(); });
  syncSelection();
}

void Tile::setFocused(bool focused) {
  if (focused)
    get_style_context()->add_class("tw-focused");
  else
    get_style_context()->remove_class("tw-focused");
}

void Tile::syncSelection() {
  if (!check_ || !hasCtx() || !ctx().selection) return;
  // The box is visible while the context's selection holds anything, and ticked when set_ contains
  // this index and item.
  const bool selecting = ctx().selection->count() > 0;
  check_->set_visible(selecting);
  syncing_ = true;
  check_->set_active(set_->contains(IndexedItem{place_.index, item_}));
  syncing_ = false;
}

}  // namespace tw::ui
