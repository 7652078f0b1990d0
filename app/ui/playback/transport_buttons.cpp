/*
 * Builds the transport row. Each button starts one Playback operation and detaches it, and
 * redraw() sets icons and sensitivity from the PlaybackWatch snapshot. TransportOptions decides
 * the icon sizes and whether shuffle and repeat are packed. It also decides whether shuffle and
 * play/pause become insensitive while idle, and whether previous and next go through
 * playStepAndTellSource.
 */
#include "ui/playback/transport_buttons.h"

#include <atkmm/object.h>

#include <gtkmm/stylecontext.h>

#include "core/texts/lang.h"
#include "playback/playback.h"
#include "state/app_state.h"
#include "ui/playback/play_icons.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

void setIcon(Gtk::Image& image, const char* name, int size) {
  icons::setIcon(image, name, size);
}

// Shared styling for all five buttons: flat, no relief, and no focus taken on click.
void setUp(Gtk::Button& button, Gtk::Image& image, const std::string& tooltip) {
  button.get_style_context()->add_class("tw-flat");
  button.set_relief(Gtk::RELIEF_NONE);
  button.set_focus_on_click(false);
  button.set_tooltip_text(tooltip);
  // Image-only buttons are named for screen readers by their tooltip.
  button.get_accessible()->set_name(tooltip);
  button.add(image);
}

}  // namespace

Task<void> playStepAndTellSource(UiContext& context, bool next) {
  Playback& playback = context.playback();
  AppState* app = context.appState;
  auto step = next ? playback.playNext() : playback.playPrev();
  co_await step;
  // The step is awaited before the queue is read, so the source hears the track actually reached.
  // Without a valid index or an app state, nothing is sent.
  if (!playback.queue.hasValidIndex() || !app) co_return;
  auto track = playback.getCurrentMusicItem();
  auto telling = app->triggerSourceEvent(track->sourceId(),
                                         next ? "OpenedPlaybackPlayNext" : "OpenedPlaybackPlayPrev",
                                         track->toJson());
  co_await telling;
}

// The spacing is half the icon size: 10 px for the default 20.
TransportButtons::TransportButtons(UiContext& context, TransportOptions options)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, options.iconSize / 2),
      context_(context),
      options_(options),
      watch_(context, [this] { redraw(); }) {
  set_halign(Gtk::ALIGN_CENTER);
  set_valign(Gtk::ALIGN_CENTER);
  setUp(shuffle_, shuffleIcon_, lang().kb__shuffle);
  setUp(prev_, prevIcon_, lang().kb__play_prev);
  setUp(play_, playIcon_, lang().kb__toggle_playback);
  setUp(next_, nextIcon_, lang().kb__play_next);
  setUp(repeat_, repeatIcon_, lang().kb__toggle_repeat);
  // The play and repeat icons depend on the state, so redraw() sets them instead.
  setIcon(shuffleIcon_, icons::kShuffle, options_.iconSize);
  setIcon(prevIcon_, icons::kPrev, options_.iconSize);
  setIcon(nextIcon_, icons::kNext, options_.iconSize);

  shuffle_.signal_clicked().connect([this] { context_.playback().shuffle().detach(); });
  prev_.signal_clicked().connect([this] {
    if (options_.tellSource)
      playStepAndTellSource(context_, false).detach();
    else
      context_.playback().playPrev().detach();
  });
  play_.signal_clicked().connect([this] { context_.playback().togglePlayback().detach(); });
  next_.signal_clicked().connect([this] {
    if (options_.tellSource)
      playStepAndTellSource(context_, true).detach();
    else
      context_.playback().playNext().detach();
  });
  repeat_.signal_clicked().connect([this] { context_.playback().toggleRepeat(); });

  // With narrowSet, shuffle and repeat are still built and updated by redraw(), but never packed.
  if (!options_.narrowSet) pack_start(shuffle_, false, false);
  pack_start(prev_, false, false);
  pack_start(play_, false, false);
  pack_start(next_, false, false);
  if (!options_.narrowSet) pack_start(repeat_, false, false);
  redraw();
}

bool TransportButtons::isRepeatFaint() const {
  // Reads back the style class that redraw() toggles.
  return repeatIcon_.get_style_context()->has_class("tw-dim");
}

void TransportButtons::redraw() {
  const auto& s = watch_.snapshot();
  const bool idle = s.state == PlayState::idle;
  setIcon(playIcon_, playIconFor(s.state), options_.playIconSize);
  auto repeat = repeatIconFor(s.repeat);
  setIcon(repeatIcon_, repeat.name, options_.iconSize);
  // The class is added or removed on every redraw, so faintness never sticks from an earlier
  // repeat state.
  if (repeat.faint)
    repeatIcon_.get_style_context()->add_class("tw-dim");
  else
    repeatIcon_.get_style_context()->remove_class("tw-dim");
  // Previous and next follow the snapshot in every mode; repeat and the other buttons have no such
  // check.
  prev_.set_sensitive(s.canPrev);
  next_.set_sensitive(s.canNext);
  shuffle_.set_sensitive(!(options_.disableWhileIdle && idle));
  play_.set_sensitive(!(options_.disableWhileIdle && idle));
}

}  // namespace tw::ui
