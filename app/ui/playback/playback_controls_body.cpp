/*
 * Builds the playback page as a vertical column inside an overlay, with the queue sheet as a layer
 * above it. A bottom slot in the column reserves the collapsed sheet's height. A PlaybackWatch
 * redraws title, artist and duration when state changes, and the position text on its timer.
 * setScreenSize derives the cover size and passes the screen size on to the queue sheet. With
 * ambient colours on, on_draw paints a gradient behind the children.
 */
#include "ui/playback/playback_controls_body.h"

#include <atkmm/object.h>

#include <gtkmm/stylecontext.h>

#include <algorithm>

#include "core/texts/lang.h"
#include "core/utils/format.h"
#include "input/selection_state.h"
#include "playback/playback.h"
#include "state/app_state.h"
#include "state/appearance_state.h"
#include "ui/actions/tap_handlers.h"
#include "ui/equalizer/equalizer_widget.h"
#include "ui/library/picture_cell.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

// A flat, unfocusable header button with a 22 px icon. With an empty tooltip it gets neither a
// tooltip nor an accessible name.
void headerButton(Gtk::Button& button, const char* icon, const std::string& tooltip) {
  button.get_style_context()->add_class("tw-flat");
  button.set_relief(Gtk::RELIEF_NONE);
  button.set_focus_on_click(false);
  if (!tooltip.empty()) button.set_tooltip_text(tooltip);
  // Image-only buttons are named for screen readers by their tooltip.
  if (!tooltip.empty()) button.get_accessible()->set_name(tooltip);
  button.set_image(*icons::makeIcon(icon, 22));
  button.set_always_show_image(true);
}

}  // namespace

int PlaybackControlsBody::coverSizeFor(int width, int height) {
  // The cover is as large as the height share allows while leaving kSideSpace free across, and
  // never below 16: 400x800 gives min(332, 320) = 320.
  return std::max(16, std::min(width - kSideSpace, int(kCoverHeightShare * height)));
}

// watch_ is the last member, so its forced first check, which calls redraw and redrawPosition,
// runs only after every widget they write to exists.
PlaybackControlsBody::PlaybackControlsBody(UiContext& context, std::function<void()> collapse)
    : context_(context),
      collapseSheet_(std::move(collapse)),
      column_(Gtk::ORIENTATION_VERTICAL),
      header_(Gtk::ORIENTATION_HORIZONTAL, 4),
      carousel_(context),
      slider_(context, 6, 8),
      times_(Gtk::ORIENTATION_HORIZONTAL),
      transport_(context, TransportOptions{.iconSize = 26,
                                           .playIconSize = 48,
                                           .disableWhileIdle = false,
                                           .tellSource = true,
                                           .narrowSet = false}),
      queueSlot_(Gtk::ORIENTATION_VERTICAL),
      watch_(
          context, [this] { redraw(); }, [this] { redrawPosition(); }) {
  get_style_context()->add_class("tw-bottom-sheet");
  add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK);

  // With no tooltip, the collapse button also gets no accessible name.
  headerButton(collapse_, icons::kCollapse, "");
  headerButton(equalizer_, icons::kEqualizer, lang().Equalizer);
  headerButton(more_, icons::kMore, lang().kb__show_current_item_dialog);
  collapse_.signal_clicked().connect([this] {
    if (collapseSheet_) collapseSheet_();
  });
  equalizer_.signal_clicked().connect([this] { showEqualizerDialog(context_); });
  // Shows the item that is current at the moment of the click.
  more_.signal_clicked().connect(
      [this] { showCurrItemDialog(context_.playback().getCurrentMusicItem()); });
  header_.set_margin_start(8);
  header_.set_margin_end(8);
  header_.set_margin_top(8);
  header_.pack_start(collapse_, false, false);
  // pack_end fills from the right, so more_ is rightmost with equalizer_ left of it.
  header_.pack_end(more_, false, false);
  header_.pack_end(equalizer_, false, false);

  carousel_.set_margin_top(16);
  carousel_.set_margin_bottom(20);

  title_.get_style_context()->add_class("tw-headline");
  title_.setXAlign(0.5);
  artist_.get_style_context()->add_class("tw-subtitle");
  artist_.setXAlign(0.5);
  artistBox_.set_visible_window(false);
  // The text draws in its own window: take its clicks first.
  artistBox_.set_above_child(true);
  artistBox_.add_events(Gdk::BUTTON_RELEASE_MASK | Gdk::BUTTON_PRESS_MASK);
  artistBox_.add(artist_);
  artistBox_.signal_button_release_event().connect([this](GdkEventButton* e) {
    // Only the primary button taps the artist; other buttons pass on.
    if (e->button != 1) return false;
    tapArtist();
    return true;
  });
  // Title and artist leave kSideSpace free in total, half on each side.
  for (Gtk::Widget* w :
       {static_cast<Gtk::Widget*>(&title_), static_cast<Gtk::Widget*>(&artistBox_)}) {
    w->set_margin_start(kSideSpace / 2);
    w->set_margin_end(kSideSpace / 2);
  }
  artistBox_.set_margin_top(4);

  // The slider reaches 8 px further out per side than the texts: margins of 26 with kSideSpace 68.
  slider_.set_margin_start(kSideSpace / 2 - 8);
  slider_.set_margin_end(kSideSpace / 2 - 8);
  slider_.set_margin_top(18);
  for (auto* label : {&position_, &duration_}) {
    label->get_style_context()->add_class("tw-small");
    label->get_style_context()->add_class("tw-subtitle");
  }
  times_.set_margin_start(kSideSpace / 2);
  times_.set_margin_end(kSideSpace / 2);
  times_.pack_start(position_, false, false);
  times_.pack_end(duration_, false, false);
  transport_.set_margin_top(12);

  queueSlot_.set_valign(Gtk::ALIGN_END);

  column_.pack_start(header_, false, false);
  column_.pack_start(carousel_, false, false);
  column_.pack_start(title_, false, false);
  column_.pack_start(artistBox_, false, false);
  column_.pack_start(slider_, false, false);
  column_.pack_start(times_, false, false);
  column_.pack_start(transport_, false, false);
  // Packed from the end, the slot sits at the bottom of the column, below whatever space is left.
  column_.pack_end(queueSlot_, false, false);
  layers_.add(column_);
  // Over the page, not in its column: the opened sheet covers the page
  // without making the page any taller.
  queueSheet_ = Gtk::make_managed<DraggableQueue>(context_);
  layers_.add_overlay(*queueSheet_);
  add(layers_);

  // The more button is enabled only while nothing is selected; applied on each selection change
  // and once right away.
  selectionSub_ = Subscription(*context_.selection,
                               [this] { more_.set_sensitive(context_.selection->count() == 0); });
  more_.set_sensitive(context_.selection->count() == 0);
}

void PlaybackControlsBody::setScreenSize(int width, int height) {
  carousel_.setCoverSize(coverSizeFor(width, height));
  // The sheet gets the new size first, so the slot takes the collapsed height for that size.
  queueSheet_->setScreenSize(width, height);
  queueSlot_.set_size_request(-1, queueSheet_->collapsedHeight());
}

void PlaybackControlsBody::tapArtist() {
  // Collapses even when there is no current entry to open.
  if (collapseSheet_) collapseSheet_();
  auto& playback = context_.playback();
  // Without a valid current index no source event is sent.
  if (!playback.queue.hasValidIndex()) return;
  auto track = playback.getCurrentMusicItem();
  // The event runs detached, and its result is not awaited.
  context_.appState
      ->triggerSourceEvent(track->sourceId(), "TapArtistTitle",
                           Json{{"musicItem", track->toJson()}})
      .detach();
}

void PlaybackControlsBody::redraw() {
  // Texts come from whatever item playback reports as current.
  auto track = context_.playback().getCurrentMusicItem();
  title_.setText(track->title());
  artist_.setText(track->artistName());
  duration_.set_text(formatDuration(track->duration()));
}

void PlaybackControlsBody::redrawPosition() {
  position_.set_text(context_.playback().progressFormatted());
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> PlaybackControlsBody::ambientGradient()
    const {
  const AppearanceState* look = context_.appearance;
  // No gradient without appearance state, or with ambient mode off.
  if (!look || look->ambientMode() == AmbientMode::off) return std::nullopt;
  return gradientOf(look->colors().bg);
}

bool PlaybackControlsBody::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  const auto gradient = ambientGradient();
  // Without a gradient the box draws as usual.
  if (!gradient) return Gtk::EventBox::on_draw(cr);
  const double width = get_allocated_width(), height = get_allocated_height();
  auto fill = Cairo::LinearGradient::create(0, 0, 0, height);
  // Each stop is unpacked from 0xAARRGGBB: 0x80FF0000 gives red at alpha 128/255.
  for (const auto& [offset, argb] : {std::pair{0.0, gradient->first}, {1.0, gradient->second}})
    fill->add_color_stop_rgba(offset, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                              (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
  cr->save();
  // The sheet's rounded top corners, as its style draws them otherwise.
  roundedRectangle(cr, 0, 0, width, height + 15, 15);
  cr->clip();
  cr->set_source(fill);
  cr->paint();
  cr->restore();
  // The default drawing is skipped, so children are drawn here; returning true ends drawing for
  // this widget.
  if (auto* child = get_child()) propagate_draw(*child, cr);
  return true;
}

}  // namespace tw::ui
