/*
 * Shows the current track's lyrics in a scrolled column, driven by a PlaybackWatch. Track changes
 * go through onPlaybackChanged, reload, loadAsync and setLyrics, which runs parse and then
 * rebuild. Position updates call updatePosition, which highlights the current line and scrolls to
 * it. load_ is renewed by reload and setLyrics, so an answer still in flight for an older track is
 * dropped. Hand scrolling turns auto-scrolling off until resumeTimer_ restores it; a width change
 * re-measures the lines from an idle callback.
 */
#include "ui/lyrics/lyrics_view.h"

#include <glibmm/main.h>
#include <gtkmm/adjustment.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/scrollbar.h>
#include <pangomm/layout.h>

#include <algorithm>
#include <cmath>

#include "core/log/logger.h"
#include "core/texts/lang.h"
#include "playback/playback.h"
#include "ui/theme/icons.h"
#include "ui/ui_context.h"
#include "ui/widget_utils.h"

namespace tw::ui {

namespace {

constexpr double kLineFontSize = 20;
constexpr double kDescrFontSize = 18;
constexpr int kTopBottomSpace = 12;
constexpr int kDescrSpace = 16;
constexpr int kNoteSize = 20;
// Before the first allocation lines are measured for a typical side panel;
// the first real width parses them again.
constexpr int kFallbackTextWidth = 300;

// The one text style of lyrics; the size differs for the description.
void applyStyle(PangoAttrList* list, double size) {
  // The size is absolute, in pixels times PANGO_SCALE; the line height is a 1.5 factor.
  pango_attr_list_insert(list, pango_attr_size_new_absolute(int(size * PANGO_SCALE)));
  pango_attr_list_insert(list, pango_attr_letter_spacing_new(int(0.5 * PANGO_SCALE)));
  pango_attr_list_insert(list, pango_attr_line_height_new(1.5));
}

// Labels and measure share applyStyle, so measured heights match what is drawn.
Gtk::Label* makeText(const std::string& text, double size) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  auto* attrs = pango_attr_list_new();
  applyStyle(attrs, size);
  gtk_label_set_attributes(label->gobj(), attrs);
  pango_attr_list_unref(attrs);
  label->set_line_wrap(true);
  label->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  label->set_xalign(0);
  // Half of kSideSpace on each side, matching the full kSideSpace that textWidth subtracts.
  label->set_margin_start(LyricsView::kSideSpace / 2);
  label->set_margin_end(LyricsView::kSideSpace / 2);
  return label;
}

Gtk::Widget* makeSpace(int height) {
  auto* space = Gtk::make_managed<Gtk::Box>();
  space->set_size_request(-1, height);
  return space;
}

}  // namespace

LyricsView::LyricsView(UiContext& context, LyricsProvider* provider)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL), context_(context), provider_(provider) {
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller_.add(content_);
  pack_start(scroller_, true, true);

  // Runs before the default handler and returns false, so the wheel still scrolls.
  scroller_.signal_scroll_event().connect(
      [this](GdkEventScroll*) {
        onUserScroll();
        return false;
      },
      false);
  if (auto* bar = scroller_.get_vscrollbar()) {
    bar->signal_button_press_event().connect(
        [this](GdkEventButton*) {
          scrollbarPressed_ = true;
          onUserScroll();
          return false;
        },
        false);
    bar->signal_button_release_event().connect(
        [this](GdkEventButton*) {
          scrollbarPressed_ = false;
          return false;
        },
        false);
  }
  // Dragging the scroll bar moves the view without scroll events.
  scroller_.get_vadjustment()->signal_value_changed().connect([this] {
    // settingScroll_ excludes value changes made by the view's own scrolling.
    if (scrollbarPressed_ && !settingScroll_) onUserScroll();
  });
  scroller_.signal_size_allocate().connect(
      [this](Gtk::Allocation& allocation) { onWidthChanged(allocation.get_width()); });

  show_all_children();
  watch_ = std::make_unique<PlaybackWatch>(
      context_, [this] { onPlaybackChanged(); }, [this] { updatePosition(); });
}

LyricsView::~LyricsView() {
  // Ends every source of callbacks (pending load, watch, timer, idle relayout, animation) before
  // the members are destroyed.
  load_.end();
  watch_.reset();
  resumeTimer_.stop();
  relayout_.disconnect();
  stopAnimation();
}

Gtk::Widget* LyricsView::lineRow(int idx) const {
  return idx >= 0 && idx < int(rows_.size()) ? rows_[idx] : nullptr;
}

std::string LyricsView::messageText() const {
  return message_ ? message_->get_text() : "";
}

void LyricsView::onPlaybackChanged() {
  // Null while the queue has no current track (not the controller's
  // placeholder, which has no lyrics to ask for).
  auto track = watch_ ? watch_->snapshot().track : PlaybackSnapshot::of(context_.playback()).track;
  // trackKnown_ makes the first call reload even when the track is null, since track_ also starts
  // null.
  if (trackKnown_ && track == track_) return;
  trackKnown_ = true;
  track_ = std::move(track);
  reload();
}

void LyricsView::reload() {
  // Renewed before anything else, so an answer still on its way for the previous track is dropped.
  auto load = load_.renew();
  lyrics_.reset();
  lines_.clear();
  currIdx_ = -1;
  if (!provider_ || !track_) {
    shown_ = Shown::nothing;
    showMessage(lang().No_lyrics);
    return;
  }
  shown_ = Shown::loading;
  showMessage(lang().Loading_lyrics);
  loadAsync(track_, load).detach();
}

Task<void> LyricsView::loadAsync(std::shared_ptr<MusicItem> track, LifetimeToken load) {
  std::optional<LyricsObj> answer;
  std::string error;
  // A failed request leaves answer empty and is logged; setLyrics then shows "no lyrics".
  try {
    auto asking = provider_->getLyricsAsync(std::move(track));
    answer = co_await asking;
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "unknown error";
  }
  // Gone, or an answer for a track that is no longer current (it would show
  // wrong words).
  if (!load) co_return;
  if (!error.empty()) logger_.warn("Lyrics exception: " + error);
  setLyrics(std::move(answer));
}

void LyricsView::setLyrics(std::optional<LyricsObj> lyrics) {
  // A direct call also renews the token, so a load still pending cannot overwrite these lyrics.
  load_.renew();
  lyrics_ = std::move(lyrics);
  currIdx_ = -1;
  shown_ = !lyrics_ ? Shown::nothing : lyrics_->isSynced ? Shown::synced : Shown::unsynced;
  parse();
  rebuild();
  animateScrollTo(0);
  updatePosition();
}

void LyricsView::parse() {
  lines_.clear();
  // Recorded before the early return so the width stays current for untimed lyrics too.
  parsedWidth_ = textWidth();
  if (shown_ != Shown::synced) return;
  const int width = parsedWidth_;
  lines_ = parseLyrics(lyrics_->text, [this, width](const std::string& text) {
    return measure(text, width, kLineFontSize);
  });
}

int LyricsView::textWidth() const {
  const int width = scroller_.get_allocated_width();
  // E.g. a 400 px allocation gives 364. Before allocation (37 px or less) it falls back to 300.
  return width > kSideSpace + 1 ? width - kSideSpace : kFallbackTextWidth;
}

int LyricsView::measure(const std::string& text, int width, double size) {
  auto layout = create_pango_layout(text);
  auto* attrs = pango_attr_list_new();
  applyStyle(attrs, size);
  pango_layout_set_attributes(layout->gobj(), attrs);
  pango_attr_list_unref(attrs);
  // Pango widths are in Pango units; the returned height is in pixels.
  layout->set_width(width * PANGO_SCALE);
  layout->set_wrap(Pango::WRAP_WORD_CHAR);
  int w = 0, h = 0;
  layout->get_pixel_size(w, h);
  return h;
}

void LyricsView::showMessage(const std::string& text) {
  // Clears rows_ and rowContent_ too, so lineRow and markCurrent see no lines while a message
  // shows.
  discardChildren(content_);
  rows_.clear();
  rowContent_.clear();
  message_ = makeText(text, kLineFontSize);
  message_->set_xalign(0.5);
  message_->set_justify(Gtk::JUSTIFY_CENTER);
  message_->get_style_context()->add_class("tw-dim");
  message_->set_margin_top(kTopBottomSpace * 4);
  content_.pack_start(*message_, false, false);
  content_.show_all();
}

void LyricsView::rebuild() {
  if (!lyrics_) {
    showMessage(lang().No_lyrics);
    return;
  }
  discardChildren(content_);
  message_ = nullptr;
  rows_.clear();
  rowContent_.clear();
  content_.pack_start(*makeSpace(kTopBottomSpace), false, false);

  if (lines_.empty()) {
    // Untimed lyrics, or timed ones without a single readable line: the
    // words as they came.
    content_.pack_start(*makeText(lyrics_->text, kLineFontSize), false, false);
  }
  for (int i = 0; i < int(lines_.size()); ++i) {
    const auto& line = lines_[i];
    auto* row = Gtk::make_managed<Gtk::EventBox>();
    // Each row takes the parsed line height, so row heights match the lines given to
    // lyricsScrollTarget.
    row->set_size_request(-1, line.height);
    row->add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK);
    Gtk::Widget* shown = nullptr;
    if (line.text.empty()) {
      auto* note = icons::makeIcon(icons::kTrack, kNoteSize);
      note->set_halign(Gtk::ALIGN_START);
      note->set_margin_start(kSideSpace / 2);
      shown = note;
    } else {
      shown = makeText(line.text, kLineFontSize);
    }
    shown->set_valign(Gtk::ALIGN_CENTER);
    shown->get_style_context()->add_class("tw-dim");
    row->add(*shown);
    row->signal_button_press_event().connect([this, i](GdkEventButton* e) {
      // A tap needs button 1 pressed and released on the same row; releasing on another row does
      // nothing.
      if (e->button == 1 && e->type == GDK_BUTTON_PRESS) pressedRow_ = i;
      return false;
    });
    row->signal_button_release_event().connect([this, i](GdkEventButton* e) {
      if (e->button != 1 || pressedRow_ != i) return false;
      pressedRow_ = -1;
      onLineTapped(i);
      return true;
    });
    content_.pack_start(*row, false, false);
    rows_.push_back(row);
    rowContent_.push_back(shown);
  }

  if (lyrics_->descr && !lyrics_->descr->empty()) {
    content_.pack_start(*makeSpace(kDescrSpace), false, false);
    auto* descr = makeText(*lyrics_->descr, kDescrFontSize);
    descr->get_style_context()->add_class("tw-dim");
    content_.pack_start(*descr, false, false);
  }
  content_.pack_start(*makeSpace(kTopBottomSpace), false, false);
  content_.show_all();
  // Reapplies the highlight, since every new row starts dimmed.
  markCurrent(currIdx_);
}

void LyricsView::updatePosition() {
  if (shown_ != Shown::synced || lines_.empty()) return;
  const auto position =
      std::chrono::milliseconds(context_.playback().progressCounter().currMillisecs());
  const int idx = currentLyricsLineIdx(lines_, position);
  // An unchanged line neither restyles nor scrolls.
  if (idx == currIdx_) return;
  markCurrent(idx);
  scrollToCurrent();
}

void LyricsView::markCurrent(int idx) {
  currIdx_ = idx;
  gLogger.view("Lyrics current line: " + std::to_string(idx));
  for (int i = 0; i < int(rowContent_.size()); ++i) {
    auto style = rowContent_[i]->get_style_context();
    if (i == idx)
      style->remove_class("tw-dim");
    else
      style->add_class("tw-dim");
  }
}

void LyricsView::scrollToCurrent() {
  if (!autoScroll_ || currIdx_ < 0) return;
  const double target = lyricsScrollTarget(lines_, currIdx_);
  // Compares with a running animation's target, so a repeated target does not restart it;
  // differences under half a pixel are ignored.
  const double present =
      animation_.isRunning() ? animation_.target() : scroller_.get_vadjustment()->get_value();
  if (std::abs(target - present) < 0.5) return;
  animateScrollTo(target);
}

void LyricsView::animateScrollTo(double target) {
  auto adj = scroller_.get_vadjustment();
  // Unmapped: jump straight to the target, with no animation.
  if (!get_mapped()) {
    stopAnimation();
    settingScroll_ = true;
    adj->set_value(target);
    settingScroll_ = false;
    return;
  }
  animation_.start(adj->get_value(), target, kScrollAnimationMs, Easing::outCubic,
                   [this](double value) {
                     auto adj = scroller_.get_vadjustment();
                     // Clamped to 0 through upper minus page size, since the content may have
                     // changed during the animation.
                     const double maxValue = std::max(0.0, adj->get_upper() - adj->get_page_size());
                     settingScroll_ = true;
                     adj->set_value(std::clamp(value, 0.0, maxValue));
                     settingScroll_ = false;
                   });
}

void LyricsView::onUserScroll() {
  // Every hand scroll restarts the 3 s pause.
  autoScroll_ = false;
  stopAnimation();
  resumeTimer_.start(std::chrono::milliseconds(kUserScrollPauseMs), [this] {
    autoScroll_ = true;
    scrollToCurrent();
  });
}

void LyricsView::onLineTapped(int idx) {
  if (idx < 0 || idx >= int(lines_.size())) return;
  logger_.log("tap [" + std::to_string(idx) + "]");
  resumeTimer_.stop();
  autoScroll_ = true;
  auto& playback = context_.playback();
  const auto end = playback.progressCounter().end();
  // Half a millisecond over: the controller truncates ratio × end, which must
  // land on the line's time and not just before it (the previous line).
  const double ratio =
      end <= 0 ? 0.0 : std::min(1.0, (double(lines_[idx].time.count()) + 0.5) / double(end));
  auto seeking = playback.seek(ratio);
  seeking.detach();
}

void LyricsView::onWidthChanged(int width) {
  // E.g. a 400 px width with 364 already parsed returns here, as do untimed lyrics and widths of
  // 37 px or less.
  if (shown_ != Shown::synced || width <= kSideSpace + 1 || width - kSideSpace == parsedWidth_)
    return;
  // Not from inside the allocation: rebuilding there would resize again.
  relayout_.disconnect();
  // Replaces any idle relayout still pending, so only one runs.
  relayout_ = Glib::signal_idle().connect([this] {
    // The width is checked again because it may have changed before the idle callback ran.
    if (shown_ == Shown::synced && textWidth() != parsedWidth_) {
      const int current = currIdx_;
      parse();
      rebuild();
      // The current line is kept and scrolled to again, since the row heights and offsets changed.
      markCurrent(current);
      scrollToCurrent();
    }
    // Returning false runs the idle callback once.
    return false;
  });
}

}  // namespace tw::ui
