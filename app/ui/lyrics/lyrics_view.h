#pragma once
// The lyrics of the current track beside the queue. Timed lyrics follow the
// playback position: the current line is highlighted and kept third from the
// top; scrolling by hand pauses that for a few seconds; tapping a line seeks
// to it. Untimed lyrics are one block of text.

#include <gtkmm/box.h>
#include <gtkmm/scrolledwindow.h>
#include <sigc++/connection.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/async/lifetime.h"
#include "core/async/task.h"
#include "core/async/timer.h"
#include "core/log/logger.h"
#include "playback/lyrics/lyrics.h"
#include "playback/lyrics/lyrics_provider.h"
#include "ui/frame_animation.h"
#include "ui/playback/playback_watch.h"
#include "ui/ui_context.h"

namespace Gtk {
class Label;
}

namespace tw::ui {

class LyricsView : public Gtk::Box {
 public:
  enum class Shown { nothing, loading, synced, unsynced };

  static constexpr int kUserScrollPauseMs = 3000;
  static constexpr int kScrollAnimationMs = 400;
  // Line texts are laid out this much narrower than the view.
  static constexpr int kSideSpace = 36;

  // `provider` may be null (no lyrics source): the view then shows that
  // there are no lyrics. It must outlive the view.
  LyricsView(UiContext& context, LyricsProvider* provider);
  ~LyricsView() override;

  // Shows `lyrics` (nothing = "no lyrics") until the track changes.
  void setLyrics(std::optional<LyricsObj> lyrics);

  Shown shown() const { return shown_; }
  const std::optional<LyricsObj>& lyrics() const { return lyrics_; }
  const std::vector<LyricsLine>& lines() const { return lines_; }
  // −1 when no line is current.
  int currentLineIdx() const { return currIdx_; }
  bool isAutoScrolling() const { return autoScroll_; }
  Gtk::ScrolledWindow& scroller() { return scroller_; }
  // The row of line `idx` (null outside the lines); a click on it seeks.
  Gtk::Widget* lineRow(int idx) const;
  // The message shown instead of lyrics ("no lyrics", "loading"); empty
  // while lyrics are shown.
  std::string messageText() const;

 private:
  void onPlaybackChanged();
  void reload();
  Task<void> loadAsync(std::shared_ptr<MusicItem> track, LifetimeToken load);
  void parse();
  void rebuild();
  void showMessage(const std::string& text);
  void updatePosition();
  void markCurrent(int idx);
  void scrollToCurrent();
  void animateScrollTo(double target);
  void stopAnimation() { animation_.stop(); }
  void onUserScroll();
  void onLineTapped(int idx);
  void onWidthChanged(int width);
  int measure(const std::string& text, int width, double size);
  int textWidth() const;

  UiContext& context_;
  LyricsProvider* provider_;
  Gtk::ScrolledWindow scroller_;
  Gtk::Box content_{Gtk::ORIENTATION_VERTICAL};
  Gtk::Label* message_ = nullptr;
  std::vector<Gtk::Widget*> rows_;
  // What each row shows (a label, or the note of an empty line).
  std::vector<Gtk::Widget*> rowContent_;

  Shown shown_ = Shown::nothing;
  std::optional<LyricsObj> lyrics_;
  std::vector<LyricsLine> lines_;
  int currIdx_ = -1;
  int parsedWidth_ = -1;
  std::shared_ptr<MusicItem> track_;
  bool trackKnown_ = false;
  // Renewed by every reload and every lyrics shown: an answer still on its
  // way for an older track is dropped.
  Lifetime load_;

  bool autoScroll_ = true;
  Timer resumeTimer_;
  sigc::connection relayout_;
  bool scrollbarPressed_ = false;
  bool settingScroll_ = false;
  FrameAnimation animation_{*this};
  int pressedRow_ = -1;

  std::unique_ptr<PlaybackWatch> watch_;
  Logger logger_{"🎤 Lyrics: "};
};

}  // namespace tw::ui
