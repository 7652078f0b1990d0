/*
 * SelectionInfo is a horizontal bar driven by the shared selection state. A subscription calls
 * update on every change: update hides the bar when nothing is selected, and otherwise sets the
 * count, italicises it for mixed sources and shows "More" only for a single source. "Add to queue"
 * and "Play next" flatten the sorted selection, clear it and hand the tracks to playback. "Clear"
 * and "More" call the selection's unselectAll and act.
 */
#include "ui/actions/selection_bar.h"

#include <atkmm/object.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>

#include "core/texts/lang.h"
#include "input/selection_state.h"
#include "playback/playback.h"
#include "ui/actions/tap_handlers.h"
#include "ui/home/header_parts.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"

namespace tw::ui {

// Because of no_show_all, a show_all from above does not reach the children either, so each child
// is shown explicitly below.
SelectionInfo::SelectionInfo() : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4) {
  // The bar decides its own visibility; a parent's show_all must not show it.
  set_no_show_all(true);
  set_margin_start(6);
  set_margin_end(6);

  clear_ = iconButton(icons::kClose, lang().Clear_selection);
  clear_->show_all();
  clear_->signal_clicked().connect([] { ctx().selection->unselectAll(); });
  pack_start(*clear_, false, false);

  count_ = Gtk::make_managed<Gtk::Label>();
  count_->set_xalign(0);
  count_->show();
  pack_start(*count_, true, true);

  addToQueue_ = iconButton(icons::kAddToQueue, lang().Add_to_queue);
  addToQueue_->show_all();
  addToQueue_->signal_clicked().connect([this] { addSelectedToQueue(false); });
  pack_start(*addToQueue_, false, false);

  playNext_ = iconButton(icons::kPlayNext, lang().Play_next);
  playNext_->show_all();
  playNext_->signal_clicked().connect([this] { addSelectedToQueue(true); });
  pack_start(*playNext_, false, false);

  more_ = iconButton(icons::kMore, lang().More_actions);
  more_->show_all();
  more_->signal_clicked().connect([] { ctx().selection->act(); });
  pack_start(*more_, false, false);

  auto& selection = *ctx().selection;
  // "More" opens the selection's menu through this hook.
  if (!selection.showMultiActions) connectSelectionActions(selection);
  // The subscription lives as long as the bar; the update call right after it makes the first
  // state match the selection.
  sub_ = Subscription(selection, [this] { update(); });
  update();
}

void SelectionInfo::update() {
  const auto& selection = *ctx().selection;
  const int count = selection.count();
  set_visible(count > 0);
  if (count == 0) return;
  count_->set_text(std::to_string(count));
  auto style = count_->get_style_context();
  if (selection.isSingleSource())
    style->remove_class("tw-italic");
  else
    style->add_class("tw-italic");
  more_->set_visible(selection.isSingleSource());
}

// The tracks are collected before unselectAll clears the selection, and their sorted order is the
// order handed to playback, e.g. next=true puts them right after the playing track.
void SelectionInfo::addSelectedToQueue(bool next) {
  auto& selection = *ctx().selection;
  auto tracks = SelectionState::flattenMap(selection.getSortedMap());
  selection.unselectAll();
  if (next)
    ctx().playback().addAllNext_n(tracks);
  else
    ctx().playback().addAll_n(tracks);
}

}  // namespace tw::ui
