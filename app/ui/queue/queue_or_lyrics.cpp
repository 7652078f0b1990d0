/*
 * Switches a stack between three pages: the queue list, a card that says the queue is empty, and a
 * lyrics view. The constructor builds the first two pages and subscribes to playback and app
 * state, so update() runs on every change. update() builds a lyrics view only when lyrics are
 * wanted and the app's provider differs from the one last used. It then picks the page in this
 * order: lyrics, then empty, then queue.
 */
#include "ui/queue/queue_or_lyrics.h"

#include <gtkmm/box.h>
#include <gtkmm/label.h>

#include "core/texts/lang.h"
#include "playback/playback.h"
#include "state/app_state.h"
#include "state/playback_state.h"
#include "ui/lyrics/lyrics_view.h"
#include "ui/queue/queue_list.h"
#include "ui/ui_context.h"
#include "ui/widget_utils.h"

namespace tw::ui {

QueueOrLyrics::QueueOrLyrics(UiContext& context) : context_(context) {
  set_hexpand(true);
  set_vexpand(true);
  queue_ = Gtk::make_managed<QueueList>(context_);
  add(*queue_, "queue");

  auto* empty = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  empty->set_valign(Gtk::ALIGN_START);
  empty->set_halign(Gtk::ALIGN_CENTER);
  empty->set_margin_top(20);
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  box->get_style_context()->add_class("tw-card");
  auto* text = Gtk::make_managed<Gtk::Label>(lang().Queue_is_empty);
  text->get_style_context()->add_class("tw-subtitle");
  text->set_margin_start(24);
  text->set_margin_end(24);
  text->set_margin_top(14);
  text->set_margin_bottom(14);
  box->pack_start(*text, false, false);
  empty->pack_start(*box, false, false);
  add(*empty, "empty");
  show_all_children();

  playbackSub_ = Subscription(*context_.playbackState, [this] { update(); });
  // Without app state, update() never finds lyrics wanted, so the stack shows only the queue or
  // the empty card.
  if (context_.appState) appSub_ = Subscription(*context_.appState, [this] { update(); });
  update();
}

void QueueOrLyrics::setLyricsView(Gtk::Widget* view) {
  if (lyrics_ == view) return;
  // The old view is discarded before the new one is added under the same "lyrics" name.
  if (lyrics_) discard(*this, lyrics_);
  lyrics_ = view;
  if (lyrics_) {
    add(*lyrics_, "lyrics");
    lyrics_->show();
  }
  update();
}

void QueueOrLyrics::update() {
  const auto* app = context_.appState;
  const bool wanted = app && app->isLyricsPluginLoaded && app->isLyricsShown;
  // The view is made when first wanted, from the provider the plugin set.
  if (wanted && app->lyricsProvider && lyricsProvider_ != app->lyricsProvider) {
    lyricsProvider_ = app->lyricsProvider;
    setLyricsView(Gtk::make_managed<LyricsView>(context_, app->lyricsProvider));
    // The provider is recorded before setLyricsView() is called. That call runs update() itself,
    // which picks the page without building a second view.
    return;
  }
  const bool lyrics = lyrics_ && wanted;
  const char* name = lyrics ? "lyrics" : context_.playback().queue.isEmpty() ? "empty" : "queue";
  if (get_visible_child_name() != name) set_visible_child(name);
}

}  // namespace tw::ui
