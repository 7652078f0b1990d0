/*
 * Shows the current track in a bar as a cover and two labels, kept current by a PlaybackWatch.
 * redraw() runs on every snapshot change and sets the cover, the title and, when narrow, the
 * subtitle. redrawPosition() runs after each redraw and on the watch's timer; when wide, it
 * rewrites the second line with progress, duration and artist. Only the wide variant makes the
 * cover clickable, opening it in a dialog.
 */
#include "ui/playback/track_description.h"

#include <gtkmm/stylecontext.h>

#include "core/utils/format.h"
#include "playback/playback.h"
#include "ui/ui_context.h"

namespace tw::ui {

// watch_ is the last member, so its immediate first redraw() finds the cover and labels already
// constructed.
TrackDescription::TrackDescription(UiContext& context, bool wide)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, wide ? 14 : 10),
      context_(context),
      wide_(wide),
      cover_(context, context.playback().getCurrentMusicItem(), wide ? kWideCover : kNarrowCover,
             kThumbnailRadius),
      texts_(Gtk::ORIENTATION_VERTICAL, 2),
      watch_(
          context, [this] { redraw(); }, [this] { redrawPosition(); }) {
  coverBox_.set_visible_window(false);
  // The picture has its own window: take its clicks first.
  coverBox_.set_above_child(wide);
  coverBox_.add(cover_);
  if (wide_) {
    coverBox_.add_events(Gdk::BUTTON_PRESS_MASK);
    coverBox_.signal_button_press_event().connect([this](GdkEventButton* e) {
      // Only a single press of the primary button opens the dialog. Other buttons and double-press
      // events return false and propagate.
      if (e->button != 1 || e->type != GDK_BUTTON_PRESS) return false;
      CoverDialog::open(context_, context_.playback().getCurrentMusicItem());
      return true;
    });
  }
  for (auto* label : {&title_, &line_}) {
    label->set_xalign(0);
    label->set_ellipsize(Pango::ELLIPSIZE_END);
    label->set_single_line_mode(true);
  }
  line_.get_style_context()->add_class("tw-subtitle");
  line_.get_style_context()->add_class("tw-small");
  texts_.set_valign(Gtk::ALIGN_CENTER);
  texts_.pack_start(title_, false, false);
  texts_.pack_start(line_, false, false);
  pack_start(coverBox_, false, false);
  pack_start(texts_, true, true);
}

std::string TrackDescription::wideLine(const std::string& position, const std::string& duration,
                                       const std::string& artist) {
  return position + " / " + duration + " \u00b7 " + artist;
}

void TrackDescription::redraw() {
  auto track = context_.playback().getCurrentMusicItem();
  // The placeholder is a new object every time: keep the one shown.
  if (watch_.snapshot().track || cover_.picture().track() == nullptr ||
      cover_.picture().track()->id() != track->id())
    cover_.setTrack(track);
  title_.set_text(track->title());
  // When wide, the second line is left to redrawPosition().
  if (!wide_) line_.set_text(track->subtitle().value_or(""));
}

void TrackDescription::redrawPosition() {
  if (!wide_) return;
  auto& playback = context_.playback();
  auto track = playback.getCurrentMusicItem();
  line_.set_text(wideLine(playback.progressFormatted(), formatDuration(track->duration()),
                          track->artistName()));
}

}  // namespace tw::ui
